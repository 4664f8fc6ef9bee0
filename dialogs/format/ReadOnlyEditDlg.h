#pragma once
// The cells editable under read-only protection (dialog 131 "只读时允许编辑单元").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ReadOnlyEditForm.h"

class CReadOnlyEditDlg : public CFormDialog
{
public:
    CReadOnlyEditDlg(ReadOnlyCellsFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CReadOnlyEditForm m_form;
};

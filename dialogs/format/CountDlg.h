#pragma once
// The count of rows, columns or pages to append or insert (dialog 182), captioned by its kind.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CountForm.h"

class CCountDlg : public CFormDialog
{
public:
    CCountDlg(CountFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CCountForm m_form;
};

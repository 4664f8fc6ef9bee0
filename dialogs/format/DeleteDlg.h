#pragma once
// Numbers of rows, columns or pages to delete and an optional condition (dialog 184 "删除"); "条件..." opens
// the condition dialog and appends what it composes.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DeleteForm.h"

class CDeleteDlg : public CFormDialog
{
public:
    CDeleteDlg(DeleteFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CDeleteForm m_form;
};

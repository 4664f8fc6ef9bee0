/*
 * Declares the title dialog; the form member lives exactly as long as the dialog.
 */
#pragma once
// A chart title (dialog 225 "编辑标题").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/EditTitleForm.h"

class CEditTitleDlg : public CFormDialog
{
public:
    CEditTitleDlg(EditTitleFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CEditTitleForm m_form;
};

#pragma once
// The choice between a custom menu file and the standard menu (dialog 478 "自定义菜单").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CustomMenuForm.h"

class CCustomMenuDlg : public CFormDialog
{
public:
    CCustomMenuDlg(CustomMenuFields& fields, CCustomMenuForm::FileChooser choose, IMessageSeam& messages,
                   QWidget* parent = nullptr);

private:
    CCustomMenuForm m_form;
};

#pragma once
// Which keyword to place (dialog 149 "设置关键字").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/SetKeywordForm.h"

class CSetKeywordDlg : public CFormDialog
{
public:
    CSetKeywordDlg(SetKeywordFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CSetKeywordForm m_form;
};

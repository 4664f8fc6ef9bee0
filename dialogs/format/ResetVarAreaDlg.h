#pragma once
// The size of the variable area (dialog 393 "重新设置可变区").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/VarAreaForm.h"

class CResetVarAreaDlg : public CFormDialog
{
public:
    CResetVarAreaDlg(ResetVarAreaFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CVarAreaForm m_form;
};

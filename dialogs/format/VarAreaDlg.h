#pragma once
// A new variable area (dialog 190 "设置可变区"): its count and kind.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/VarAreaForm.h"

class CVarAreaDlg : public CFormDialog
{
public:
    CVarAreaDlg(VarAreaFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CVarAreaForm m_form;
};

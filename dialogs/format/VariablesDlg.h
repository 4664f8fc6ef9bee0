#pragma once
// The variables the command language has defined (dialog 454 "定义的变量").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/VariablesForm.h"

class CVariablesDlg : public CFormDialog
{
public:
    CVariablesDlg(const VariablesFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CVariablesForm m_form;
};

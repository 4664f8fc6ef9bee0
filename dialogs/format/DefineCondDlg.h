#pragma once
// The condition dialog (175 "定义条件"): one or two keyword comparisons joined by AND or OR.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DefineCondForm.h"

class CDefineCondDlg : public CFormDialog
{
public:
    CDefineCondDlg(ConditionFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CDefineCondForm m_form;
};

#pragma once
// The conditional value IFF (dialog 221 "条件取值函数").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CondValueForm.h"

class CCondValueDlg : public CFormDialog
{
public:
    CCondValueDlg(CondValueFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CCondValueForm m_form;
};

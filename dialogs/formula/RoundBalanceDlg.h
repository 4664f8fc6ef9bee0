#pragma once
// The rounding-balance formula of a table (dialog 217 "舍位平衡公式").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/RoundBalanceForm.h"

class CRoundBalanceDlg : public CFormDialog
{
public:
    CRoundBalanceDlg(RoundingFormulaFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CRoundBalanceForm m_form;
};

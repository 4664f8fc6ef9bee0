#pragma once
// The rounding-balance formula of a table (dialog 217 "舍位平衡公式"): the target table, the range, the
// number of digits (1 to 8) and the balance formulas.
#include "dialogs/forms/DialogForm.h"
#include "document/RoundingFormulaText.h"

class CRoundBalanceForm : public CDialogForm
{
public:
    static constexpr int kTargetId = 1000;
    static constexpr int kRangeId = 1004;
    static constexpr int kDigitsId = 1036;
    static constexpr int kFormulasId = 1050;
    static constexpr int kMaxTargetLength = 255;
    static constexpr int kMaxFormulasLength = 20129;

    explicit CRoundBalanceForm(RoundingFormulaFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    RoundingFormulaFields& m_fields;
};

#pragma once
// ROUND's arguments (dialog 347 "数学函数——ROUND"): the number and the decimals, both required; the
// decimals a plain integer ("0" is allowed, "02" and "2a" are not).
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

class CRoundArgForm : public CArgumentForm
{
public:
    static constexpr int kNumberId = 1000;
    static constexpr int kDecimalsId = 1004;

    explicit CRoundArgForm(RoundFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    RoundFields& m_fields;
};

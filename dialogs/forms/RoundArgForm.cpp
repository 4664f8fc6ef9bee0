/*
 * Binds the two argument texts to the caller's fields and accepts them only when both are filled
 * and the decimals are an integer.
 */
#include "dialogs/forms/RoundArgForm.h"

#include "dialogs/forms/FunctionCatalogue.h"

namespace {
constexpr int kBothRequiredId = 62226;
constexpr int kNotIntegerId = 62227;
} // namespace

void CRoundArgForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kNumberId, m_fields.number);
    exchange.Text(kDecimalsId, m_fields.decimals);
}

std::optional<int> CRoundArgForm::Confirm(IDialogControls& controls)
{
    // The emptiness tests come first, so missing decimals get the message for a missing argument,
    // not the one for a non-integer.
    const bool refused =
        (m_fields.number.isEmpty() && Refuse(controls, kBothRequiredId, kNumberId))
        || (m_fields.decimals.isEmpty() && Refuse(controls, kBothRequiredId, kDecimalsId))
        || (!IsPlainInteger(m_fields.decimals) && Refuse(controls, kNotIntegerId, kDecimalsId));
    if (refused)
        return std::nullopt;
    return DialogResult::kOk;
}

/*
 * Moves the four rounding-balance inputs between the dialog and the caller's fields and lets OK
 * through only when the digits and the text lengths are within bounds.
 */
#include "dialogs/forms/RoundBalanceForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kDigitsRangeId = 62190;
constexpr int kTargetTooLongId = 62191;
constexpr int kFormulasTooLongId = 62192;
constexpr int kTooLongTailId = 62085;
} // namespace

void CRoundBalanceForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kTargetId, m_fields.target);
    exchange.Text(kRangeId, m_fields.range);
    exchange.Integer(kDigitsId, m_fields.digits);
    exchange.Text(kFormulasId, m_fields.formulas);
}

// Tests the fields, not the controls, so Exchange must have saved them first. The first failing
// test decides the message and the focus.
std::optional<int> CRoundBalanceForm::Confirm(IDialogControls& controls)
{
    auto refuse = [&controls](const QString& message, int focusId) {
        controls.Messages().Tell(message);
        controls.Focus(focusId);
        return std::nullopt;
    };
    if (m_fields.digits < RoundingFormulaText::kMinDigits || m_fields.digits > RoundingFormulaText::kMaxDigits)
        return refuse(LoadResString(kDigitsRangeId), kDigitsId);
    // The length limits are inclusive and count UTF-16 units: a target of 255 passes, one of 256
    // is refused.
    if (m_fields.target.size() > kMaxTargetLength)
        return refuse(LoadResString(kTargetTooLongId), kTargetId);
    if (m_fields.formulas.size() > kMaxFormulasLength)
        return refuse(LoadResString(kFormulasTooLongId) + LoadResString(kTooLongTailId), kFormulasId);
    return DialogResult::kOk;
}

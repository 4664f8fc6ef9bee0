/*
 * Exchanges the three argument texts with the caller's fields and confirms only when none is
 * empty.
 */
#include "dialogs/forms/CondValueForm.h"

void CCondValueForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kConditionId, m_fields.condition);
    exchange.Text(kTrueValueId, m_fields.trueValue);
    exchange.Text(kFalseValueId, m_fields.falseValue);
}

std::optional<int> CCondValueForm::Confirm(IDialogControls& controls)
{
    // The || chain stops at the first refusal, so the user deals with one field at a time.
    const bool refused = RefuseEmpty(controls, m_fields.condition, kConditionId)
                         || RefuseEmpty(controls, m_fields.trueValue, kTrueValueId)
                         || RefuseEmpty(controls, m_fields.falseValue, kFalseValueId);
    if (refused)
        return std::nullopt;
    return DialogResult::kOk;
}

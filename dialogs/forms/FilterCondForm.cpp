#include "dialogs/forms/FilterCondForm.h"

namespace {
constexpr int kEmptyConditionId = 62083;
}

void CFilterCondForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kConditionId, m_condition, kMaxLength);
}

std::optional<int> CFilterCondForm::Confirm(IDialogControls& controls)
{
    if (m_condition.isEmpty() && Refuse(controls, kEmptyConditionId, kConditionId))
        return std::nullopt;
    return DialogResult::kOk;
}

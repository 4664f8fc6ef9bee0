/*
 * Edits the count of a variable area and, where the dialog offers it, the kind; m_count refers to
 * the caller's field in both uses, so Exchange works directly on it.
 */
#include "dialogs/forms/VarAreaForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/SpinRule.h"
#include "model/StringTable.h"

#include <limits>

namespace {
constexpr int kTooManyColumnsId = 62117;
}

void CVarAreaForm::Exchange(CFieldExchange& exchange)
{
    exchange.Integer(kCountId, m_count, 1, kMaxCount);
    if (!m_pFields)
        return;
    // Kind 1 (rows) is radio position 0, kind 2 (columns) is position 1.
    int position = m_pFields->kind - 1;
    exchange.Radio({kRowsId, kColumnsId}, position);
    if (exchange.Saving())
        m_pFields->kind = position + 1;
}

void CVarAreaForm::OnSpin(IDialogControls& controls, int id, int step)
{
    if (id == kCountId)
        SpinRule::StepWithin(controls, id, step, 1, 1, std::numeric_limits<int>::max());
}

std::optional<int> CVarAreaForm::Confirm(IDialogControls& controls)
{
    // With columns 254 passes and 255 is refused; the size dialog skips this check.
    if (m_pFields && m_pFields->kind == 2 && m_count > kMaxColumns) {
        controls.Messages().Tell(LoadResString(kTooManyColumnsId));
        controls.Focus(kCountId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}

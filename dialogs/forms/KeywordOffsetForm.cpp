/*
 * Connects one spin edit per keyword slot with that slot's offset. All three methods depend on
 * kEditIds standing in KeywordSlot order, since the slot number indexes the ids, the presence
 * flags and the offsets.
 */
#include "dialogs/forms/KeywordOffsetForm.h"

#include "dialogs/forms/SpinRule.h"

#include <algorithm>
#include <iterator>

void CKeywordOffsetForm::Init(IDialogControls& controls)
{
    for (int slot = 0; slot < KeywordSlot::Count; ++slot)
        controls.SetEnabled(kEditIds[slot], m_fields.present[size_t(slot)]);
}

void CKeywordOffsetForm::Exchange(CFieldExchange& exchange)
{
    for (int slot = 0; slot < KeywordSlot::Count; ++slot)
        exchange.Integer(kEditIds[slot], m_fields.offset[size_t(slot)], kMin, kMax);
}

void CKeywordOffsetForm::OnSpin(IDialogControls& controls, int id, int step)
{
    // Ids that are not offset edits are ignored; the rest step by 1 within the same limits that
    // Exchange applies.
    if (std::find(std::begin(kEditIds), std::end(kEditIds), id) != std::end(kEditIds))
        SpinRule::StepWithin(controls, id, step, 1, kMin, kMax);
}

/*
 * Walks the keyword slots with one index shared by kCheckIds, present and remove, so the three
 * must keep the same order.
 */
#include "dialogs/forms/CancelKeywordForm.h"

void CCancelKeywordForm::Init(IDialogControls& controls)
{
    for (int slot = 0; slot < KeywordSlot::Count; ++slot)
        controls.SetEnabled(kCheckIds[slot], m_fields.present[size_t(slot)]);
}

void CCancelKeywordForm::Exchange(CFieldExchange& exchange)
{
    for (int slot = 0; slot < KeywordSlot::Count; ++slot)
        exchange.Check(kCheckIds[slot], m_fields.remove[size_t(slot)]);
}

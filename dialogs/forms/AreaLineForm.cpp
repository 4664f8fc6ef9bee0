/*
 * Exchanges the line kind and code, replaces missing choices on saving, and moves the focus to OK
 * after a line is picked.
 */
#include "dialogs/forms/AreaLineForm.h"

void CAreaLineForm::Exchange(CFieldExchange& exchange)
{
    exchange.Radio({kFirstKindId, kFirstKindId + 1, kFirstKindId + 2, kFirstKindId + 3, kFirstKindId + 4,
                    kFirstKindId + 5},
                   m_fields.kind);
    // Defaults apply on saving alone; loading leaves a negative kind as it is.
    if (exchange.Saving() && m_fields.kind < 0)
        m_fields.kind = 0;
    exchange.Selection(kLineId, m_fields.lineCode);
    if (exchange.Saving() && m_fields.lineCode < 0)
        m_fields.lineCode = 1;
}

void CAreaLineForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kLineId && event == ControlEvent::Changed)
        controls.Focus(DialogResult::kOk);
}

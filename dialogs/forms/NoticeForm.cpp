/*
 * Shows a question and stores the answer and the checkbox state.
 */
#include "dialogs/forms/NoticeForm.h"

void CNoticeForm::Init(IDialogControls& controls)
{
    controls.SetText(kTextId, m_fields.text);
    controls.SetValue(kKeepAnswerId, m_fields.keepAnswer ? 1 : 0);
}

void CNoticeForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked || (id != kYesId && id != kNoId))
        return;
    // Both fields are set before EndDialog, whose result is the clicked button's id, 6 or 7.
    m_fields.yes = id == kYesId ? 1 : 0;
    m_fields.keepAnswer = controls.Value(kKeepAnswerId) ? 1 : 0;
    controls.EndDialog(id);
}

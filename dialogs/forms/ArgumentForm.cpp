/*
 * Gives step dialogs their back button and shared refusals; an override of OnControl has to pass
 * on the back click, as CAccountFuncForm does.
 */
#include "dialogs/forms/ArgumentForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kEmptyArgumentId = 62182;
}

void CArgumentForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kBackId && event == ControlEvent::Clicked)
        controls.EndDialog(kBackResult);
}

bool CArgumentForm::Refuse(IDialogControls& controls, int messageId, int controlId)
{
    controls.Messages().Tell(LoadResString(messageId));
    controls.Focus(controlId);
    return true;
}

bool CArgumentForm::RefuseEmpty(IDialogControls& controls, const QString& text, int controlId)
{
    // Text of blanks alone counts as filled, since isEmpty does not trim.
    return text.isEmpty() && Refuse(controls, kEmptyArgumentId, controlId);
}

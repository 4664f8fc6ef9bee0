/*
 * Shows the selected area and ends the dialog with the pressed operation's button id.
 */
#include "dialogs/forms/CombineCellsForm.h"

void CCombineCellsForm::Init(IDialogControls& controls)
{
    controls.SetText(kAreaId, AreaName(m_request.area));
    controls.SetEnabled(kAreaId, false);
}

void CCombineCellsForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    // The request's operation values are the button ids themselves, so no mapping is needed.
    if (id == CombineCellsRequest::Uncombine || id == CombineCellsRequest::CombineByRows ||
        id == CombineCellsRequest::CombineByColumns)
        controls.EndDialog(id);
}

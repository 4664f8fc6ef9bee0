/*
 * Exchanges an object's properties with the controls and records whether the user touched the
 * scale or the box.
 */
#include "dialogs/forms/ObjectPropForm.h"

#include "dialogs/forms/SpinRule.h"

void CObjectPropForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kNameId, m_fields.name);
    exchange.Text(kDataAreaId, m_fields.dataArea);
    exchange.Integer(kScaleId, m_fields.scale, kMinScale, kMaxScale);
    exchange.Check(kRelativeId, m_fields.relativeToOriginal);
}

void CObjectPropForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    (void)controls;
    // The flag is only ever set here, never reset, and typing the old scale again still counts as
    // a change.
    if ((id == kScaleId && event == ControlEvent::Changed) || (id == kRelativeId && event == ControlEvent::Clicked))
        m_fields.changed = 1;
}

void CObjectPropForm::OnSpin(IDialogControls& controls, int id, int step)
{
    if (id != kScaleId)
        return;
    SpinRule::StepWithin(controls, id, step, 1, kMinScale, kMaxScale);
    m_fields.changed = 1;
}

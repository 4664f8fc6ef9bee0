/*
 * Exchanges a view's zoom percent with its edit and steps it by the spin, both within kMin and
 * kMax.
 */
#include "dialogs/forms/ZoomForm.h"

#include "dialogs/forms/SpinRule.h"

void CZoomForm::Exchange(CFieldExchange& exchange)
{
    exchange.Integer(kPercentId, m_fields.percent, kMin, kMax);
}

void CZoomForm::OnSpin(IDialogControls& controls, int id, int step)
{
    if (id == kPercentId)
        SpinRule::StepWithin(controls, id, step, 5, kMin, kMax);
}

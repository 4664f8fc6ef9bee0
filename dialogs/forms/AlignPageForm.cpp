/*
 * Exchanges the alignment page with its fields; a wrap value of -1 makes the check box three-state
 * so that it can show the undetermined case.
 */
#include "dialogs/forms/AlignPageForm.h"

void CAlignPageForm::Init(IDialogControls& controls)
{
    controls.SetTristate(kWrapId, m_page.wrap == -1);
}

void CAlignPageForm::Exchange(CFieldExchange& exchange)
{
    // Loading alone does not mark the page as visited.
    if (exchange.Saving())
        m_page.visited = true;
    exchange.Radio({kHorizontalIds[0], kHorizontalIds[1], kHorizontalIds[2], kHorizontalIds[3]}, m_page.horizontal);
    exchange.Radio({kVerticalIds[0], kVerticalIds[1], kVerticalIds[2], kVerticalIds[3]}, m_page.vertical);
    exchange.Check(kWrapId, m_page.wrap);
}

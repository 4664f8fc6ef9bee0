/*
 * Passes three check box states and the chosen grid colour position between the fields and the
 * controls, in either direction.
 */
#include "dialogs/forms/DisplayStyleForm.h"

void CDisplayStyleForm::Exchange(CFieldExchange& exchange)
{
    exchange.Check(kHideColumnHeadersId, m_fields.hideColumnHeaders);
    exchange.Check(kHideRowHeadersId, m_fields.hideRowHeaders);
    exchange.Check(kStandardColorsId, m_fields.standardColors);
    exchange.Selection(kGridColorId, m_fields.gridColor);
}

/*
 * Ties the two look options to their check boxes.
 */
#include "dialogs/forms/ObjectLookForm.h"

void CObjectLookForm::Exchange(CFieldExchange& exchange)
{
    exchange.Check(kTransparentId, m_fields.transparent);
    exchange.Check(kOuterBorderId, m_fields.outerBorder);
}

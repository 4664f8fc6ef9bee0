/*
 * Ties the page condition and the area to their edits.
 */
#include "dialogs/forms/OtherPageSelectForm.h"

void COtherPageSelectForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kPageConditionId, m_fields.pageCondition);
    exchange.Text(kAreaId, m_fields.area);
}

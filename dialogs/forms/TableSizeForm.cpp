/*
 * Edits two counts that share their limits between typing, checked in Exchange, and spinning, so
 * both ways accept the same range.
 */
#include "dialogs/forms/TableSizeForm.h"

#include "dialogs/forms/SpinRule.h"

void CTableSizeForm::Init(IDialogControls& controls)
{
    controls.SetEnabled(kRowsId, !m_fields.rowsLocked);
    controls.SetEnabled(kColumnsId, !m_fields.columnsLocked);
}

void CTableSizeForm::Exchange(CFieldExchange& exchange)
{
    exchange.Integer(kRowsId, m_fields.rows, 1, kMaxRows);
    exchange.Integer(kColumnsId, m_fields.columns, 1, kMaxColumns);
}

void CTableSizeForm::OnSpin(IDialogControls& controls, int id, int step)
{
    // `id` is the number edit's id, not the spin's. At 9999 rows a step up changes nothing; other
    // ids are ignored.
    if (id == kRowsId)
        SpinRule::StepWithin(controls, id, step, 1, 1, kMaxRows);
    else if (id == kColumnsId)
        SpinRule::StepWithin(controls, id, step, 1, 1, kMaxColumns);
}

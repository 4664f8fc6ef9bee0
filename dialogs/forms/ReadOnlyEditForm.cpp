/*
 * Takes the list of editable cells from its edit and accepts it only when the validator recognises
 * the items.
 */
#include "dialogs/forms/ReadOnlyEditForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/ReadOnlyOperations.h"

void CReadOnlyEditForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kCellList, m_fields.cellList);
}

std::optional<int> CReadOnlyEditForm::Confirm(IDialogControls& controls)
{
    // Checks m_fields, not the control, so a saving Exchange must come first.
    CCellListValidator validator;
    if (validator.Validate(m_fields.cellList))
        return DialogResult::kOk;
    controls.Messages().Tell(QStringLiteral("未识别 ") + validator.GetLastItem());
    controls.Focus(kCellList);
    return std::nullopt;
}

/*
 * Collects a list of numbers and a condition for one of three kinds of deletion. The condition
 * button adds text to the edit control, the saving exchange copies both edits into the fields, and
 * Confirm then checks the stored list.
 */
#include "dialogs/forms/DeleteForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/IndexList.h"
#include "model/StringTable.h"

void CDeleteForm::Init(IDialogControls& controls)
{
    if (m_fields.kind < 1 || m_fields.kind > 3)
        return;
    // Captions and labels alternate in the string table: kind 1 uses 62109 and 62110, kind 3 uses
    // 62113 and 62114.
    const int captionId = 62109 + 2 * (m_fields.kind - 1);
    controls.SetCaption(LoadResString(captionId));
    controls.SetText(kLabelId, LoadResString(captionId + 1));
}

void CDeleteForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kListId, m_fields.list);
    exchange.Text(kConditionId, m_fields.condition);
}

void CDeleteForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id != kConditionButtonId || event != ControlEvent::Clicked || !m_conditionDialog)
        return;
    // Emptied first so the dialog starts without the text already appended by an earlier run. No
    // separator is added between the old text and the new.
    m_fields.conditionData.condition.clear();
    if (m_conditionDialog(m_fields.conditionData))
        controls.SetText(kConditionId, controls.Text(kConditionId) + m_fields.conditionData.condition);
}

std::optional<int> CDeleteForm::Confirm(IDialogControls& controls)
{
    const IndexListCheck check = CheckIndexList(m_fields.list, IndexListKind::Numbers);
    if (!check.accepted) {
        controls.Messages().Tell(LoadResString(check.messageId));
        controls.Focus(kListId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}

/*
 * Asks whether to open all sheets or one, and which sheet number, starting from all and sheet 1.
 */
#include "dialogs/forms/PageNumberForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kOutOfRangeId = 62745;
constexpr int kProgramCaptionId = 57344;
} // namespace

void CPageNumberForm::Init(IDialogControls&)
{
    m_fields.openType = 1;
    m_fields.sheet = 1;
}

void CPageNumberForm::Exchange(CFieldExchange& exchange)
{
    // openType counts from 1 and the radio position from 0: type 2 is position 1. When saving, any
    // position but 1 becomes type 1.
    int position = m_fields.openType - 1;
    exchange.Radio({kAllId, kOneId}, position);
    if (exchange.Saving())
        m_fields.openType = position == 1 ? 2 : 1;
    exchange.Integer(kSheetId, m_fields.sheet);
}

void CPageNumberForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id != kOkId || event != ControlEvent::Clicked)
        return;
    // Without a result the dialog stays open.
    if (const std::optional<int> result = Ok(controls))
        controls.EndDialog(*result);
}

std::optional<int> CPageNumberForm::Confirm(IDialogControls& controls)
{
    // Checked for both radio choices. With three sheets 1 to 3 pass; with none every number is
    // refused.
    if (m_fields.sheet < 1 || m_fields.sheet > m_fields.sheets) {
        controls.Messages().Tell(LoadResString(kOutOfRangeId), LoadResString(kProgramCaptionId));
        controls.Focus(kSheetId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}

/*
 * Lets the user sum variable areas by position or by key and settles the choice when the step is
 * left in either direction. m_nChoice follows the radios (1 is by key) while m_fields.byPosition
 * holds the opposite (1 is by position), so the two must be set together.
 */
#include "dialogs/forms/ConsolidationKeyForm.h"

#include "dialogs/forms/ConsolidationTerms.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kNoKeyId = 62896; // "按关键字汇总！请选择关键值！"
} // namespace

void CConsolidationKeyForm::Init(IDialogControls& controls)
{
    m_fields.byPosition = 1;
    m_nChoice = 0;
    controls.SetItems(kKeyListId, ConsolidationTerms::KeyChoices(m_fields.varAreaKind, m_fields.keyChoiceCount));
}

void CConsolidationKeyForm::Exchange(CFieldExchange& exchange)
{
    exchange.Radio({kByPositionId, kByKeyId}, m_nChoice);
}

void CConsolidationKeyForm::OnControl(IDialogControls&, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked || (id != kByPositionId && id != kByKeyId))
        return;
    m_nChoice = id == kByKeyId ? 1 : 0;
    m_fields.byPosition = id == kByKeyId ? 0 : 1;
}

void CConsolidationKeyForm::OnSetActive(IDialogControls&, WizardButtons& buttons)
{
    buttons.next = false;
}

bool CConsolidationKeyForm::TakeKey(IDialogControls& controls)
{
    if (!Save(controls))
        return false;
    m_fields.byPosition = m_nChoice == 1 ? 0 : 1;
    if (m_fields.byPosition == 0) {
        // The key is read only when summing by key; otherwise its earlier value stays.
        m_fields.key = controls.Text(kKeyListId);
        if (m_fields.key.isEmpty()) {
            controls.Messages().Tell(LoadResString(kNoKeyId));
            controls.Focus(kKeyListId);
            return false;
        }
    }
    // For other kinds the result is by position whatever the radio says, though a key read above
    // stays stored.
    if (m_fields.varAreaKind != 1 && m_fields.varAreaKind != 2)
        m_fields.byPosition = 1;
    return true;
}

/*
 * Shows the paste choices with a text explaining the selected one, and stores the index of the
 * entry taken in m_fields.chosen.
 */
#include "dialogs/forms/PasteSpecialForm.h"

void CPasteSpecialForm::Init(IDialogControls& controls)
{
    controls.SetItems(kListId, m_fields.names);
    controls.SetValue(kListId, m_fields.names.isEmpty() ? -1 : 0);
    ShowResult(controls);
}

void CPasteSpecialForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id != kListId)
        return;
    if (event == ControlEvent::Changed) {
        ShowResult(controls);
    } else if (event == ControlEvent::DoubleClicked && controls.Value(kListId) >= 0) {
        // This path ends the dialog itself, so the choice is stored first.
        m_fields.chosen = controls.Value(kListId);
        controls.EndDialog(DialogResult::kOk);
    }
}

std::optional<int> CPasteSpecialForm::Confirm(IDialogControls& controls)
{
    m_fields.chosen = controls.Value(kListId);
    // A list without a selection gives a negative value, which yields no result.
    return m_fields.chosen >= 0 ? std::optional<int>(DialogResult::kOk) : std::nullopt;
}

void CPasteSpecialForm::ShowResult(IDialogControls& controls)
{
    const int chosen = controls.Value(kListId);
    // An entry without a matching result text clears the label.
    controls.SetText(kResultId, chosen >= 0 && chosen < m_fields.results.size() ? m_fields.results.at(chosen) : QString());
}

/*
 * Fills the industry list, preselects its first entry and keeps the chosen text on OK.
 */
#include "dialogs/services/FormulaLibForm.h"

#include "services/InterfaceProgram.h"

void CFormulaLibForm::Init(IDialogControls& controls)
{
    controls.SetItems(kIndustryId, CInterfaceProgram::FormulaLibraryChoices());
    controls.SetValue(kIndustryId, 0);
}

std::optional<int> CFormulaLibForm::Confirm(IDialogControls& controls)
{
    // The entry "1 工业" is kept as "工业".
    m_strChoice = CInterfaceProgram::ChoiceOfEntry(controls.Text(kIndustryId));
    return DialogResult::kOk;
}

#pragma once
// The table-page consolidation wizard (496, 497, 498): where the sum goes, which pages, and how variable areas
// are summed. It ends with 12325 after "完成"; the fields then hold the choices.
#include "dialogs/formula/WizardSheet.h"
#include "dialogs/forms/ConditionStepForm.h"
#include "dialogs/forms/ConsolidationKeyForm.h"
#include "dialogs/forms/ConsolidationTargetForm.h"

class CTabHuiZongWizardSheet : public CWizardSheet
{
public:
    CTabHuiZongWizardSheet(ConsolidationWizardFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CConsolidationTargetForm m_target;
    CConditionStepForm m_condition;
    CConsolidationKeyForm m_key;
};

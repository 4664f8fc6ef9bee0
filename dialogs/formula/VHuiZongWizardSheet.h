#pragma once
// The variable-area consolidation wizard (501, 506): which pages, then which rows (or columns) of the variable
// area. It ends with 12325 after "完成"; the fields then hold both conditions.
#include "dialogs/formula/WizardSheet.h"
#include "dialogs/forms/ConditionStepForm.h"

class CVHuiZongWizardSheet : public CWizardSheet
{
public:
    CVHuiZongWizardSheet(ConsolidationWizardFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CConditionStepForm m_pages;
    CConditionStepForm m_rows;
};

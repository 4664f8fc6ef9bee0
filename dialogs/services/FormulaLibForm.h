#pragma once
// The formula-library choice (dialog 510 "公式库选择") without its window: a combo box of the 28 industries,
// "1 工业" to "28 <<空>>"; OK gives the chosen entry less its number ("<<空>>": no library).
#include "dialogs/forms/DialogForm.h"

class CFormulaLibForm : public CDialogForm
{
public:
    static constexpr int kIndustryId = 1000;

    void Init(IDialogControls& controls) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

    // The industry chosen on OK.
    const QString& Choice() const { return m_strChoice; }

private:
    QString m_strChoice;
};

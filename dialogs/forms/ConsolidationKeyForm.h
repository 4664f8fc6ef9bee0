#pragma once
// The third step of the table-page consolidation wizard (498): variable areas summed by position (radio
// 1205) or by a key (radio 1207), chosen in list 1206 among the variable area's references.
#include "dialogs/forms/WizardFlow.h"
#include "model/FormulaToolFields.h"

class CConsolidationKeyForm : public CWizardPageForm
{
public:
    static constexpr int kByPositionId = 1205;
    static constexpr int kKeyListId = 1206;
    static constexpr int kByKeyId = 1207;

    explicit CConsolidationKeyForm(ConsolidationWizardFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void OnSetActive(IDialogControls& controls, WizardButtons& buttons) override;
    bool OnWizardBack(IDialogControls& controls) override { return TakeKey(controls); }
    bool OnWizardNext(IDialogControls& controls) override { return TakeKey(controls); }
    bool OnWizardFinish(IDialogControls& controls) override { return TakeKey(controls); }

private:
    bool TakeKey(IDialogControls& controls);

    ConsolidationWizardFields& m_fields;
    int m_nChoice = 0; // 0 by position, 1 by key
};

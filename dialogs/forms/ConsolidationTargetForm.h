#pragma once
// The first step of the table-page consolidation wizard (496): where the sum goes, the last page of this
// report (radio 1195) or a new report named in edit 1197 (radio 1196). A new report needs a name that can
// stand between the double quotes of the composed command.
#include "dialogs/forms/WizardFlow.h"
#include "model/FormulaToolFields.h"

class CConsolidationTargetForm : public CWizardPageForm
{
public:
    static constexpr int kLastPageId = 1195;
    static constexpr int kNewReportId = 1196;
    static constexpr int kNameId = 1197;

    explicit CConsolidationTargetForm(ConsolidationWizardFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void OnSetActive(IDialogControls& controls, WizardButtons& buttons) override;
    bool OnWizardNext(IDialogControls& controls) override { return TakeName(controls); }
    bool OnWizardFinish(IDialogControls& controls) override { return TakeName(controls); }

private:
    bool TakeName(IDialogControls& controls);

    ConsolidationWizardFields& m_fields;
    QString m_strName;
};

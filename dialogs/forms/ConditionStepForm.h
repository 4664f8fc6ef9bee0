#pragma once
// The condition steps of the consolidation wizards: a field, a relation and a value composed into a condition
// with "并且" (" AND "), "或者" (" OR ") and "加入". Three steps share it:
// - the pages of the table-page wizard (497): keywords offered by the report, values of the chosen keyword,
//   unit names and numbers between double quotes;
// - the pages of the variable-area wizard (501): the same with other control ids, and no Back;
// - the rows of the variable-area wizard (506): the variable area's references, typed values, no quotes.
// Leaving forward with an empty condition adds the composed term first.
#include "dialogs/forms/WizardFlow.h"
#include "model/FormulaToolFields.h"

class CConditionStepForm : public CWizardPageForm
{
public:
    enum class Step
    {
        TablePages,
        VarAreaPages,
        VarAreaRows,
    };

    struct Ids
    {
        int field;
        int relation;
        int value;
        int andButton;
        int orButton;
        int addButton;
        int condition;
    };
    static Ids IdsOf(Step step);

    CConditionStepForm(ConsolidationWizardFields& fields, Step step);

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void OnSetActive(IDialogControls& controls, WizardButtons& buttons) override;
    bool OnWizardBack(IDialogControls& controls) override;
    bool OnWizardNext(IDialogControls& controls) override { return TakeCondition(controls); }
    bool OnWizardFinish(IDialogControls& controls) override { return TakeCondition(controls); }

    // The values the list offers for a field of the keyword list.
    QStringList ValuesOf(const QString& field) const;

private:
    // "加入": false when the value was refused.
    bool AddTerm(IDialogControls& controls);
    void AppendJoin(IDialogControls& controls, const QString& join);
    bool TakeCondition(IDialogControls& controls);
    QString& Target();

    ConsolidationWizardFields& m_fields;
    Step m_step;
    Ids m_ids;
    QString m_strCondition;
};

#pragma once
// The formula of a cell or area (dialog 151 "定义公式"): the area, the formula text, and three steps that
// add to the text: the filter condition (152), the relation condition (395) and the function wizard (207).
// The steps' fields live as long as this form, so each step shows what it was last given.
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/FunctionCallFields.h"
#include "dialogs/forms/RelationCondForm.h"
#include "document/CalcDialogFields.h"

// Runs one of the define-formula dialog's steps (152, 395 or 207) and gives its modal result.
class IFormulaStepRunner
{
public:
    virtual ~IFormulaStepRunner() = default;
    virtual int RunStep(int dialogId) = 0;
};

// What the steps keep between their uses.
struct FormulaStepFields
{
    QString filterCondition;
    RelationCondFields relation;
    FunctionCallFields call;
};

class CDefineFormulaForm : public CDialogForm
{
public:
    static constexpr int kFormulaId = 1000;
    static constexpr int kAreaId = 1004;
    static constexpr int kFilterId = 1028;
    static constexpr int kRelationId = 1029;
    static constexpr int kWizardId = 1030;
    static constexpr int kMaxFormulaLength = 12000;

    static constexpr int kFilterDialogId = 152;
    static constexpr int kRelationDialogId = 395;
    static constexpr int kWizardDialogId = 207;

    CDefineFormulaForm(CellFormulaFields& fields, FormulaStepFields& steps, IFormulaStepRunner& runner)
        : m_fields(fields), m_steps(steps), m_runner(runner)
    {
    }

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    void AddFilter(IDialogControls& controls);
    void AddRelation(IDialogControls& controls);
    void AddFunctionCall(IDialogControls& controls);

    CellFormulaFields& m_fields;
    FormulaStepFields& m_steps;
    IFormulaStepRunner& m_runner;
};

/*
 * Edits an area and its formula, and lets three sub-dialogs extend the formula text. The area is
 * shown by Init but read back in Exchange, while the formula passes through Exchange both ways.
 * Each step is run by m_runner, leaves its result in m_steps, and is then merged into the formula
 * control, so the member follows only at the saving exchange.
 */
#include "dialogs/forms/DefineFormulaForm.h"

#include "dialogs/forms/FormulaClauses.h"
#include "dialogs/forms/FuncWizardForm.h"
#include "model/StringTable.h"

namespace {
constexpr int kWrongAreaId = 62196;
}

void CDefineFormulaForm::Init(IDialogControls& controls)
{
    controls.SetText(kAreaId, AreaName(m_fields.area));
}

void CDefineFormulaForm::Exchange(CFieldExchange& exchange)
{
    if (exchange.Saving()) {
        // Parsed into a local so that a refused name leaves m_fields.area alone. Returning here
        // makes the area's failure the one reported, before the formula is measured.
        CellArea area;
        if (!ParseAreaName(exchange.Controls().Text(kAreaId), area)) {
            exchange.Fail(kAreaId, LoadResString(kWrongAreaId));
            return;
        }
        m_fields.area = area;
        // The name is composed again from the parsed area, so the two members agree whatever
        // spelling was typed.
        m_fields.areaName = AreaName(area);
    }
    exchange.Text(kFormulaId, m_fields.formula, kMaxFormulaLength);
}

void CDefineFormulaForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    if (id == kFilterId)
        AddFilter(controls);
    else if (id == kRelationId)
        AddRelation(controls);
    else if (id == kWizardId)
        AddFunctionCall(controls);
}

void CDefineFormulaForm::AddFilter(IDialogControls& controls)
{
    // Both texts are taken before the step runs, so they can be put back if it does not end with
    // OK.
    const QString formula = controls.Text(kFormulaId);
    const QString area = controls.Text(kAreaId);
    const int result = m_runner.RunStep(kFilterDialogId);
    if (result == DialogResult::kOk) {
        controls.SetText(kFormulaId, ApplyFilterClause(formula, m_steps.filterCondition));
        return;
    }
    // Only an explicit cancel forgets the condition; another result that is not OK keeps it for
    // the next use.
    if (result == DialogResult::kCancel)
        m_steps.filterCondition.clear();
    controls.SetText(kFormulaId, formula);
    controls.SetText(kAreaId, area);
}

void CDefineFormulaForm::AddRelation(IDialogControls& controls)
{
    const QString formula = controls.Text(kFormulaId);
    const QString area = controls.Text(kAreaId);
    if (m_runner.RunStep(kRelationDialogId) == DialogResult::kOk) {
        const RelationCondFields& relation = m_steps.relation;
        controls.SetText(kFormulaId,
                         ApplyRelationClause(formula, relation.ownItem, relation.relatedFile, relation.otherItem));
        return;
    }
    controls.SetText(kFormulaId, formula);
    controls.SetText(kAreaId, area);
}

void CDefineFormulaForm::AddFunctionCall(IDialogControls& controls)
{
    const QString formula = controls.Text(kFormulaId);
    switch (m_runner.RunStep(kWizardDialogId)) {
    case WizardResult::kChosen:
        controls.SetText(kFormulaId, formula + ComposeFunctionCall(m_steps.call));
        // The call goes at the end of the text read before the wizard ran, not at the caret.
        break;
    case WizardResult::kWithoutArguments:
        controls.SetText(kFormulaId, formula + u' ' + m_steps.call.functionName + QStringLiteral("()"));
        break;
    case WizardResult::kCancelled:
        // This clears the member itself, not the edit, and then ends the whole dialog rather than
        // just the step.
        m_fields.formula.clear();
        controls.EndDialog(DialogResult::kCancel);
        break;
    default:
        break;
    }
}

/*
 * Runs three wizard steps with one form: m_step selects the control ids, the field list, the
 * quoting, the buttons and the wizard field that receives the result. The condition grows in
 * m_strCondition, which Exchange ties to the condition box; the buttons save the box first,
 * append, then show the text again. The text reaches the wizard fields, through Target, only when
 * the step is left.
 */
#include "dialogs/forms/ConditionStepForm.h"

#include "dialogs/forms/ConditionComposer.h"
#include "dialogs/forms/ConsolidationTerms.h"
#include "dialogs/forms/MessageSeam.h"
#include "document/ConditionValue.h"
#include "model/StringTable.h"

namespace {

constexpr int kErrorEntryId = 62089; // "错误", where the document's unit lists end

QStringList UpToErrorEntry(const QStringList& values)
{
    // A list of A, B, 错误, C gives A, B; a list without the entry is returned whole.
    const qsizetype end = values.indexOf(LoadResString(kErrorEntryId));
    return end < 0 ? values : values.first(end);
}

} // namespace

CConditionStepForm::Ids CConditionStepForm::IdsOf(Step step)
{
    switch (step) {
    case Step::TablePages: return {1198, 1199, 1200, 1201, 1202, 1204, 1203};
    case Step::VarAreaPages: return {1022, 1012, 1023, 1028, 1029, 1030, 1000};
    case Step::VarAreaRows: break;
    }
    // The same number can be a different button in another step: 1029 is the OR button in
    // VarAreaPages but the AND button here, so ids must be compared through m_ids.
    return {1022, 1012, 1023, 1029, 1030, 1067, 1000};
}

CConditionStepForm::CConditionStepForm(ConsolidationWizardFields& fields, Step step)
    : m_fields(fields), m_step(step), m_ids(IdsOf(step))
{
}

void CConditionStepForm::Init(IDialogControls& controls)
{
    using Keyword = ConsolidationWizardFields::Keyword;
    QStringList fieldItems;
    if (m_step == Step::VarAreaRows) {
        fieldItems = ConsolidationTerms::KeyChoices(m_fields.varAreaKind, m_fields.keyChoiceCount);
    } else {
        // Only the first six flags have fixed names; the custom keyword brings its own and goes
        // last.
        std::array<bool, 6> placed{};
        for (int i = 0; i < 6; ++i)
            placed[size_t(i)] = m_fields.keywordFlags[size_t(i)];
        fieldItems = ConditionComposer::KeywordNames(placed);
        if (m_fields.keywordFlags[Keyword::Custom])
            fieldItems.append(m_fields.customKeywordName);
    }
    controls.SetItems(m_ids.field, fieldItems);
    controls.SetItems(m_ids.relation, ConditionComposer::Relations());
    controls.SetItems(m_ids.value, {});
}

void CConditionStepForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(m_ids.condition, m_strCondition);
}

QStringList CConditionStepForm::ValuesOf(const QString& field) const
{
    switch (ConditionComposer::KeywordIndex(field)) {
    case 0: return UpToErrorEntry(m_fields.unitNames);
    case 1: return UpToErrorEntry(m_fields.unitNumbers);
    case 2: return m_fields.years;
    case 3: return m_fields.quarters;
    case 4: return m_fields.months;
    case 5: return m_fields.days;
    default: break;
    }
    // Reached only for names outside the fixed six, so a custom keyword named like one of them
    // gets that one's values.
    if (m_fields.keywordFlags[ConsolidationWizardFields::Custom] && field == m_fields.customKeywordName)
        return m_fields.customValues;
    return {};
}

void CConditionStepForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    // Row conditions take typed values, so a field change leaves their value list alone.
    if (id == m_ids.field && event == ControlEvent::Changed && m_step != Step::VarAreaRows) {
        controls.SetItems(m_ids.value, ValuesOf(controls.Text(m_ids.field)));
        return;
    }
    if (event != ControlEvent::Clicked)
        return;
    if (id == m_ids.andButton)
        AppendJoin(controls, QStringLiteral(" AND "));
    else if (id == m_ids.orButton)
        AppendJoin(controls, QStringLiteral(" OR "));
    else if (id == m_ids.addButton && Save(controls)) {
        AddTerm(controls);
        controls.SetText(m_ids.condition, m_strCondition);
    }
}

void CConditionStepForm::AppendJoin(IDialogControls& controls, const QString& join)
{
    // Saving first keeps what the user typed into the condition box, which SetText would otherwise
    // overwrite.
    if (!Save(controls))
        return;
    m_strCondition += join;
    controls.SetText(m_ids.condition, m_strCondition);
}

bool CConditionStepForm::AddTerm(IDialogControls& controls)
{
    const QString field = controls.Text(m_ids.field);
    const bool quoted = m_step != Step::VarAreaRows && ConditionComposer::IsQuotedKeyword(field);
    const ConsolidationTerms::TermResult result = ConsolidationTerms::AppendConditionTerm(
        m_strCondition, field, controls.Text(m_ids.relation), controls.Text(m_ids.value), quoted);
    // Every result but Refused counts as success, so a refused value is the only thing that makes
    // TakeCondition stop here.
    if (result != ConsolidationTerms::TermResult::Refused)
        return true;
    controls.Messages().Tell(ConditionValueRefusal());
    controls.Focus(m_ids.value);
    return false;
}

void CConditionStepForm::OnSetActive(IDialogControls&, WizardButtons& buttons)
{
    buttons.back = m_step != Step::VarAreaPages;
    buttons.next = m_step != Step::VarAreaRows;
}

bool CConditionStepForm::OnWizardBack(IDialogControls& controls)
{
    if (m_step != Step::TablePages)
        return true;
    // Going back keeps an unfinished condition as it stands, without adding the composed term as
    // leaving forward does.
    if (!Save(controls))
        return false;
    Target() = m_strCondition;
    return true;
}

bool CConditionStepForm::TakeCondition(IDialogControls& controls)
{
    if (!Save(controls))
        return false;
    // The composed term is added only to an empty condition; with text already there, whatever the
    // three controls still hold is not used.
    if (m_strCondition.isEmpty()) {
        if (!AddTerm(controls))
            return false;
        controls.SetText(m_ids.condition, m_strCondition);
    }
    Target() = m_strCondition;
    return true;
}

QString& CConditionStepForm::Target()
{
    return m_step == Step::VarAreaRows ? m_fields.varAreaCondition : m_fields.pageCondition;
}

/*
 * Turns the state of two rows of controls into one condition string in m_fields.condition. Init
 * fills the left and relation lists, and OnControl then reacts to choices: a new left keyword
 * refills its right list, a click on a join box changes m_fields.join. This form has no Exchange
 * of its own, so the controls are read directly, in Confirm. The join member is the state the
 * check boxes are redrawn from.
 */
#include "dialogs/forms/DefineCondForm.h"

#include "dialogs/forms/ConditionComposer.h"

namespace {

// Values after a gap are dropped: "A", "B", "", "C" gives "A", "B".
QStringList UpToFirstEmpty(const QStringList& values)
{
    QStringList items;
    for (const QString& value : values) {
        if (value.isEmpty())
            break;
        items << value;
    }
    return items;
}

} // namespace

void CDefineCondForm::Init(IDialogControls& controls)
{
    const QStringList left = ConditionComposer::KeywordNames(m_fields.keywords);
    controls.SetItems(kLeft1Id, left);
    controls.SetItems(kLeft2Id, left);
    controls.SetItems(kRelation1Id, ConditionComposer::Relations());
    controls.SetItems(kRelation2Id, ConditionComposer::Relations());
    ShowJoin(controls);
}

void CDefineCondForm::FillRight(IDialogControls& controls, int leftId, int rightId)
{
    const QString left = controls.Text(leftId);
    // The order must match the numbering of KeywordIndex, as its result is used directly as the
    // subscript: 2 picks years. A negative index leaves the right list as it was.
    const QStringList* values[] = {&m_fields.unitNames, &m_fields.unitNumbers, &m_fields.years,
                                   &m_fields.quarters,  &m_fields.months,      &m_fields.days};
    const int keyword = ConditionComposer::KeywordIndex(left);
    if (keyword >= 0)
        controls.SetItems(rightId, UpToFirstEmpty(*values[keyword]));
}

void CDefineCondForm::ShowJoin(IDialogControls& controls)
{
    // Both boxes are set from join, which overrides whatever the click did to them; -1 leaves both
    // unticked.
    controls.SetValue(kAndId, m_fields.join == 1 ? 1 : 0);
    controls.SetValue(kOrId, m_fields.join == 0 ? 1 : 0);
}

void CDefineCondForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kLeft1Id && event == ControlEvent::Changed)
        FillRight(controls, kLeft1Id, kRight1Id);
    else if (id == kLeft2Id && event == ControlEvent::Changed)
        FillRight(controls, kLeft2Id, kRight2Id);
    else if (id == kAndId && event == ControlEvent::Clicked) {
        // Clicking the active choice again drops it: join 1 becomes -1, while 0 or -1 becomes 1.
        m_fields.join = m_fields.join == 1 ? -1 : 1;
        ShowJoin(controls);
    } else if (id == kOrId && event == ControlEvent::Clicked) {
        m_fields.join = m_fields.join == 0 ? -1 : 0;
        ShowJoin(controls);
    }
}

std::optional<QString> CDefineCondForm::Comparison(IDialogControls& controls, int leftId, int relationId,
                                                   int rightId)
{
    return ConditionComposer::Comparison(controls, leftId, relationId, rightId,
                                         ConditionComposer::IsQuotedKeyword(controls.Text(leftId)));
}

std::optional<int> CDefineCondForm::Confirm(IDialogControls& controls)
{
    const std::optional<QString> first = Comparison(controls, kLeft1Id, kRelation1Id, kRight1Id);
    if (!first)
        return std::nullopt;
    QString condition = *first;
    // Without a join the second row is not read, so it may stay incomplete.
    if (m_fields.join != -1) {
        const std::optional<QString> second = Comparison(controls, kLeft2Id, kRelation2Id, kRight2Id);
        if (!second)
            return std::nullopt;
        condition += (m_fields.join == 1 ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + *second;
    }
    // Stored only once the needed comparisons have succeeded, so a refusal keeps the caller's
    // earlier condition.
    m_fields.condition = condition;
    return DialogResult::kOk;
}

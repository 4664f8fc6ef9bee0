#include "dialogs/forms/DefineCondForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "document/ConditionValue.h"
#include "model/StringTable.h"

namespace {

// The keywords in the order the left combos list them: string id and the index of the flag.
struct Keyword
{
    int textId;
    int flag;
};
constexpr Keyword kKeywords[] = {{62036, 0}, {62035, 1}, {62037, 2}, {62038, 3}, {62039, 4}, {62040, 5}};

const QStringList& Relations()
{
    static const QStringList relations = {QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("<>"),
                                          QStringLiteral("="), QStringLiteral(">"),  QStringLiteral(">=")};
    return relations;
}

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

QStringList CDefineCondForm::LeftItems() const
{
    QStringList items;
    for (const Keyword& keyword : kKeywords)
        if (m_fields.keywords[size_t(keyword.flag)])
            items << LoadResString(keyword.textId);
    return items;
}

void CDefineCondForm::Init(IDialogControls& controls)
{
    const QStringList left = LeftItems();
    controls.SetItems(kLeft1Id, left);
    controls.SetItems(kLeft2Id, left);
    controls.SetItems(kRelation1Id, Relations());
    controls.SetItems(kRelation2Id, Relations());
    ShowJoin(controls);
}

void CDefineCondForm::FillRight(IDialogControls& controls, int leftId, int rightId)
{
    const QString left = controls.Text(leftId);
    const QStringList* values[] = {&m_fields.unitNames, &m_fields.unitNumbers, &m_fields.years,
                                   &m_fields.quarters,  &m_fields.months,      &m_fields.days};
    for (const Keyword& keyword : kKeywords)
        if (left == LoadResString(keyword.textId)) {
            controls.SetItems(rightId, UpToFirstEmpty(*values[keyword.flag]));
            return;
        }
}

void CDefineCondForm::ShowJoin(IDialogControls& controls)
{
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
    const QString left = controls.Text(leftId);
    const QString relation = controls.Text(relationId);
    QString right = controls.Text(rightId);
    if (left.isEmpty() || relation.isEmpty() || right.isEmpty())
        return std::nullopt;
    if (left == LoadResString(62035) || left == LoadResString(62036)) {
        if (!IsQuotableConditionValue(right)) {
            controls.Messages().Tell(ConditionValueRefusal());
            controls.Focus(rightId);
            return std::nullopt;
        }
        right = QLatin1Char('"') + right + QLatin1Char('"');
    }
    return left + relation + right;
}

std::optional<int> CDefineCondForm::Confirm(IDialogControls& controls)
{
    const std::optional<QString> first = Comparison(controls, kLeft1Id, kRelation1Id, kRight1Id);
    if (!first)
        return std::nullopt;
    QString condition = *first;
    if (m_fields.join != -1) {
        const std::optional<QString> second = Comparison(controls, kLeft2Id, kRelation2Id, kRight2Id);
        if (!second)
            return std::nullopt;
        condition += (m_fields.join == 1 ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + *second;
    }
    m_fields.condition = condition;
    return DialogResult::kOk;
}

#include "dialogs/forms/FindForm.h"

#include "dialogs/forms/ConditionComposer.h"
#include "model/A1Reference.h"
#include "model/StringTable.h"

namespace {
constexpr int kErrorText = 62089; // "错误": ends the unit names and numbers
constexpr int kNoJoin = -1;
constexpr int kAnd = 0;
constexpr int kOr = 1;

// The values up to the end mark (or an empty slot), at most `limit` of them.
QStringList ValuesUpTo(const QStringList& values, const QString& endMark, qsizetype limit)
{
    QStringList items;
    for (const QString& value : values) {
        if (value.isEmpty() || value == endMark || items.size() >= limit)
            break;
        items << value;
    }
    return items;
}
} // namespace

QStringList CFindForm::FieldItems() const
{
    QStringList items;
    if (m_scope == 0) {
        items = ConditionComposer::KeywordNames(m_fields.keywords.keywords);
        if (!m_fields.customKeywordName.isEmpty())
            items << m_fields.customKeywordName;
        return items;
    }
    for (int field = 0; field < m_fields.varFieldCount; ++field)
        items << QStringLiteral("V_") +
                     (m_fields.varAreaKind == 1 ? FormatColumnLetters(field) : QString::number(field + 1));
    return items;
}

QStringList CFindForm::ValueItems(const QString& field) const
{
    const ConditionFields& values = m_fields.keywords;
    const QString zero = QStringLiteral("0");
    switch (ConditionComposer::KeywordIndex(field)) {
    case 0: return ValuesUpTo(values.unitNames, LoadResString(kErrorText), values.unitNames.size());
    case 1: return ValuesUpTo(values.unitNumbers, LoadResString(kErrorText), values.unitNumbers.size());
    case 2: return ValuesUpTo(values.years, zero, 16);
    case 3: return ValuesUpTo(values.quarters, zero, 4);
    case 4: return ValuesUpTo(values.months, zero, 12);
    case 5: return ValuesUpTo(values.days, zero, 31);
    default: break;
    }
    if (!m_fields.customKeywordName.isEmpty() && field == m_fields.customKeywordName)
        return ValuesUpTo(m_fields.customValues, zero, 100);
    return {};
}

bool CFindForm::IsQuoted(const QString& field) const
{
    if (ConditionComposer::IsQuotedKeyword(field))
        return true;
    return m_fields.customKeywordIsText && !m_fields.customKeywordName.isEmpty() &&
           field == m_fields.customKeywordName;
}

void CFindForm::Init(IDialogControls& controls)
{
    controls.SetItems(kRelation1Id, ConditionComposer::Relations());
    controls.SetItems(kRelation2Id, ConditionComposer::Relations());
    controls.SetValue(kPagesId, 1);
    controls.SetValue(kVarAreaId, 0);
    controls.SetEnabled(kVarAreaId, m_fields.varAreaKind == 1 || m_fields.varAreaKind == 2);
    controls.SetEnabled(kNextId, false);
    ShowFields(controls);
    ShowJoin(controls);
}

void CFindForm::ShowFields(IDialogControls& controls)
{
    const QStringList fields = FieldItems();
    controls.SetItems(kField1Id, fields);
    controls.SetItems(kField2Id, fields);
}

void CFindForm::ShowJoin(IDialogControls& controls)
{
    controls.SetValue(kAndId, m_join == kAnd ? 1 : 0);
    controls.SetValue(kOrId, m_join == kOr ? 1 : 0);
}

void CFindForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event == ControlEvent::Changed && (id == kField1Id || id == kField2Id)) {
        controls.SetItems(id == kField1Id ? kValue1Id : kValue2Id, ValueItems(controls.Text(id)));
        return;
    }
    if (event != ControlEvent::Clicked)
        return;
    switch (id) {
    case kPagesId:
    case kVarAreaId:
        m_scope = id == kPagesId ? 0 : 1;
        ShowFields(controls);
        break;
    case kAndId:
    case kOrId: {
        const int pressed = id == kAndId ? kAnd : kOr;
        m_join = m_join == pressed ? kNoJoin : pressed;
        ShowJoin(controls);
        controls.SetEnabled(kNextId, false);
        break;
    }
    case kNextId:
        m_run(QStringLiteral("CONTINUE"));
        break;
    default: break;
    }
}

std::optional<QString> CFindForm::Command(IDialogControls& controls)
{
    const std::optional<QString> first = ConditionComposer::Comparison(
        controls, kField1Id, kRelation1Id, kValue1Id, IsQuoted(controls.Text(kField1Id)));
    if (!first)
        return std::nullopt;
    QString condition = *first;
    if (m_join != kNoJoin) {
        const std::optional<QString> second = ConditionComposer::Comparison(
            controls, kField2Id, kRelation2Id, kValue2Id, IsQuoted(controls.Text(kField2Id)));
        if (!second)
            return std::nullopt;
        condition += (m_join == kAnd ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + *second;
    }
    return (m_scope == 0 ? QStringLiteral("FIND FOR ") : QStringLiteral("GFIND FOR ;")) + condition;
}

std::optional<int> CFindForm::Confirm(IDialogControls& controls)
{
    if (const std::optional<QString> command = Command(controls)) {
        m_run(*command);
        controls.SetEnabled(kNextId, true);
    }
    return std::nullopt;
}

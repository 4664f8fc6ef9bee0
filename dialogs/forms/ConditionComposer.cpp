/*
 * Supplies the condition dialogs with their relation and keyword lists and builds a single
 * comparison from three controls. KeywordNames, KeywordIndex and IsQuotedKeyword share the order
 * of kKeywordTextIds, so reordering that table changes which fields are quoted.
 */
#include "dialogs/forms/ConditionComposer.h"

#include "dialogs/forms/MessageSeam.h"
#include "document/ConditionValue.h"
#include "model/StringTable.h"

namespace {
// The keywords' names in their order: 单位名称, 单位编号, 年, 季, 月, 日.
constexpr int kKeywordTextIds[] = {62036, 62035, 62037, 62038, 62039, 62040};
} // namespace

const QStringList& ConditionComposer::Relations()
{
    static const QStringList relations = {QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("<>"),
                                          QStringLiteral("="), QStringLiteral(">"),  QStringLiteral(">=")};
    return relations;
}

QStringList ConditionComposer::KeywordNames(const std::array<bool, 6>& flags)
{
    QStringList names;
    // Unset flags leave no gap, so a position in this list is not a keyword index: with only flags
    // 2 and 5 set, 日 stands at position 1 but KeywordIndex gives 5.
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            names << LoadResString(kKeywordTextIds[i]);
    return names;
}

int ConditionComposer::KeywordIndex(const QString& name)
{
    for (int i = 0; i < 6; ++i)
        if (name == LoadResString(kKeywordTextIds[i]))
            return i;
    return -1;
}

bool ConditionComposer::IsQuotedKeyword(const QString& name)
{
    const int index = KeywordIndex(name);
    return index == 0 || index == 1;
}

std::optional<QString> ConditionComposer::Comparison(IDialogControls& controls, int fieldId, int relationId,
                                                     int valueId, bool quoted)
{
    const QString field = controls.Text(fieldId);
    const QString relation = controls.Text(relationId);
    QString value = controls.Text(valueId);
    if (field.isEmpty() || relation.isEmpty() || value.isEmpty())
        return std::nullopt;
    if (quoted) {
        // Checked before the quotes go on, since a quote inside the value would end it early.
        if (!IsQuotableConditionValue(value)) {
            controls.Messages().Tell(ConditionValueRefusal());
            controls.Focus(valueId);
            return std::nullopt;
        }
        value = QLatin1Char('"') + value + QLatin1Char('"');
    }
    // No blanks are put between the parts: 年, >= and 2020 give 年>=2020.
    return field + relation + value;
}

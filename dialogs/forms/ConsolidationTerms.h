#pragma once
// What the consolidation wizards compose: the variable-area references their key lists offer and the terms of
// their conditions.
#include <QString>
#include <QStringList>

namespace ConsolidationTerms {

inline constexpr int kMaxKeyChoices = 20;

// The references of a variable area: for variable rows (kind 1) "V_" and the letters of the columns 0 to
// count - 1, for variable columns (kind 2) "V_" and the numbers 1 to count, at most 20; for any other kind the
// single item "不存在可变区！".
QStringList KeyChoices(int varAreaKind, int count);

enum class TermResult
{
    Appended,   // the term stands at the end of the condition
    Incomplete, // a part was empty: nothing appended
    Refused,    // a value to quote holds a quote or a line break: nothing appended
};

// Appends field, relation and value, with nothing between them, the value between double quotes when
// `quoted`. A value that cannot stand between quotes is refused (ConditionValueRefusal tells why).
TermResult AppendConditionTerm(QString& condition, const QString& field, const QString& relation,
                               const QString& value, bool quoted);

} // namespace ConsolidationTerms

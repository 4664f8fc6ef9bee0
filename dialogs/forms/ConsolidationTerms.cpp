/*
 * Builds the two text pieces behind the conditions of a consolidation: the list of references to
 * pick from and the single comparison terms. Neither function keeps state, so the condition grows
 * solely in the caller's string.
 */
#include "dialogs/forms/ConsolidationTerms.h"

#include "document/ConditionValue.h"
#include "model/A1Reference.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {
constexpr int kNoVarAreaId = 62484;
} // namespace

QStringList ConsolidationTerms::KeyChoices(int varAreaKind, int count)
{
    if (varAreaKind != 1 && varAreaKind != 2)
        return {LoadResString(kNoVarAreaId)};
    QStringList choices;
    // A count of zero or less leaves the list empty.
    const int shown = std::min(count, kMaxKeyChoices);
    // Kind 2 with a count of 3 gives V_1, V_2, V_3.
    for (int i = 0; i < shown; ++i)
        choices.append(QStringLiteral("V_") + (varAreaKind == 1 ? FormatColumnLetters(i) : QString::number(i + 1)));
    return choices;
}

ConsolidationTerms::TermResult ConsolidationTerms::AppendConditionTerm(QString& condition, const QString& field,
                                                                       const QString& relation,
                                                                       const QString& value, bool quoted)
{
    // Tested before the quoting rule, so an empty quoted value counts as Incomplete, not Refused.
    if (field.isEmpty() || relation.isEmpty() || value.isEmpty())
        return TermResult::Incomplete;
    if (quoted && !IsQuotableConditionValue(value))
        return TermResult::Refused;
    // V_1, = and ab give V_1="ab" when quoted. A connective to an earlier term must already stand
    // in the condition.
    condition += field + relation + (quoted ? u'"' + value + u'"' : value);
    return TermResult::Appended;
}

/*
 * Turns a request into a SELECT text with its direction, area and record limit, or into a refusal.
 * ComposeSelectSql tests the limit, then the area, then the mix of summary modes, and only then
 * builds the statement and searches it for quotes; the first failing test ends the work. The
 * statement adds no "Where" of its own, so the condition must already carry it, as WhereClauseOf
 * provides.
 */
#include "dialogs/forms/SelectSqlComposer.h"

#include "dialogs/forms/FieldExchange.h"
#include "model/A1Reference.h"
#include "model/StringTable.h"

#include <QRegularExpression>

#include <limits>

namespace {
constexpr int kZeroLimitId = 62256;
constexpr int kVerticalLimitId = 62257;
constexpr int kHorizontalLimitId = 62258;
constexpr int kAreaFormatId = 62259;
constexpr int kGroupWithNoneId = 62260;
constexpr int kSumWithNoneId = 62261;
constexpr int kQuoteInSqlId = 64330;

const QString kAscending = QStringLiteral("正序");
const QString kDescending = QStringLiteral("倒序");
const QString kGroup = QStringLiteral("汇总");
const QString kNoSummary = QStringLiteral("不汇总");
const QString kSum = QStringLiteral("计算合计");

SelectSqlOutcome Refuse(int messageId, int focusId = 0)
{
    return {SelectSqlRefusal{LoadResString(messageId), focusId}, {}};
}

QString Item(const SelectedSqlField& field)
{
    return u'[' + field.tableDefinition + QStringLiteral("].[") + field.fieldDefinition + u']';
}

// The limit's value; a text too long for 32 bits counts as above every limit, one that is no number as none.
std::optional<qint64> LimitValue(const QString& text)
{
    // toInt would also take a sign, so the pattern admits digits alone: "-5" and "+5" are no
    // number here.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool fits = false;
    const int value = text.toInt(&fits);
    // Digits too large for int become the largest qint64, so "99999999999" fails the test against
    // the maximum instead of being reported as no number.
    return fits ? qint64(value) : std::numeric_limits<qint64>::max();
}

// Plain columns cannot stand beside grouped ones, nor beside sums when nothing is grouped. Groups
// with sums pass, as do fields that all share one mode.
std::optional<SelectSqlRefusal> CheckSummaryModes(const std::vector<SelectedSqlField>& fields)
{
    bool group = false;
    bool none = false;
    bool sum = false;
    for (const SelectedSqlField& field : fields) {
        if (field.summaryMode == kGroup)
            group = true;
        else if (field.summaryMode == kNoSummary)
            none = true;
        else
            sum = true;
    }
    if (group && none)
        return SelectSqlRefusal{LoadResString(kGroupWithNoneId), 0};
    if (!group && none && sum)
        return SelectSqlRefusal{LoadResString(kSumWithNoneId), 0};
    return std::nullopt;
}

QString Statement(const SelectSqlRequest& request)
{
    QString selectList;
    QString orderList = QStringLiteral(" Order by ");
    QString groupList = QStringLiteral(" Group by ");
    QStringList tables;
    bool grouped = false;
    for (const SelectedSqlField& field : request.fields) {
        const QString item = Item(field);
        if (field.sortMode == kAscending)
            orderList += item + u',';
        else if (field.sortMode == kDescending)
            orderList += item + QStringLiteral(" DESC,");
        // A grouped field goes into both the select list and the group list, a summed one only
        // into the select list: A grouped and B summed in table T give "[T].[A],Sum([T].[B])" and
        // a group list of "[T].[A]".
        if (field.summaryMode == kGroup) {
            grouped = true;
            groupList += item + u',';
            selectList += item + u',';
        } else if (field.summaryMode == kSum) {
            selectList += QStringLiteral("Sum(") + item + QStringLiteral("),");
        } else {
            selectList += item + u',';
        }
        const QString table = u'[' + field.tableDefinition + u']';
        // Each table is named once in From, in the order of first use, however many of its fields
        // are selected.
        if (!tables.contains(table))
            tables << table;
    }
    // Drops the comma after the last entry. With no sorted field the chop takes the trailing blank
    // of " Order by " instead and leaves 9 characters, which is why the clause is added below only
    // when it is longer than 9.
    selectList.chop(1);
    orderList.chop(1);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString condition = request.condition;
    condition.replace(lineBreak, QStringLiteral(" "));

    QString sql = QStringLiteral("Select ");
    if (request.distinct)
        sql += QStringLiteral("Distinct ");
    sql += selectList + QStringLiteral(" From ") + tables.join(u',') + u' ' + condition;
    if (grouped) {
        groupList.chop(1);
        sql += groupList;
    }
    if (orderList.size() > 9)
        sql += orderList;
    return sql;
}

bool HoldsQuote(const QString& text)
{
    for (const QChar quote : {QChar(u'"'), QChar(u'“'), QChar(u'”'), QChar(u'‘'), QChar(u'’')}) {
        if (text.contains(quote))
            return true;
    }
    return false;
}
} // namespace

SelectSqlOutcome ComposeSelectSql(const SelectSqlRequest& request)
{
    SqlWizardResult result;
    result.direction = request.vertical ? QStringLiteral("1") : QStringLiteral("0");
    result.area = request.area;
    result.recordLimit = request.recordLimit;

    if (!result.recordLimit.isEmpty()) {
        const std::optional<qint64> limit = LimitValue(result.recordLimit);
        if (!limit)
            return {SelectSqlRefusal{CFieldExchange::NotIntegerMessage(), SqlWizardIds::kLimitEdit}, {}};
        if (*limit == 0)
            return Refuse(kZeroLimitId);
        if (request.vertical && *limit > kVerticalRecordLimit)
            return Refuse(kVerticalLimitId);
        if (!request.vertical && *limit > kHorizontalRecordLimit)
            return Refuse(kHorizontalLimitId);
    } else {
        result.recordLimit = QString::number(request.vertical ? kVerticalRecordLimit : kHorizontalRecordLimit);
    }

    CellArea area;
    // An empty area passes untested. The parsed cells are not used further, since the result
    // carries the area as text.
    if (!request.area.isEmpty() && !ParseAreaName(request.area, area))
        return Refuse(kAreaFormatId, SqlWizardIds::kAreaEdit);
    if (std::optional<SelectSqlRefusal> refusal = CheckSummaryModes(request.fields))
        return {refusal, {}};

    result.sql = Statement(request);
    // The whole statement is searched, so a quote in a table or field name is refused too, not
    // only one in the condition. The straight single quote is not among those tested, so SQL text
    // literals pass.
    if (HoldsQuote(result.sql))
        return Refuse(kQuoteInSqlId);
    return {std::nullopt, result};
}

QString WhereClauseOf(const QString& condition, bool advanced)
{
    if (advanced)
        return condition;
    // Trimming only decides whether the condition is blank; its own outer blanks stay in the
    // result.
    return condition.trimmed().isEmpty() ? QString() : QStringLiteral("Where ") + condition;
}

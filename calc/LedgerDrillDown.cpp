/*
 * Turns a cell formula into a ledger query through Compose, which keeps nothing between calls. The
 * formula is upper-cased and its function name translated before anything is searched, because the
 * account function names and the "Y" flag are matched case-sensitively. The manager then supplies
 * the year and period arguments, and what they leave open is filled from the page keywords, the
 * login month or today's date. The login's account set and user are copied in last.
 */
#include "calc/LedgerDrillDown.h"

#include "calc/FormulaServerManager.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {

constexpr int kWholeYearText = 62358;  // "全年"
constexpr int kMonthText = 62039;      // "月"
constexpr int kDayText = 62040;        // "日"
constexpr int kQuarterText = 62038;    // "季"
constexpr int kDateText = 63246;       // "日期"

// Repeated codes count towards this limit too, since ParseAccountFunctions stores each code it
// finds.
constexpr qsizetype kMaxAccountCodes = 20;
constexpr int kMaxYear = 9999;
const char16_t* const kAccountFunctions[] = {u"QC", u"QM", u"FS", u"JE"};
const QString kOpeningBalance = QStringLiteral("QC");

// A date text such as 2008/5/31: the month begins at this position.
constexpr qsizetype kDateMonthPosition = 5;
constexpr qsizetype kDateYearLength = 4;

// The period of the ledger for a period code of the formula: without and with an opening balance.
struct PeriodCode
{
    const char16_t* code;
    const char16_t* closing;
    const char16_t* opening;
};
// The last row is also read by index for the whole-year text, so it must stay at position 4.
// Example: "22" gives "4" when the formula holds QC and "6" otherwise.
const PeriodCode kPeriodCodes[] = {
    {u"21", u"3", u"1"}, {u"22", u"6", u"4"}, {u"23", u"9", u"7"}, {u"24", u"12", u"10"}, {u"30", u"12", u"1"}};
const PeriodCode kQuarters[] = {{u"1", u"3", u"1"}, {u"2", u"6", u"4"}, {u"3", u"9", u"7"}, {u"4", u"12", u"10"}};

bool SameText(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

bool IsEmptyOrZero(const QString& text)
{
    return text.isEmpty() || text == u"0";
}

// The account code of the call whose name starts at `at`: from its "(" to the first "," or ")".
std::optional<QString> CodeOfCallAt(const QString& formula, qsizetype at)
{
    const qsizetype open = formula.indexOf(u'(', at);
    if (open < 0)
        return std::nullopt;
    qsizetype end = formula.indexOf(u',', open);
    const qsizetype close = formula.indexOf(u')', open);
    // The nearer of comma and parenthesis ends the code: QM("101",2) stops at the comma, but
    // JE("101")+FS("102",1) must stop at the parenthesis, not at the comma of the second call.
    if (end < 0 || (close >= 0 && close < end))
        end = close;
    if (end < 0)
        return std::nullopt;
    QString code = formula.mid(open + 1, end - open - 1);
    // An opening quote is removed only together with a closing one; on its own it stays in the
    // code.
    if (code.endsWith(u'"')) {
        code.chop(1);
        if (code.startsWith(u'"'))
            code.remove(0, 1);
    }
    return code;
}

// The year of a text, or 0 when it is no number or no year.
qint16 YearOf(const QString& text)
{
    bool isNumber = false;
    const int year = text.trimmed().toInt(&isNumber);
    // The upper bound also keeps the cast to qint16 from overflowing.
    return isNumber && year >= 1 && year <= kMaxYear ? static_cast<qint16>(year) : 0;
}

} // namespace

CLedgerDrillDown::CLedgerDrillDown(CFormulaServerManager& manager, LedgerPageKeywords page, QDate today)
    : m_manager(manager), m_page(std::move(page)), m_today(today)
{
}

QString CLedgerDrillDown::ParseAccountFunctions(const QString& formula)
{
    QStringList codes;
    for (const char16_t* name : kAccountFunctions) {
        const QString function = QString::fromUtf16(name);
        // The search resumes just behind the name, not behind the call, so a call nested in
        // another call's arguments is found as well.
        for (qsizetype at = formula.indexOf(function); at >= 0 && codes.size() < kMaxAccountCodes;
             at = formula.indexOf(function, at + function.size())) {
            if (const std::optional<QString> code = CodeOfCallAt(formula, at))
                codes << *code;
        }
    }
    // The order is that of text: QM("1002",1)+QC("1001",1) gives "1001/1002". IncludeFlagOf later
    // takes the first entry, which need not be the first call written.
    std::sort(codes.begin(), codes.end());
    return codes.join(u'/');
}

QString CLedgerDrillDown::NormalizeLedgerPeriod(const QString& formula, const QString& period) const
{
    // One QC anywhere in the formula selects the opening column for the whole query, even with
    // other calls beside it.
    const bool openingBalance = formula.contains(kOpeningBalance);
    for (const PeriodCode& code : kPeriodCodes) {
        if (SameText(period, QString::fromUtf16(code.code)))
            return QString::fromUtf16(openingBalance ? code.opening : code.closing);
    }
    if (SameText(period, LoadResString(kWholeYearText)))
        return QString::fromUtf16(openingBalance ? kPeriodCodes[4].opening : kPeriodCodes[4].closing);
    if (SameText(period, LoadResString(kMonthText)) || SameText(period, LoadResString(kDayText)))
        return PageMonthOrLoginMonth();
    // A page quarter other than 1 to 4 matches no row, and the period text is then returned
    // unchanged at the end.
    if (SameText(period, LoadResString(kQuarterText))) {
        if (IsEmptyOrZero(m_page.quarter))
            return QString::number(m_manager.Login().loginDate.month());
        const QString end = QuarterEnd(m_page.quarter, openingBalance);
        if (!end.isEmpty())
            return end;
    }
    if (SameText(period, LoadResString(kDateText)))
        return m_page.date;
    return period;
}

QString CLedgerDrillDown::QuarterEnd(const QString& quarter, bool openingBalance) const
{
    for (const PeriodCode& code : kQuarters) {
        if (quarter == QString::fromUtf16(code.code))
            return QString::fromUtf16(openingBalance ? code.opening : code.closing);
    }
    return QString();
}

QString CLedgerDrillDown::PageMonthOrLoginMonth() const
{
    return IsEmptyOrZero(m_page.month) ? QString::number(m_manager.Login().loginDate.month()) : m_page.month;
}

std::optional<LedgerQuery> CLedgerDrillDown::Compose(const QString& cellFormula) const
{
    if (!cellFormula.contains(u'('))
        return std::nullopt;
    const QString formula = WithMainFunctionName(cellFormula.toUpper());

    LedgerQuery query;
    query.accountCodes = ParseAccountFunctions(formula);
    if (query.accountCodes.isEmpty())
        return std::nullopt;
    query.includeFlag = IncludeFlagOf(formula, query.accountCodes);

    QString yearText;
    QString periodText;
    m_manager.ExtractYearPeriodArguments(formula, yearText, periodText);
    if (formula.indexOf(u'/', 1) < 0) {
        qsizetype dateAt = formula.indexOf(LoadResString(kDateText));
        if (dateAt < 0)
            dateAt = formula.indexOf(u"date"_qs, 0, Qt::CaseInsensitive);
        if (dateAt > 0)
            yearText = IsEmptyOrZero(m_page.date) ? QString() : m_page.date;
    } else {
        periodText.remove(u'"');
        periodText.remove(u'\'');
        yearText = periodText;
    }

    bool periodTaken = false;
    if (yearText.indexOf(u'/', 1) >= 0) {
        // A date such as 2008/5/31 names the year and the month.
        query.period = yearText.mid(kDateMonthPosition, 2);
        // Two characters are cut for the month: 2008/12/31 gives "12", while 2008/5/31 gives "5/"
        // and loses the slash here.
        if (query.period.size() == 2 && query.period[1] == u'/')
            query.period.truncate(1);
        yearText.truncate(kDateYearLength);
        query.year = YearOf(yearText);
        // When the first four characters are no year, this stays false and the branch below sets
        // both year and period anew.
        periodTaken = query.year != 0;
    }
    if (!periodTaken) {
        // The formula was upper-cased, so the keyword can arrive as YEAR and must be lowered
        // before the comparison.
        yearText = yearText.toLower();
        if (yearText == u"年" || yearText == u"year")
            yearText = m_page.year.isEmpty() ? u"0"_qs : m_page.year;
        query.year = YearOf(yearText);
        query.period = NormalizeLedgerPeriod(formula, periodText);
        // The year falls back in steps: the argument, the page's year, then today's year.
        if (query.year == 0 && !IsEmptyOrZero(m_page.year))
            query.year = YearOf(m_page.year);
        if (query.year == 0)
            query.year = static_cast<qint16>(m_today.year());
    }
    // Empty, for instance, when the period asks for the page's date and the page has none.
    if (query.period.isEmpty())
        query.period = QString::number(m_today.month());

    const FormulaServerLogin& login = m_manager.Login();
    query.accountId = login.accountId;
    query.accountSetNumber = login.accountSetNumber;
    query.accountYear = login.accountYear;
    query.userId = login.userId;
    query.loginDate = login.loginDate;
    return query;
}

QString CLedgerDrillDown::WithMainFunctionName(const QString& formula) const
{
    // Compose has already made sure of a "("; without one, left(-1) would return the whole
    // formula.
    const QString written = formula.left(formula.indexOf(u'('));
    if (written.isEmpty())
        return formula;
    const FormulaServerCallArgs function = m_manager.FindFunctionByOtherName(written);
    if (function.name.isEmpty())
        return formula;
    QString main = formula;
    // Every occurrence is replaced, so further calls of the same function are translated too; a
    // second function under another name is not looked up.
    main.replace(written, function.name.toUpper().trimmed());
    return main;
}

bool CLedgerDrillDown::IncludeFlagOf(const QString& formula, const QString& codes)
{
    // With a single code there is no slash, and left(-1) keeps the whole text.
    const QString firstCode = codes.left(codes.indexOf(u'/'));
    const qsizetype at = formula.indexOf(firstCode);
    const qsizetype close = formula.indexOf(u')', at);
    // For QC("1001",1,"Y") the text examined runs from 1001 to the parenthesis and holds the flag;
    // a Y in a later call does not count.
    return formula.mid(at, close < 0 ? -1 : close - at).contains(u'Y');
}

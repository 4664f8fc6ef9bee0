/*
 * Connects the compiler to the formula servers in two steps. FindFunction looks a name up and
 * keeps the match in m_pending; CompileServerCall later joins that function with the collected
 * arguments and the page's keyword values and lets CAccountCall::Evaluate work the call out. The
 * lookup has to come first, because CompileServerCall takes the function from m_pending alone.
 * Account call errors leave as run errors with the same code.
 */
#include "calc/AccountFunctionHook.h"

#include "calc/AccountCall.h"
#include "calc/AccountCallError.h"
#include "calc/AccountSetLogin.h"
#include "calc/CompileEnvironment.h"
#include "calc/ErrorCodes.h"
#include "model/IShlInterpreter.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"

namespace {

namespace Kind = ReportLayout::KeywordKind;

bool IsPlaced(CTable& table, int kind)
{
    return table.KeywordCell(kind).has_value();
}

CellValue PageKeyword(CTable& table, int kind, quint32 page)
{
    CellValue value;
    // A page whose keywords cannot be read gives the function no period, as empty keywords do.
    if (table.GetPageKeyword(kind, value, page) != TableStatus::kOk)
        return CellValue();
    return value;
}

// The custom keyword in both forms: a number as its integer text for the dimension keywords, a text read as a
// decimal number (0 when it is none) for the week and ten-day keywords.
void ReadCustomKeyword(CTable& table, quint32 page, AccountPageKeywords& keywords)
{
    const CellValue custom = PageKeyword(table, Kind::kCustom, page);
    // The number 12.7 gives customNumber 12.7 and customText "12"; the text " 3 " gives
    // customNumber 3 and keeps its blanks in customText.
    if (custom.type == CellValue::Number) {
        keywords.customNumber = custom.number;
        keywords.customText = CAccountCallText::IntegerText(custom.number);
        return;
    }
    bool isNumber = false;
    const double number = custom.text.trimmed().toDouble(&isNumber);
    keywords.customNumber = isNumber ? number : 0;
    keywords.customText = custom.text;
}

AccountPageKeywords PageKeywordsOf(CTable& table, quint32 page)
{
    AccountPageKeywords keywords;
    keywords.hasCurrentPage = true;
    // The placed flags are kept apart from the values, so that the date calculation can ignore a
    // number whose keyword has no cell in the table.
    keywords.yearPlaced = IsPlaced(table, Kind::kYear);
    keywords.quarterPlaced = IsPlaced(table, Kind::kQuarter);
    keywords.monthPlaced = IsPlaced(table, Kind::kMonth);
    keywords.dayPlaced = IsPlaced(table, Kind::kDay);
    keywords.year = PageKeyword(table, Kind::kYear, page).number;
    keywords.quarter = PageKeyword(table, Kind::kQuarter, page).number;
    keywords.month = PageKeyword(table, Kind::kMonth, page).number;
    keywords.day = PageKeyword(table, Kind::kDay, page).number;
    keywords.customKeywordName = table.File().GetCustomKeywordName();
    ReadCustomKeyword(table, page, keywords);
    keywords.dateText = PageKeyword(table, Kind::kDate, page).text;
    return keywords;
}

ServerCallResult ResultOf(const std::optional<FormulaServerValue>& value)
{
    ServerCallResult result;
    // An empty optional must not be dereferenced, so a call without a value returns the default
    // result.
    if (!value)
        return result;
    // Number and text are both copied; kind tells the caller which of them counts.
    result.kind = value->isText ? ServerCallResult::Text : ServerCallResult::Number;
    result.number = value->number;
    result.text = value->text;
    return result;
}

} // namespace

CAccountFunctionHook::CAccountFunctionHook(CAccountSetLogin& accountSet, IShlInterpreter& interpreter,
                                           const ICompileEnvironment& environment)
    : m_accountSet(accountSet), m_interpreter(interpreter), m_environment(environment)
{
}

bool CAccountFunctionHook::FindFunction(QStringView phrase)
{
    // The manager is built on first use, so even a plain name lookup can load and initialise the
    // servers.
    const FormulaServerCallArgs function = m_accountSet.GetAccountSetLogin().FindFunction(phrase);
    // A failed lookup returns before m_pending is touched, so an earlier match stays until the
    // next hit or ClearPendingFunction.
    if (!function.HasServer())
        return false;
    m_pending = function;
    return true;
}

bool CAccountFunctionHook::MayFindFunctions()
{
    return m_accountSet.GetAccountSetLogin().HasFunctions();
}

void CAccountFunctionHook::ClearPendingFunction()
{
    m_pending = FormulaServerCallArgs();
}

ServerCallResult CAccountFunctionHook::CompileServerCall(const QStringList& arguments, const QString& displayText,
                                                         bool syntaxCheckOnly)
{
    try {
        // Stands inside the try because an argument with a line break throws here, before any
        // server is involved.
        const CAccountCallText call = CAccountCallText::FromArguments(m_pending, arguments, displayText);
        // For a syntax check the page keywords stay at their defaults and the data source stays
        // empty, so neither the table nor that login property is read. The login year and the
        // clock's date are passed in both cases.
        AccountCallContext context{m_accountSet.GetAccountSetLogin(),
                                   m_accountSet.Host(),
                                   m_accountSet.Texts(),
                                   m_accountSet.Keywords(),
                                   syntaxCheckOnly ? AccountPageKeywords() : CurrentPageKeywords(),
                                   syntaxCheckOnly ? QString() : m_accountSet.LoginDataSource(),
                                   m_accountSet.LoginYear(),
                                   m_environment.Now().date()};
        context.initializeServers = !syntaxCheckOnly;
        return ResultOf(CAccountCall::Evaluate(context, call, syntaxCheckOnly));
    } catch (const CAccountCallError& error) {
        // No return follows, so this call has to leave by an exception.
        ThrowRunError(ERROR_CODES(error.Code()));
    }
}

void CAccountFunctionHook::ExtractYearPeriodArguments(const QString& callText, QString& year, QString& period)
{
    m_accountSet.GetAccountSetLogin().ExtractYearPeriodArguments(callText, year, period);
}

// The page being calculated while the table is recalculated, else its current page. Without a table, or in
// format state, no page is current.
AccountPageKeywords CAccountFunctionHook::CurrentPageKeywords() const
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (table == nullptr || table->IsInFormatState() || table->GetCurrentPage() == 0)
        return AccountPageKeywords();
    const int calcPage = m_interpreter.GetCalcPage();
    // Recalculating page 3 while page 1 is current gives 3. The test for a positive calcPage
    // guards the cast, which would turn -1 into 4294967295.
    const quint32 page = table->IsCalculating() && calcPage > 0 ? quint32(calcPage) : table->GetCurrentPage();
    return PageKeywordsOf(*table, page);
}

/*
 * Turns the text of an account call into a constant by asking the function's server for it.
 * Evaluate first has NormalizeAccountCall replace each argument line that is a period keyword with
 * the value KeywordValueText obtains, and then checks and calls the function with the rewritten
 * text. Servers are initialised before the first keyword is asked for, because the page's
 * reference date goes to them. Nothing is kept between calls here; page, texts and servers all
 * come from the context.
 */
#include "calc/AccountCall.h"

#include "calc/AccountCallError.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Period keywords in the order in which an argument line is compared with them.
constexpr int kPeriodKeywordOrder[] = {kKeywordWholeYear, kKeywordYear, kKeywordQuarter, kKeywordMonth, kKeywordDay,
                                       kKeywordWeek,      kKeywordTenDays, kKeywordDays, kKeywordDate};

// Returns the first keyword in kPeriodKeywordOrder whose text equals the whole line, ignoring case
// and outer blanks, or -1. Should two keywords share a text, the order decides.
int PeriodKeywordOfLine(const CAccountKeywords& keywords, const QString& line)
{
    const QString compared = line.trimmed().toLower();
    for (int keyword : kPeriodKeywordOrder) {
        const QString text = keywords.Text(keyword).trimmed().toLower();
        // Without the empty test a blank argument line would match a keyword that has no text.
        if (!text.isEmpty() && compared == text)
            return keyword;
    }
    return -1;
}

// Both limits are inclusive: 1040 characters pass, 1041 throw. It runs before and after the
// rewriting, since a value can be longer than its keyword.
void RequireWithinLimits(const QString& argumentText)
{
    if (argumentText.size() > CAccountCall::kMaxArgumentText)
        throw CAccountCallError(CAccountCallError::kBadArgument);
    for (const QString& line : argumentText.split(kLineBreak)) {
        if (line.size() > CAccountCall::kMaxArgumentLine)
            throw CAccountCallError(CAccountCallError::kBadArgument);
    }
}

// Text that is no decimal number gives an invalid date, which AtMidnight passes on as an invalid
// date-time.
QDate FirstOfLoginYear(const QString& loginYear)
{
    bool isNumber = false;
    const int year = loginYear.trimmed().toInt(&isNumber, 10);
    return isNumber ? QDate(year, 1, 1) : QDate();
}

QDateTime AtMidnight(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

} // namespace

QString CAccountCall::NormalizeAccountCall(const AccountCallContext& context, const FormulaServerCallArgs& function,
                                           const QString& callText, QString displayText)
{
    // The break stays with the arguments: "F\r\nx\r\n" gives the name "F" and "\r\nx\r\n". Without
    // a break, or with one at the start, the name is empty and the whole text counts as arguments.
    const qsizetype firstBreak = callText.indexOf(u'\r');
    const QString name = firstBreak > 0 ? callText.left(firstBreak) : QString();
    QString argumentText = firstBreak > 0 ? callText.mid(firstBreak) : callText;
    displayText.remove(0, name.size());
    RequireWithinLimits(argumentText);

    context.keywords.LocalizeKeywordArguments(argumentText);
    const AccountKeywordPresence present = context.keywords.DetectKeywords(argumentText);
    const AccountPageValues pageValues = CAccountReferenceDate::TakePageValues(
        context.page, present, context.keywords, name.toLower(), argumentText, context.today);

    if (context.initializeServers) {
        // A server that refuses says so itself; the call below then fails on its own.
        (void)context.manager.InitializeServers(context.dataSource, AtMidnight(FirstOfLoginYear(context.loginYear)),
                                          AtMidnight(pageValues.referenceDate));
    }

    // A line is the text between two line breaks: the pieces before the first and after the last break are
    // not arguments.
    QStringList pieces = argumentText.split(kLineBreak);
    // "\r\na\r\nb\r\n" splits into four pieces, of which 1 and 2 are visited. Text without a break
    // is a single piece and skips the loop.
    for (qsizetype index = 1; index + 1 < pieces.size(); ++index) {
        const int keyword = PeriodKeywordOfLine(context.keywords, pieces[index]);
        if (keyword >= 0)
            pieces[index] = KeywordValueText(context, function, keyword, pieces[index], displayText, pageValues);
    }
    argumentText = pieces.join(kLineBreak);
    RequireWithinLimits(argumentText);
    return name + argumentText;
}

QString CAccountCall::KeywordValueText(const AccountCallContext& context, const FormulaServerCallArgs& function,
                                       int keyword, const QString& line, const QString& displayText,
                                       const AccountPageValues& pageValues)
{
    const QString request = line + kLineBreak;
    if (!context.page.hasCurrentPage) {
        if (context.manager.CheckFunction(function, request) != 0) {
            context.host.ShowMessageBox(context.texts.keywordNotProvided);
            throw CAccountCallError(CAccountCallError::kServerRefused);
        }
        // Stands in the argument line like a real value, so the rewritten call can still be
        // checked.
        return kPlaceholderValue;
    }
    // A failed call has been reported by the manager and yields the empty value.
    FormulaServerValue value;
    (void)context.manager.CallFunction(function, request, displayText, value);
    QString valueText = value.isText ? value.text : CAccountCallText::IntegerText(value.number);
    // The page's own date overrides the server's answer, even when that call failed.
    if (keyword == kKeywordDate && !pageValues.pageDateText.isEmpty())
        valueText = pageValues.pageDateText;
    // Once joined, a break inside a value would split one argument into two and shift those after
    // it.
    if (valueText.contains(u'\r') || valueText.contains(u'\n'))
        throw CAccountCallError(CAccountCallError::kBadArgument);
    return valueText;
}

std::optional<FormulaServerValue> CAccountCall::Evaluate(const AccountCallContext& context,
                                                         const CAccountCallText& call, bool syntaxTestOnly)
{
    const FormulaServerCallArgs& function = call.Function();
    const QString normalized = NormalizeAccountCall(context, function, call.CallText(), call.DisplayText());
    const qint32 check = context.manager.CheckFunction(function, normalized);
    if (syntaxTestOnly) {
        // A syntax test reports refusal by throwing, whereas a normal run shows a status text and
        // yields the empty value.
        if (check != 0)
            throw CAccountCallError(CAccountCallError::kServerRefused);
        return std::nullopt;
    }
    FormulaServerValue value;
    if (check != 0) {
        context.host.ShowStatusText(context.texts.functionDefinitionError);
        return value;
    }
    // Also without a current page the call yields its value, so that the statement compiles to a constant.
    if (!context.manager.CheckAccountSetLogin(function, normalized))
        return value;
    // A failed call has been reported by the manager and yields the empty value.
    (void)context.manager.CallFunction(function, normalized, call.DisplayText(), value);
    return value;
}

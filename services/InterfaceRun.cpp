/*
 * Turns a formula library into a result library, one indicator at a time. Begin checks the files,
 * empties the result library and writes its head; each Step settles the texts of one indicator,
 * expands its references and macros, evaluates the expression through the command runner and
 * writes the value; Finish writes the flag of the whole run. Values come back through freshly
 * named variables, and results of referenced indicators are put as text into the outer expression.
 * Validity flags start as "1" and turn to "0" on success, so work broken off stays marked. A
 * failed write blocks later ones until the next Begin.
 */
#include "services/InterfaceRun.h"

#include "calc/RunContext.h"
#include "exchange/ProfileFile.h"
#include "model/CodePageConverter.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/StringTable.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

constexpr int kCannotOpenId = 62364;      // 打不开文件
constexpr int kCannotOpenTailId = 62365;  // ,请查看此文件是否存在
constexpr int kNoIndicatorId = 62366;
constexpr int kNoResultPathId = 62367;
constexpr int kResultNotMadeId = 62369;
constexpr int kLogNotMadeId = 62370;
constexpr int kElapsedId = 62355;         // 用时%d秒
constexpr int kStartIndicatorId = 62374;
constexpr int kExpressionId = 62375;
constexpr int kSubExpressionId = 62376;
constexpr int kRunExpressionId = 62377;
constexpr int kTooManyVariablesId = 62378;
constexpr int kIndicatorDoneId = 62379;
constexpr int kVariableMissingId = 62380;
constexpr int kIndicatorIncompleteId = 62381;
constexpr int kNoExpressionId = 62382;
// Upper limit for the decimals of a written value; a larger Decimal entry is cut down to it in
// Compute.
constexpr int kMaxDecimals = 8;
// Counted between the two "%", with the letters "zb" included.
constexpr int kMaxReferenceCode = 20;
constexpr int kSubExpressionDecimals = 10;

const QString kFinanceSoft = QStringLiteral("FinanceSoft");
const QString kType = QStringLiteral("TYPE");

QString CannotOpen(const QString& path)
{
    return LoadResString(kCannotOpenId) + path + LoadResString(kCannotOpenTailId);
}

// A text with its %d and %s placeholders filled in order.
QString Filled(QString text, const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // The "%" and the one character after it are replaced, whichever letter that is: "用时%d秒"
        // with "12" becomes "用时12秒". Arguments left over when no placeholder remains are dropped.
        const qsizetype at = text.indexOf(u'%');
        if (at < 0 || at + 1 >= text.size())
            break;
        text.replace(at, 2, argument);
    }
    return text;
}

// The leading number of a MoneyUnit text ("10000万元" divides by 10000); none for a unit name.
std::optional<double> LeadingNumber(const QString& text)
{
    // "10000万元" stops at position 5 and gives 10000. "万元" stops at 0, and the empty text fails to
    // convert, as does one with two points such as "1.2.3". The limit of 128 keeps out digits of
    // other scripts, which isDigit also accepts.
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.') && text[end].unicode() < 128)
        ++end;
    bool isNumber = false;
    const double number = text.left(end).toDouble(&isNumber);
    return isNumber ? std::optional<double>(number) : std::nullopt;
}

// Gives back the macro's name when it stands at this position, so that the caller can advance by
// its length, and an empty text otherwise. Near the end of the text the piece compared is shorter
// and does not match.
QString StartsWithMacro(const QString& text, qsizetype at, const char* macro)
{
    const QString name = QString::fromLatin1(macro);
    return text.mid(at, name.size()).compare(name, Qt::CaseInsensitive) == 0 ? name : QString();
}

} // namespace

// --- the command runner of the program ---------------------------------------------------------------------

bool CInterpreterCommandRunner::Run(const QString& statement)
{
    CGlobalServices& services = GlobalServices();
    IShlInterpreter* interpreter = services.GetInterpreter();
    if (!interpreter || !services.GetCommandBuffer()->SetCommandText(statement))
        return false;
    // The mode is put back after failed statements as well, so the result is judged after that.
    const quint8 mode = interpreter->TestInterpreterMode(0xFF);
    const int result = interpreter->ExecuteCommandText();
    interpreter->SetInterpreterMode(0xFF, mode);
    return result != -1;
}

// A missing run context counts as a missing variable. The value is handed out as an own copy,
// which callers may still use once the variable has been freed.
std::optional<IInterfaceCommandRunner::Value> CInterpreterCommandRunner::FindVariable(const QString& name) const
{
    CRunContext* context = RunContext();
    const EvalValue* value = context ? context->FindVariable(name) : nullptr;
    if (!value)
        return std::nullopt;
    return Value{value->isText == EvalValue::kText, value->number, value->text};
}

int CInterpreterCommandRunner::VariableCount() const
{
    CRunContext* context = RunContext();
    return context ? context->Variables().Count() : 0;
}

// --- variable names -----------------------------------------------------------------------------------------

CInterfaceVariableNames::CInterfaceVariableNames(unsigned seed)
    : m_generator(seed)
{
}

// Draws again until the runner knows no variable of that name, so a "let" on it cannot overwrite
// an existing one. The generator moves on with each draw, which keeps successive names different
// in practice even after the earlier variable was freed.
QString CInterfaceVariableNames::NewName(const IInterfaceCommandRunner& runner)
{
    std::uniform_int_distribution<int> letter(0, 25);
    for (;;) {
        QString name = QStringLiteral("&");
        for (int i = 0; i < 7; ++i)
            name += QChar(u'a' + letter(m_generator));
        if (!runner.FindVariable(name))
            return name;
    }
}

// --- macros -----------------------------------------------------------------------------------------------

QString ReplaceInterfaceMacros(const QString& expression, const InterfaceFileSettings& settings)
{
    // A direction that is neither debit nor credit makes %kmfx% vanish from the expression.
    const QString direction = settings.direction == AccountDirection::Debit    ? LoadResString(62356)
                              : settings.direction == AccountDirection::Credit ? LoadResString(62357)
                                                                               : QString();
    const std::pair<const char*, QString> plain[] = {
        {"%beginmonth%", QString::number(settings.start.month)}, {"%beginday%", QString::number(settings.start.day)},
        {"%endmonth%", QString::number(settings.end.month)},     {"%endday%", QString::number(settings.end.day)},
        {"%ztno%", settings.accountSet},                         {"%kjnd%", QString::number(settings.accountYear)},
        {"%kmfx%", direction},                                   {"%during%", settings.periodText},
    };
    // One pass from left to right: text put in for a macro is not scanned again, and a "%" that
    // starts no known macro is copied as it stands.
    QString result;
    qsizetype at = 0;
    while (at < expression.size()) {
        if (expression[at] != u'%') {
            result += expression[at++];
            continue;
        }
        bool replaced = false;
        // The two year macros are tried apart from the others because they alone take an offset:
        // with a start year of 2024, "%beginyear%-1" becomes "2023".
        for (const auto& [macro, year] : {std::pair{"%beginyear%", settings.start.year}, std::pair{"%endyear%", settings.end.year}}) {
            const QString name = StartsWithMacro(expression, at, macro);
            if (name.isEmpty())
                continue;
            at += name.size();
            int value = year;
            // An offset: the sign and its digits are consumed.
            if (at < expression.size() && (expression[at] == u'+' || expression[at] == u'-')) {
                qsizetype end = at + 1;
                while (end < expression.size() && expression[end] >= u'0' && expression[end] <= u'9')
                    ++end;
                // A sign without digits is no offset and stays in the expression, so "%endyear%+A"
                // keeps its "+". Digits too large for an int count as an offset of 0.
                if (end > at + 1) {
                    const int offset = expression.mid(at + 1, end - at - 1).toInt();
                    value += expression[at] == u'+' ? offset : -offset;
                    at = end;
                }
            }
            result += QString::number(value);
            replaced = true;
            break;
        }
        for (const auto& [macro, text] : plain) {
            if (replaced)
                break;
            const QString name = StartsWithMacro(expression, at, macro);
            if (name.isEmpty())
                continue;
            result += text;
            at += name.size();
            replaced = true;
        }
        if (!replaced)
            result += expression[at++];
    }
    return result;
}

// --- the run ----------------------------------------------------------------------------------------------------

CInterfaceRun::CInterfaceRun(IInterfaceCommandRunner& runner, std::function<qint64()> clock,
                             std::function<QDate()> today, unsigned seed)
    : m_runner(runner), m_clock(std::move(clock)), m_today(std::move(today)), m_names(seed)
{
}

// Defined here because the header only declares CProfileFile, and the unique_ptr members need the
// complete type to delete it.
CInterfaceRun::~CInterfaceRun() = default;

bool CInterfaceRun::Begin(const InterfaceFileSettings& settings)
{
    m_settings = settings;
    m_nDone = 0;
    m_bAnyComputed = false;
    // Has to be cleared before WriteHead, since WriteResult refuses everything while it is set.
    m_bResultFailed = false;
    const auto refuse = [](const QString& message) {
        ShowMessageBox(message);
        return false;
    };
    // The checks on the interface file, the indicator codes, the formula library and the result
    // path come before the truncation below, so a run refused by one of them leaves an earlier
    // result library untouched.
    if (!QFileInfo(settings.path).isFile())
        return refuse(CannotOpen(settings.path));
    m_options = CInterfaceFile::ReadOptions(settings.path);
    m_codes = CInterfaceFile::ReadIndicatorCodes(settings.path);
    if (m_codes.isEmpty())
        return refuse(LoadResString(kNoIndicatorId));
    if (!QFileInfo(settings.formulaLibrary).isFile())
        return refuse(CannotOpen(settings.formulaLibrary));
    if (settings.resultLibrary.isEmpty())
        return refuse(LoadResString(kNoResultPathId));
    // The result library is made anew for every run.
    QFile result(settings.resultLibrary);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return refuse(LoadResString(kResultNotMadeId));
    result.close();
    QFile log(settings.logFile);
    // Opening for append proves that the log can be written, creates it when absent and keeps the
    // lines of earlier runs.
    if (!log.open(QIODevice::Append))
        return refuse(LoadResString(kLogNotMadeId));
    log.close();
    m_pInterface = std::make_unique<CProfileFile>(settings.path, CProfileFile::Narrow::CodePage936);
    m_pFormulas = std::make_unique<CProfileFile>(settings.formulaLibrary, CProfileFile::Narrow::CodePage936);
    m_pResult = std::make_unique<CProfileFile>(settings.resultLibrary, CProfileFile::Narrow::CodePage936);
    // No message here, as WriteResult has already shown one.
    if (!WriteHead())
        return false;
    // The time counts from here, so preparing the files is not part of the elapsed seconds.
    m_nStartMs = m_clock();
    return true;
}

// The producer's data and the TYPE entries 1 to 4 are copied from the formula library, the rest
// comes from the options and settings. DBValidFlag is written as "1" and stays so unless Finish
// replaces it.
bool CInterfaceRun::WriteHead()
{
    for (const char* key : {"FCorp", "FVersion", "Class"}) {
        const QString name = QString::fromLatin1(key);
        if (!WriteResult(kFinanceSoft, name, m_pFormulas->GetString(kFinanceSoft, name)))
            return false;
    }
    const std::pair<QString, QString> head[] = {
        {QStringLiteral("RCorp"), m_options.corp},
        {QStringLiteral("RVersion"), m_options.version},
        {QStringLiteral("StartTime"), m_settings.start.ToText()},
        {QStringLiteral("EndTime"), m_settings.end.ToText()},
        {QStringLiteral("CreateTime"), m_today().toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("DBValidFlag"), QStringLiteral("1")},
        {QStringLiteral("MoneyUnit"), m_options.MoneyUnitText()},
        {QStringLiteral("Decimal"), QString::number(m_options.decimals)},
        {QStringLiteral("Merge"), QString::number(m_options.merge)},
    };
    for (const auto& [key, value] : head) {
        if (!WriteResult(kFinanceSoft, key, value))
            return false;
    }
    for (int key = 1; key <= 4; ++key) {
        if (!WriteResult(kType, QString::number(key), m_pFormulas->GetString(kType, QString::number(key))))
            return false;
    }
    return true;
}

bool CInterfaceRun::WriteResult(const QString& section, const QString& key, const QString& value)
{
    // Once a write has failed, later calls return here in silence, so the user sees the message
    // once per run and not once per value.
    if (m_bResultFailed)
        return false;
    if (m_pResult->WriteString(section, key, value))
        return true;
    m_bResultFailed = true;
    ShowMessageBox(LoadResString(kResultNotMadeId));
    return false;
}

bool CInterfaceRun::Step()
{
    if (IsFinished() || !m_pResult || m_bResultFailed)
        return false;
    const int number = m_nDone + 1;
    // The position counts from 0 in m_codes, while the number shown in the log counts from 1. An
    // indicator that could not be computed still counts as done and the run goes on; a failed
    // write is what ends it early.
    Compute(number, Settle(m_codes[m_nDone]));
    m_nDone = number;
    return !m_bResultFailed;
}

void CInterfaceRun::Finish()
{
    if (!m_pResult)
        return;
    // One completely computed indicator is enough for "0". After a failed write the first call
    // returns false and the End section is left out too.
    if (WriteResult(kFinanceSoft, QStringLiteral("DBValidFlag"), m_bAnyComputed ? QStringLiteral("0") : QStringLiteral("1")))
        (void)WriteResult(QStringLiteral("End"), QString(), QString()); // a failure has been shown
}

int CInterfaceRun::ElapsedSeconds() const
{
    return int((m_clock() - m_nStartMs) / 1000);
}

QString CInterfaceRun::PercentText() const
{
    // Whole percent, rounded down: 2 of 3 indicators give "66%". Without indicators the division
    // is avoided and the text is "0%".
    return QString::number(Count() > 0 ? m_nDone * 100 / Count() : 0) + u'%';
}

QString CInterfaceRun::ElapsedText() const
{
    return Filled(LoadResString(kElapsedId), {QString::number(ElapsedSeconds())});
}

// Entries of the interface file come first and gaps are filled: the name from the formula library,
// unit and decimals from the options. A divisor of 10000 with the unit name "万元" gives "10000万元".
// An own unit without a leading number of at least 1 is replaced by the bare unit name. The
// expression is taken from the formula library alone.
CInterfaceRun::Indicator CInterfaceRun::Settle(const QString& code) const
{
    Indicator indicator;
    indicator.code = code;
    indicator.name = m_pInterface->GetString(code, QStringLiteral("Name"));
    indicator.moneyUnit = m_pInterface->GetString(code, QStringLiteral("MoneyUnit"));
    indicator.decimals = m_pInterface->GetString(code, QStringLiteral("Decimal"));
    if (indicator.name.isEmpty())
        indicator.name = m_pFormulas->GetString(code, QStringLiteral("Name"));
    if (indicator.moneyUnit.isEmpty())
        indicator.moneyUnit = QString::number(m_options.divisor) + m_options.unitName;
    else if (const auto divisor = LeadingNumber(indicator.moneyUnit); !divisor || *divisor < 1)
        indicator.moneyUnit = m_options.unitName;
    if (indicator.decimals.isEmpty())
        indicator.decimals = QString::number(m_options.decimals);
    indicator.expression = m_pFormulas->GetString(code, QStringLiteral("Expressions"));
    return indicator;
}

void CInterfaceRun::Report(const QString& text)
{
    ShowStatusText(text);
    // Opened and closed for each line, so lines already reported are in the file if the run breaks
    // off. A log that cannot be opened loses the line but does not stop the run.
    QFile log(m_settings.logFile);
    if (log.open(QIODevice::Append))
        log.write(CCodePageConverter::WideToAnsi(text + QStringLiteral("\r\n")));
}

std::optional<IInterfaceCommandRunner::Value> CInterfaceRun::Evaluate(const QString& expression, QString& variable)
{
    // The variable is first set to the marker value, so that an expression that fails to assign
    // leaves the marker behind for the callers to recognise. The literal in the statement must
    // stay equal to kUnsetValue. Freeing the variable is left to the caller, who gets its name
    // through `variable`.
    variable = m_names.NewName(m_runner);
    // A statement that fails leaves the variable unset or missing, which the callers report.
    (void)m_runner.Run(QStringLiteral("let %1 = -1.7E+308").arg(variable));
    (void)m_runner.Run(QStringLiteral("let %1 = %2").arg(variable, expression));
    return m_runner.FindVariable(variable);
}

QString CInterfaceRun::EvaluateSubExpression(const QString& expression)
{
    // At the limit of 80 variables no further one is made and the result is an empty text.
    if (m_runner.VariableCount() >= kMaxVariables)
        return QString();
    QString variable;
    const auto value = Evaluate(expression, variable);
    QString text;
    if (value && value->isText)
        text = value->text;
    else if (value)
        text = value->number == kUnsetValue ? QStringLiteral("ERROR") : QString::number(value->number, 'f', kSubExpressionDecimals);
    (void)m_runner.Run(QStringLiteral("free %1").arg(variable)); // a variable left only takes a slot of the run
    return text;
}

// Replaces each reference by the computed value of the indicator it names. This goes one level
// deep: a referenced formula gets its macros replaced but not its own references, so formulas that
// refer to each other cannot loop.
QString CInterfaceRun::ExpandReferences(const QString& expression, bool& complete)
{
    QString result;
    qsizetype at = 0;
    while (at < expression.size()) {
        const bool reference = expression.mid(at, 3).compare(QStringLiteral("%zb"), Qt::CaseInsensitive) == 0;
        // In "%zb101%" the closing sign is at 6 and the code "zb101" has 5 characters. Without a
        // closing sign, or with more than 20 characters between, the "%" is copied as ordinary
        // text.
        const qsizetype close = reference ? expression.indexOf(u'%', at + 1) : -1;
        if (close < 0 || close - at - 1 > kMaxReferenceCode) {
            result += expression[at++];
            continue;
        }
        // The code of the indicator referred to is the text between the two "%".
        const QString code = expression.mid(at + 1, close - at - 1);
        const QString formula = m_pFormulas->GetString(code, QStringLiteral("Expressions"));
        if (formula.isEmpty()) {
            // The outer expression can still be computed with the zero, but clearing `complete`
            // keeps its ZBValidFlag at "1".
            result += QStringLiteral("0.0");
            complete = false;
        } else {
            const QString replaced = ReplaceInterfaceMacros(formula, m_settings);
            Report(LoadResString(kSubExpressionId) + replaced);
            result += EvaluateSubExpression(replaced);
        }
        at = close + 1;
    }
    return result;
}

void CInterfaceRun::Compute(int number, const Indicator& indicator)
{
    const QString& code = indicator.code;
    // An empty Value and the flag "1" are written before any computing, so each early return below
    // leaves the indicator marked as not computed.
    const bool headWritten = WriteResult(code, QStringLiteral("Name"), indicator.name) &&
                             WriteResult(code, QStringLiteral("MoneyUnit"), indicator.moneyUnit) &&
                             WriteResult(code, QStringLiteral("Decimal"), indicator.decimals) &&
                             WriteResult(code, QStringLiteral("Value"), QString()) &&
                             WriteResult(code, QStringLiteral("ZBValidFlag"), QStringLiteral("1"));
    if (!headWritten)
        return;
    const QString formulaName = m_pFormulas->GetString(code, QStringLiteral("Name"));
    Report(Filled(LoadResString(kStartIndicatorId), {QString::number(number), code, formulaName}));
    Report(LoadResString(kExpressionId) + indicator.expression);
    const QString incomplete = Filled(LoadResString(kIndicatorIncompleteId), {QString::number(number)});
    if (indicator.expression.isEmpty()) {
        Report(LoadResString(kNoExpressionId));
        Report(incomplete);
        return;
    }
    bool complete = true;
    // Expanding the references may clear `complete`, so it must be set to true beforehand.
    const QString expression = ReplaceInterfaceMacros(ExpandReferences(indicator.expression, complete), m_settings);
    Report(LoadResString(kRunExpressionId) + expression);
    // Reaching the limit is reported, yet the computation is still tried.
    if (m_runner.VariableCount() > kMaxVariables - 1)
        Report(LoadResString(kTooManyVariablesId));
    QString variable;
    const auto value = Evaluate(expression, variable);
    if (!value) {
        Report(LoadResString(kVariableMissingId));
        Report(incomplete);
        return;
    }
    QString text;
    if (value->isText) {
        text = value->text;
    } else if (value->number == kUnsetValue) {
        text = QStringLiteral("ERROR");
        complete = false;
    } else {
        // With "10000万元" and 2 decimals, 1234567 is divided to 123.4567 and written as "123.46". A
        // unit without a leading number leaves the value undivided and gives it 2 decimals,
        // whatever Decimal says. Text values skip this branch and are written unchanged.
        const auto divisor = LeadingNumber(indicator.moneyUnit);
        const double shown = divisor && *divisor > 0 ? value->number / *divisor : value->number;
        const int decimals = divisor ? std::clamp(indicator.decimals.toInt(), 0, kMaxDecimals) : 2;
        text = QString::number(shown, 'f', decimals);
    }
    if (!WriteResult(code, QStringLiteral("Value"), text))
        return;
    Report(Filled(LoadResString(kIndicatorDoneId), {QString::number(number)}));
    ShowStatusText(QString());
    (void)m_runner.Run(QStringLiteral("free %1").arg(variable)); // a variable left only takes a slot of the run
    // Written last, after the value itself is in the library, so "0" does not stand beside a value
    // that failed to be written.
    if (!WriteResult(code, QStringLiteral("ZBValidFlag"), complete ? QStringLiteral("0") : QStringLiteral("1")))
        return;
    if (complete)
        m_bAnyComputed = true;
}

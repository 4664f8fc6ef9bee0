#include "calc/FunctionCallCompiler.h"

#include "calc/CmdCompiler.h"
#include "calc/CompileEnvironment.h"
#include "model/IDataImportService.h"
#include "calc/DataFileQuery.h"
#include "calc/EvalValue.h"
#include "calc/ServerFunctionHook.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

// Function numbers within the classes that the number decides.
enum FunctionNumber : qint32
{
    FN_DAY = 9,
    FN_HOUR = 28,
    FN_LEN = 35,
    FN_LOWER = 38,
    FN_MBOF = 40,
    FN_MEOF = 41,
    FN_MINUTE = 43,
    FN_MNUMBER = 44,
    FN_MONTH = 45,
    FN_ROUND = 58,
    FN_SEASON = 59,
    FN_SECOND = 60,
    FN_SUBSTR = 70,
    FN_TRIM = 73,
    FN_UPPER = 74,
    FN_VAL = 75,
    FN_YEAR = 77,
};

bool TakesTextLiteral(qint32 number)
{
    return number == FN_LEN || number == FN_VAL || number == FN_UPPER || number == FN_LOWER || number == FN_TRIM;
}

// Forgets the pending server function however the call's compiling ends.
class PendingFunctionReset
{
public:
    explicit PendingFunctionReset(IServerFunctionHook* servers) : m_servers(servers) {}
    ~PendingFunctionReset()
    {
        if (m_servers != nullptr)
            m_servers->ClearPendingFunction();
    }
    PendingFunctionReset(const PendingFunctionReset&) = delete;
    PendingFunctionReset& operator=(const PendingFunctionReset&) = delete;

private:
    IServerFunctionHook* m_servers;
};

const QRegularExpression& A1AreaPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]{1,2})([0-9]{1,4})(?::([A-Za-z]{1,2})([0-9]{1,4}))?$"));
    return pattern;
}

int ColumnOfLetters(const QString& letters)
{
    const QString lower = letters.toLower();
    int column = lower.at(0).unicode() - u'a' + 1;
    if (lower.size() == 2)
        column = column * 26 + (lower.at(1).unicode() - u'a' + 1);
    return column;
}

// A cell such as A1 or an area such as A1:B5 inside the table's bounds.
bool IsA1Area(const QString& text)
{
    const QRegularExpressionMatch match = A1AreaPattern().match(text);
    if (!match.hasMatch())
        return false;
    for (int corner = 0; corner < 2; ++corner) {
        const QString letters = match.captured(1 + 2 * corner);
        if (letters.isEmpty())
            continue;
        const int row = match.captured(2 + 2 * corner).toInt();
        if (ColumnOfLetters(letters) > 255 || row < 1 || row > 9999)
            return false;
    }
    return true;
}

} // namespace

CFunctionCallCompiler::CFunctionCallCompiler(CCmdCompiler& compiler) : m_compiler(compiler) {}

bool CFunctionCallCompiler::InRunMode() const
{
    return m_compiler.Environment().TestMode(MODE_RUN_MASK) != 0;
}

void CFunctionCallCompiler::RequireComma(int errorCode)
{
    m_compiler.RequireToken(-TK_COMMA, ERROR_CODES(errorCode));
}

int CFunctionCallCompiler::Compile()
{
    const FunctionEntry& function = *m_compiler.CurrentToken().function;
    const QString callName = m_compiler.CurrentToken().text;
    CCmdCompiler::NestingGuard nesting(m_compiler);
    CCmdCompiler::ErrorContextGuard context(m_compiler, CTX_FUNCTION_CALL, &function);
    m_compiler.AdvanceAndRequire(TK_LPAREN);
    const bool externalNamesAllowed =
        function.functionClass == FC_ONE_ARGUMENT || function.functionClass == FC_IFF;
    m_compiler.NextToken(externalNamesAllowed ? CLexer::kAllowServerFunctions : CLexer::kNoServerFunctions);
    const int mark = CompileByClass(function, callName);
    m_compiler.RequireToken(TK_RPAREN);
    m_compiler.NextToken();
    return mark;
}

int CFunctionCallCompiler::CompileByClass(const FunctionEntry& function, const QString& callName)
{
    switch (function.functionClass) {
    case FC_CLOCK: return CompileClock(function);
    case FC_UNIT_NAME: return CompileUnitName(function);
    case FC_FILE: return CompileFileExists();
    case FC_AREA:
    case FC_SELECT: return CompileAreaAggregate(function);
    case FC_PAGE:
    case FC_GROUP: return CompilePageAggregate(function);
    case FC_ONE_ARGUMENT: return CompileOneArgument(function);
    case FC_TABLE_PAGES: return CompileTablePages(function);
    case FC_STATE:
        m_compiler.EmitNumber(m_compiler.Environment().StateValue());
        return 1;
    case FC_PI:
        m_compiler.EmitNumber(kPai);
        return 1;
    case FC_INDB:
    case FC_INDBSQL: return CompileDataFileQuery(function);
    case FC_RECORD_NUMBER:
    case FC_SHEET_NUMBER:
        m_compiler.EmitFunctionCall(&function, nullptr);
        return 1;
    case FC_IFF: return CompileIff(function);
    case FC_ROUND_SUBSTR: return CompileRoundSubstr(function);
    case FC_SERVER_CALL: return CompileServerCall(callName);
    case FC_GETRECORD: return CompileGetRecord();
    default: ThrowRunError(ERR_INTERNAL);
    }
}

int CFunctionCallCompiler::CompileClock(const FunctionEntry& function)
{
    const QDateTime now = m_compiler.Environment().Now();
    const QDate date = now.date();
    const QTime time = now.time();
    double value = 0;
    switch (function.number) {
    case FN_DAY: value = date.day(); break;
    case FN_HOUR: value = time.hour(); break;
    case FN_MINUTE: value = time.minute(); break;
    case FN_MONTH: value = date.month(); break;
    case FN_SEASON: value = (date.month() - 1) / 3 + 1; break;
    case FN_SECOND: value = time.second(); break;
    case FN_YEAR: value = date.year(); break;
    default: ThrowRunError(ERR_INTERNAL);
    }
    m_compiler.EmitNumber(value);
    return 1;
}

int CFunctionCallCompiler::CompileUnitName(const FunctionEntry& function)
{
    auto* arguments = m_compiler.AllocTracked<SingleExprArgs>();
    m_compiler.CompileExpression(arguments->argument);
    if (arguments->argument.resultKind != CompiledExpr::kTextLiteral)
        ThrowRunError(ERR_BAD_ARGUMENT);
    m_compiler.EmitFunctionCall(&function, arguments);
    return 0;
}

int CFunctionCallCompiler::CompileFileExists()
{
    QString path = m_compiler.GetFileNameOperand();
    path.replace(u'\\', u'/');
    m_compiler.NextToken();
    m_compiler.EmitNumber(!path.isEmpty() && QFileInfo::exists(path) ? 1 : 0);
    return 1;
}

int CFunctionCallCompiler::CompileAreaAggregate(const FunctionEntry& function)
{
    auto* arguments = m_compiler.AllocTracked<AreaAggregateArgs>();
    m_compiler.ParseArea(arguments->area);
    if (function.functionClass == FC_AREA) {
        if (arguments->area.NamesOtherReport())
            ThrowRunError(ERR_AREA_WITH_REPORT);
        if (arguments->area.HasPage())
            ThrowRunError(ERR_PAGE_NOT_ALLOWED);
    }
    if (m_compiler.TokenKind() == TK_COMMA) {
        m_compiler.NextToken();
        m_compiler.CompileCondition(arguments->condition);
    }
    m_compiler.EmitFunctionCall(&function, arguments);
    // An aggregate gives one number (its call is replaced by it before evaluation), so sqr(total(A1:A2)) and
    // total(A1:A4) > 100 are sound; select names a cell or an area of the page it finds.
    return function.functionClass == FC_AREA || arguments->area.IsSingleValue() ? 1 : 0;
}

int CFunctionCallCompiler::CompilePageAggregate(const FunctionEntry& function)
{
    auto* arguments = m_compiler.AllocTracked<PageAggregateArgs>();
    m_compiler.ParseArea(arguments->area);
    if (m_compiler.TokenKind() == TK_COMMA) {
        m_compiler.NextToken();
        m_compiler.CompilePageCondition(arguments->condition);
    }
    m_compiler.EmitFunctionCall(&function, arguments);
    return 1;
}

int CFunctionCallCompiler::CompileOneArgument(const FunctionEntry& function)
{
    auto* arguments = m_compiler.AllocTracked<SingleExprArgs>();
    m_compiler.CompileExpression(arguments->argument);
    const quint8 kind = arguments->argument.resultKind;
    if (kind == CompiledExpr::kTextLiteral && !TakesTextLiteral(function.number))
        ThrowRunError(ERR_BAD_ARGUMENT);
    m_compiler.EmitFunctionCall(&function, arguments);
    // A text literal is one value as much as a number is (len("abc") > 2 is a sound condition).
    return kind == CompiledExpr::kNotSingle ? 0 : 1;
}

int CFunctionCallCompiler::CompileTablePages(const FunctionEntry& function)
{
    double value = 0;
    if (const std::optional<CurrentTableFacts> table = m_compiler.Environment().CurrentTable()) {
        switch (function.number) {
        case FN_MBOF: value = table->currentPage == 1 ? 1 : 0; break;
        case FN_MEOF: value = table->currentPage == table->pageCount ? 1 : 0; break;
        case FN_MNUMBER: value = table->pageCount; break;
        default: ThrowRunError(ERR_INTERNAL);
        }
    }
    m_compiler.EmitNumber(value);
    return 1;
}

int CFunctionCallCompiler::CompileDataFileQuery(const FunctionEntry& function)
{
    const bool isSql = function.functionClass == FC_INDBSQL;
    const EvalValue value = CDataFileQuery(m_compiler, isSql).Run();
    EmitValue(value);
    return 1;
}

int CFunctionCallCompiler::CompileIff(const FunctionEntry& function)
{
    auto* arguments = m_compiler.AllocTracked<IffArgs>();
    m_compiler.CompileCondition(arguments->condition);
    RequireComma(ERR_MISSING_COMMA);
    m_compiler.NextToken();
    m_compiler.CompileExpression(arguments->whenTrue);
    RequireComma(ERR_MISSING_COMMA);
    m_compiler.NextToken();
    m_compiler.CompileExpression(arguments->whenFalse);
    m_compiler.EmitFunctionCall(&function, arguments);
    return 1;
}

int CFunctionCallCompiler::CompileRoundSubstr(const FunctionEntry& function)
{
    auto* arguments = m_compiler.AllocTracked<RoundSubstrArgs>();
    m_compiler.CompileExpression(arguments->argument);
    const quint8 kind = arguments->argument.resultKind;
    const bool isRound = function.number == FN_ROUND;
    if (isRound ? kind != CompiledExpr::kPlainValues : kind == CompiledExpr::kNotSingle)
        ThrowRunError(ERR_BAD_ARGUMENT);
    RequireComma(ERR_MISSING_TOKEN);
    arguments->first = m_compiler.ReadIntOperand(0);
    if (!isRound && m_compiler.TokenKind() == TK_COMMA)
        arguments->second = m_compiler.ReadIntOperand(0);
    m_compiler.EmitFunctionCall(&function, arguments);
    return 1;
}

void CFunctionCallCompiler::EmitValue(const EvalValue& value)
{
    if (value.isText)
        m_compiler.EmitText(value.text);
    else
        m_compiler.EmitNumber(value.number);
}

// ---- account functions of the formula servers ----

// The argument texts between the parentheses: a "," or "(" separates, the first ")" ends the call, a variable
// stands for its value (a number truncated toward zero). The tokens are read without asking the servers, so a
// server function named among the arguments is plain text and never replaces the function being called.
void CFunctionCallCompiler::CollectServerCallArguments(QStringList& arguments, QString& displayText)
{
    arguments = QStringList{QString()};
    while (m_compiler.TokenKind() != TK_RPAREN) {
        const Token& token = m_compiler.CurrentToken();
        if (token.kind == TK_END_STATEMENT || token.kind == TK_END_TEXT)
            ThrowRunError(ERR_MISSING_PARENTHESIS);
        displayText += token.text;
        if (token.kind == TK_COMMA || token.kind == TK_LPAREN) {
            arguments.append(QString());
        } else if (token.kind == TK_VARIABLE) {
            const EvalValue* variable = m_compiler.Environment().FindVariable(token.text);
            if (variable == nullptr)
                ThrowRunError(ERR_BAD_ARGUMENT);
            arguments.last() += variable->isText
                                    ? variable->text
                                    : QString::number(qint64(std::trunc(variable->number)));
        } else {
            arguments.last() += token.text;
        }
        m_compiler.NextToken(CLexer::kNoServerFunctions);
    }
    displayText += u')';
}

int CFunctionCallCompiler::CompileServerCall(const QString& callName)
{
    IServerFunctionHook* servers = m_compiler.Environment().ServerFunctions();
    if (servers == nullptr)
        ThrowRunError(ERR_SERVER_CALL);
    PendingFunctionReset reset(servers);
    QStringList arguments;
    QString displayText = callName + u'(';
    CollectServerCallArguments(arguments, displayText);
    const ServerCallResult result = servers->CompileServerCall(arguments, displayText, !InRunMode());
    if (result.kind == ServerCallResult::Number)
        m_compiler.EmitNumber(result.number);
    else if (result.kind == ServerCallResult::Text)
        m_compiler.EmitText(result.text);
    return 1;
}

// ---- getrecord(source, area, direction [, count]) ----

int CFunctionCallCompiler::CompileGetRecord()
{
    const QString source = m_compiler.CurrentToken().text;
    m_compiler.NextToken(CLexer::kNoServerFunctions);
    RequireComma(ERR_MISSING_COMMA);

    QString area;
    if (m_compiler.NextToken(CLexer::kNoServerFunctions) != TK_COMMA) {
        area = m_compiler.CurrentToken().text;
        m_compiler.NextToken(CLexer::kNoServerFunctions);
        RequireComma(ERR_MISSING_COMMA);
    }
    area.remove(u' ');
    if (area.isEmpty()) {
        // The target cell of the statement being run: the name between "let " and "=".
        const QString command = m_compiler.Environment().CommandText();
        const qsizetype let = command.indexOf(QLatin1String("let "), 0, Qt::CaseInsensitive);
        const qsizetype equals = command.indexOf(u'=', let < 0 ? 0 : let);
        if (let >= 0 && equals > let)
            area = command.mid(let + 4, equals - let - 4).remove(u' ');
    } else if (!IsA1Area(area)) {
        ThrowRunError(ERR_MISSING_COMMA);
    }

    m_compiler.NextToken(CLexer::kNoServerFunctions);
    const QString direction = m_compiler.CurrentToken().text;
    const bool byRows = direction.startsWith(u'1');
    if (!byRows && !direction.startsWith(u'0'))
        ThrowRunError(ERR_MISSING_COMMA);
    m_compiler.NextToken(CLexer::kNoServerFunctions);

    const int maxCount = byRows ? 9999 : 255;
    int count = maxCount;
    if (m_compiler.TokenKind() == TK_COMMA) {
        m_compiler.NextToken(CLexer::kNoServerFunctions);
        const Token& token = m_compiler.CurrentToken();
        if (token.kind != TK_INTEGER || token.integer < 1 || token.integer > quint32(maxCount))
            ThrowRunError(ERR_BAD_ARGUMENT);
        count = int(token.integer);
        m_compiler.NextToken(CLexer::kNoServerFunctions);
    }

    ICompileEnvironment& environment = m_compiler.Environment();
    const bool runsQueries = InRunMode() && environment.TestMode(MODE_NO_QUERIES) == 0;
    if (runsQueries) {
        if (IDataImportService* service = environment.ImportService())
            service->QueryErpRecordsAsXml(source, area, count, byRows ? QStringLiteral("1") : QStringLiteral("0"),
                                          environment.CalcPage());
    }
    m_compiler.EmitNumber(0);
    m_compiler.RequireToken(TK_RPAREN);
    if (runsQueries)
        environment.ApplyGetRecordResults(environment.CalcPage());
    return 1;
}

#include "command/BatchFileRunner.h"

#include "calc/CmdCompiler.h"
#include "calc/RunContext.h"
#include "command/BatchFileText.h"
#include "command/CheckRunner.h"
#include "command/CommandErrors.h"
#include "command/PromptEntry.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/ReportPath.h"
#include "model/TableStatus.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

qint16 CBatchFileRunner::s_nDepth = 0;

namespace {

constexpr int kMaxPath = 260;

const QString kFileMissing = QStringLiteral("%1文件不存在！");
const QString kProgress = QStringLiteral("正在执行批处理文件%1第%2行");
const QString kLogBegin = QStringLiteral("-------%1开始执行------------\r\n");
const QString kLogEnd = QStringLiteral("-------%1执行结束------------\r\n");
const QString kAskContinue = QStringLiteral("未找到文件：%1\n\n继续执行此文件吗？（YES/NO）");

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The text of the first quoted argument of a line; none when it has none.
std::optional<QString> QuotedArgument(const QString& line)
{
    const qsizetype open = line.indexOf(u'"');
    if (open < 0)
        return std::nullopt;
    const qsizetype close = line.indexOf(u'"', open + 1);
    return line.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

// The number of double quotes in line before `position`.
int QuotesBefore(const QString& line, qsizetype position)
{
    return int(QStringView(line).left(position).count(u'"'));
}

// Where the comment of a line starts: the first "//" outside double quotes (a "//" inside a quoted text, as in a
// path or an address, is part of the text); -1 without one.
qsizetype CommentStart(const QString& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (!quoted && line[i] == u'/' && line[i + 1] == u'/')
            return i;
    }
    return -1;
}

} // namespace

// ---- do ----

int CBatchFileRunner::CmdDo()
{
    const quint8 keptMode = quint8(m_interpreter.ModeWord() & 0xFF);
    m_interpreter.SetInterpreterMode(0, CShlInterpreter::kModeBatch);
    if (s_nDepth + 1 > kMaxNesting)
        ThrowRunError(ERR_NESTING);

    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    QString name;
    if (compiler.TokenKind() == TK_TEXT) {
        name = compiler.CurrentToken().text;
    } else if (compiler.TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = compiler.Environment().FindVariable(compiler.CurrentToken().text);
        if (!variable || !variable->isText)
            ThrowRunError(ERR_NOT_BATCH_FILE);
        name = variable->text;
    } else {
        ThrowRunError(ERR_NOT_BATCH_FILE);
    }
    const std::optional<QString> userName = ReportPath::FromUserName(name);
    if (!userName || userName->isEmpty())
        ThrowRunError(ERR_NOT_BATCH_FILE);
    QString path = QFileInfo(*userName).absoluteFilePath();
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QStringLiteral(".shl");
    // Only the file name decides the type: a dot in a folder name is no extension.
    if (path.size() > kMaxPath || QFileInfo(path).suffix().compare(u"shl", Qt::CaseInsensitive) != 0)
        ThrowRunError(ERR_NOT_BATCH_FILE);

    const QString rest = compiler.Lexer().Source().mid(compiler.Lexer().Position());
    // An overlong argument text has always been reported as the out-of-memory error.
    if (rest.size() + 1 >= kMaxArgumentText)
        ThrowRunError(ERR_NO_MEMORY);
    const QStringList arguments = rest.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    if (arguments.size() > kMaxArguments)
        ThrowRunError(ERR_TOO_MANY_ARGUMENTS);

    if (!QFileInfo::exists(path)) {
        ShowStatusText(kFileMissing.arg(QDir::toNativeSeparators(path)));
        return -1;
    }
    const int result = RunFile(path, arguments);
    m_interpreter.SetInterpreterMode(0xFF, keptMode);
    return result;
}

int CBatchFileRunner::RunFile(const QString& path, const QStringList& arguments)
{
    Level level;
    level.path = path;
    level.arguments = arguments;
    if (!CBatchFileText::LoadForRun(path, level.text))
        ThrowRunError(ERR_BATCH_OPEN);
    if (s_nDepth == 0) {
        m_bStoppedOnError = false;
        m_bExitRequested = false;
    }

    ++s_nDepth;
    IStatementEngine& engine = m_interpreter.Engine();
    engine.WriteErrorLog(kLogBegin.arg(QDir::toNativeSeparators(path)));
    int code = 0;
    bool failed = false;
    try {
        RunBatchLines(level);
    } catch (const CRunError& error) {
        code = error.Code();
        failed = true;
    } catch (const CTableError& tableError) {
        code = tableError.Status();
        failed = true;
    } catch (...) {
        failed = true;
    }
    LeaveLevel(path);
    if (!failed)
        return 0;
    m_bStoppedOnError = true;
    m_interpreter.Compiler().FreeAllTracked();
    if (code != 0)
        engine.ShowRunError(code);
    return -1;
}

void CBatchFileRunner::LeaveLevel(const QString& path)
{
    --s_nDepth;
    if (s_nDepth == 0) {
        // What the run opened is written back before the run context lets its reports go, also after a stop.
        if (m_runEndHandler)
            m_runEndHandler();
        GlobalServices().GetRunContext()->ReleaseCommandFiles();
    }
    m_interpreter.Engine().WriteErrorLog(kLogEnd.arg(QDir::toNativeSeparators(path)));
}

// ---- lines ----

int CBatchFileRunner::RunBatchLines(Level& level)
{
    const CCheckRunner::LineReader readLine = [this, &level](QString& next) {
        return ReadBatchLine(level, next) > 0;
    };
    for (;;) {
        if (m_bExitRequested)
            return kReturn;
        const qsizetype linePosition = level.position;
        QString line;
        const int read = ReadBatchLine(level, line);
        if (read < 0)
            m_bStoppedOnError = true; // a line too long to be read stops the file as an error does
        if (read <= 0)
            return kStop;
        ShowProgress(level);
        if (line.trimmed().isEmpty()) {
            ++level.lineCounter;
            continue;
        }
        const int block = m_interpreter.Checks().RunBlockStatements(line, readLine, level.lineCounter);
        if (block == -1) {
            if (AskContinueBatch(line) == 1) {
                m_bStoppedOnError = true;
                return kStop;
            }
            ++level.lineCounter;
            continue;
        }
        if (block != 0) {
            ++level.lineCounter;
            continue;
        }
        if (!level.arguments.isEmpty() && SubstituteBatchArguments(line, level.arguments) < 0) {
            m_bStoppedOnError = true;
            return kStop;
        }

        const QString word = FirstWord(line);
        if (word.startsWith(u"return"))
            return kReturn;
        if (word.startsWith(u"while")) {
            const int condition = EvaluateFlowCondition(line);
            if (condition < 0)
                return kStop;
            const int whileLine = level.lineCounter++;
            if (condition == 0) {
                SkipBatchBlock(level, false);
                continue;
            }
            if (HasOwnElse(level)) {
                // An `else` of the loop itself would end every pass before the lines after it: the loop could
                // never change what it tests there.
                m_interpreter.Engine().ShowRunError(ERR_BAD_COMMAND);
                m_bStoppedOnError = true;
                return kStop;
            }
            const int body = RunBatchLines(level);
            if (body == kStop || body == kReturn)
                return body;
            level.position = linePosition;
            level.lineCounter = whileLine;
            if (body == kBreak) {
                QString again;
                ReadBatchLine(level, again);
                ++level.lineCounter;
                SkipBatchBlock(level, false);
            }
            continue;
        }
        if (word.startsWith(u"if")) {
            const int condition = EvaluateFlowCondition(line);
            if (condition < 0)
                return kStop;
            ++level.lineCounter;
            int part = kBlockEnd;
            if (condition == 1)
                part = RunBatchLines(level);
            else if (SkipBatchBlock(level, true) == 1)
                part = RunBatchLines(level);
            if (part != kBlockEnd)
                return part;
            continue;
        }
        if (word.startsWith(u"else")) {
            ++level.lineCounter;
            SkipBatchBlock(level, false);
            return kBlockEnd;
        }
        if (word.startsWith(u"brea"))
            return kBreak;
        if (word == u"end")
            return kBlockEnd;

        if (SubstitutePromptCalls(line) < 0 || ExecuteLine(line) < 0) {
            if (AskContinueBatch(line) == 1) {
                m_bStoppedOnError = true;
                return kStop;
            }
        }
        ++level.lineCounter;
    }
}

int CBatchFileRunner::ReadBatchLine(Level& level, QString& line)
{
    line.clear();
    const QString& text = level.text;
    if (level.position >= text.size())
        return 0;
    qsizetype end = text.indexOf(u'\n', level.position);
    if (end < 0)
        end = text.size();
    line = text.mid(level.position, end - level.position);
    level.position = end + 1;

    if (!line.isEmpty() && line[0] == QChar(0xFEFF))
        line[0] = u' ';
    const qsizetype comment = CommentStart(line);
    if (comment >= 0)
        line.truncate(comment);
    if (line.size() > kMaxLine) {
        m_interpreter.Engine().ShowRunError(ERR_LINE_TOO_LONG);
        return -1;
    }
    for (QChar& c : line) {
        if (c == u'\t' || c == u'\r')
            c = u' ';
    }
    return 1;
}

bool CBatchFileRunner::HasOwnElse(const Level& level)
{
    Level probe = level;
    return SkipBatchBlock(probe, true) == 1;
}

int CBatchFileRunner::SkipBatchBlock(Level& level, bool stopAtElse)
{
    int depth = 1;
    QString line;
    while (ReadBatchLine(level, line) > 0) {
        ++level.lineCounter;
        const QString word = FirstWord(line);
        if (word.startsWith(u"whil") || word.startsWith(u"if"))
            ++depth;
        else if (stopAtElse && depth == 1 && word.startsWith(u"else"))
            return 1;
        else if (word == u"end")
            --depth;
        if (depth == 0)
            return 0;
    }
    return 0;
}

QString CBatchFileRunner::FirstWord(const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && IsBlank(line[start]))
        ++start;
    qsizetype end = start;
    while (end < line.size() && (line[end].isLetterOrNumber() || line[end] == u'_'))
        ++end;
    return line.mid(start, end - start).toLower();
}

int CBatchFileRunner::EvaluateFlowCondition(const QString& line)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.Reset();
    compiler.SetSourceText(line, 0);
    compiler.NextToken(); // the flow word
    compiler.NextToken();
    CompiledExpr condition;
    compiler.CompileCondition(condition);
    int result = -1;
    // The aggregates are replaced in the statement's own code, which the compiler frees after the line.
    if (m_interpreter.EvaluateAreaAggregates(condition) >= 0 && m_interpreter.EvaluateAggregateCalls(condition) >= 0) {
        const EvalValue value = m_interpreter.Engine().EvaluateExpression(condition);
        if (!value.isText)
            result = value.number != 0 ? 1 : 0;
    }
    compiler.FreeAllTracked();
    if (result < 0)
        m_bStoppedOnError = true;
    return result;
}

int CBatchFileRunner::SubstituteBatchArguments(QString& line, const QStringList& arguments)
{
    qsizetype position = 0;
    while ((position = line.indexOf(u'$', position)) >= 0) {
        // A "$" inside a quoted string is part of the string, not an argument.
        if (QuotesBefore(line, position) % 2 != 0) {
            ++position;
            continue;
        }
        qsizetype end = position + 1;
        while (end < line.size() && line[end].isDigit())
            ++end;
        bool ok = false;
        const int n = line.mid(position + 1, end - position - 1).toInt(&ok);
        if (!ok || n < 1 || n > arguments.size()) {
            m_interpreter.Engine().ShowRunError(ERR_BAD_ARGUMENT_REFERENCE);
            return -1;
        }
        line.replace(position, end - position, arguments.at(n - 1));
        position += arguments.at(n - 1).size();
    }
    return 0;
}

int CBatchFileRunner::SubstitutePromptCalls(QString& line)
{
    qsizetype search = 0;
    for (;;) {
        qsizetype at = -1;
        bool number = false;
        for (qsizetype i = search; i + 7 <= line.size(); ++i) {
            if (line[i].toLower() != u'g' || QuotesBefore(line, i) % 2 != 0)
                continue;
            const QString name = line.mid(i, 7).toLower();
            if (name == u"getstr(" || name == u"getint(") {
                at = i;
                number = name == u"getint(";
                break;
            }
        }
        if (at < 0)
            return 0;
        const QString function = number ? QStringLiteral("Getint") : QStringLiteral("Getstr");
        const qsizetype close = line.indexOf(u')', at + 7);
        if (close < 0) {
            ShowStatusText(function + QStringLiteral("函数参数不匹配！"));
            return -1;
        }
        const QString inside = line.mid(at + 7, close - at - 7).trimmed();
        QString prompt;
        const bool quoted = inside.size() >= 2 && inside.startsWith(u'"') && inside.endsWith(u'"');
        if (!inside.isEmpty() && !quoted) {
            ShowStatusText(function + QStringLiteral("函数参数错误！"));
            return -1;
        }
        if (quoted)
            prompt = inside.mid(1, inside.size() - 2);
        const std::optional<QString> entered = m_promptReader ? m_promptReader(prompt, number) : std::nullopt;
        QString replacement = entered.value_or(QString());
        if (number)
            replacement = replacement.trimmed();
        // The entry becomes part of the command: a number must be a number, a text must stay in its quotes.
        if (number ? !replacement.isEmpty() && !PromptEntry::IsDecimalNumber(replacement)
                   : !PromptEntry::IsQuotableText(replacement)) {
            ShowStatusText(function + QStringLiteral("函数参数错误！"));
            return -1;
        }
        if (number && replacement.isEmpty())
            replacement = QStringLiteral("0");
        if (!number)
            replacement = u'"' + replacement + u'"';
        replacement += u' ';
        line.replace(at, close - at + 1, replacement);
        search = at + replacement.size();
    }
}

int CBatchFileRunner::AskContinueBatch(const QString& line)
{
    // The Esc stop ends the file without a question; the stop is then over.
    if (IRunContext* context = GlobalServices().GetRunContext(); context && context->GetLastErrorCode() == ERR_CALC_STOPPED) {
        context->SetLastErrorCode(0);
        return 1;
    }
    const std::optional<QString> quoted = QuotedArgument(line);
    if (!quoted)
        return 0;
    const IUiHost::Answer answer =
        GlobalServices().GetUiHost()->AskYesNo(kAskContinue.arg(*quoted), IUiHost::Answer::No);
    return answer == IUiHost::Answer::Yes ? 0 : 1;
}

int CBatchFileRunner::ExecuteLine(const QString& line)
{
    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    if (!buffer->SetCommandText(line)) {
        m_interpreter.Engine().ShowRunError(ERR_LINE_TOO_LONG);
        return -1;
    }
    return m_interpreter.ExecuteCommandText();
}

void CBatchFileRunner::ShowProgress(const Level& level)
{
    ShowStatusText(kProgress.arg(QDir::toNativeSeparators(level.path)).arg(level.lineCounter));
}

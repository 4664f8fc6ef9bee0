/*
 * Runs an audit text by moving a line index: Run asks FirstWord what the current line starts with,
 * then steps on, jumps over a block with SkipBlock, or returns to a while line. The stack of
 * frames holds only blocks whose body is being run; a skipped block never gets one. All scanning
 * shares the interpreter's single compiler, so the calls depend on order: EvaluateFlowCondition
 * reads on from where FirstWord stopped, and every other user loads its own text first. Check
 * statements are judged by the CCheckRunner.
 */
#include "command/AuditTextRunner.h"

#include "calc/CmdCompiler.h"
#include "command/CheckRunner.h"
#include "command/CommandErrors.h"
#include "command/InterpreterTexts.h"
#include "command/ShlInterpreter.h"
#include "command/StatementCompiler.h"
#include "model/GlobalServices.h"

namespace {

// After "if" one of these characters makes the word a name in an expression, not a block opener.
bool ContinuesAsName(QChar c)
{
    // An opening bracket is not in the list, so `if (a > 1)` opens a block while `if = 3` is a
    // statement.
    return QStringLiteral(")*+-/;=^@").contains(c);
}

} // namespace

CAuditTextRunner::CAuditTextRunner(CShlInterpreter& interpreter, CCheckRunner& checks, const QString& text)
    : m_interpreter(interpreter), m_checks(checks), m_lines(text.split(u'\n'))
{
}

CAuditTextRunner::Word CAuditTextRunner::FirstWord(qsizetype line)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.Reset();
    compiler.SetSourceText(m_lines[line], 0);
    const int kind = compiler.NextToken();
    if (kind == TK_END_STATEMENT)
        return Word::Blank;
    if (kind == TK_END)
        return Word::End;
    if (CStatementCompiler::IsCommandWord(compiler, "check"))
        return Word::CheckBlock;
    if (kind != TK_IDENTIFIER)
        return Word::Statement;
    const QString& word = compiler.CurrentToken().text;
    // Only the first four letters are compared, so a shortened `whil` opens a loop as well.
    if (word.startsWith(QLatin1String("whil")))
        return Word::While;
    if (word == QLatin1String("if")) {
        const QString rest = m_lines[line].mid(compiler.Lexer().Position()).trimmed();
        return !rest.isEmpty() && ContinuesAsName(rest.front()) ? Word::Statement : Word::If;
    }
    if (word == QLatin1String("else"))
        return Word::Else;
    if (word == QLatin1String("break"))
        return Word::Break;
    return Word::Statement;
}

int CAuditTextRunner::EvaluateFlowCondition()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    CompiledExpr condition;
    compiler.CompileCondition(condition);
    // The aggregates are worked out before the expression that contains them is evaluated; a
    // negative result from either makes the whole condition an error.
    if (m_interpreter.EvaluateAreaAggregates(condition) < 0 || m_interpreter.EvaluateAggregateCalls(condition) < 0)
        return -1;
    const EvalValue value = m_interpreter.Engine().EvaluateExpression(condition);
    if (value.isText)
        return -1;
    return value.number != 0.0 ? 1 : 0;
}

qsizetype CAuditTextRunner::SkipBlock(qsizetype from, bool stopAtElse, bool& stoppedAtElse)
{
    stoppedAtElse = false;
    // The block being skipped is already open, hence 1. A nested `if` raises it to 2, its `end`
    // brings it back to 1, and the next `end` closes the block. An `else` met at depth 2 belongs
    // to the nested block and is ignored.
    int depth = 1;
    for (qsizetype line = from; line < m_lines.size(); ++line) {
        const Word word = FirstWord(line);
        if (word == Word::While || word == Word::If) {
            ++depth;
        } else if (word == Word::Else && stopAtElse && depth == 1) {
            stoppedAtElse = true;
            return line + 1;
        } else if (word == Word::End && --depth == 0) {
            return line + 1;
        }
    }
    // Without a closing `end` the index lands past the last line, and Run then finishes with
    // kTextEnded.
    return m_lines.size();
}

int CAuditTextRunner::RunCheckBlock(qsizetype line, qsizetype& next)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    // The block may run over several lines: it is compiled from the rest of the text.
    const QString rest = m_lines.mid(line).join(u'\n');
    compiler.SetSourceText(rest, CLexer::kMultiLine);
    compiler.NextToken();
    if (compiler.NextToken() != TK_BEGIN)
        ThrowRunError(ERR_CHECK_BLOCK);
    compiler.NextToken();
    int failed = 0;
    for (;;) {
        // Each pass relies on the compiled statement leaving the token after it current; that
        // token is either `check`, which must be followed by the end word, or the start of another
        // statement.
        if (CStatementCompiler::IsCommandWord(compiler, "check")) {
            if (compiler.NextToken() != TK_END)
                ThrowRunError(ERR_CHECK_BLOCK);
            break;
        }
        if (compiler.TokenKind() == TK_END_TEXT)
            ThrowRunError(ERR_CHECK_BLOCK);
        StatementRecord statement;
        CStatementCompiler(m_interpreter).CompileCheckStatement(statement, false);
        if (m_checks.EvaluateCheckStatement(statement) != 1)
            ++failed;
    }
    next = line + rest.left(compiler.Lexer().Position()).count(u'\n') + 1;
    return failed;
}

bool CAuditTextRunner::BreakLoop(qsizetype& line)
{
    // Ifs opened inside the loop are left together with it, so their frames go first.
    while (!m_frames.empty() && !m_frames.back().isWhile)
        m_frames.pop_back();
    if (m_frames.empty())
        return false;
    const qsizetype whileLine = m_frames.back().whileLine;
    m_frames.pop_back();
    bool stoppedAtElse = false;
    line = SkipBlock(whileLine + 1, false, stoppedAtElse);
    return true;
}

int CAuditTextRunner::Run()
{
    qsizetype line = 0;
    while (line < m_lines.size()) {
        switch (FirstWord(line)) {
        case Word::Blank: ++line; break;
        case Word::While: {
            const int holds = EvaluateFlowCondition();
            if (holds < 0)
                return kFlowError;
            bool stoppedAtElse = false;
            if (holds) {
                m_frames.push_back({true, line});
                ++line;
            } else {
                line = SkipBlock(line + 1, false, stoppedAtElse);
            }
            break;
        }
        case Word::If: {
            const int holds = EvaluateFlowCondition();
            if (holds < 0)
                return kFlowError;
            bool stoppedAtElse = false;
            const qsizetype next = holds ? line + 1 : SkipBlock(line + 1, true, stoppedAtElse);
            // A frame is needed only if a part of the block will run and meet its `end`. A false
            // condition without `else` has already been skipped past that `end`.
            if (holds || stoppedAtElse)
                m_frames.push_back({false, line});
            line = next;
            break;
        }
        case Word::Else: {
            // The part before `else` ran: the rest of the block is passed over.
            if (m_frames.empty())
                return 0;
            m_frames.pop_back();
            bool stoppedAtElse = false;
            line = SkipBlock(line + 1, false, stoppedAtElse);
            break;
        }
        case Word::End:
            if (m_frames.empty())
                return 0;
            if (m_frames.back().isWhile)
                line = m_frames.back().whileLine; // the condition is tested again
            else
                ++line;
            // The frame goes for a loop too: the while line pushes a new one if its condition
            // still holds.
            m_frames.pop_back();
            break;
        case Word::Break:
            if (!BreakLoop(line))
                return 0;
            break;
        case Word::CheckBlock: {
            qsizetype next = line;
            const int failed = RunCheckBlock(line, next);
            GlobalServices().GetCommandBuffer()->SetCommandText(QString());
            ShowStatusText(failed == 0 ? InterpreterTexts::kAllCorrect : InterpreterTexts::kCheckError);
            if (failed > 0)
                return kBlockFailed;
            line = next;
            break;
        }
        case Word::Statement: {
            CCmdCompiler& compiler = m_interpreter.Compiler();
            // FirstWord has used up the first token, so the line is loaded again and compiled from
            // its start.
            compiler.Reset();
            compiler.SetSourceText(m_lines[line], 0);
            compiler.NextToken();
            StatementRecord statement;
            CStatementCompiler(m_interpreter).CompileCheckStatement(statement);
            // A statement outside a check block shows its own failures; the text goes on after it.
            (void)m_checks.EvaluateCheckStatement(statement);
            ++line;
            break;
        }
        }
    }
    return kTextEnded;
}

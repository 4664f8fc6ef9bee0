/*
 * Runs check statements against the current report and shows each failure as it is found. CmdCheck
 * and CmdRecheck wrap their formulas into a "check begin ... check end" text and hand it to the
 * audit text runner inside a command boundary, while RunBlockStatements takes such a block from a
 * line reader and compiles it statement by statement. EvaluateCheckStatement then walks the
 * selected pages, has the engine evaluate both sides and compares them. Results run through it as
 * 1 for held, 0 for a failed check and -1 for an error. The compiler and the mode word are shared
 * with the interpreter.
 */
#include "command/CheckRunner.h"

#include "command/AuditTextRunner.h"

#include "calc/CmdCompiler.h"
#include "command/CommandBoundary.h"
#include "command/CommandErrors.h"
#include "command/InterpreterTexts.h"
#include "command/ShlInterpreter.h"
#include "command/StatementCompiler.h"
#include "command/Relations.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/Table.h"


namespace {

constexpr double kCheckTolerance = 0.001;
constexpr int kAuditErrorContext = 1;
constexpr int kAuditFormulaBlock = 3; // the report's third text block holds its audit formulas

// The signed difference of a check as it is printed with six decimals and read back.
double PrintedDifference(double difference)
{
    // 1.001 - 1.0 is slightly below 0.001 in binary; printed as "0.001000" and read back it is
    // 0.001 again. The text is padded to 15 places, hence the trim.
    return QString::asprintf("%15.6f", difference).trimmed().toDouble();
}

// Puts back the low byte of the mode word that was in force when it was made.
class ModeKeeper
{
public:
    explicit ModeKeeper(CShlInterpreter& interpreter)
        : m_interpreter(interpreter), m_kept(interpreter.TestInterpreterMode(0xFF))
    {
    }
    // Clears whatever bits of the low byte are set now and sets the kept ones, so bits switched on
    // in between go as well as those switched off come back.
    ~ModeKeeper() { m_interpreter.SetInterpreterMode(m_interpreter.TestInterpreterMode(0xFF), m_kept); }
    ModeKeeper(const ModeKeeper&) = delete;
    ModeKeeper& operator=(const ModeKeeper&) = delete;

private:
    CShlInterpreter& m_interpreter;
    quint8 m_kept;
};

} // namespace

// Reduces both values to a sign of -1, 0 or 1 and lets RelationHolds judge it. A text against a
// number fails under every relation.
bool CCheckRunner::CheckValuesHold(const EvalValue& left, const EvalValue& right, int relation)
{
    if (left.isText != right.isText)
        return false;
    double difference = 0.0;
    if (left.isText) {
        // Case counts in this comparison.
        const int order = QString::compare(left.text, right.text);
        difference = order < 0 ? -1.0 : order > 0 ? 1.0 : 0.0;
    } else {
        // The difference is taken as printed with six decimals before the tolerance applies, so that binary
        // noise cannot pull a difference of exactly 0.001 inside it.
        difference = PrintedDifference(left.number - right.number);
        // Both bounds are exclusive: 0.0004 becomes equal, while 0.001 stays a difference. This
        // goes for the ordering relations too, so a left side larger by 0.0004 is not "greater".
        if (difference > -kCheckTolerance && difference < kCheckTolerance)
            difference = 0.0;
    }
    return RelationHolds(difference > 0.0 ? 1 : difference < 0.0 ? -1 : 0, relation);
}

void CCheckRunner::ReportFailedCheck(const StatementRecord& statement)
{
    const QString message = statement.message.value_or(InterpreterTexts::kCheckFailedDefault);
    m_interpreter.Engine().WriteErrorLog(message);
    ShowMessageBox(message);
}

// Stops at the first pair that fails, so one call reports at most one failure. Areas of 5 and 3
// cells are compared over 3 pairs; if one side has no cells there are no pairs, and the check
// holds.
int CCheckRunner::CompareCheckOperands(const std::vector<EvalValue>& left, const std::vector<EvalValue>& right,
                                       int relation, const StatementRecord& statement)
{
    // A single value on one side is compared with every cell of the other; two areas cell by cell.
    const size_t pairs = left.size() == 1 ? right.size() : right.size() == 1 ? left.size()
                                                                               : std::min(left.size(), right.size());
    for (size_t n = 0; n < pairs; ++n) {
        const EvalValue& a = left.size() == 1 ? left.front() : left[n];
        const EvalValue& b = right.size() == 1 ? right.front() : right[n];
        if (!CheckValuesHold(a, b, relation)) {
            ReportFailedCheck(statement);
            return 0;
        }
    }
    return 1;
}

void CCheckRunner::ShowPageProgress(int page)
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeBatch))
        ShowStatusText(InterpreterTexts::kCheckingFilePage.arg(table->GetPathName()).arg(page));
    else
        ShowStatusText(InterpreterTexts::kCheckingPage.arg(page));
}

// Checks the statement's items on each selected page until one fails or an error comes up. A
// failed item ends the whole statement, so later items and pages are not looked at.
int CCheckRunner::EvaluateCheckStatement(StatementRecord& statement)
{
    IStatementEngine& engine = m_interpreter.Engine();
    if (!m_interpreter.GetCurrentTable())
        return engine.ShowRunError(ERR_NO_TABLE);
    // The engine's lists of the statement's other reports point into its code: let them go however the
    // statement ends, a thrown run error included.
    struct StatementFilesKeeper
    {
        IStatementEngine& engine;
        ~StatementFilesKeeper() { engine.FreeStatementFiles(); }
    } keeper{engine};
    if (engine.OpenStatementFiles(statement) < 0)
        return engine.ShowRunError(ERR_OPEN_FILES);
    int result = 1;
    for (int page = engine.NextSelectedPage(statement.filter.pageCondition, 0); page > 0 && result == 1;
         page = engine.NextSelectedPage(statement.filter.pageCondition, page)) {
        ShowPageProgress(page);
        for (const StatementItem& item : statement.items) {
            std::vector<EvalValue> left;
            std::vector<EvalValue> right;
            const CompiledExpr& recordCondition = statement.filter.recordCondition;
            const int boundLeft = engine.EvaluateCheckOperand(item.left, recordCondition, page, left);
            // The right side is not evaluated once the left has failed, which keeps a second error
            // from being raised for the same item.
            const int boundRight = boundLeft < 0 ? -1 : engine.EvaluateCheckOperand(item.right, recordCondition, page, right);
            if (boundLeft < 0 || boundRight < 0) {
                result = -1;
                break;
            }
            if (boundLeft == 0 || boundRight == 0)
                continue; // an operand wholly beyond the records in use: nothing to compare on this page
            if (CompareCheckOperands(left, right, item.relation, statement) == 0) {
                result = 0;
                break;
            }
        }
    }
    // Takes the page progress off the status line, whichever way the loop ended.
    ShowStatusText(QString());
    return result;
}

// Returns 0 when `line` does not open a check block; nothing has been read from `readLine` by
// then. Otherwise it gathers the lines up to "check end", then compiles and evaluates them as one
// text, giving 1, or -1 if a statement ends in an error.
int CCheckRunner::RunBlockStatements(const QString& line, const LineReader& readLine, int& lineCounter)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    CCmdCompiler::ErrorContextGuard context(compiler, 0);
    compiler.Reset();
    compiler.SetSourceText(line, 0);
    compiler.NextToken();
    if (!CStatementCompiler::IsCommandWord(compiler, "check") || compiler.NextToken() != TK_BEGIN)
        return 0;

    QStringList gathered;
    for (;;) {
        QString next;
        // The input ended inside the block: this is thrown as a run error, since the lines
        // gathered so far are not a whole block.
        if (!readLine(next))
            ThrowRunError(ERR_CHECK_BLOCK);
        // Counts the closing line as well, so the caller's counter stays in step with the lines
        // taken.
        ++lineCounter;
        compiler.SetSourceText(next, 0);
        compiler.NextToken();
        // The tokens are advanced from left to right and the test stops at the first mismatch.
        // "check end" must stand alone on its line; with more behind it the line is gathered like
        // the others.
        if (CStatementCompiler::IsCommandWord(compiler, "check") && compiler.NextToken() == TK_END &&
            compiler.NextToken() == TK_END_STATEMENT)
            break;
        gathered << next;
    }

    compiler.Reset();
    // Joined into one text, so a statement may run over several lines.
    compiler.SetSourceText(gathered.join(u' '), CLexer::kMultiLine);
    compiler.NextToken();
    int result = 1;
    int passed = 0;
    // A failed check does not end the block, but an error does.
    while (compiler.TokenKind() != TK_END_TEXT) {
        StatementRecord statement;
        CStatementCompiler(m_interpreter).CompileCheckStatement(statement, false);
        const int outcome = EvaluateCheckStatement(statement);
        if (outcome < 0) {
            result = -1;
            break;
        }
        if (outcome == 0)
            ShowStatusText(InterpreterTexts::kCheckGroupFailed.arg(passed + 1));
        else
            ++passed;
    }
    compiler.FreeAllTracked();
    return result;
}

int CCheckRunner::RunCheckBlockText(const QString& text, int lineCounter)
{
    Q_UNUSED(lineCounter);
    if (CTable* table = m_interpreter.GetCurrentTable())
        ShowStatusText(InterpreterTexts::kCheckingFile.arg(table->GetPathName()));
    return CAuditTextRunner(m_interpreter, *this, text).Run();
}

// Returns 1 once the formulas have been run, even if checks failed, and a negative value when the
// run broke off or there were no formulas.
int CCheckRunner::RecheckTable(const QString& auditFormulas)
{
    IStatementEngine& engine = m_interpreter.Engine();
    CCmdCompiler& compiler = m_interpreter.Compiler();
    // The formulas are put in by a single arg call, so a percent sign followed by a digit inside
    // them is left as it is. The line breaks give "check begin" and "check end" lines of their
    // own.
    const QString text = QStringLiteral("check begin \n %1 \n check end").arg(auditFormulas);
    // Formulas of three characters or fewer after trimming count as none.
    if (auditFormulas.trimmed().size() <= 3)
        return engine.ShowRunError(ERR_NO_AUDIT_FORMULAS);
    const int result = RunAtCommandBoundary(engine, compiler, [&] {
        engine.CompileEnvironment().ErrorState().context = kAuditErrorContext;
        compiler.Reset();
        m_interpreter.SetInterpreterMode(0, CShlInterpreter::kModeBatch);
        // The text shows every failed check as it comes; the recheck itself succeeds whatever they were.
        (void)RunCheckBlockText(text, 1);
        return 1;
    });
    // The function above returns 1, so a negative result comes from the command boundary; the
    // batch mode set for the run is then taken back.
    if (result < 0)
        m_interpreter.SetInterpreterMode(CShlInterpreter::kModeBatch, 0);
    return result;
}

int CCheckRunner::CmdCheck()
{
    IStatementEngine& engine = m_interpreter.Engine();
    CCmdCompiler& compiler = m_interpreter.Compiler();
    if (!m_interpreter.GetCurrentTable())
        return engine.ShowRunErrorById(MessageId::kNoActiveReport);
    // The rest of the statement is taken from the lexer's source here, before the compiler is
    // reset for the run.
    const QString rest = compiler.Lexer().Source().mid(compiler.Lexer().Position());
    const QString text = QStringLiteral("check begin ") + rest + QStringLiteral(" check end");
    GlobalServices().GetCommandBuffer()->SetCommandText(text);
    // The wrapped text also becomes the running statement, which is what the engine's statement
    // source gives out during the run.
    m_interpreter.SetRunningStatement(text);
    // Lives until the return value is ready, so mode bits of the low byte changed by the run are
    // put back on success and on failure alike.
    ModeKeeper mode(m_interpreter);
    return RunAtCommandBoundary(engine, compiler, [&] {
        engine.CompileEnvironment().ErrorState().context = kAuditErrorContext;
        compiler.Reset();
        m_interpreter.SetInterpreterMode(0, CShlInterpreter::kModeBatch);
        // The text shows every failed check as it comes; the command itself succeeds whatever they were.
        (void)RunCheckBlockText(text, 1);
        return 0;
    });
}

int CCheckRunner::CmdRecheck()
{
    IStatementEngine& engine = m_interpreter.Engine();
    if (!m_interpreter.GetCurrentTable())
        return engine.ShowRunErrorById(MessageId::kNoActiveReport);
    // Recheck takes no operands; the formulas come from the report itself.
    m_interpreter.Compiler().AdvanceAndRequire(TK_END_STATEMENT);
    return RecheckTable(m_interpreter.GetCurrentTable()->File().GetTextBlock(kAuditFormulaBlock));
}

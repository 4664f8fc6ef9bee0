#include "command/CommandDispatcher.h"

#include "calc/CmdCompiler.h"
#include "calc/CompileEnvironment.h"
#include "command/BrowseCommand.h"
#include "command/CommandBoundary.h"
#include "command/CommandErrors.h"
#include "command/FindCommand.h"
#include "command/GAppendCommand.h"
#include "command/GDeleteCommand.h"
#include "command/GTotalCommand.h"
#include "command/InterpreterTexts.h"
#include "command/RoundCommand.h"
#include "command/SetFocusCommand.h"
#include "command/ShlInterpreter.h"
#include "command/SortCommand.h"
#include "command/TotalCommand.h"
#include "model/GlobalServices.h"
#include "model/RecalcSwitches.h"
#include "model/Table.h"
#include "model/TableRegistry.h"

namespace {

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\u201c' || c == u'\u201d' || c == u'\u2018' || c == u'\u2019';
}

// The index of the first "?" outside quotes, or -1.
qsizetype RelativeSymbolOutsideQuotes(const QString& text)
{
    int quotes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsQuote(text[i]))
            ++quotes;
        else if (text[i] == u'?' && quotes % 2 == 0)
            return i;
    }
    return -1;
}

} // namespace

CCommandDispatcher::CCommandDispatcher(CShlInterpreter& interpreter)
    : m_interpreter(interpreter), m_let(interpreter), m_checks(interpreter)
{
    m_handlers.insert(QStringLiteral("let"), [this] { return m_let.Run(); });
    m_handlers.insert(QStringLiteral("check"), [this] { return m_checks.CmdCheck(); });
    m_handlers.insert(QStringLiteral("recheck"), [this] { return m_checks.CmdRecheck(); });
    m_handlers.insert(QStringLiteral("opencal"), [this] { return SetAutoCalc(1); });
    m_handlers.insert(QStringLiteral("closecal"), [this] { return SetAutoCalc(0); });
    m_handlers.insert(QStringLiteral("total"), [this] { return CTotalCommand(m_interpreter).CmdTotal(); });
    m_handlers.insert(QStringLiteral("gtotal"), [this] { return CGTotalCommand(m_interpreter).CmdGtotal(); });
    m_handlers.insert(QStringLiteral("gappend"), [this] { return CGAppendCommand(m_interpreter).CmdGAppend(); });
    m_handlers.insert(QStringLiteral("browse"), [this] { return CBrowseCommand(m_interpreter).CmdBrowse(); });
    m_handlers.insert(QStringLiteral("setfocus"), [this] { return CSetFocusCommand(m_interpreter).CmdSetFocus(); });
    m_handlers.insert(QStringLiteral("gdelete"), [this] { return CGDeleteCommand(m_interpreter).CmdGDelete(); });
    m_handlers.insert(QStringLiteral("round"), [this] { return CRoundCommand(m_interpreter).RunRoundCommand(); });
    m_handlers.insert(QStringLiteral("sort"), [this] { return CSortCommand(m_interpreter).CmdSort(); });
    m_handlers.insert(QStringLiteral("gsort"), [this] { return CSortCommand(m_interpreter).CmdGSort(); });
    m_handlers.insert(QStringLiteral("find"), [this] { return CFindCommand(m_interpreter).CmdFind(); });
    m_handlers.insert(QStringLiteral("gfind"), [this] { return CFindCommand(m_interpreter).CmdGFind(); });
    m_handlers.insert(QStringLiteral("continue"), [this] { return CFindCommand(m_interpreter).CmdContinue(); });
    m_handlers.insert(QStringLiteral("skip"), [this] { return CFindCommand(m_interpreter).CmdSkip(); });
}

int CCommandDispatcher::ExecuteCommandLine(int keep)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    IStatementEngine& engine = m_interpreter.Engine();
    // The statement is copied before it runs, so that no status text composed into the command buffer can
    // overwrite the line that a failure asks about.
    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    m_interpreter.SetRunningStatement(buffer->CommandText());
    const QString* outerStatement = buffer->m_pCurrentStatement;
    const int outcome = RunAtCommandBoundary(engine, compiler, [&] {
        if (keep == 0) {
            compiler.Reset();
            engine.CompileEnvironment().ErrorState().context = kContextNone;
        }
        compiler.SetSourceText(m_interpreter.RunningStatement(), 0);
        const int first = compiler.NextToken();
        int result = 0;
        if (first == TK_COMMAND) {
            const CommandEntry& entry = *compiler.CurrentToken().command;
            buffer->m_pCurrentStatement = &entry.name;
            if (CTable* table = m_interpreter.GetCurrentTable()) {
                const quint8 needed = table->IsInFormatState() ? 0x01 : 0x04;
                if ((entry.modeMask & needed) == 0)
                    ThrowRunError(ERR_WRONG_STATE);
            }
            result = DispatchCommand(entry);
        } else if (first != TK_END_STATEMENT) {
            ThrowRunError(ERR_BAD_COMMAND);
        }
        if (!m_interpreter.TestInterpreterMode(CShlInterpreter::kModeAnalysis))
            compiler.FreeAllTracked();
        return result;
    });
    // The entry names the statement only while it runs (its error message included).
    buffer->m_pCurrentStatement = outerStatement;
    return outcome;
}

int CCommandDispatcher::CheckRelativeSymbol()
{
    CLexer& lexer = m_interpreter.Compiler().Lexer();
    const QString& source = lexer.Source();
    const bool commandRun = m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive |
                                                              CShlInterpreter::kModeBatch) &&
                            !m_interpreter.TestInterpreterMode(CShlInterpreter::kModeAnalysis);
    if (commandRun) {
        if (RelativeSymbolOutsideQuotes(source) < 0)
            return 0;
        ShowStatusText(InterpreterTexts::kRelativeSymbol);
        return -1;
    }
    if (!source.contains(u'?'))
        return 0;
    // A statement of the table's own calculation: the relative symbol of cell formulas means nothing here.
    const QString blanked = CLexer::BlankMovingMarks(source);
    const qsizetype position = lexer.Position();
    const int mode = lexer.Mode();
    lexer.SetSourceText(blanked, mode);
    lexer.SetPosition(position);
    return 0;
}

int CCommandDispatcher::DispatchCommand(const CommandEntry& entry)
{
    if (CheckRelativeSymbol() < 0)
        return -1;
    const CommandDefinition* definition = FindCommandDefinition(entry.name);
    if (!m_interpreter.HasRequiredTarget()) {
        if (!definition || !definition->runsWithoutReport) {
            ShowStatusText(InterpreterTexts::kOpenReportFirst);
            return -1;
        }
        m_interpreter.m_bReportRequired = 0;
    }

    // Reports that commands opened are released only between commands: a command that runs inside another
    // (a recalculation inside a command) must not take away the table the outer one works on.
    auto releaseOpenedReports = [this] {
        if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive) &&
            m_interpreter.m_bReleasePending && m_interpreter.m_nDispatchDepth == 0) {
            m_interpreter.Engine().ReleaseCommandFiles();
            m_interpreter.m_bReleasePending = 0;
        }
    };
    ++m_interpreter.m_nDispatchDepth;
    int result = -1;
    try {
        result = RunHandler(entry);
    } catch (...) {
        --m_interpreter.m_nDispatchDepth;
        releaseOpenedReports();
        throw;
    }
    --m_interpreter.m_nDispatchDepth;
    if (result >= 0 && definition)
        RefreshAfter(definition->update);
    releaseOpenedReports();
    return result;
}

int CCommandDispatcher::RunHandler(const CommandEntry& entry)
{
    const auto handler = m_handlers.constFind(entry.name);
    if (handler == m_handlers.constEnd())
        return NotAvailable(entry);
    return (*handler)();
}

int CCommandDispatcher::NotAvailable(const CommandEntry& entry)
{
    ShowStatusText(InterpreterTexts::kCommandFailed.arg(entry.name));
    return -1;
}

int CCommandDispatcher::SetAutoCalc(int on)
{
    // The commands read no operand: whatever follows the word is passed over.
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::AutoCalc, on != 0);
    return 1;
}

void CCommandDispatcher::RefreshAfter(UpdateKind update)
{
    if (update == UpdateKind::AllTables) {
        for (CTable* table : CTableRegistry::Tables())
            m_interpreter.UpdateTableWindow(table, false);
        return;
    }
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table || update == UpdateKind::None)
        return;
    if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeBatch)) {
        if (update == UpdateKind::TableChanged)
            m_interpreter.MarkTableModified(table);
    } else if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive)) {
        if (update == UpdateKind::PageTabs)
            m_interpreter.UpdateTableWindow(table, false);
        else if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeRecalculation |
                                                   CShlInterpreter::kModeAnalysis))
            m_interpreter.MarkTableModified(table);
        else
            m_interpreter.UpdateTableWindow(table, true);
    }
}

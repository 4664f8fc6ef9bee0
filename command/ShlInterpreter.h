#pragma once
// The one command interpreter of the program: it runs every statement of the command language, whoever hands
// it the text (command window, batch files, menu commands, the table's recalculation). It keeps the mode word
// that says on whose behalf statements run, the current document and table that commands act on, and the page
// being calculated; it reaches the document windows only through IShellHost and the evaluator and run context
// only through IStatementEngine.
#include "command/IShellHost.h"
#include "command/IStatementEngine.h"
#include "command/SortLineExchange.h"
#include "command/StatementRecord.h"
#include "model/IShlInterpreter.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCheckRunner;
class CCmdCompiler;
class CCommandDispatcher;
class IReportSheet;
struct CommandEntry;
struct ResolveContext;
struct RoundSubstrArgs;

class CShlInterpreter : public IShlInterpreter
{
public:
    static constexpr quint16 kInitialMode = 0x70;
    // The mode bits are IShlInterpreter's (kModeInteractive, kModeBatch, ...).

    // Makes the engine of an interpreter that exists already (the engine reaches it back).
    using EngineFactory = std::function<std::unique_ptr<IStatementEngine>(CShlInterpreter& interpreter)>;

    explicit CShlInterpreter(std::unique_ptr<IStatementEngine> engine, IShellHost* shell = nullptr);
    explicit CShlInterpreter(const EngineFactory& makeEngine, IShellHost* shell = nullptr);
    ~CShlInterpreter() override;
    CShlInterpreter(const CShlInterpreter&) = delete;
    CShlInterpreter& operator=(const CShlInterpreter&) = delete;

    // The application's windows; none in headless runs.
    void SetShellHost(IShellHost* shell) { m_pShell = shell; }
    IShellHost* Shell() const { return m_pShell; }
    IStatementEngine& Engine() { return *m_pEngine; }
    // The compiler of the statement running now. A statement run inside a command (a recalculation that the
    // command starts) gets a compiler of its own, so that its end frees nothing the command still uses.
    CCmdCompiler& Compiler() { return *m_compilers[m_nCompilerLevel]; }
    // Gives the command word `name` its handler (the commands that live outside the interpreter).
    void RegisterCommand(const QString& name, std::function<int()> handler);
    // The runner of check statements and check blocks.
    CCheckRunner& Checks();
    // How the sort commands exchange pages and lines; the wiring root gives the table's own exchange.
    void SetLineExchange(SortLineExchange exchange) { m_lineExchange = std::move(exchange); }
    const SortLineExchange& LineExchange() const { return m_lineExchange; }

    // --- mode word
    void SetInterpreterMode(quint8 clearBits, quint8 setBits) override;
    quint8 TestInterpreterMode(quint8 mask) const override { return quint8(m_nMode & mask); }
    quint16 ModeWord() const { return m_nMode; }
    // Whether the run mode has what it needs: interactive a document and a table, batch, recalculation and
    // analysis a table; no run mode never has.
    bool HasRequiredTarget() const;

    // --- current document and table
    void SetCurrentDocument(CZaqsDoc* document) { m_pCurrentDocument = document; }
    CZaqsDoc* GetInterpreterDocument() const override { return m_pCurrentDocument; }
    CTable* GetCurrentTable() const override { return m_pCurrentTable; }
    void SetCurrentTable(CTable* table) override { m_pCurrentTable = table; }
    bool IsTableOfCurrentDocument() const;
    CTable* UseDocumentTable() override;
    // Forgets a table that goes away, so that nothing keeps a pointer to it.
    void ForgetTable(CTable* table);

    int GetCalcPage() const override { return m_nCalcPage; }
    void SetCalcPage(int page) override { m_nCalcPage = page; }

    // --- cursor and windows
    void GetCurrentRow(int& row) const override;
    void GetCurrentColumn(int& column) const override;
    void MoveToVarAreaRecord(int record) override;
    CZaqsDoc* FindDocumentOfTable(CTable* table) const;
    void CloseTableWindow(CTable* table) override;
    int SwitchWindowToFormatState(CTable* table);
    int SwitchWindowToDataState(CTable* table) override;
    int MarkTableModified(CTable* table);
    void UpdateTableWindow(CTable* table, bool redraw) override;
    // As UpdateTableWindow: 1 when a window showed the table, else 0.
    int RefreshTableWindow(CTable* table, bool redraw);

    // --- running statements
    // Runs the statement of the command buffer; the handler's result, 1 for a statement skipped on a page
    // that is not calculated, -1 on failure. Nothing is thrown out of it.
    [[nodiscard]] int ExecuteCommandText() override;
    // Runs the statement of the command buffer (a copy of it, made first); `keep` 1 when the caller (the batch
    // runner) has reset the compiler and set the error context already.
    [[nodiscard]] int ExecuteCommandLine(int keep);
    // The copy of the statement being run (made before it runs, so that no status text composed into the
    // command buffer can overwrite it).
    const QString& RunningStatement() const { return m_strRunningStatement; }
    void SetRunningStatement(const QString& statement) { m_strRunningStatement = statement; }
    // The text between the first and the second double quote of the statement copy (the batch runner's
    // question after a failing line); empty without both.
    QString GetQuotedCommandArgument() const;

    // --- shared operations of statements
    [[nodiscard]] int ResolveAreaReference(CTable* table, AreaDescriptor& area) override;
    // The rows and columns of `area` resolved on `table` (a single cell is 1 x 1); 0, or -1 when it does not
    // lie inside the table.
    int GetOperandSize(CTable* table, const AreaDescriptor& area, int& rows, int& columns);
    [[nodiscard]] int EvaluateAreaAggregates(CompiledExpr& expression) override;
    [[nodiscard]] int EvaluateAggregateCalls(CompiledExpr& expression) override;
    // The argument of round evaluated and rounded; "数据类型错误！" and 0 when it does not give a number.
    double EvaluateRoundCall(RoundSubstrArgs& arguments) override;
    // The current token `for`: advances and compiles the filter after it; otherwise both conditions empty.
    void ParseForClause(FilterExprs& filter);
    // 0 when the area's page, rows and columns lie inside `table`; otherwise "指定的区域无效！" as a run error and -1.
    [[nodiscard]] int CheckAreaOperand(CTable* table, const AreaDescriptor& area);
    // 1 empty or fitting the variable area, 0 the table has no variable area, -1 an operand does not fit.
    [[nodiscard]] int CheckRecordConditionAreas(const CompiledExpr& recordCondition);
    // What area resolution takes from the interpreter now.
    ResolveContext MakeResolveContext() const;

    // The dialog switch of `set switch`: 1 asks no questions. The messages switch that the run context reads is
    // the same switch seen from the other side and follows it.
    void SetDialogSwitch(int off)
    {
        SwitchOff = off ? 1 : 0;
    }

    // --- fields
    // The calculation flag of the recalculation drivers is m_bCalcStatement of IShlInterpreter.
    int m_bReleasePending = 0;   // commands left reports opened by commands behind
    int m_bReportRequired = 1;   // cleared by the dispatcher when a statement runs without a report
    StatementRecord m_keptStatement; // the last `let` compiled in analysis mode
    int SkipNextTableRecalc = 0;
    int m_nDispatchDepth = 0;    // commands running one inside the other

private:
    friend class CCommandDispatcher;

    // The report that an area operand of an aggregate names (the current table or another report opened for the
    // call); none when it cannot be opened. `opened` is set when the caller must release it.
    CTable* TableOfArea(const AreaDescriptor& area, bool& opened);
    // The number of one aggregate call; none when it failed (any number, 4294967295 too, is a value).
    std::optional<double> EvaluateAggregateCall(const FunctionCallPayload& call);
    [[nodiscard]] bool ReplaceIff(CodeItem& item);
    int SwitchWindowState(CTable* table, bool toFormatState);
    [[nodiscard]] int RunStatementText();
    // The page a page or group aggregate works on.
    int PageOfAggregate(const AreaDescriptor& area, const IReportSheet& sheet) const;

    std::unique_ptr<IStatementEngine> m_pEngine;
    IShellHost* m_pShell = nullptr;
    std::vector<std::unique_ptr<CCmdCompiler>> m_compilers; // one per level of statements running inside commands
    size_t m_nCompilerLevel = 0;
    std::unique_ptr<CCommandDispatcher> m_pDispatcher;
    CZaqsDoc* m_pCurrentDocument = nullptr;
    CTable* m_pCurrentTable = nullptr;
    quint16 m_nMode = kInitialMode;
    int m_nCalcPage = 0;
    QString m_strRunningStatement;
    SortLineExchange m_lineExchange;
};

// The program's interpreter when the command library installed it; none before.
CShlInterpreter* GetShlInterpreter();

/*
 * Carries a statement from the command text to its handler and offers handlers the operations they
 * share. ExecuteCommandText chooses a compiler and runs RunStatementText inside the command
 * boundary; that writes pending changes, prepares the page, dispatches, runs a deferred
 * recalculation and then restores page and table. Area resolution, window calls and aggregates
 * read the same mode word, current document, current table and calculation page. Aggregates work
 * by overwriting call items in the compiled expression with their results, which must happen
 * before the engine evaluates that expression.
 */
#include "command/ShlInterpreter.h"

#include "calc/CmdCompiler.h"
#include "calc/DecimalRounding.h"
#include "calc/ExpressionWalk.h"
#include "command/AreaAggregates.h"
#include "command/AreaResolver.h"
#include "command/CommandBoundary.h"
#include "command/CommandDispatcher.h"
#include "command/InterpreterTexts.h"
#include "command/TableSheet.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/RecalcSwitches.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"


namespace {


// True for a page condition that takes every page: none, or the single word `all`.
bool TakesEveryPage(const CompiledExpr& condition)
{
    // The count test guards items[0]; an `all` combined with other items is not taken as the
    // single word and goes to the engine as a condition.
    return condition.IsEmpty() || (condition.count == 1 && condition.items[0].kind == CodeKind::Operator &&
                                   condition.items[0].payload.operatorCode == OP_ALL);
}

SheetRect RectOf(const AreaDescriptor& area)
{
    return SheetRect{area.firstRow, area.firstColumn, area.lastRow, area.lastColumn};
}

// Readers choose the payload member by kind, so kind and payload must change together. The caller
// must have finished with the call payload, which is overwritten here.
void MakeNumberItem(CodeItem& item, double value)
{
    item.kind = CodeKind::Number;
    item.payload.number = value;
    item.list = nullptr;
}

} // namespace

CShlInterpreter::CShlInterpreter(std::unique_ptr<IStatementEngine> engine, IShellHost* shell)
    : m_pEngine(std::move(engine)), m_pShell(shell)
{
    // Compiler() indexes m_compilers with level 0 from the start, so the first compiler must exist
    // before a statement can run. It takes its environment from the engine, which is therefore set
    // first.
    m_compilers.push_back(std::make_unique<CCmdCompiler>(m_pEngine->CompileEnvironment()));
    m_pDispatcher = std::make_unique<CCommandDispatcher>(*this);
}

CShlInterpreter::CShlInterpreter(const EngineFactory& makeEngine, IShellHost* shell) : m_pShell(shell)
{
    // While the factory runs there is neither a compiler nor a dispatcher. It may keep the
    // reference it gets, but must not call Compiler(), Checks() or RegisterCommand() on it.
    m_pEngine = makeEngine(*this);
    m_compilers.push_back(std::make_unique<CCmdCompiler>(m_pEngine->CompileEnvironment()));
    m_pDispatcher = std::make_unique<CCommandDispatcher>(*this);
}

void CShlInterpreter::RegisterCommand(const QString& name, std::function<int()> handler)
{
    m_pDispatcher->RegisterHandler(name, std::move(handler));
}

CCheckRunner& CShlInterpreter::Checks()
{
    return m_pDispatcher->Checks();
}

// Defaulted here because the header only forward declares the compiler and dispatcher, and
// unique_ptr needs the complete types to delete them. Members go in reverse order of declaration:
// the dispatcher first, then the compilers, then the engine.
CShlInterpreter::~CShlInterpreter() = default;

CShlInterpreter* GetShlInterpreter()
{
    // The cast also gives null when the installed interpreter is of another class, so callers must
    // test the result.
    return dynamic_cast<CShlInterpreter*>(GlobalServices().GetInterpreter());
}

QString CShlInterpreter::GetQuotedCommandArgument() const
{
    const QString& text = m_strRunningStatement;
    // For `ask "Go on?" now` the quotes are at 4 and 11, and mid(5, 6) gives `Go on?`. With only
    // one quote, second stays -1 and the result is empty, the same as for an empty pair of quotes.
    const qsizetype first = text.indexOf(u'"');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'"', first + 1);
    return second < 0 ? QString() : text.mid(first + 1, second - first - 1);
}

// --- mode word

void CShlInterpreter::SetInterpreterMode(quint8 clearBits, quint8 setBits)
{
    // Clearing comes before setting, so a bit given in both arguments ends up set. The rules below
    // test setBits rather than the word: pass one run mode per call, because two passed together
    // can remove each other. The analysis bit is no run mode here and goes only through clearBits.
    quint16 word = quint16((m_nMode & ~quint16(clearBits)) | setBits);
    // The three run modes exclude each other; the rules apply in this order.
    if (setBits & kModeRecalculation)
        word &= quint16(~(kModeInteractive | kModeBatch));
    if (setBits & kModeInteractive)
        word &= quint16(~(kModeBatch | kModeRecalculation));
    if (setBits & kModeBatch)
        word &= quint16(~(kModeInteractive | kModeRecalculation));
    m_nMode = word;
}

bool CShlInterpreter::HasRequiredTarget() const
{
    // Interactive is tested first, so its stricter demand for a document as well applies even when
    // the analysis bit is also set.
    if (m_nMode & kModeInteractive)
        return m_pCurrentDocument && m_pCurrentTable;
    if (m_nMode & (kModeRecalculation | kModeAnalysis | kModeBatch))
        return m_pCurrentTable != nullptr;
    return false;
}

// --- current document and table

bool CShlInterpreter::IsTableOfCurrentDocument() const
{
    return m_pCurrentDocument && m_pShell && m_pShell->TableOfDocument(m_pCurrentDocument) == m_pCurrentTable;
}

CTable* CShlInterpreter::UseDocumentTable()
{
    // Without a document or a shell the current table becomes null; the former table is not kept.
    m_pCurrentTable = m_pCurrentDocument && m_pShell ? m_pShell->TableOfDocument(m_pCurrentDocument) : nullptr;
    return m_pCurrentTable;
}

void CShlInterpreter::ForgetTable(CTable* table)
{
    if (m_pCurrentTable == table)
        m_pCurrentTable = nullptr;
}

// --- cursor and windows

void CShlInterpreter::GetCurrentRow(int& row) const
{
    // Without a document or a shell the caller's variable is left as it was, so it must hold a
    // usable value beforehand. The column method works the same way.
    if (m_pCurrentDocument && m_pShell)
        row = m_pShell->CurrentRow(m_pCurrentDocument);
}

void CShlInterpreter::GetCurrentColumn(int& column) const
{
    if (m_pCurrentDocument && m_pShell)
        column = m_pShell->CurrentColumn(m_pCurrentDocument);
}

void CShlInterpreter::MoveToVarAreaRecord(int record)
{
    if (!m_pCurrentDocument || !m_pShell || !m_pCurrentTable)
        return;
    const CTableSheet sheet(*m_pCurrentTable);
    const int kind = sheet.VarAreaKind();
    if (kind == IReportSheet::kNoVarArea)
        return;
    int line = sheet.VarAreaStart();
    // In format state the record number is ignored and the cursor goes to the first line of the
    // variable area. In data state records count from 0 and must lie below both the used count and
    // the area length: with the area starting at row 3, record 2 puts the cursor on row 5, column
    // 0.
    if (!sheet.IsInFormatState()) {
        const int used = sheet.UsedRecords(sheet.CurrentPage());
        if (record < 0 || record >= used || record >= sheet.VarAreaLength())
            return;
        line += record;
    }
    if (kind == IReportSheet::kRowVarArea)
        m_pShell->PlaceCursor(m_pCurrentDocument, line, 0);
    else
        m_pShell->PlaceCursor(m_pCurrentDocument, 0, line);
}

CZaqsDoc* CShlInterpreter::FindDocumentOfTable(CTable* table) const
{
    // A document found here proves that m_pShell is set; the callers use m_pShell without a
    // further test on that ground.
    return m_pShell && table ? m_pShell->FindDocumentOfTable(table) : nullptr;
}

void CShlInterpreter::CloseTableWindow(CTable* table)
{
    if (CZaqsDoc* document = FindDocumentOfTable(table))
        m_pShell->CloseDocumentWindow(document);
    // With no window left both current pointers end up null, since UseDocumentTable gives null for
    // a null document. With windows left, the document stays as it is after the close and its
    // table is looked up again, replacing whatever table the command had made current.
    if (!m_pShell || !m_pShell->HasDocumentWindows()) {
        if (!m_pCurrentDocument) {
            m_pCurrentTable = nullptr;
            return;
        }
        m_pCurrentDocument = nullptr; // its window is gone
    }
    UseDocumentTable();
}

// Returns 0 when no window shows the table, and 1 once the shell has been asked to switch.
int CShlInterpreter::SwitchWindowState(CTable* table, bool toFormatState)
{
    CZaqsDoc* document = FindDocumentOfTable(table);
    if (!document)
        return 0;
    // The state switch makes the window's document and table current; the command's own come back.
    CZaqsDoc* keptDocument = m_pCurrentDocument;
    CTable* keptTable = m_pCurrentTable;
    m_pShell->SwitchDocumentState(document, toFormatState);
    m_pCurrentDocument = keptDocument;
    m_pCurrentTable = keptTable;
    return 1;
}

int CShlInterpreter::SwitchWindowToFormatState(CTable* table)
{
    return SwitchWindowState(table, true);
}

int CShlInterpreter::SwitchWindowToDataState(CTable* table)
{
    return SwitchWindowState(table, false);
}

int CShlInterpreter::MarkTableModified(CTable* table)
{
    CZaqsDoc* document = FindDocumentOfTable(table);
    if (!document)
        return 0;
    m_pShell->MarkDocumentModified(document);
    return 1;
}

void CShlInterpreter::UpdateTableWindow(CTable* table, bool redraw)
{
    RefreshTableWindow(table, redraw);
}

// Also returns 0, without refreshing the tabs, when a window exists but page 1 could not be made
// current.
int CShlInterpreter::RefreshTableWindow(CTable* table, bool redraw)
{
    CZaqsDoc* document = FindDocumentOfTable(table);
    if (!document)
        return 0;
    // In data state a table shows at least one page and has a current page (page 1 when it had none).
    if (!table->IsInFormatState() && table->GetCurrentPage() == 0 && !CheckTableWrite(table->SetCurrentPage(1)))
        return 0;
    m_pShell->RefreshPageTabs(document, table, redraw);
    return 1;
}

// --- running statements

int CShlInterpreter::ExecuteCommandText()
{
    // A nested run (a statement that a command starts) keeps the outer statement's copy and compiled records.
    const QString outerStatement = m_strRunningStatement;
    const size_t outerLevel = m_nCompilerLevel;
    const bool nested = m_nDispatchDepth > 0;
    if (nested) {
        // The level follows the dispatch depth: a statement started by the outermost command
        // (depth 1) uses m_compilers[1], while level 0 keeps the records of the outer one.
        // Compilers added here stay for later nested runs.
        m_nCompilerLevel = size_t(m_nDispatchDepth);
        while (m_compilers.size() <= m_nCompilerLevel)
            m_compilers.push_back(std::make_unique<CCmdCompiler>(m_pEngine->CompileEnvironment()));
    }
    // Compiler() is called only after the level is set, so the boundary works on this run's own
    // compiler. The level is put back by a plain assignment below, which relies on the boundary
    // letting no exception through.
    const int result = RunAtCommandBoundary(*m_pEngine, Compiler(), [this] { return RunStatementText(); });
    m_nCompilerLevel = outerLevel;
    if (nested)
        m_strRunningStatement = outerStatement; // the last statement run stays for whoever asks about it
    return result;
}

int CShlInterpreter::RunStatementText()
{
    if (m_pCurrentTable && !TestInterpreterMode(kModeAnalysis) && !m_pCurrentTable->IsInFormatState()) {
        // The streams must hold what the statement reads; the file itself is committed when it is saved
        // or let go, not after every statement.
        if (const int status = m_pCurrentTable->WritePendingChanges(); status != 0)
            throw CTableError(status);
    }
    quint32 rememberedPage = 0;
    // A page that is not calculated ends the statement before it is dispatched. Otherwise
    // rememberedPage holds the page to return to, with 0 for none: a table on page 3 while page 5
    // is calculated is not moved here, whereas a table without a current page is put on page 5 and
    // stays there.
    if (TestInterpreterMode(kModeRecalculation) && m_pCurrentTable && m_nCalcPage > 0) {
        if (m_pCurrentTable->IsPageCalculated(quint32(m_nCalcPage)) == 0)
            return 1;
        rememberedPage = m_pCurrentTable->GetCurrentPage();
        if (rememberedPage == 0)
            ThrowIfFailed(m_pCurrentTable->GoToPage(quint32(m_nCalcPage)));
    }
    // Shown before the dispatch, so that a text from the handler comes after it and is not
    // overwritten.
    if (TestInterpreterMode(kModeInteractive))
        ShowStatusText(InterpreterTexts::kReady);

    int lineResult = m_pDispatcher->ExecuteCommandLine(0);

    CRecalcSwitches& switches = GlobalServices().RecalcSwitches();
    if (switches.IsOn(RecalcSwitch::Deferred) && switches.DeferredPage() > 0) {
        // The switch and the page are reset before RecalcPage runs. A statement run from within
        // the recalculation then finds nothing deferred and does not start the same recalculation
        // again.
        switches.Set(RecalcSwitch::Deferred, false);
        const int page = switches.DeferredPage();
        switches.SetDeferredPage(-1);
        // The deferred recalculation belongs to the statement: when it fails, so does the statement.
        if (m_pCurrentTable && m_pEngine->RecalcPage(m_pCurrentTable, page) != 0 && lineResult >= 0)
            lineResult = -1;
    }
    // Comes after the deferred recalculation, so a page change made by either the handler or the
    // recalculation is undone.
    if (m_pCurrentTable && rememberedPage > 0)
        ThrowIfFailed(m_pCurrentTable->GoToPage(rememberedPage));
    // A handler may leave another table current. Outside recalculation and analysis the next
    // statement must start on the document's own table again.
    if (m_pCurrentDocument && m_pCurrentTable && !TestInterpreterMode(kModeRecalculation | kModeAnalysis) &&
        !IsTableOfCurrentDocument())
        UseDocumentTable();
    return lineResult;
}

int CShlInterpreter::ExecuteCommandLine(int keep)
{
    return m_pDispatcher->ExecuteCommandLine(keep);
}

// --- shared operations of statements

ResolveContext CShlInterpreter::MakeResolveContext() const
{
    ResolveContext context;
    context.analysisMode = TestInterpreterMode(kModeAnalysis) != 0;
    context.recalculationMode = TestInterpreterMode(kModeRecalculation) != 0;
    context.calcPage = m_nCalcPage;
    // Without a window these calls write nothing, and the context keeps the row and column it was
    // created with.
    GetCurrentRow(context.currentRow);
    GetCurrentColumn(context.currentColumn);
    return context;
}

// Rewrites area in place, so callers that still need the area as written pass a copy. Any result
// other than 0 means failure.
int CShlInterpreter::ResolveAreaReference(CTable* table, AreaDescriptor& area)
{
    if (!table)
        return -1;
    const CTableSheet sheet(*table);
    return CAreaResolver(sheet, MakeResolveContext()).Resolve(area);
}

int CShlInterpreter::CheckAreaOperand(CTable* table, const AreaDescriptor& area)
{
    AreaDescriptor resolved = area;
    // Only a page of 1 or more is compared with the page count: in a table of 3 pages, page 4 is
    // refused here. Testing the sign before the cast matters, because a negative page cast to
    // quint32 would become a huge number and be refused, whereas such values are left to the
    // resolver.
    const bool pageInside =
        !table || !area.HasPage() || area.page < 1 || quint32(area.page) <= table->GetPageCount();
    if (table && pageInside && ResolveAreaReference(table, resolved) == 0)
        return 0;
    return m_pEngine->ShowRunErrorById(MessageId::kInvalidArea);
}

int CShlInterpreter::GetOperandSize(CTable* table, const AreaDescriptor& area, int& rows, int& columns)
{
    AreaDescriptor resolved = area;
    if (ResolveAreaReference(table, resolved) != 0)
        return -1;
    // Both ends belong to the area, so rows 2 to 4 count as 3. On failure rows and columns are not
    // written.
    rows = resolved.lastRow - resolved.firstRow + 1;
    columns = resolved.lastColumn - resolved.firstColumn + 1;
    return 0;
}

void CShlInterpreter::ParseForClause(FilterExprs& filter)
{
    // Cleared before the token test, so a filter object used earlier cannot bring old conditions
    // into a statement without the clause.
    filter = FilterExprs();
    if (Compiler().TokenKind() != TK_FOR)
        return;
    Compiler().NextToken();
    Compiler().CompileFilter(filter);
}

int CShlInterpreter::CheckRecordConditionAreas(const CompiledExpr& recordCondition)
{
    if (recordCondition.IsEmpty())
        return 1;
    if (!m_pCurrentTable)
        return 0;
    const CTableSheet sheet(*m_pCurrentTable);
    const int kind = sheet.VarAreaKind();
    if (kind == IReportSheet::kNoVarArea)
        return 0;
    for (const CodeItem& item : recordCondition.Items()) {
        if (item.kind != CodeKind::Reference)
            continue;
        const AreaDescriptor& area = *item.payload.area;
        if (area.IsSingleValue() || !area.IsVariableArea())
            continue;
        // A fitting operand supplies one line through all records. In a row variable area that is
        // a single column running to the last row, in a column variable area a single row running
        // to the last column; an operand two columns wide in a row variable area gives -1.
        const bool wholeRecords = (area.flags & AreaDescriptor::kWholeRecordsKind) != 0;
        const bool oneLine = kind == IReportSheet::kRowVarArea
                                 ? area.firstColumn == area.lastColumn && area.lastRow == AreaDescriptor::kLast
                                 : area.firstRow == area.lastRow && area.lastColumn == AreaDescriptor::kLast;
        if (!wholeRecords || !oneLine)
            return -1;
    }
    return 1;
}

CTable* CShlInterpreter::TableOfArea(const AreaDescriptor& area, bool& opened)
{
    opened = false;
    if (!area.NamesOtherReport())
        return m_pCurrentTable;
    // opened stays false when the file cannot be opened and for the current table, so the caller
    // closes only what was opened here.
    CTable* table = m_pEngine->OpenCommandFile(area.reportPath);
    opened = table != nullptr;
    return table;
}

int CShlInterpreter::PageOfAggregate(const AreaDescriptor& area, const IReportSheet& sheet) const
{
    // A page written in the area wins over the mode. Without one, recalculation takes the page
    // being calculated: when page 4 is calculated while the table shows page 2, the aggregate
    // works on page 4.
    if (area.HasPage() && area.page > 0)
        return area.page;
    if (area.HasPage() && area.page == AreaDescriptor::kLast)
        return sheet.PageCount();
    if (TestInterpreterMode(kModeRecalculation))
        return m_nCalcPage;
    return sheet.CurrentPage();
}

std::optional<double> CShlInterpreter::EvaluateAggregateCall(const FunctionCallPayload& call)
{
    AggregateKind kind = AggregateKind::Total;
    // Tested before TableOfArea, so a function that is no aggregate does not open another report.
    if (!CAggregateAccumulator::KindOfFunction(call.function->number, kind))
        return std::nullopt;
    const int functionClass = call.function->functionClass;
    // The function class alone decides which argument type the pointer is cast to, and static_cast
    // checks nothing. A call of any class but FC_AREA must therefore carry PageAggregateArgs.
    const AreaDescriptor& written = functionClass == FC_AREA
                                        ? static_cast<const AreaAggregateArgs*>(call.arguments)->area
                                        : static_cast<const PageAggregateArgs*>(call.arguments)->area;
    bool opened = false;
    CTable* table = TableOfArea(written, opened);
    if (!table)
        return std::nullopt;
    const CTableSheet sheet(*table);
    // Resolution changes the area, so it works on a copy and the compiled operand stays as
    // written.
    AreaDescriptor area = written;
    std::optional<double> result;
    if (ResolveAreaReference(table, area) != 0) {
        // An area written relative to the variable area of a report without one counts nothing.
        if (area.IsVariableArea() && sheet.VarAreaKind() == IReportSheet::kNoVarArea)
            result = 0.0;
    } else if (functionClass == FC_AREA) {
        const CompiledExpr& condition = static_cast<const AreaAggregateArgs*>(call.arguments)->condition;
        const bool everyPage = TakesEveryPage(condition);
        result = AggregateAcrossPages(kind, sheet, RectOf(area), [&](int page) {
            // Only the answer 1 admits a page; any other answer leaves it out.
            return everyPage || m_pEngine->TestPageCondition(table, page, condition) == 1;
        });
    } else {
        const PageCondition& condition = static_cast<const PageAggregateArgs*>(call.arguments)->condition;
        const int page = PageOfAggregate(area, sheet);
        CellComparison comparison;
        bool resolved = true;
        if (!condition.value.IsEmpty()) {
            AreaDescriptor compareArea = condition.cell;
            // The compared cell is resolved on the aggregate's table, which may be another report.
            // If that fails, result stays empty and the whole call fails, instead of aggregating
            // without the comparison.
            resolved = ResolveAreaReference(table, compareArea) == 0;
            comparison.area = RectOf(compareArea);
            comparison.operatorCode = condition.relation;
            comparison.compare = [this](const EvalValue& a, const EvalValue& b) {
                return m_pEngine->CompareValues(a, b);
            };
            if (resolved)
                comparison.value = m_pEngine->EvaluateExpression(condition.value);
        }
        // A null pointer tells the aggregate that there is no condition, so every cell it looks at
        // may count.
        const CellComparison* compareWith = condition.value.IsEmpty() ? nullptr : &comparison;
        if (resolved)
            result = functionClass == FC_PAGE ? AggregateWithinPage(kind, sheet, RectOf(area), page, compareWith)
                                              : AggregateOverGroup(kind, sheet, RectOf(area), page, compareWith);
    }
    // The branches above set result instead of returning, so that they meet here and a report
    // opened for this call is closed. An early return added after TableOfArea would leave it open.
    if (opened)
        m_pEngine->CloseCommandFile(table);
    return result;
}

int CShlInterpreter::EvaluateAreaAggregates(CompiledExpr& expression)
{
    // Also inside the arguments of other functions (sqr(total(A1:A2))): a call replaced by its number is not
    // walked into.
    bool failed = false;
    // The walk is not stopped by a failure; the flag only turns the remaining visits into no-ops.
    // Items replaced before the failure stay numbers, so after -1 the expression is partly
    // rewritten and must not be evaluated.
    ExpressionWalk::ForEachItem(expression, [&](CodeItem& item) {
        if (failed || item.kind != CodeKind::FunctionCall || item.payload.call.function->functionClass != FC_AREA)
            return;
        const std::optional<double> value = EvaluateAggregateCall(item.payload.call);
        if (!value)
            failed = true;
        else
            MakeNumberItem(item, *value);
    });
    return failed ? -1 : 0;
}

bool CShlInterpreter::ReplaceIff(CodeItem& item)
{
    auto* arguments = static_cast<IffArgs*>(item.payload.call.arguments);
    // Both passes must succeed before the engine evaluates the condition: the first replaces area
    // aggregates, the second page and group aggregates and nested iff calls.
    if (EvaluateAreaAggregates(arguments->condition) < 0 || EvaluateAggregateCalls(arguments->condition) < 0)
        return false;
    const EvalValue condition = m_pEngine->EvaluateExpression(arguments->condition);
    if (condition.isText) {
        m_pEngine->ShowRunErrorById(MessageId::kDataType);
        return false;
    }
    // Any number but 0 chooses whenTrue, so -0.5 does too. The other branch is not evaluated here,
    // and a page aggregate that would fail in it does not fail the iff.
    CompiledExpr& branch = condition.number != 0.0 ? arguments->whenTrue : arguments->whenFalse;
    if (EvaluateAreaAggregates(branch) < 0 || EvaluateAggregateCalls(branch) < 0)
        return false;
    // The chosen branch may give text, so the item becomes a Value and not a Number. The result is
    // allocated through the running statement's compiler and must not be used after that compiler
    // has freed its records.
    item.kind = CodeKind::Value;
    item.payload.value = Compiler().AllocTracked<EvalValue>(m_pEngine->EvaluateExpression(branch));
    item.list = nullptr;
    return true;
}

int CShlInterpreter::EvaluateAggregateCalls(CompiledExpr& expression)
{
    // Replaces calls in order and returns at the first failure, leaving earlier items already
    // replaced. FC_AREA calls are passed over, which is why callers run EvaluateAreaAggregates as
    // well.
    for (CodeItem& item : expression.Items()) {
        if (item.kind != CodeKind::FunctionCall)
            continue;
        const int functionClass = item.payload.call.function->functionClass;
        if (functionClass == FC_PAGE || functionClass == FC_GROUP) {
            const std::optional<double> value = EvaluateAggregateCall(item.payload.call);
            if (!value)
                return -1;
            MakeNumberItem(item, *value);
        } else if (functionClass == FC_IFF) {
            if (!ReplaceIff(item))
                return -1;
        } else if (functionClass == FC_ONE_ARGUMENT) {
            // The compiler's nesting limit bounds how deep arguments hold further calls.
            auto* arguments = dynamic_cast<SingleExprArgs*>(item.payload.call.arguments);
            if (arguments && EvaluateAggregateCalls(arguments->argument) < 0)
                return -1;
        } else if (functionClass == FC_ROUND_SUBSTR) {
            auto* arguments = dynamic_cast<RoundSubstrArgs*>(item.payload.call.arguments);
            if (arguments && EvaluateAggregateCalls(arguments->argument) < 0)
                return -1;
        }
    }
    return 0;
}

double CShlInterpreter::EvaluateRoundCall(RoundSubstrArgs& arguments)
{
    EvalValue value;
    try {
        // isText doubles as the failure mark: a text result, a failed aggregate and a CRunError
        // all lead to the one message below. Exceptions of other types pass on to the caller.
        if (EvaluateAreaAggregates(arguments.argument) == 0 && EvaluateAggregateCalls(arguments.argument) == 0)
            value = m_pEngine->EvaluateExpression(arguments.argument);
        else
            value.isText = true; // the aggregate failed: no number to round
    } catch (const CRunError&) {
        value.isText = true;
    }
    if (value.isText) {
        m_pEngine->ShowRunErrorById(MessageId::kDataType);
        // 0 is also a possible rounded value, so the caller cannot recognise a failure by the
        // result alone; only the run error tells.
        return 0.0;
    }
    return RoundHalfAwayFromZero(value.number, arguments.first);
}

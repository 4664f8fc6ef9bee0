/*
 * Turns the statements of a table's formulas into forms that can be run again, and runs them by
 * the fastest form that fits. A plain statement gets a quick road, a CPlainFormula placed in the
 * table; other statements go through the full compiler and the assignment executor. The compilers
 * see the run context through a probe that notes page-dependent reads, and such a compilation is
 * not kept for the next page. What is kept is found by the formula's index and holds only while
 * the statement, or the text and area it came from, stay the same. The Prepare methods make a road
 * without running it, and Run compiles where needed and executes.
 */
#include "calc/RecalcCompiledFormulas.h"

#include <functional>

#include "calc/CalcAreaList.h"
#include "calc/CompileEnvironment.h"
#include "calc/ErrorCodes.h"
#include "calc/Lexer.h"
#include "calc/RecalcStatement.h"
#include "calc/RecycledBlocks.h"
#include "calc/RunContext.h"
#include "calc/ServerFunctionHook.h"
#include "model/CommandBuffer.h"
#include "model/IShlInterpreter.h"
#include "model/Table.h"
#include "model/TablePage.h"

// The run context as the compiler's environment, noting whether the compilation read anything whose
// value is fixed at compile time and may change from page to page.
class CPageDependenceProbe : public ICompileEnvironment, private IServerFunctionHook
{
public:
    explicit CPageDependenceProbe(CRunContext& context) : m_Context(context) {}

    // Must be called before a compilation, because the flag is only ever raised while compiling
    // and would otherwise carry over from the previous formula.
    void Start() { m_bPageDependent = false; }
    bool PageDependent() const { return m_bPageDependent; }

    QString LoadText(int id) const override { return m_Context.LoadText(id); }
    int TestMode(int mask) const override { return m_Context.TestMode(mask); }
    bool ExpectsAs() const override { return m_Context.ExpectsAs(); }
    // Raises the flag although the method is const, which is why the flag is mutable: a page
    // number read at compile time is right for that page alone.
    int CalcPage() const override
    {
        m_bPageDependent = true;
        return m_Context.CalcPage();
    }
    QString CommandText() const override { return m_Context.CommandText(); }
    std::optional<CurrentTableFacts> CurrentTable() const override { return m_Context.CurrentTable(); }
    void ApplyGetRecordResults(int page) override
    {
        m_bPageDependent = true;
        m_Context.ApplyGetRecordResults(page);
    }
    // Marks the compilation even when the name is not found, since the lookup may end differently
    // on another page.
    EvalValue* FindVariable(const QString& name) override
    {
        m_bPageDependent = true;
        return m_Context.FindVariable(name);
    }
    CompileErrorState& ErrorState() override { return m_Context.ErrorState(); }
    double StateValue() const override { return m_Context.StateValue(); }
    QDateTime Now() const override { return m_Context.Now(); }
    std::optional<QString> ActiveReportPath() const override { return m_Context.ActiveReportPath(); }
    QString DriveLetterFolder(QChar letter) const override { return m_Context.DriveLetterFolder(letter); }
    QStringList DataSourceTypes() const override { return m_Context.DataSourceTypes(); }
    IDataImportService* ImportService() override
    {
        m_bPageDependent = true;
        return m_Context.ImportService();
    }
    // Hands out the probe itself in place of the context's hook, so that a server call compiled
    // through it is noticed. When the context has no hook the answer is null, and the compiler
    // sees no server functions just as it would without the probe.
    IServerFunctionHook* ServerFunctions() override
    {
        m_pServers = m_Context.ServerFunctions();
        return m_pServers ? static_cast<IServerFunctionHook*>(this) : nullptr;
    }

private:
    // Looking up a name leaves the flag alone; it is compiling the call that makes a formula
    // page-dependent.
    bool FindFunction(QStringView phrase) override { return m_pServers->FindFunction(phrase); }
    bool MayFindFunctions() override { return m_pServers->MayFindFunctions(); }
    void ClearPendingFunction() override { m_pServers->ClearPendingFunction(); }
    ServerCallResult CompileServerCall(const QStringList& arguments, const QString& displayText,
                                       bool syntaxCheckOnly) override
    {
        m_bPageDependent = true;
        return m_pServers->CompileServerCall(arguments, displayText, syntaxCheckOnly);
    }
    void ExtractYearPeriodArguments(const QString& callText, QString& year, QString& period) override
    {
        m_pServers->ExtractYearPeriodArguments(callText, year, period);
    }

    CRunContext& m_Context;
    // Set by ServerFunctions. The forwarding methods use it without a null check, which holds
    // because the probe is given out as a hook only when this pointer is set.
    IServerFunctionHook* m_pServers = nullptr;
    mutable bool m_bPageDependent = false;
};

// Both compilers are given the probe rather than the context, so whichever of them compiles a
// statement, its page-dependent reads are recorded in the same flag.
CRecalcCompiledFormulas::CRecalcCompiledFormulas(IShlInterpreter& interpreter, CRunContext& context, bool compileOnce)
    : m_Interpreter(interpreter), m_Context(context), m_bCompileOnce(compileOnce),
      m_pProbe(std::make_unique<CPageDependenceProbe>(context)), m_KeptCompiler(*m_pProbe),
      m_PageCompiler(*m_pProbe), m_Binding(interpreter, context), m_Evaluator(m_Binding),
      m_Conditions(m_Binding, m_Evaluator), m_Assignment(m_Binding, m_Evaluator, m_Conditions),
      m_QuickRoadMemory(&CRecycledBlocks::Shared()), m_Formulas(&CRecycledBlocks::Shared()),
      m_StatementParts(&CRecycledBlocks::Shared())
{
}

// The kept compiler is freed nowhere else here: assignments compiled through it stay usable for
// the whole life of this object, across pages.
CRecalcCompiledFormulas::~CRecalcCompiledFormulas()
{
    m_KeptCompiler.FreeAllTracked();
    m_PageCompiler.FreeAllTracked();
}

// False also for an index that no call has prepared or run yet, so the answer means something only
// after the formula was compiled.
bool CRecalcCompiledFormulas::IsPageDependent(size_t index) const
{
    return index < m_Formulas.size() && m_Formulas[index].pageDependent;
}

bool CRecalcCompiledFormulas::TakesQuickRoad(size_t index) const
{
    return index < m_Formulas.size() && m_Formulas[index].plain != nullptr;
}

// Accepts exactly one assignment with an optional filter: command word, target, equal sign,
// source, filter, end. A run error is shown through the context and gives false. The result is
// filled in after the last check, so a refused statement leaves the caller's assignment as it was.
bool CRecalcCompiledFormulas::Compile(CCmdCompiler& compiler, const QString& statement, AssignmentStatement& assignment)
{
    try {
        compiler.Reset();
        // The table's statements run with the moving-reference marks ("?A5") blanked.
        compiler.SetSourceText(CLexer::BlankMovingMarks(statement), 0);
        compiler.NextToken();
        compiler.RequireToken(TK_COMMAND);
        compiler.NextToken();
        AssignmentEntry entry;
        compiler.CompileExpression(entry.target);
        // The target has to compile to a single reference item; a constant or an expression of
        // several items before the equal sign is refused as a command error.
        const bool isTarget = entry.target.count == 1 && entry.target.items[0].kind == CodeKind::Reference;
        if (!isTarget || compiler.TokenKind() != TK_EQUAL)
            ThrowRunError(ERR_COMMAND);
        compiler.NextToken();
        compiler.CompileExpression(entry.source);
        FilterExprs filter;
        if (compiler.TokenKind() == TK_FOR) {
            compiler.NextToken();
            compiler.CompileFilter(filter);
        }
        // One assignment and nothing after it, as the formula check stored it.
        compiler.RequireToken(-TK_END_STATEMENT, ERR_COMMAND);
        assignment = AssignmentStatement();
        assignment.assignments.push_back(entry);
        assignment.pageCondition = filter.pageCondition;
        assignment.recordCondition = filter.recordCondition;
        return true;
    } catch (const CRunError& error) {
        m_Context.ShowRunError(error.Code());
        return false;
    }
}

// Asks through the probe, which also sets the pointer its forwarding methods need. Null means that
// no server function can be found, either for want of a hook or because the hook says so.
IServerFunctionHook* CRecalcCompiledFormulas::AskedServers()
{
    IServerFunctionHook* servers = m_pProbe->ServerFunctions();
    return servers != nullptr && servers->MayFindFunctions() ? servers : nullptr;
}

// Looks for an existing compilation first by place, then by statement text in the set's store, and
// parses only when both fail. A newly parsed one is put in the store for later lookups. Null means
// the statement must take the full compiler.
std::shared_ptr<CPlainStatement> CRecalcCompiledFormulas::PlainCompilation(size_t index, const QString& statement)
{
    // The terms are read from the environment once and then used for all later lookups and parses
    // of this object.
    if (!m_Terms)
        m_Terms = PlainStatementTerms::Of(*m_pProbe);
    IServerFunctionHook* servers = AskedServers();
    CTable* table = m_Interpreter.GetCurrentTable();
    CCalcAreaList* set = table ? table->FormulaSet() : nullptr;
    if (set != nullptr) {
        // The formulas of a run come in the set's order: the check's compilation is found by its place.
        std::shared_ptr<CPlainStatement> kept = set->PlainStatementAt(index, statement, *m_Terms);
        if (!kept)
            kept = set->PlainStatements().Find(statement, *m_Terms);
        // A kept compilation that would read differently with the present server functions is not
        // parsed anew here; the null answer sends the statement to the full compiler.
        if (kept)
            return kept->ReadsAlikeWith(servers) ? kept : nullptr;
    }
    std::shared_ptr<CPlainStatement> plain = CPlainStatementParser::Parse(statement, *m_Terms, servers);
    if (plain && set != nullptr)
        set->PlainStatements().Keep(plain, *m_Terms);
    return plain;
}

// Looks at the first `count` formulas. A count beyond the formulas known so far gives false, and a
// count of 0 gives true. One formula without a quick road, or with a road not placed in this
// table, is enough for false.
bool CRecalcCompiledFormulas::AllPlainArithmetic(size_t count, const CTable& table) const
{
    if (count > m_Formulas.size())
        return false;
    for (size_t index = 0; index < count; ++index) {
        const Formula& formula = m_Formulas[index];
        if (!formula.compiled || !formula.plain || !formula.plain->IsPlacedIn(table))
            return false;
    }
    return true;
}

bool CRecalcCompiledFormulas::ReadsOnlyPageData(size_t index, const CTable& table) const
{
    return PageDataFormula(index, table) != nullptr;
}

// Null covers three cases: an unknown index, a formula without a quick road, and a road that needs
// more than the page's data in this table.
const CPlainFormula* CRecalcCompiledFormulas::PageDataFormula(size_t index, const CTable& table) const
{
    if (index >= m_Formulas.size() || !m_Formulas[index].plain || !m_Formulas[index].plain->ReadsOnlyPageData(table))
        return nullptr;
    return m_Formulas[index].plain;
}

// The index and its road are used unchecked, so call this only for a formula that PageDataFormula
// answered with a road. False means that the allocation guard failed or the road did not finish;
// the window is then not updated.
bool CRecalcCompiledFormulas::RunOnPageData(size_t index, CTable& table, CTablePage& record)
{
    bool done = false;
    if (!m_Context.AllocOrReport([&] { done = m_Formulas[index].plain->RunOnPageData(table, record, m_Values); })
        || !done)
        return false;
    if (m_Interpreter.GetInterpreterDocument() != nullptr)
        m_Interpreter.UpdateTableWindow(&table, true);
    return true;
}

// Reduces the executor's answer to -1 or 0. A thrown run error is shown here and its result
// returned, so it does not leave this method.
int CRecalcCompiledFormulas::Execute(const AssignmentStatement& assignment)
{
    try {
        return m_Assignment.ExecuteAssignment(assignment) == -1 ? -1 : 0;
    } catch (const CRunError& error) {
        return m_Context.ShowRunError(error.Code());
    }
}

// Tries the quick road first and falls back to the general executor when the road reports that it
// did not do the work. If the allocation guard fails, the answer is -1 and the fallback is not
// tried.
int CRecalcCompiledFormulas::ExecuteKept(Formula& formula)
{
    if (formula.plain) {
        bool done = false;
        auto run = [&] { done = formula.plain->Run(m_Interpreter, m_Values); };
        // By reference: a std::function holding the lambda itself would allocate on every formula.
        if (!m_Context.AllocOrReport(std::ref(run)))
            return -1;
        if (done)
            return 0;
    }
    StatementPart& part = PartOf(formula);
    // A statement compiled as plain has no assignment until its road is missing or declines. It is
    // then built from the plain statement's target and source, without conditions, and kept for
    // the following pages.
    if (!part.assignment) {
        part.assignment = std::make_unique<AssignmentStatement>();
        if (part.plainStatement) {
            CPlainStatement& plain = *part.plainStatement;
            part.assignment->assignments.push_back({plain.Target(), plain.Source(), {}});
        }
    }
    return Execute(*part.assignment);
}

template <typename Make>
CPlainFormula* CRecalcCompiledFormulas::MakeQuickRoad(Make&& make)
{
    if (m_pSpareRoom == nullptr) {
        if (m_nRoomsLeft == 0) {
            m_pNextRoom = std::pmr::polymorphic_allocator<QuickRoadRoom>(&m_QuickRoadMemory).allocate(kRoomsABlock);
            m_nRoomsLeft = kRoomsABlock;
        }
        m_pSpareRoom = m_pNextRoom++;
        --m_nRoomsLeft;
    }
    // The answer is made in the room itself. The road's lists lie in the same memory, which goes with the run as a
    // whole: a road kept is never destroyed one by one.
    QuickRoadRoom* room = new (m_pSpareRoom) QuickRoadRoom(make());
    if (!room->has_value()) {
        room->~QuickRoadRoom();
        return nullptr; // the room serves the next road
    }
    m_pSpareRoom = nullptr;
    m_pLastRoom = room;
    return &**room;
}

// Takes back the road made last and makes its room the spare one; for another road, or null, it
// does nothing. Call it before the next MakeQuickRoad: there is a single spare slot, and a room
// already waiting there would be overwritten.
void CRecalcCompiledFormulas::DropQuickRoad(CPlainFormula* road)
{
    if (road == nullptr || m_pLastRoom == nullptr || road != &**m_pLastRoom)
        return;
    m_pLastRoom->~QuickRoadRoom();
    m_pSpareRoom = m_pLastRoom;
    m_pLastRoom = nullptr;
}

// Empties the place and compiles the statement as a plain one. True does not promise a quick road:
// the statement may be plain while CPlainFormula::From yields nothing, and ExecuteKept then uses
// the general executor. False leaves the place uncompiled.
bool CRecalcCompiledFormulas::CompileQuickly(size_t index, Formula& formula, const QString& statement, CTable& table)
{
    formula.compiled = false; // another formula at this place: compiled again
    formula.plain = nullptr;
    formula.keptFromNode = false;
    if (formula.part >= 0) {
        StatementPart& part = m_StatementParts[size_t(formula.part)];
        part.plainStatement.reset();
        part.keptText.clear();
        // A statement already found not plain at this place is not parsed again. On page 2 the
        // same text is refused here at once.
        if (!m_bCompileOnce || part.notPlain == statement)
            return false;
    } else if (!m_bCompileOnce) {
        return false;
    }
    std::shared_ptr<CPlainStatement> plain = PlainCompilation(index, CLexer::BlankMovingMarks(statement));
    StatementPart& part = PartOf(formula);
    if (!plain) {
        part.notPlain = statement;
        return false;
    }
    part.statement = statement;
    formula.pageDependent = false;
    part.assignment.reset();
    // The road is made before the next line moves `plain` away, because the lambda reads its
    // target and source.
    formula.plain = MakeQuickRoad([&] { return CPlainFormula::From(plain->Target(), plain->Source(), &m_QuickRoadMemory); });
    part.plainStatement = std::move(plain);
    if (formula.plain)
        formula.plain->PlaceIn(table, quint32(m_Interpreter.GetCalcPage()));
    formula.compiled = true;
    return true;
}

// Compiles without executing. Null means no current table, a statement that is not plain, or a
// plain one without a road; in the last case the formula still counts as compiled and Run can use
// it.
const CPlainFormula* CRecalcCompiledFormulas::PrepareQuickRoad(size_t index, const QString& statement)
{
    CTable* table = m_Interpreter.GetCurrentTable();
    if (table == nullptr)
        return nullptr;
    Formula& formula = FormulaAt(index);
    if (!(formula.compiled && StatementOf(formula) == statement) && !CompileQuickly(index, formula, statement, *table))
        return nullptr;
    return formula.plain;
}

namespace {

// Whether `kept` is the statement of the formula `text` of `area`, its moving marks blanked as the check blanks them.
bool IsKeptStatementOf(const CPlainStatement& kept, const CTable& table, const CellRange& area, const QString& text)
{
    const bool marked = text.contains(u'?');
    // Kept in a named variable because the view passed on below points into it. Text without a
    // mark is compared directly, without a copy.
    const QString blanked = marked ? CLexer::BlankMovingMarks(text) : QString();
    return IsLetStatementOf(kept.Statement(), table, area, marked ? QStringView(blanked) : QStringView(text));
}

// Whether `node` is of exactly `area`: NodeAreaToCellRange(node).SameArea(area), compared in place.
bool NodeHasArea(const CCalcGraphNode& node, const CellRange& area)
{
    const CalcRect& rect = node.rect;
    return qint16(rect.firstRow + 1) == area.first.row && qint16(rect.firstCol + 1) == area.first.col
           && qint16(rect.lastRow + 1) == area.last.row && qint16(rect.lastCol + 1) == area.last.col;
}

} // namespace

// Finds the set's compilation by place alone, then makes sure that it belongs to this formula,
// because the place by itself proves nothing. Null means that the caller has to go by the full
// statement text.
std::shared_ptr<CPlainStatement> CRecalcCompiledFormulas::KeptCompilation(size_t index, const CellRange& area,
                                                                          const QString& text, bool fromStored,
                                                                          CTable& table)
{
    CCalcAreaList* set = table.FormulaSet();
    if (set == nullptr)
        return nullptr;
    if (!m_Terms)
        m_Terms = PlainStatementTerms::Of(*m_pProbe);
    std::shared_ptr<CPlainStatement> kept = set->PlainStatementAt(index, *m_Terms);
    if (!kept)
        return nullptr;
    // A set the formula check built from the formulas the table still holds kept this formula's own compilation.
    if (!(fromStored && set->KeptCompilationIsStoredFormula(index, area)) && !IsKeptStatementOf(*kept, table, area, text))
        return nullptr;
    return kept->ReadsAlikeWith(AskedServers()) ? kept : nullptr;
}

// Bare text gives no proof that it is the stored formula, so this form has the kept statement
// compared with it.
const CPlainFormula* CRecalcCompiledFormulas::PrepareKeptQuickRoad(size_t index, const CellRange& area,
                                                                   const QString& text)
{
    return PrepareKeptQuickRoad(index, area, text, false);
}

const CPlainFormula* CRecalcCompiledFormulas::PrepareKeptQuickRoad(size_t index, const CellRange& area,
                                                                   const CellFormulaRecord& stored)
{
    // A record that covers a different area than the one asked for loses the shortcut and is
    // compared by text.
    return PrepareKeptQuickRoad(index, area, stored.text, stored.area.SameArea(area));
}

// Gives a road that reads only page data, made without building the formula's statement, or null.
// Until the new road has passed its last test the place is left alone, so a refusal does not lose
// what was compiled there before.
const CPlainFormula* CRecalcCompiledFormulas::PrepareKeptQuickRoad(size_t index, const CellRange& area,
                                                                   const QString& text, bool fromStored)
{
    CTable* table = m_Interpreter.GetCurrentTable();
    if (table == nullptr || !m_bCompileOnce)
        return nullptr;
    Formula& formula = FormulaAt(index);
    // A null kept text means that the place was not filled by this method, or was cleared since.
    // Text and area must both match, as the same text in another area is another formula.
    if (formula.compiled && formula.plain && formula.part >= 0 && !m_StatementParts[size_t(formula.part)].keptText.isNull()
        && m_StatementParts[size_t(formula.part)].keptText == text && formula.keptArea.SameArea(area))
        return formula.plain->ReadsOnlyPageData(*table) ? formula.plain : nullptr;
    std::shared_ptr<CPlainStatement> kept = KeptCompilation(index, area, text, fromStored, *table);
    if (!kept)
        return nullptr;
    CPlainFormula* plain =
        MakeQuickRoad([&] { return CPlainFormula::From(kept->Target(), kept->Source(), &m_QuickRoadMemory); });
    if (plain == nullptr)
        return nullptr;
    plain->PlaceIn(*table, quint32(m_Interpreter.GetCalcPage()));
    if (!plain->ReadsOnlyPageData(*table)) {
        // Gives the room back at once, so that a refused formula does not use up room in the
        // block.
        DropQuickRoad(plain);
        return nullptr; // its statement's way compiles it
    }
    // Compiled as CompileQuickly compiles it; Run, which is given the statement, compiles it again by that.
    Reset(formula);
    formula.plain = plain;
    StatementPart& part = PartOf(formula);
    part.plainStatement = std::move(kept);
    part.keptText = text;
    formula.keptArea = area;
    formula.compiled = true;
    return formula.plain;
}

// Collects what is the same for all formulas of one page, so that PrepareNodeQuickRoad need not
// ask again for each. The calculation page is read here once and the set and table are held as
// plain pointers; open a new one after the page, the table or its set changes.
std::optional<CRecalcCompiledFormulas::NodeRoad> CRecalcCompiledFormulas::OpenNodeRoad()
{
    CTable* table = m_Interpreter.GetCurrentTable();
    CCalcAreaList* set = table ? table->FormulaSet() : nullptr;
    if (set == nullptr || !m_bCompileOnce || !set->IsAsBuilt())
        return std::nullopt;
    if (!m_Terms)
        m_Terms = PlainStatementTerms::Of(*m_pProbe);
    // The set's compilations serve only a run that reads statements under the terms they were read under.
    if (!(set->PlainTerms() == *m_Terms))
        return std::nullopt;
    return NodeRoad{set, table, AskedServers(), quint32(m_Interpreter.GetCalcPage())};
}

// The leanest way to a road: the formula is recognised by its index and area in the set's nodes,
// with no text compared. A null answer leaves the place as it was.
const CPlainFormula* CRecalcCompiledFormulas::PrepareNodeQuickRoad(const NodeRoad& road, size_t index,
                                                                   const CellRange& area)
{
    Formula& formula = FormulaAt(index);
    if (formula.compiled && formula.plain && formula.keptFromNode && formula.keptArea.SameArea(area))
        return formula.plain->ReadsOnlyPageData(*road.table) ? formula.plain : nullptr;
    const std::vector<CCalcGraphNode*>& nodes = road.set->Nodes();
    if (index >= nodes.size() || !NodeHasArea(*nodes[index], area))
        return nullptr;
    // Used only here, while nothing changes the set.
    CPlainStatement* kept = road.set->PlainStatementHeldAt(index);
    // The kept statement is the check's "let" statement of the stored formula, as long as the one the run makes.
    if (!kept || kept->Statement().size() >= CCommandBuffer::kCapacity
        || (road.servers != nullptr && !kept->ReadsAlikeWith(road.servers)))
        return nullptr;
    CPlainFormula* plain =
        MakeQuickRoad([&] { return CPlainFormula::From(kept->Target(), kept->Source(), &m_QuickRoadMemory); });
    if (plain == nullptr)
        return nullptr;
    plain->PlaceIn(*road.table, road.calcPage);
    // With no text compared, the check that the road writes exactly the requested area is what
    // ties the compilation to this formula.
    if (!plain->ReadsOnlyPageData(*road.table) || !plain->WritesPlacedArea(*road.table, area)) {
        DropQuickRoad(plain);
        return nullptr;
    }
    // The road holds its own steps and cells: the kept compilation is not needed again. Run, which is given the
    // statement, compiles the formula again by that.
    if (formula.part >= 0)
        m_StatementParts[size_t(formula.part)] = StatementPart(); // another formula's, at this place before
    // The part number is carried over so that the emptied slot serves this place again. With the
    // slot's statement gone, Run does not mistake this road for a compilation of its statement.
    formula = Formula{.compiled = true, .keptFromNode = true, .plain = plain, .keptArea = area, .part = formula.part};
    return formula.plain;
}

// Gives 0 when done, 1 when the recalculation mode is on and the page is not a calculated one, and
// -1 without a table or when the compilation fails. A run error while executing gives what
// ShowRunError returns.
int CRecalcCompiledFormulas::Run(size_t index, const QString& statement)
{
    CTable* table = m_Interpreter.GetCurrentTable();
    if (table == nullptr)
        return -1;
    // Tested before anything is compiled, so a skipped page leaves the kept compilation untouched.
    if (m_Interpreter.TestInterpreterMode(IShlInterpreter::kModeRecalculation) &&
        table->IsPageCalculated(quint32(m_Interpreter.GetCalcPage())) == 0)
        return 1;
    Formula& formula = FormulaAt(index);
    if (formula.compiled && StatementOf(formula) == statement)
        return ExecuteKept(formula);
    // A plain statement is compiled once for the whole run, the formula check's compilation when it kept one.
    if (CompileQuickly(index, formula, statement, *table))
        return ExecuteKept(formula);

    // The first page compiles into the compiler kept for the run; a page-dependent formula is compiled
    // afresh on every page into the one freed after each statement.
    const bool firstTime = StatementOf(formula).isEmpty() || StatementOf(formula) != statement;
    CCmdCompiler& compiler = m_bCompileOnce && firstTime ? m_KeptCompiler : m_PageCompiler;
    m_pProbe->Start();
    AssignmentStatement fresh;
    const bool compiled = Compile(compiler, statement, fresh);
    // Recorded even when the compilation failed, so later tries with the same statement go to the
    // page compiler and do not pile up in the kept one.
    PartOf(formula).statement = statement;
    formula.pageDependent = m_pProbe->PageDependent();
    const int result = compiled ? Execute(fresh) : -1;
    // Depends on the compilation, not on `result`: a formula that failed while executing on this
    // page is still kept for the next.
    if (compiled && &compiler == &m_KeptCompiler && !formula.pageDependent) {
        StatementPart& part = PartOf(formula);
        part.assignment = std::make_unique<AssignmentStatement>(std::move(fresh));
        // Made from the assignment in its final place, since `fresh` has been moved from by now.
        formula.plain = MakeQuickRoad([&] { return CPlainFormula::From(*part.assignment, &m_QuickRoadMemory); });
        if (formula.plain)
            formula.plain->PlaceIn(*table, quint32(m_Interpreter.GetCalcPage()));
        formula.compiled = true;
    }
    // Has to come after Execute, as `fresh` may rest on what the page compiler allocated.
    m_PageCompiler.FreeAllTracked();
    return result;
}

#pragma once
// The formulas of one recalculation, each compiled once and evaluated on every page. A compilation
// that met something whose value is fixed while it compiles and may differ from page to page (an
// account function, a data query such as getrecord, a variable, the page being calculated) marks
// itself page-dependent and is compiled again on each page, so every page still gets its own values.
//
// The formulas run through the calculation library's assignment: the same code a "let" statement
// of the interpreter reaches, without compiling the statement for every page.
#include "calc/Assignment.h"
#include "calc/CmdCompiler.h"
#include "calc/Conditions.h"
#include "calc/Evaluator.h"
#include "calc/OperandBinding.h"
#include "calc/PlainFormula.h"
#include "calc/PlainStatementParser.h"
#include "model/TableFormat.h"

#include <QString>

#include <memory>
#include <memory_resource>
#include <optional>
#include <type_traits>
#include <vector>

class CCalcAreaList;
class CRunContext;
class CTable;
class CTablePage;
class CPageDependenceProbe;
class IShlInterpreter;
class IServerFunctionHook;

class CRecalcCompiledFormulas
{
public:
    // `compileOnce` false compiles every statement afresh: the plain road, kept for comparison.
    CRecalcCompiledFormulas(IShlInterpreter& interpreter, CRunContext& context, bool compileOnce = true);
    ~CRecalcCompiledFormulas();
    CRecalcCompiledFormulas(const CRecalcCompiledFormulas&) = delete;
    CRecalcCompiledFormulas& operator=(const CRecalcCompiledFormulas&) = delete;

    // Runs formula `index` of the run, whose statement is `statement`, on the interpreter's current
    // table and calculation page: -1 failed (after its message), 1 skipped (a page with the
    // no-calculation mark while formulas are calculated), 0 done.
    [[nodiscard]] int Run(size_t index, const QString& statement);
    // Makes room for `count` formulas, the run's number.
    void Reserve(size_t count)
    {
        if (m_Formulas.size() < count)
            m_Formulas.resize(count);
    }
    // Readies formula `index`, whose statement is `statement`, for Run when its statement is plain arithmetic:
    // compiled the quick way (once, as Run would compile it) and its cells placed in the page data of the
    // current table. Reads and writes no value. Its quick road, or null for a formula without one.
    const CPlainFormula* PrepareQuickRoad(size_t index, const QString& statement);
    // Readies formula `index`, the stored formula `text` of `area`, as PrepareQuickRoad does, from the compilation
    // the formula check kept for its place in the formula set, without its statement: the quick road when it
    // reads and writes only page data of the current table, else null (the formula is left to Run then).
    const CPlainFormula* PrepareKeptQuickRoad(size_t index, const CellRange& area, const QString& text);
    // The same for the formula the table stores for `area`, read as `stored`. Its statement is not compared with
    // the kept compilation when the formula set says that one was compiled from this very record.
    const CPlainFormula* PrepareKeptQuickRoad(size_t index, const CellRange& area, const CellFormulaRecord& stored);
    // What readying formulas straight from the formula set's nodes needs, asked once: the set, which vouches that
    // each of its nodes is the formula the table stores for the node's area, and the servers the kept
    // compilations are asked about, and the calculation page the cells are placed for. Good while nothing but the
    // formulas' page data changes.
    struct NodeRoad
    {
        CCalcAreaList* set = nullptr;
        CTable* table = nullptr;
        IServerFunctionHook* servers = nullptr;
        quint32 calcPage = 0;
    };
    // The road for the current table's formula set; none when the set cannot vouch for its nodes.
    std::optional<NodeRoad> OpenNodeRoad();
    // Readies formula `index` of `area` as PrepareKeptQuickRoad readies the formula the table stores there, from
    // the node at its place without reading the stored formula: its quick road when it reads and writes only page
    // data, writes exactly `area` and its statement fits the command buffer; null otherwise (the formula is then
    // left to the road through its stored formula, and nothing of it is kept).
    const CPlainFormula* PrepareNodeQuickRoad(const NodeRoad& road, size_t index, const CellRange& area);
    // Whether the compilation of formula `index` is redone on every page; false before it ran.
    bool IsPageDependent(size_t index) const;
    // Whether formula `index` runs as plain arithmetic on the pages after the first.
    bool TakesQuickRoad(size_t index) const;
    // Whether formulas 0 to count - 1 all run as plain arithmetic over the cells of their own page of
    // `table`: none reads another page or another report, or changes anything but its own cells.
    bool AllPlainArithmetic(size_t count, const CTable& table) const;
    // Whether formula `index`, one of those, reads and writes only cells placed in the page data.
    bool ReadsOnlyPageData(size_t index, const CTable& table) const;
    // The quick road of formula `index` when it reads and writes only page data of `table`, else null:
    // what a thread of a page-parallel run computes with, nothing else of the run being touched.
    const CPlainFormula* PageDataFormula(size_t index, const CTable& table) const;
    // Runs formula `index`, one that reads only page data, on the page of `record` (the current page of
    // `table`, whose recalculation runs): its target emptied, its values computed and written. False when
    // the statement has to run it (after its target was emptied, as the recalculation empties it).
    [[nodiscard]] bool RunOnPageData(size_t index, CTable& table, CTablePage& record);

private:
    // What a formula run through its statement holds: apart from the formula, so that the formulas readied from the
    // set's nodes, most of a large run, hold nothing that has to be made or destroyed one by one.
    struct StatementPart
    {
        QString statement;
        // The compiled assignment; for a statement compiled the quick way made when the quick road first hands
        // the formula to the assignment. Held apart, as most formulas of a large run never need it.
        std::unique_ptr<AssignmentStatement> assignment;
        std::shared_ptr<CPlainStatement> plainStatement; // holds the code of a statement compiled the quick way
        QString notPlain; // the last statement found not to be plain, so that it is not read twice
        // For a quick road readied from the kept compilation with the stored formula: the formula (its area is the
        // formula's keptArea).
        QString keptText;
    };

    struct Formula
    {
        bool compiled = false;
        bool pageDependent = false;
        bool keptFromNode = false; // readied from the set's node for keptArea, without its text
        // Its quick road, when it is plain arithmetic over cells: in the run's memory for quick roads, so that a
        // formula of a large run takes little room of its own.
        CPlainFormula* plain = nullptr;
        // The area of a quick road readied from the kept compilation (which means nothing without its part's
        // keptText or keptFromNode).
        CellRange keptArea;
        int part = -1; // its StatementPart in m_StatementParts; none yet
    };
    static_assert(std::is_trivially_destructible_v<Formula>);

    // The statement part of `formula`, made when it has none.
    StatementPart& PartOf(Formula& formula)
    {
        if (formula.part < 0) {
            formula.part = int(m_StatementParts.size());
            m_StatementParts.emplace_back();
        }
        return m_StatementParts[size_t(formula.part)];
    }
    // Its statement; null when it has none.
    const QString& StatementOf(const Formula& formula) const
    {
        static const QString none;
        return formula.part < 0 ? none : m_StatementParts[size_t(formula.part)].statement;
    }
    // `formula` holding nothing, as made, its statement part kept for it.
    void Reset(Formula& formula)
    {
        const int part = formula.part;
        formula = Formula();
        formula.part = part;
        if (part >= 0)
            m_StatementParts[size_t(part)] = StatementPart();
    }

    // Compiles `statement` with `compiler`; false after the error was shown.
    bool Compile(CCmdCompiler& compiler, const QString& statement, AssignmentStatement& assignment);
    // The quick compilation of `statement` (moving marks blanked), formula `index` of the run, when it is
    // plain: the one the formula check kept for the table's formula set, or a new one; null otherwise.
    std::shared_ptr<CPlainStatement> PlainCompilation(size_t index, const QString& statement);
    // The run's server functions, to be asked about a statement's phrases; null when there are none, or none
    // that any phrase could name.
    IServerFunctionHook* AskedServers();
    // Compiles formula `index` of the run the quick way for `statement` when the statement is plain: true when
    // it is compiled.
    bool CompileQuickly(size_t index, Formula& formula, const QString& statement, CTable& table);
    // The compilation the formula check kept at place `index` of the formula set of `table` when it is the one of
    // the formula `text` of `area` and reads alike with the run's server functions; null otherwise.
    // `fromStored` says `text` is that of the stored formula read for `area`.
    std::shared_ptr<CPlainStatement> KeptCompilation(size_t index, const CellRange& area, const QString& text,
                                                     bool fromStored, CTable& table);
    const CPlainFormula* PrepareKeptQuickRoad(size_t index, const CellRange& area, const QString& text,
                                              bool fromStored);
    [[nodiscard]] int Execute(const AssignmentStatement& assignment);
    [[nodiscard]] int ExecuteKept(Formula& formula);
    Formula& FormulaAt(size_t index)
    {
        if (index >= m_Formulas.size())
            m_Formulas.resize(index + 1);
        return m_Formulas[index];
    }
    // The quick road `make` answers (CPlainFormula::From) made straight in the memory of the run's quick roads, not
    // moved there; null for none. Until the next one is made, DropQuickRoad gives its room back.
    template <typename Make>
    CPlainFormula* MakeQuickRoad(Make&& make);
    // Gives back the room of `road`, the last road MakeQuickRoad made, which is not kept.
    void DropQuickRoad(CPlainFormula* road);

    IShlInterpreter& m_Interpreter;
    CRunContext& m_Context;
    bool m_bCompileOnce;
    std::unique_ptr<CPageDependenceProbe> m_pProbe;
    CCmdCompiler m_KeptCompiler; // holds the compilations that serve every page
    CCmdCompiler m_PageCompiler; // compiles page-dependent formulas, freed after each
    COperandBinding m_Binding;
    CEvaluator m_Evaluator;
    CConditions m_Conditions;
    CAssignment m_Assignment;
    // The quick roads' steps and cells, freed together with the run. It and the list of formulas take their large
    // blocks from those the process keeps for the next run, so that a run of many formulas faults no fresh pages in.
    std::pmr::monotonic_buffer_resource m_QuickRoadMemory;
    std::pmr::vector<Formula> m_Formulas;
    std::pmr::vector<StatementPart> m_StatementParts;
    // The rooms of the quick roads made in place, taken from the run's memory a block at a time: the room to be
    // used next (null: none), the last one used, and the rooms of the block not handed out yet.
    using QuickRoadRoom = std::optional<CPlainFormula>;
    static constexpr size_t kRoomsABlock = 64;
    QuickRoadRoom* m_pSpareRoom = nullptr;
    QuickRoadRoom* m_pLastRoom = nullptr;
    QuickRoadRoom* m_pNextRoom = nullptr;
    size_t m_nRoomsLeft = 0;
    std::optional<PlainStatementTerms> m_Terms; // read from the run context on the first compilation
    std::vector<double> m_Values; // the values of the formula running on the page data
};

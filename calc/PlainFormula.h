#pragma once
// A formula of plain arithmetic over cells of its own report, evaluated on a stack of doubles without
// copying its compiled code: the quick road of a recalculation. It stores exactly what the assignment would
// store. Whatever it does not do the assignment's way (a text, a failing operation, a protected report,
// progress texts) it leaves to the assignment, before it has written anything.
#include "calc/Assignment.h"
#include "model/Table.h"

#include <algorithm>
#include <cstddef>

#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

class CTablePage;
class IShlInterpreter;
struct AreaDescriptor;

class CPlainFormula
{
public:
    // The plain form of `statement`: one assignment to cells of the fixed part of the current report,
    // no conditions or relations, a source of numbers, + - * / ^, negation and such cells. Nothing when
    // the statement holds anything else.
    // Its steps and cells are kept in `memory`, which must outlive it.
    static std::optional<CPlainFormula> From(const AssignmentStatement& statement,
                                             std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    // The same for the one assignment `target` = `source` without conditions or relations.
    static std::optional<CPlainFormula> From(const CompiledExpr& target, const CompiledExpr& source,
                                             std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    // What only the formula itself can make: its room, made in place by From.
    class Room
    {
        friend class CPlainFormula;
        Room() = default;
    };
    // Its lists in one block of `memory`: room for `steps` steps, `operands` operands and `slots` slots.
    CPlainFormula(Room, std::pmr::memory_resource* memory, size_t steps, size_t operands, size_t slots);
    CPlainFormula(CPlainFormula&& other) noexcept;
    CPlainFormula& operator=(CPlainFormula&&) = delete;
    CPlainFormula(const CPlainFormula&) = delete;
    CPlainFormula& operator=(const CPlainFormula&) = delete;
    ~CPlainFormula();

    // Runs the formula on the interpreter's calculation page: true when its values are stored, false when
    // the assignment has to run it (nothing was written then). `values` is working space.
    [[nodiscard]] bool Run(IShlInterpreter& interpreter, std::vector<double>& values);

    // Places the cells the formula reads and writes in the page data of `table`, as the page `page` holds
    // them: done once, on the first page of a recalculation, and again for another table.
    void PlaceIn(CTable& table, quint32 page);
    // Whether every cell the formula reads and writes was placed in the page data of `table`, so that
    // RunOnPageData can run it.
    bool ReadsOnlyPageData(const CTable& table) const { return IsPlacedIn(table) && m_bReadsOnlyPageData; }
    bool IsPlacedIn(const CTable& table) const { return m_pPlacedFor == &table; }
    // Runs the formula on one page straight in the page data of `record`, the page record of a whole-report
    // recalculation: empties the target's values as the recalculation does before each formula, computes
    // and writes the values as Run stores them. False when the assignment has to run it (the target is
    // empty then). The table's run checks (page run, no protection, results being written) are the caller's.
    // `values` is working space; nothing is read or written outside `record`. `zeroResultsShown` gives the
    // zero-result option, which is otherwise read for each zero result.
    bool RunOnPageData(const CTable& table, CTablePage& record, std::vector<double>& values,
                       std::optional<bool> zeroResultsShown = std::nullopt) const;
    // Whether the formula writes exactly the cells of `area` (1-based, as the formula set gives it), each placed
    // in the page data of `table`: then EmptyTarget empties them as the recalculation's emptying of the area does.
    bool WritesPlacedArea(const CTable& table, const CellRange& area) const;
    // Empties the target's values in `record`, as the recalculation empties a formula's area on the current page
    // before it runs the formula; false when the record does not hold them (nothing emptied then).
    bool EmptyTarget(CTablePage& record) const;

private:
    enum class Op : quint8
    {
        Constant,
        Operand,
        Add,
        Subtract,
        Multiply,
        Divide,
        Negate,
        Power,
        PageTotal, // ptotal of an area operand on the page being calculated
    };

    // 16 bytes: the steps of a large run's formulas are much of its memory.
    struct Step
    {
        double constant = 0.0;
        int operand = 0; // index into m_Operands
        Op op = Op::Constant;
    };

    // A cell or an area of the current report, 0-based; an area gives its elements one by one.
    struct Operand
    {
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = 0;
        int lastColumn = 0;
        bool single = true;
        bool total = false; // summed by a page total, not read element by element
        bool placedCell = false; // a single cell placed in the page data: its one slot read straight
        // Where its cells' slots begin in m_Slots, row by row.
        size_t firstSlot = 0;

        int Width() const { return single ? 1 : std::max(lastColumn - firstColumn + 1, 1); }
        int Rows() const { return single ? 1 : std::max(lastRow - firstRow + 1, 0); }
        size_t SlotCount() const { return size_t(Rows()) * size_t(Width()); }
    };
    // Where a cell lies in the page data, when it was placed: a CTable::NumberSlot in 16 bytes, as the slots of a
    // large run's formulas are much of its memory.
    struct Slot
    {
        qint64 offset = 0;
        qint32 decimals = 0;
        bool placed = false;

        Slot() = default;
        Slot(const std::optional<CTable::NumberSlot>& slot)
            : offset(slot ? slot->offset : 0), decimals(slot ? slot->decimals : 0), placed(slot.has_value())
        {
        }
        explicit operator bool() const { return placed; }
        CTable::NumberSlot operator*() const { return {offset, decimals}; }
    };

    // Where the formula reads its cells: the table's page record when every cell it reads was placed, or
    // the table's own reads.
    struct PageReader
    {
        CTable* table = nullptr; // for the cells read the table's way; null on RunOnPageData's road
        CTable::Rounding rounding;
        const CTablePage* record = nullptr;
        quint32 page = 0;
    };

    static bool IsPlainArea(const AreaDescriptor& area);
    static bool IsPlainReference(const CodeItem& item);
    static bool IsPlainPageTotal(const CodeItem& item);
    // Writes the step of `item` after the `steps` written, its operand after the `operands` made.
    [[nodiscard]] bool AddSourceItem(const CodeItem& item, int& depth, int& deepest, size_t& steps, size_t& operands);
    // Value of element `n` of the source: false when the assignment must compute it.
    bool Evaluate(const PageReader& reader, int n, double& result) const;
    bool ReadOperand(const PageReader& reader, const Operand& operand, int n, double& value) const;
    bool SumOperand(const PageReader& reader, const Operand& operand, double& sum) const;
    // Every value of the target into `values`, in the order they are stored: false when the assignment must
    // compute them.
    bool ComputeValues(const PageReader& reader, std::vector<double>& values) const;
    bool HasAreaOperands() const;
    // Whether an operand reads a cell of the target; the slots must have been placed.
    bool ReadsTargetCell() const;
    // RunOnPageData of a formula that writes one cell it does not read.
    bool RunIntoUnreadCell(const PageReader& reader, CTablePage& record, std::optional<bool> zeroResultsShown) const;
    // The number written for a result `value`, as the table stores it.
    static double StoredNumber(double value, std::optional<bool> zeroResultsShown);
    // Places the cells of `operand` in its slots: true when every one was placed.
    bool PlaceCells(CTable& table, CTable::CellPlacement& placement, const Operand& operand);
    bool AllPlaced(const Operand& operand) const;
    std::span<const Slot> SlotsOf(const Operand& operand) const;
    // The target's first cell and its size, as the values are stored: row by row from its top left cell.
    int TargetFirstRow() const;
    int TargetFirstColumn() const;
    int TargetRows() const;
    int TargetColumns() const;

    // Room for slots, in the block or a block of their own: the slots of `count` cells, not placed.
    std::span<Slot> SlotRoom(size_t count);
    static constexpr size_t kBlockAlignment = alignof(std::max_align_t);

    std::pmr::memory_resource* m_pMemory = nullptr;
    void* m_pBlock = nullptr; // the steps, the operands and the room for slots
    size_t m_nBlockBytes = 0;
    std::span<Slot> m_SlotRoom;
    void* m_pSlotBlock = nullptr; // slots that did not fit the room
    size_t m_nSlotBlockBytes = 0;
    std::span<Step> m_Steps;
    std::span<Operand> m_Operands;
    Operand m_Target; // its cells row by row from its top left one, as the values are stored
    // Where each cell of the operands and then of the target lies in the page data; none for a cell read the
    // table's way. Placed on the first page the formula runs on: the format does not change while a
    // recalculation runs.
    std::span<Slot> m_Slots;
    bool m_bSingleTarget = true;
    bool m_bElementwise = false;             // an area operand gives each element of an area target its own value
    bool m_bTotalsPlaced = false;            // every page total's cells were placed, none combined
    bool m_bReadsOnlyPageData = false;       // every cell read and written was placed
    bool m_bWritesOneUnreadCell = false;     // and the target is one cell no operand reads
    const CTable* m_pPlacedFor = nullptr;    // the table the operands' slots were placed in
};

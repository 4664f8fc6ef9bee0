/*
 * Runs an assignment built from numbers, cells, areas, page totals and arithmetic straight on the
 * numbers stored in a page. From turns the compiled postfix code into steps and operands, or
 * yields nothing when a part does not fit, and PlaceIn then finds where the numbers of the cells
 * lie in the page data. RunOnPageData needs that placing done beforehand and works on the page
 * record alone, while Run places the cells when needed and can fall back on the table for cells
 * without a slot. Both compute through Evaluate, and a result of false leaves the formula to the
 * ordinary assignment.
 */
#include "calc/PlainFormula.h"

#include "calc/ArgumentBlocks.h"
#include "calc/AreaDescriptor.h"
#include "calc/KeywordTables.h"
#include "calc/Evaluator.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

// The evaluator's guard: a divisor this close to zero is a division overflow.
constexpr double kDivisorGuard = 1e-8;

// ptotal's number among the functions.
constexpr int kPageTotalFunction = 54;

// Each of these flags ties a reference to another report or to the records of a variable area, so
// its row and column alone do not say which cell is meant.
constexpr quint8 kNotPlainFlags =
    AreaDescriptor::kOtherReport | AreaDescriptor::kVariableArea | AreaDescriptor::kRecordNumbers;

// Restores the value found at construction and not 0, so a suppression that was already in force
// outlives a nested one. The destructor does it, which covers an early return and an exception
// too.
class SuppressRecalc
{
public:
    explicit SuppressRecalc(CCommandBuffer& buffer) : m_Buffer(buffer), m_nSaved(buffer.m_bSuppressRecalc)
    {
        m_Buffer.m_bSuppressRecalc = 1;
    }
    ~SuppressRecalc() { m_Buffer.m_bSuppressRecalc = m_nSaved; }
    SuppressRecalc(const SuppressRecalc&) = delete;
    SuppressRecalc& operator=(const SuppressRecalc&) = delete;

private:
    CCommandBuffer& m_Buffer;
    int m_nSaved;
};

} // namespace

// The markers for the last and the current row or column are negative, so the tests against 0 turn
// them away along with the rest.
bool CPlainFormula::IsPlainArea(const AreaDescriptor& area)
{
    // No page of its own, no keyword, no last row or column left to resolve (a single cell has no last one).
    const bool placed = area.firstRow >= 0 && area.firstColumn >= 0
                        && (area.IsSingleValue() || (area.lastRow >= 0 && area.lastColumn >= 0));
    return (area.flags & kNotPlainFlags) == 0 && !area.HasPage() && area.Kind() == 0 && placed;
}

bool CPlainFormula::IsPlainReference(const CodeItem& item)
{
    return item.kind == CodeKind::Reference && item.payload.area != nullptr && IsPlainArea(*item.payload.area);
}

// Accepts a call to the page total only with an empty condition and an area whose corners are in
// order. AddSourceItem depends on the type test made here, and PlaceIn walks the area from first
// to last without sorting it.
bool CPlainFormula::IsPlainPageTotal(const CodeItem& item)
{
    if (item.kind != CodeKind::FunctionCall || item.payload.call.function == nullptr
        || item.payload.call.function->functionClass != FC_PAGE
        || item.payload.call.function->number != kPageTotalFunction)
        return false;
    const auto* arguments = dynamic_cast<const PageAggregateArgs*>(item.payload.call.arguments);
    if (arguments == nullptr || !arguments->condition.value.IsEmpty())
        return false;
    const AreaDescriptor& area = arguments->area;
    return IsPlainArea(area) && !area.IsSingleValue() && area.firstRow <= area.lastRow
           && area.firstColumn <= area.lastColumn;
}

// A page or record condition, a relation or a second assignment makes the statement more than one
// formula on one page, so just the bare form goes on to the other From.
std::optional<CPlainFormula> CPlainFormula::From(const AssignmentStatement& statement, std::pmr::memory_resource* memory)
{
    if (statement.assignments.size() != 1 || !statement.pageCondition.IsEmpty()
        || !statement.recordCondition.IsEmpty() || !statement.mainRelations.empty()
        || !statement.subRelations.empty())
        return std::nullopt;
    const AssignmentEntry& entry = statement.assignments.front();
    return From(entry.target, entry.source, memory);
}

// One allocation holds the steps, then the operands, then the slots. The memory resource is kept
// for the later release and must outlive the formula. With nothing to hold, no block is taken and
// the spans stay empty.
CPlainFormula::CPlainFormula(Room, std::pmr::memory_resource* memory, size_t steps, size_t operands, size_t slots)
    : m_pMemory(memory)
{
    // The arrays follow one another without padding, which is correct only while the size of each
    // element type is a multiple of the next type's alignment.
    static_assert(sizeof(Step) % alignof(Operand) == 0 && sizeof(Operand) % alignof(Slot) == 0);
    m_nBlockBytes = steps * sizeof(Step) + operands * sizeof(Operand) + slots * sizeof(Slot);
    if (m_nBlockBytes == 0)
        return;
    m_pBlock = m_pMemory->allocate(m_nBlockBytes, kBlockAlignment);
    auto* step = static_cast<Step*>(m_pBlock);
    auto* operand = reinterpret_cast<Operand*>(step + steps);
    auto* slot = reinterpret_cast<Slot*>(operand + operands);
    std::uninitialized_value_construct_n(step, steps);
    std::uninitialized_value_construct_n(operand, operands);
    m_Steps = {step, steps};
    m_Operands = {operand, operands};
    m_SlotRoom = {slot, slots}; // made when the cells are placed
}

// The spans point into the blocks and not into the object, so they stay valid when the blocks
// change hands. The source is left without blocks and its destructor releases nothing. A placing
// made before the move is carried along with the slots.
CPlainFormula::CPlainFormula(CPlainFormula&& other) noexcept
    : m_pMemory(other.m_pMemory),
      m_pBlock(std::exchange(other.m_pBlock, nullptr)),
      m_nBlockBytes(std::exchange(other.m_nBlockBytes, 0)),
      m_SlotRoom(std::exchange(other.m_SlotRoom, {})),
      m_pSlotBlock(std::exchange(other.m_pSlotBlock, nullptr)),
      m_nSlotBlockBytes(std::exchange(other.m_nSlotBlockBytes, 0)),
      m_Steps(std::exchange(other.m_Steps, {})),
      m_Operands(std::exchange(other.m_Operands, {})),
      m_Target(other.m_Target),
      m_Slots(std::exchange(other.m_Slots, {})),
      m_bSingleTarget(other.m_bSingleTarget),
      m_bElementwise(other.m_bElementwise),
      m_bTotalsPlaced(other.m_bTotalsPlaced),
      m_bReadsOnlyPageData(other.m_bReadsOnlyPageData),
      m_bWritesOneUnreadCell(other.m_bWritesOneUnreadCell),
      m_pPlacedFor(other.m_pPlacedFor)
{
}

CPlainFormula::~CPlainFormula()
{
    // Steps, operands and slots are trivially destructible: the blocks go back as they are.
    static_assert(std::is_trivially_destructible_v<Step> && std::is_trivially_destructible_v<Operand>
                  && std::is_trivially_destructible_v<Slot>);
    // A memory resource must get back the same size and alignment it was asked for, which is why
    // the byte counts are kept beside the pointers.
    if (m_pSlotBlock != nullptr)
        m_pMemory->deallocate(m_pSlotBlock, m_nSlotBlockBytes, kBlockAlignment);
    if (m_pBlock != nullptr)
        m_pMemory->deallocate(m_pBlock, m_nBlockBytes, kBlockAlignment);
}

// Uses the room at the end of the main block while it is enough, and otherwise a second block that
// is kept for later calls. From reserves one slot per operand, so a 10-cell area operand with a
// 10-cell target has room for 11 slots but needs 20 and takes the second block. A new call
// overwrites the slots of the one before.
std::span<CPlainFormula::Slot> CPlainFormula::SlotRoom(size_t count)
{
    Slot* room = m_SlotRoom.data();
    if (count > m_SlotRoom.size()) {
        if (count * sizeof(Slot) > m_nSlotBlockBytes) {
            // The current slots may lie in the block about to be released, so the span is cleared
            // before it could dangle.
            m_Slots = {};
            if (m_pSlotBlock != nullptr)
                m_pMemory->deallocate(m_pSlotBlock, m_nSlotBlockBytes, kBlockAlignment);
            m_pSlotBlock = nullptr;
            m_nSlotBlockBytes = 0;
            m_pSlotBlock = m_pMemory->allocate(count * sizeof(Slot), kBlockAlignment); // may throw: nothing held then
            m_nSlotBlockBytes = count * sizeof(Slot);
        }
        room = static_cast<Slot*>(m_pSlotBlock);
    }
    // Starting from fresh slots keeps a cell that cannot be placed this time from passing as
    // placed through an earlier offset.
    std::uninitialized_value_construct_n(room, count);
    return {room, count};
}

std::optional<CPlainFormula> CPlainFormula::From(const CompiledExpr& target, const CompiledExpr& source,
                                                 std::pmr::memory_resource* memory)
{
    // Made in place and returned as made: a formula is moved only into where it is kept.
    std::optional<CPlainFormula> made;
    // The target has to be a single plain reference, and an empty source has no value to store.
    if (target.count != 1 || !IsPlainReference(target.items[0]) || source.IsEmpty())
        return made;

    const AreaDescriptor& targetArea = *target.items[0].payload.area;
    // A target expression marked kPlainValues writes one cell even when its reference spans an
    // area; the last row and column are then ignored.
    const bool singleTarget = target.resultKind == CompiledExpr::kPlainValues || targetArea.IsSingleValue();
    const Operand written{targetArea.firstRow, targetArea.firstColumn, targetArea.lastRow, targetArea.lastColumn,
                          singleTarget, false};
    const std::span<CodeItem> items = source.Items();
    // One block for the steps, the operands and a slot for each operand and each target cell: room for every
    // slot when each operand is one cell.
    const size_t operands = size_t(std::count_if(items.begin(), items.end(), [](const CodeItem& item) {
        return item.kind == CodeKind::Reference || item.kind == CodeKind::FunctionCall;
    }));
    // A target of rows 2 to 4 and columns 1 to 2 reserves 3 * 2 = 6 slots.
    const size_t targetCells = singleTarget ? 1
                                            : size_t(std::abs(written.lastRow - written.firstRow) + 1)
                                                  * size_t(std::abs(written.lastColumn - written.firstColumn) + 1);
    CPlainFormula& formula = made.emplace(Room{}, memory, items.size(), operands, operands + targetCells);
    formula.m_bSingleTarget = singleTarget;
    formula.m_Target = written;
    size_t steps = 0;
    size_t operandsMade = 0;
    int depth = 0;
    int deepest = 0;
    for (const CodeItem& item : items)
        if (!formula.AddSourceItem(item, depth, deepest, steps, operandsMade)) {
            made.reset();
            return made;
        }
    // Correct postfix code leaves exactly one value. Checking this and the greatest depth once
    // here lets Evaluate use a fixed array without testing its bounds at each step.
    if (depth != 1 || deepest > CEvaluator::kStackSize) {
        made.reset();
        return made;
    }
    formula.m_Steps = formula.m_Steps.first(steps);
    formula.m_Operands = formula.m_Operands.first(operandsMade);
    // Has to follow the trimming of the operands, because HasAreaOperands walks that span.
    formula.m_bElementwise = formula.HasAreaOperands();
    return made;
}

// Adds one step and follows the stack as the evaluation will move it, without computing anything.
// False means that the item does not fit the plain form, and From then drops the whole formula,
// including the steps already made.
bool CPlainFormula::AddSourceItem(const CodeItem& item, int& depth, int& deepest, size_t& steps, size_t& operands)
{
    Step step;
    int pops = 0;
    switch (item.kind) {
    case CodeKind::Number: step.constant = item.payload.number; break;
    case CodeKind::Reference: {
        if (!IsPlainReference(item))
            return false;
        const AreaDescriptor& area = *item.payload.area;
        step.op = Op::Operand;
        step.operand = int(operands);
        m_Operands[operands++] = {area.firstRow,    area.firstColumn,      area.lastRow,
                                  area.lastColumn, area.IsSingleValue(), false};
        break;
    }
    case CodeKind::FunctionCall: {
        if (!IsPlainPageTotal(item))
            return false;
        // The plain cast relies on IsPlainPageTotal having checked the argument type with a
        // dynamic_cast just before.
        const AreaDescriptor& area = static_cast<const PageAggregateArgs*>(item.payload.call.arguments)->area;
        step.op = Op::PageTotal;
        step.operand = int(operands);
        m_Operands[operands++] = {area.firstRow, area.firstColumn, area.lastRow, area.lastColumn, false, true};
        break;
    }
    case CodeKind::Operator:
        pops = 2;
        switch (item.payload.operatorCode) {
        case OP_ADD: step.op = Op::Add; break;
        case OP_SUBTRACT: step.op = Op::Subtract; break;
        case OP_MULTIPLY: step.op = Op::Multiply; break;
        case OP_DIVIDE: step.op = Op::Divide; break;
        case OP_POWER: step.op = Op::Power; break;
        case OP_NEGATE:
            step.op = Op::Negate;
            pops = 1;
            break;
        default: return false;
        }
        break;
    default: return false;
    }
    // An operator that finds too few values is refused here, so the evaluation cannot read below
    // the stack. For two numbers and an addition the depth goes 1, 2, 1 and the deepest is 2.
    if (depth < pops)
        return false;
    depth += 1 - pops;
    deepest = std::max(deepest, depth);
    m_Steps[steps++] = step;
    return true;
}

// A page total is one number for the whole formula, so its area does not make the result differ
// from one target cell to the next.
bool CPlainFormula::HasAreaOperands() const
{
    for (const Operand& operand : m_Operands)
        if (!operand.single && !operand.total)
            return true;
    return false;
}

// Empty as long as the cells have not been placed, which makes ReadOperand turn to the table
// instead of indexing missing slots.
std::span<const CPlainFormula::Slot> CPlainFormula::SlotsOf(const Operand& operand) const
{
    if (operand.firstSlot + operand.SlotCount() > m_Slots.size())
        return {};
    return {m_Slots.data() + operand.firstSlot, operand.SlotCount()};
}

// The size is compared first because all_of is true for an empty range, and an operand without
// slots would pass as placed.
bool CPlainFormula::AllPlaced(const Operand& operand) const
{
    const std::span<const Slot> slots = SlotsOf(operand);
    return slots.size() == operand.SlotCount()
           && std::all_of(slots.begin(), slots.end(), [](const Slot& slot) { return slot.placed; });
}

// Needs firstSlot set and m_Slots large enough. It goes on after a cell that cannot be placed, so
// the others still get their slots and can be read directly; the result tells whether all of them
// were placed.
bool CPlainFormula::PlaceCells(CTable& table, CTable::CellPlacement& placement, const Operand& operand)
{
    if (operand.single) {
        Slot& slot = m_Slots[operand.firstSlot];
        slot = table.PlaceNumberCell(operand.firstRow, operand.firstColumn, placement);
        return slot.placed;
    }
    const int width = operand.Width();
    const int rows = operand.Rows();
    Slot* slot = m_Slots.data() + operand.firstSlot;
    bool placed = true;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < width; ++column, ++slot) {
            *slot = table.PlaceNumberCell(operand.firstRow + row, operand.firstColumn + column, placement);
            placed = placed && slot->placed;
        }
    return placed;
}

// A single target has no meaningful last row, so only its first one is looked at; the three
// methods below treat it the same way.
int CPlainFormula::TargetFirstRow() const
{
    return m_bSingleTarget ? m_Target.firstRow : std::min(m_Target.firstRow, m_Target.lastRow);
}

int CPlainFormula::TargetFirstColumn() const
{
    return m_bSingleTarget ? m_Target.firstColumn : std::min(m_Target.firstColumn, m_Target.lastColumn);
}

int CPlainFormula::TargetRows() const
{
    return m_bSingleTarget ? 1 : std::abs(m_Target.lastRow - m_Target.firstRow) + 1;
}

int CPlainFormula::TargetColumns() const
{
    return m_bSingleTarget ? 1 : std::abs(m_Target.lastColumn - m_Target.firstColumn) + 1;
}

// Gives every operand and the target their slots and derives from the outcome which of the faster
// paths may be used. It has to be called again for another table, since the slots describe the
// page data of the one given here.
void CPlainFormula::PlaceIn(CTable& table, quint32 page)
{
    // Placed for no table until every cell is placed, so that a placing cut short leaves nothing to run on.
    m_pPlacedFor = nullptr;
    m_bReadsOnlyPageData = false;
    m_bWritesOneUnreadCell = false;
    // The target's cells from its top left one, row by row, as the values are stored.
    m_Target.firstRow = TargetFirstRow();
    m_Target.firstColumn = TargetFirstColumn();
    m_Target.lastRow = m_Target.firstRow + TargetRows() - 1;
    m_Target.lastColumn = m_Target.firstColumn + TargetColumns() - 1;
    // Slots are numbered operand by operand with the target last, an order that ReadsTargetCell
    // depends on. A single cell, an area of 3 cells and a one-cell target take slot 0, slots 1 to
    // 3 and slot 4, so 5 are asked for.
    size_t slots = 0;
    for (Operand& operand : m_Operands) {
        operand.firstSlot = slots;
        slots += operand.SlotCount();
    }
    m_Target.firstSlot = slots;
    m_Slots = SlotRoom(slots + m_Target.SlotCount());
    CTable::CellPlacement placement(table, page);
    bool operandsPlaced = true;
    for (Operand& operand : m_Operands) {
        const bool placed = PlaceCells(table, placement, operand);
        // Marks the operands that Evaluate may read without going through ReadOperand.
        operand.placedCell = operand.single && placed;
        operandsPlaced = operandsPlaced && placed;
    }
    const bool targetPlaced = PlaceCells(table, placement, m_Target);
    // A page total adds up every cell of its area, once per combined cell: read straight from the page
    // data only when each of its cells was placed and none is combined.
    m_bTotalsPlaced = true;
    for (const Operand& operand : m_Operands) {
        if (!operand.total)
            continue;
        bool readable = AllPlaced(operand);
        for (int row = operand.firstRow; readable && row <= operand.lastRow; ++row)
            for (int column = operand.firstColumn; readable && column <= operand.lastColumn; ++column) {
                // Operands count rows and columns from 0 and table ranges from 1, hence the added
                // 1.
                const CellRange cell{{0, qint16(row + 1), qint16(column + 1)}, {0, qint16(row + 1), qint16(column + 1)}};
                CellRange combined;
                readable = table.GetCombinedArea(cell, combined) != 1;
            }
        m_bTotalsPlaced = m_bTotalsPlaced && readable;
    }
    // One cell without a slot is enough to rule out RunOnPageData; Run can still work, because it
    // reads and stores such a cell through the table.
    m_bReadsOnlyPageData = m_bTotalsPlaced && targetPlaced && operandsPlaced;
    // ReadsTargetCell compares offsets, which mean something only for placed slots, so the test
    // for complete placing has to come first.
    m_bWritesOneUnreadCell = m_bReadsOnlyPageData && m_Target.SlotCount() == 1 && !ReadsTargetCell();
    m_pPlacedFor = &table;
}

// The range counts from 1 and may name its corners in any order, while the target counts from 0.
// Target rows 2 to 4 therefore match a range of rows 3 to 5, or 5 to 3.
bool CPlainFormula::WritesPlacedArea(const CTable& table, const CellRange& area) const
{
    return IsPlacedIn(table) && AllPlaced(m_Target) && m_Target.firstRow + 1 == std::min(area.first.row, area.last.row)
           && m_Target.firstColumn + 1 == std::min(area.first.col, area.last.col)
           && m_Target.lastRow + 1 == std::max(area.first.row, area.last.row)
           && m_Target.lastColumn + 1 == std::max(area.first.col, area.last.col);
}

// The marker's bits are taken over unchanged as a double, not converted as a number. A refusal
// part of the way through leaves the earlier target cells emptied.
bool CPlainFormula::EmptyTarget(CTablePage& record) const
{
    // The slots lie in the page data they were placed for, so a refused write means another layout.
    for (const Slot& slot : SlotsOf(m_Target))
        if (!slot || !record.SetFixedNumberAt(slot.offset, std::bit_cast<double>(CTable::UnsetMarker)))
            return false;
    return true;
}

// Reads from the slot when the cell has one, else through the table. In an area of 2 rows by 3
// columns, element 4 is row 1, column 1 of the area, and element 7 lies past the end and gives the
// last cell. A single operand ignores n, so it has the same value for each target cell.
bool CPlainFormula::ReadOperand(const PageReader& reader, const Operand& operand, int n, double& value) const
{
    const int width = operand.Width();
    int row = operand.firstRow;
    int column = operand.firstColumn;
    if (!operand.single) {
        // Element n of the area, row by row; past its end, its last cell.
        row = operand.firstRow + n / width;
        if (row > operand.lastRow) {
            row = operand.lastRow;
            column = operand.lastColumn;
        } else {
            column += n % width;
        }
    }
    const std::span<const Slot> slots = SlotsOf(operand);
    // The slots of an operand lie row by row, so in a 3-column area the cell one row down and one
    // column across is slot 4.
    const qsizetype slot = qsizetype(row - operand.firstRow) * width + (column - operand.firstColumn);
    if (slot >= 0 && slot < qsizetype(slots.size()) && slots[size_t(slot)]) {
        value = CTable::NumberInSlot(*reader.record, *slots[size_t(slot)], reader.rounding).value_or(0.0);
        return true;
    }
    // RunOnPageData passes no table, so a cell without a slot ends the run here instead of being
    // read in a slower way.
    if (reader.table == nullptr)
        return false;
    // A cell that cannot be read is the formula's error, as a text is.
    CellValue cell;
    if (reader.table->ReadCellForCalc(row, column, reader.page, cell) != TableStatus::kOk ||
        cell.type == CellValue::Text)
        return false;
    value = cell.type == CellValue::Number ? cell.number : 0.0;
    return true;
}

// Has no fallback to the table: when the area was not fully placed or the page has tick lines, the
// formula is given up and left to the assignment.
bool CPlainFormula::SumOperand(const PageReader& reader, const Operand& operand, double& sum) const
{
    // The cells on the page's tick lines take no part in a page total: the assignment adds those up.
    CellRange tickLines;
    if (!m_bTotalsPlaced || (reader.record->GetTickLineArea(tickLines) && tickLines.first.row != 0))
        return false;
    // Row by row, as the page total adds them up.
    sum = 0.0;
    // The slots are used without a test because m_bTotalsPlaced vouches for each of them. Cells
    // without a number are passed over.
    for (const Slot& slot : SlotsOf(operand))
        if (const std::optional<double> number = CTable::NumberInSlot(*reader.record, *slot, reader.rounding))
            sum += *number;
    return true;
}

// Works through the steps with a stack of its own; n picks the element of the area operands. False
// covers a text or unreadable cell, a divisor too close to zero and a value that is not finite,
// and result is then left untouched.
bool CPlainFormula::Evaluate(const PageReader& reader, int n, double& result) const
{
    std::array<double, CEvaluator::kStackSize> stack;
    int depth = 0;
    for (const Step& step : m_Steps) {
        double pushed = 0.0;
        switch (step.op) {
        case Op::Constant: pushed = step.constant; break;
        case Op::Operand: {
            // A placed cell, the common operand, is read here, as ReadOperand reads it.
            const Operand& operand = m_Operands[size_t(step.operand)];
            if (operand.placedCell)
                pushed = CTable::NumberInSlot(*reader.record, *m_Slots[operand.firstSlot], reader.rounding).value_or(0.0);
            else if (!ReadOperand(reader, operand, n, pushed))
                return false;
            break;
        }
        case Op::PageTotal:
            if (!SumOperand(reader, m_Operands[size_t(step.operand)], pushed))
                return false;
            break;
        case Op::Negate: pushed = -stack[size_t(--depth)]; break;
        default: {
            // The right-hand operand was pushed last and comes off first: for 5 - 3 the stack
            // gives y = 3 and then x = 5. Swapping the two lines would turn subtraction, division
            // and power around.
            const double y = stack[size_t(--depth)];
            const double x = stack[size_t(--depth)];
            switch (step.op) {
            case Op::Add: pushed = x + y; break;
            case Op::Subtract: pushed = x - y; break;
            case Op::Multiply: pushed = x * y; break;
            case Op::Divide:
                // Both bounds are exclusive: a divisor of 0.000000005 is refused, while 0.00000001
                // itself still divides.
                if (y > -kDivisorGuard && y < kDivisorGuard)
                    return false;
                pushed = x / y;
                break;
            default: pushed = std::pow(x, y); break;
            }
        }
        }
        // A value that is no finite number is the formula's error, which the assignment reports.
        if (!std::isfinite(pushed))
            return false;
        // Only finite values reach the stack, so an overflow in the middle cannot vanish later, as
        // it would when 1 divided by infinity gives 0.
        stack[size_t(depth++)] = pushed;
    }
    result = stack[0];
    return true;
}

// Fills one value per target cell, row by row. On false the vector holds a mixture of new and old
// values and must not be stored.
bool CPlainFormula::ComputeValues(const PageReader& reader, std::vector<double>& values) const
{
    values.resize(size_t(TargetRows()) * size_t(TargetColumns()));
    for (size_t n = 0; n < values.size(); ++n) {
        // Without area operands each cell gets the same number, so the formula is evaluated once
        // and its result copied.
        if (n > 0 && !m_bElementwise)
            values[n] = values[0];
        else if (!Evaluate(reader, int(n), values[n]))
            return false;
    }
    return true;
}

// The condition asks whether a choice was given, not what it is: a given false is still passed on,
// and only a missing one leaves the matter to CTable's one-argument form.
double CPlainFormula::StoredNumber(double value, std::optional<bool> zeroResultsShown)
{
    return zeroResultsShown ? CTable::StoredCalcNumber(value, *zeroResultsShown) : CTable::StoredCalcNumber(value);
}

// Does not place cells itself; without a complete placing for this table it returns false before
// touching the record. A later false can leave the target emptied or partly written, so the caller
// must then let the assignment run.
bool CPlainFormula::RunOnPageData(const CTable& table, CTablePage& record, std::vector<double>& values,
                                  std::optional<bool> zeroResultsShown) const
{
    if (!ReadsOnlyPageData(table))
        return false;
    const PageReader reader{nullptr, CTable::CalcRounding(), &record, record.GetPageNo()};
    if (m_bWritesOneUnreadCell)
        return RunIntoUnreadCell(reader, record, zeroResultsShown);
    // The recalculation empties the target before the formula runs; the formula may read its own target.
    if (!EmptyTarget(record) || !ComputeValues(reader, values))
        return false;
    // The values are complete before the first one is written, so a formula that reads its own
    // target area does not pick up numbers stored a moment ago.
    for (size_t n = 0; n < values.size(); ++n)
        if (!record.SetFixedNumberAt(m_Slots[m_Target.firstSlot + n].offset, StoredNumber(values[n], zeroResultsShown)))
            return false;
    return true;
}

bool CPlainFormula::RunIntoUnreadCell(const PageReader& reader, CTablePage& record,
                                      std::optional<bool> zeroResultsShown) const
{
    // The formula does not read its target, so emptying it first could not change the value: the cell is
    // written once, and emptied only when the assignment has to run the formula, as emptying first leaves it.
    const qint64 offset = m_Slots[m_Target.firstSlot].offset;
    // Checked before any work, so that a record with another layout is left exactly as it was.
    if (!record.HoldsFixedNumberAt(offset))
        return false;
    double value = 0.0;
    if (!Evaluate(reader, 0, value)) {
        (void)record.SetFixedNumberAt(offset, std::bit_cast<double>(CTable::UnsetMarker));
        return false;
    }
    return record.SetFixedNumberAt(offset, StoredNumber(value, zeroResultsShown));
}

// Compares where the numbers lie and not rows and columns. PlaceIn asks this only for a one-cell
// target, so the operands' slots are gone through once.
bool CPlainFormula::ReadsTargetCell() const
{
    // The operands' slots lie before the target's.
    for (size_t written = m_Target.firstSlot; written < m_Slots.size(); ++written)
        for (size_t read = 0; read < m_Target.firstSlot; ++read)
            if (m_Slots[read].offset == m_Slots[written].offset)
                return true;
    return false;
}

// Serves the recalculation of a page. False comes back before anything is stored, so the ordinary
// assignment can do the whole work; once storing has begun the answer is true.
bool CPlainFormula::Run(IShlInterpreter& interpreter, std::vector<double>& values)
{
    CTable* table = interpreter.GetCurrentTable();
    const CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    const int mode = interpreter.TestInterpreterMode(0xFF);
    const int calcPage = interpreter.GetCalcPage();
    constexpr int kPageRun = IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage;
    // Both recalculation bits have to be set, and batch mode, a skipped mode, a page outside the
    // table or a file with its first password slot filled rule the run out. calcPage is tested
    // against 1 before it is converted to unsigned.
    if (table == nullptr || buffer == nullptr || buffer->m_nCalcKind == CCommandBuffer::kCalcNone
        || (mode & kPageRun) != kPageRun || (mode & IShlInterpreter::kModeBatch) != 0
        || CAssignment::SkippedInMode(mode) || calcPage < 1 || quint32(calcPage) > table->GetPageCount()
        || table->File().GetPasswordSlot(0).has_value())
        return false;
    const quint32 page = quint32(calcPage);
    // The placing is kept from one page to the next: a run on another page of the same table uses
    // the same offsets.
    if (m_pPlacedFor != table)
        PlaceIn(*table, page);
    CTablePage* record = table->CalcPageRecord(page);
    // Everything is computed before the first cell is stored, so a formula error found here leaves
    // the table unchanged.
    if (record == nullptr || !ComputeValues({table, CTable::CalcRounding(), record, page}, values))
        return false;

    const int firstRow = TargetFirstRow();
    const int firstColumn = TargetFirstColumn();
    const int columns = TargetColumns();
    // As the assignment writes an area: no recalculation starts from its cells.
    std::optional<SuppressRecalc> suppress;
    // The optional holds the suppression until the function returns, so it also covers the window
    // update. A single target does without it, and its store may start a recalculation.
    if (!m_bSingleTarget)
        suppress.emplace(*GlobalServices().GetCommandBuffer());
    const bool straight = table->IsWritingResults();
    const std::span<const Slot> targetSlots = SlotsOf(m_Target);
    for (size_t n = 0; n < values.size(); ++n) {
        // The record stays the page's until another page is read: a cell stored the table's way may read one.
        const Slot& slot = targetSlots[n];
        // The record is fetched anew for each cell because the slower branch may have brought in
        // another page. The slower branch turns n back into a cell: with 3 target columns, n = 4
        // is one row down and one column across.
        const int status =
            straight && slot && (record = table->CalcPageRecord(page)) != nullptr
                ? table->StoreCalcNumber(*record, *slot, values[n])
                : table->StoreCalcResult(firstRow + int(n) / columns, firstColumn + int(n) % columns, page,
                                         CellValue::OfNumber(values[n]));
        if (!CheckTableStorage(status))
            break; // the page could not be written, which the user has been told
    }
    // Also reached after a failed store, so the window shows the cells that were written before
    // it.
    if (interpreter.GetInterpreterDocument() != nullptr)
        interpreter.UpdateTableWindow(table, true);
    // True even when storing stopped early: the user has had the message, and running the
    // assignment as well would repeat the attempt.
    return true;
}

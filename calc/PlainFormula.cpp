#include "calc/PlainFormula.h"

#include "calc/AreaDescriptor.h"
#include "calc/Evaluator.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/Table.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// The evaluator's guard: a divisor this close to zero is a division overflow.
constexpr double kDivisorGuard = 1e-8;

constexpr quint8 kNotPlainFlags =
    AreaDescriptor::kOtherReport | AreaDescriptor::kVariableArea | AreaDescriptor::kRecordNumbers;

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

bool CPlainFormula::IsPlainReference(const CodeItem& item)
{
    if (item.kind != CodeKind::Reference || item.payload.area == nullptr)
        return false;
    const AreaDescriptor& area = *item.payload.area;
    // No page of its own, no keyword, no last row or column left to resolve (a single cell has no last one).
    const bool placed = area.firstRow >= 0 && area.firstColumn >= 0
                        && (area.IsSingleValue() || (area.lastRow >= 0 && area.lastColumn >= 0));
    return (area.flags & kNotPlainFlags) == 0 && !area.HasPage() && area.Kind() == 0 && placed;
}

std::optional<CPlainFormula> CPlainFormula::From(const AssignmentStatement& statement)
{
    if (statement.assignments.size() != 1 || !statement.pageCondition.IsEmpty()
        || !statement.recordCondition.IsEmpty() || !statement.mainRelations.empty()
        || !statement.subRelations.empty())
        return std::nullopt;
    const AssignmentEntry& entry = statement.assignments.front();
    if (entry.target.count != 1 || !IsPlainReference(entry.target.items[0]) || entry.source.IsEmpty())
        return std::nullopt;

    CPlainFormula formula;
    const AreaDescriptor& target = *entry.target.items[0].payload.area;
    formula.m_bSingleTarget = entry.target.resultKind == CompiledExpr::kPlainValues || target.IsSingleValue();
    formula.m_Target = {target.firstRow, target.firstColumn, target.lastRow, target.lastColumn,
                        formula.m_bSingleTarget, {}};
    int depth = 0;
    int deepest = 0;
    for (const CodeItem& item : entry.source.Items())
        if (!formula.AddSourceItem(item, depth, deepest))
            return std::nullopt;
    if (depth != 1 || deepest > CEvaluator::kStackSize)
        return std::nullopt;
    return formula;
}

bool CPlainFormula::AddSourceItem(const CodeItem& item, int& depth, int& deepest)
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
        step.operand = int(m_Operands.size());
        m_Operands.push_back({area.firstRow, area.firstColumn, area.lastRow, area.lastColumn, area.IsSingleValue(), {}});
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
    if (depth < pops)
        return false;
    depth += 1 - pops;
    deepest = std::max(deepest, depth);
    m_Steps.push_back(step);
    return true;
}

bool CPlainFormula::HasAreaOperands() const
{
    for (const Operand& operand : m_Operands)
        if (!operand.single)
            return true;
    return false;
}

void CPlainFormula::PlaceOperands(CTable& table, quint32 page)
{
    for (Operand& operand : m_Operands) {
        const int rows = operand.single ? 1 : operand.lastRow - operand.firstRow + 1;
        const int width = operand.single ? 1 : std::max(operand.lastColumn - operand.firstColumn + 1, 1);
        operand.slots.assign(size_t(std::max(rows, 0)) * size_t(width), std::nullopt);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < width; ++column)
                operand.slots[size_t(row) * size_t(width) + size_t(column)] =
                    table.PlaceNumberCell(operand.firstRow + row, operand.firstColumn + column, page);
    }
    m_pPlacedFor = &table;
}

bool CPlainFormula::ReadOperand(CTable& table, quint32 page, const Operand& operand, int n, double& value) const
{
    const int width = operand.single ? 1 : std::max(operand.lastColumn - operand.firstColumn + 1, 1);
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
    const qsizetype slot = qsizetype(row - operand.firstRow) * width + (column - operand.firstColumn);
    if (slot >= 0 && slot < qsizetype(operand.slots.size()) && operand.slots[size_t(slot)]) {
        std::optional<double> number;
        if (!table.ReadNumberSlot(*operand.slots[size_t(slot)], page, number))
            return false;
        value = number.value_or(0.0);
        return true;
    }
    CellValue cell;
    table.ReadCellForCalc(row, column, page, cell);
    if (cell.type == CellValue::Text)
        return false;
    value = cell.type == CellValue::Number ? cell.number : 0.0;
    return true;
}

bool CPlainFormula::Evaluate(CTable& table, quint32 page, int n, double& result) const
{
    std::array<double, CEvaluator::kStackSize> stack;
    int depth = 0;
    for (const Step& step : m_Steps) {
        double pushed = 0.0;
        switch (step.op) {
        case Op::Constant: pushed = step.constant; break;
        case Op::Operand:
            if (!ReadOperand(table, page, m_Operands[size_t(step.operand)], n, pushed))
                return false;
            break;
        case Op::Negate: pushed = -stack[size_t(--depth)]; break;
        default: {
            const double y = stack[size_t(--depth)];
            const double x = stack[size_t(--depth)];
            switch (step.op) {
            case Op::Add: pushed = x + y; break;
            case Op::Subtract: pushed = x - y; break;
            case Op::Multiply: pushed = x * y; break;
            case Op::Divide:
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
        stack[size_t(depth++)] = pushed;
    }
    result = stack[0];
    return true;
}

bool CPlainFormula::Run(IShlInterpreter& interpreter)
{
    CTable* table = interpreter.GetCurrentTable();
    const CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    const int mode = interpreter.TestInterpreterMode(0xFF);
    const int calcPage = interpreter.GetCalcPage();
    constexpr int kPageRun = IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage;
    if (table == nullptr || buffer == nullptr || buffer->m_nCalcKind == CCommandBuffer::kCalcNone
        || (mode & kPageRun) != kPageRun || (mode & IShlInterpreter::kModeBatch) != 0
        || CAssignment::SkippedInMode(mode) || calcPage < 1 || quint32(calcPage) > table->GetPageCount()
        || table->File().GetPasswordSlot(0).has_value())
        return false;
    const quint32 page = quint32(calcPage);
    if (m_pPlacedFor != table)
        PlaceOperands(*table, page);

    if (m_bSingleTarget) {
        double value = 0.0;
        if (!Evaluate(*table, page, 0, value))
            return false;
        table->StoreCalcResult(m_Target.firstRow, m_Target.firstColumn, page, CellValue::OfNumber(value));
    } else {
        const int firstRow = std::min(m_Target.firstRow, m_Target.lastRow);
        const int firstColumn = std::min(m_Target.firstColumn, m_Target.lastColumn);
        const int rows = std::abs(m_Target.lastRow - m_Target.firstRow) + 1;
        const int columns = std::abs(m_Target.lastColumn - m_Target.firstColumn) + 1;
        m_Values.resize(size_t(rows) * size_t(columns));
        const bool elementwise = HasAreaOperands();
        for (size_t n = 0; n < m_Values.size(); ++n) {
            if (n > 0 && !elementwise)
                m_Values[n] = m_Values[0];
            else if (!Evaluate(*table, page, int(n), m_Values[n]))
                return false;
        }
        // As the assignment writes an area: no recalculation starts from its cells.
        SuppressRecalc suppress(*GlobalServices().GetCommandBuffer());
        for (int n = 0; n < int(m_Values.size()); ++n)
            table->StoreCalcResult(firstRow + n / columns, firstColumn + n % columns, page,
                                   CellValue::OfNumber(m_Values[size_t(n)]));
    }
    if (interpreter.GetInterpreterDocument() != nullptr)
        interpreter.UpdateTableWindow(table, true);
    return true;
}

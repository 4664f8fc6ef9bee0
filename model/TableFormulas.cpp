// Cell formulas of the table format and the formula texts kept in its text blocks.
#include "model/CombinedCellCode.h"
#include "model/ReadOnlyOperations.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <algorithm>
#include <new>

namespace {

// Refusals of SetAreaFormula, returned beside the TableStatus codes. All but kNotCompiled are
// decided before any formula is removed or stored.
constexpr int kOnVarArea = 1200;
constexpr int kOnTableStyle = 1210;
constexpr int kCutsCombined = 1220;
constexpr int kTooManyFormulas = 1240;
constexpr int kTooLong = 1250;
constexpr int kNotCompiled = 1260;

// Rows and columns are sorted independently, so corners (5,2) and (3,4) become (3,2) and (5,4).
// The loops below run from first to last and would skip an unordered range.
CellRange OrderedRange(const CellRange& range)
{
    CellRange ordered = range;
    ordered.first.row = std::min(range.first.row, range.last.row);
    ordered.last.row = std::max(range.first.row, range.last.row);
    ordered.first.col = std::min(range.first.col, range.last.col);
    ordered.last.col = std::max(range.first.col, range.last.col);
    return ordered;
}

} // namespace

// Takes display cells in either corner order. An empty text deletes the formulas of the area; any
// other text replaces them, after every check on the area has passed.
int CTable::SetAreaFormula(const CellRange& area, const QString& text)
{
    if (!IsInFormatState())
        return TableStatus::kRefused;
    CellRange display = OrderedRange(area);
    CellRange stored;
    if (!m_File.MapToStoredRange(display, stored))
        return TableStatus::kOutsideTable;
    if (text.size() > kMaxFormulaLength)
        return kTooLong;
    // Stays true when a combined cell is narrowed to its first cell below. The cut check must then
    // be skipped: a block over (2,2) to (3,3) does not fit into the single cell (2,2) and would be
    // refused.
    const bool singleCell = display.first.row == display.last.row && display.first.col == display.last.col;

    // One cell of a combined cell stands for the combined cell: its first cell takes the formula.
    if (singleCell && m_File.GetCombineCode(stored.first.row, stored.first.col) != CombinedCellCode::kNone) {
        int row = 0, col = 0;
        m_File.FindCombinedOrigin(stored.first.row, stored.first.col, row, col);
        stored.first = stored.last = {0, qint16(row), qint16(col)};
        // The display range has to follow the stored one, because StoreAreaFormula receives only
        // the display range and maps it again.
        int displayRow = 0, displayCol = 0;
        m_File.MapToDisplayCell(row, col, displayRow, displayCol);
        display.first = display.last = {0, qint16(displayRow), qint16(displayCol)};
    }

    if (text.isEmpty()) {
        // Every formula the area touches goes, except where the protection keeps a cell.
        for (int row = stored.first.row; row <= stored.last.row; ++row)
            for (int col = stored.first.col; col <= stored.last.col; ++col)
                if (m_File.HasCellFormula(row, col) && !IsOperationLocked(CReadOnlyOperations::EditCell, row, col))
                    m_File.RemoveCellFormula(row, col);
        // Done even when nothing was removed. The flag makes LeaveFormatState drop the formula set
        // and, if asked to, recalculate.
        m_pFormulaSet.reset();
        m_bFormulasChanged = 1;
        return TableStatus::kOk;
    }

    // Counted before the formulas being replaced are removed, so at the limit a replacement is
    // refused too.
    if (m_File.GetFormulaCount() >= CTableFile::kMaxFormulas)
        return kTooManyFormulas;
    // A formula over several cells is kept for the stored cells; on the variable area its lines
    // would all share it, so only a single cell may stand there.
    const int kind = m_File.GetVarAreaKind();
    const int start = m_File.GetVarAreaStart();
    const int end = start + m_File.GetVarAreaCapacity() - 1;
    auto touches = [&](int first, int last) { return first <= end && last >= start; };
    if (!singleCell && ((kind == ReportLayout::VarArea::kRows && touches(display.first.row, display.last.row)) ||
                        (kind == ReportLayout::VarArea::kColumns && touches(display.first.col, display.last.col))))
        return kOnVarArea;
    for (int row = stored.first.row; row <= stored.last.row; ++row)
        for (int col = stored.first.col; col <= stored.last.col; ++col) {
            // One such cell refuses the whole area, and a single cell is checked as well.
            if (m_File.Cell(row, col).Type() == ReportLayout::CellFields::kTypeTableStyle)
                return kOnTableStyle;
            if (!singleCell && m_File.GetCombineCode(row, col) != CombinedCellCode::kNone) {
                // Both are rectangles, so two opposite corners inside the area prove the whole
                // block inside. With stored rows 2 to 4, a block over rows 4 to 5 fails on its
                // last corner.
                const CellRange block = CombinedRangeOf(row, col);
                if (!CTableFile::RangeContainsCell(block.first.row, block.first.col, stored) ||
                    !CTableFile::RangeContainsCell(block.last.row, block.last.col, stored))
                    return kCutsCombined;
            }
        }
    // Only a locked first cell refuses the formula. Other locked cells in the area merely keep the
    // formulas they have.
    if (IsOperationLocked(CReadOnlyOperations::EditCell, stored.first.row, stored.first.col))
        return TableStatus::kAlreadyOpen;

    QString formula = text;
    // Without the service the text is stored uncompiled, and NotCompiled cannot come back.
    const FormulaStoreOutcome outcome = Services().compileAndStoreFormula
                                            ? Services().compileAndStoreFormula(*this, display, formula)
                                            : StoreAreaFormula(display, formula);
    switch (outcome) {
    case FormulaStoreOutcome::Stored: m_bFormulasChanged = 1; return TableStatus::kOk;
    case FormulaStoreOutcome::OutsideTable: return TableStatus::kOutsideTable;
    case FormulaStoreOutcome::Protected: return TableStatus::kAlreadyOpen;
    case FormulaStoreOutcome::NotCompiled: break;
    }
    return kNotCompiled;
}

// Checks neither format state nor length, count or combined cells; SetAreaFormula does that
// beforehand.
FormulaStoreOutcome CTable::StoreAreaFormula(const CellRange& area, const QString& text)
{
    const CellRange display = OrderedRange(area);
    CellRange stored;
    if (!m_File.MapToStoredRange(display, stored))
        return FormulaStoreOutcome::OutsideTable;
    // Old formulas go before the new one is added; in the other order this loop would remove the
    // new one too.
    for (int row = stored.first.row; row <= stored.last.row; ++row)
        for (int col = stored.first.col; col <= stored.last.col; ++col)
            if (m_File.HasCellFormula(row, col) && !IsOperationLocked(CReadOnlyOperations::EditCell, row, col))
                m_File.RemoveCellFormula(row, col);
    if (!IsOperationLocked(CReadOnlyOperations::EditCell, stored.first.row, stored.first.col))
        m_File.AddCellFormula(stored, display, text, 1);
    // Without the calculation layer the order of the formulas is built again when needed.
    if (!Services().compileAndStoreFormula)
        m_pFormulaSet.reset();
    return FormulaStoreOutcome::Stored;
}

// Returns 1 with the record filled, or 0 when the cell has no formula or lies outside the table.
// Any cell of a combined cell answers with the formula of its first cell, where SetAreaFormula
// puts it.
int CTable::GetCellFormula(int row, int col, CellFormulaRecord& record) const
{
    int storedRow = 0, storedCol = 0;
    if (!m_File.MapToStoredCell(row, col, storedRow, storedCol))
        return 0;
    if (m_File.GetCombineCode(storedRow, storedCol) != CombinedCellCode::kNone)
        m_File.FindCombinedOrigin(storedRow, storedCol, storedRow, storedCol);
    return m_File.GetCellFormula(storedRow, storedCol, record) ? 1 : 0;
}

int CTable::GetCellFormulaFlag(int row, int col) const
{
    CellFormulaRecord record;
    return GetCellFormula(row, col, record);
}

// Walks the stored cells directly, so no mapping is needed. Unlike an empty text in
// SetAreaFormula, it does not ask for the protection of each cell.
int CTable::ClearAllFormulas()
{
    if (!IsInFormatState())
        return TableStatus::kRefused;
    for (int row = 1; row <= m_File.GetRowCount(); ++row)
        for (int col = 1; col <= m_File.GetColumnCount(); ++col)
            if (m_File.HasCellFormula(row, col))
                m_File.RemoveCellFormula(row, col);
    m_pFormulaSet.reset();
    m_bFormulasChanged = 1;
    return TableStatus::kOk;
}

namespace {

// Turns a failed allocation into a status code; any other exception passes through.
int SetTextBlock(CTableFile& file, int block, const QString& text)
{
    try {
        file.SetTextBlock(block, text);
    } catch (const std::bad_alloc&) {
        return TableStatus::kNoMemory;
    }
    return TableStatus::kOk;
}

} // namespace

// Needs no format state and leaves m_bFormulasChanged alone, so this change by itself does not
// make LeaveFormatState recalculate.
int CTable::SetRoundingFormulas(const QString& text)
{
    return SetTextBlock(m_File, kRoundingBlock, text);
}

// Stored as given, like the rounding text: neither compiled nor measured against kMaxFormulaLength
// here.
int CTable::SetAuditFormulas(const QString& text)
{
    return SetTextBlock(m_File, kAuditBlock, text);
}

// Combined cells of the table format: one cell drawn over a block of cells, whose first cell
// holds the value and the attributes.
#include "model/CombinedCellCode.h"
#include "model/ReadOnlyOperations.h"
#include "model/Table.h"
#include "model/TableStatus.h"

namespace {

constexpr int kSingleCell = 1110;
constexpr int kCrossesVarArea = 1135;

} // namespace

CellRange CTable::CombinedRangeOf(int row, int col) const
{
    CellRange range;
    int originRow = row, originCol = col, endRow = row, endCol = col;
    m_File.FindCombinedOrigin(row, col, originRow, originCol);
    m_File.FindCombinedEnd(row, col, endRow, endCol);
    range.first = {0, qint16(originRow), qint16(originCol)};
    range.last = {0, qint16(endRow), qint16(endCol)};
    return range;
}

void CTable::SetCombinedCode(const CellRange& stored, bool combine)
{
    using namespace CombinedCellCode;
    for (int row = stored.first.row; row <= stored.last.row; ++row)
        for (int col = stored.first.col; col <= stored.last.col; ++col)
            m_File.SetCombineCode(row, col,
                                  combine ? CodeInBlock(row, col, stored.first.row, stored.first.col, stored.last.row,
                                                        stored.last.col)
                                          : kNone);
}

int CTable::UncombineCells(const CellRange& range)
{
    if (!IsInFormatState())
        return TableStatus::kRefused;
    CellRange stored;
    if (!m_File.MapToStoredRange(range, stored))
        return TableStatus::kOutsideTable;
    // Every combined cell that touches the range goes whole; the cells visited are gathered
    // first, so that clearing one block cannot hide the next.
    std::vector<CellRange> blocks;
    for (int row = stored.first.row; row <= stored.last.row; ++row)
        for (int col = stored.first.col; col <= stored.last.col; ++col)
            if (m_File.GetCombineCode(row, col) != CombinedCellCode::kNone)
                blocks.push_back(CombinedRangeOf(row, col));
    for (const CellRange& block : blocks)
        SetCombinedCode(block, false);
    return TableStatus::kOk;
}

int CTable::CombineCells(const CellRange& range)
{
    if (!IsInFormatState())
        return TableStatus::kRefused;
    CellRange stored;
    if (!m_File.MapToStoredRange(range, stored))
        return TableStatus::kOutsideTable;
    if (stored.first.row == stored.last.row && stored.first.col == stored.last.col)
        return kSingleCell;
    // The variable area repeats its line: a combined cell reaching over that line would be cut
    // into pieces by the repeats. One that lies on the line alone is repeated whole.
    const int kind = m_File.GetVarAreaKind();
    const int start = m_File.GetVarAreaStart();
    auto crosses = [start](int first, int last) { return first <= start && start <= last && first != last; };
    const bool rowsCross = kind == ReportLayout::VarArea::kRows && crosses(stored.first.row, stored.last.row);
    const bool colsCross = kind == ReportLayout::VarArea::kColumns && crosses(stored.first.col, stored.last.col);
    if (rowsCross || colsCross)
        return kCrossesVarArea;
    for (int row = stored.first.row; row <= stored.last.row; ++row)
        for (int col = stored.first.col; col <= stored.last.col; ++col)
            if (IsOperationLocked(CReadOnlyOperations::ModifyCellAttributes, row, col))
                return TableStatus::kAlreadyOpen;
    const int code = UncombineCells(range);
    if (code != TableStatus::kOk)
        return code;
    SetCombinedCode(stored, true);
    return TableStatus::kOk;
}

int CTable::GetCombinedArea(const CellRange& range, CellRange& area) const
{
    CellRange stored;
    if (!m_File.MapToStoredRange(range, stored))
        return 0;
    if (m_File.GetCombineCode(stored.first.row, stored.first.col) == CombinedCellCode::kNone)
        return 0;
    const CellRange block = CombinedRangeOf(stored.first.row, stored.first.col);
    if (!CTableFile::RangeContainsCell(stored.last.row, stored.last.col, block))
        return 0;
    m_File.MapToDisplayRange(block, area);
    // A combined cell on the variable area's line is repeated with every record: the range's record holds it,
    // and a range over two records lies in two combined cells.
    const int kind = m_File.GetVarAreaKind();
    const int start = m_File.GetVarAreaStart();
    const bool alongRows = kind == ReportLayout::VarArea::kRows;
    if (!alongRows && kind != ReportLayout::VarArea::kColumns)
        return 1;
    const int blockFirst = alongRows ? block.first.row : block.first.col;
    const int blockLast = alongRows ? block.last.row : block.last.col;
    if (blockFirst != start || blockLast != start)
        return 1;
    const int firstRecord = (alongRows ? range.first.row : range.first.col) - start;
    const int lastRecord = (alongRows ? range.last.row : range.last.col) - start;
    if (firstRecord != lastRecord)
        return 0;
    qint16& areaFirst = alongRows ? area.first.row : area.first.col;
    qint16& areaLast = alongRows ? area.last.row : area.last.col;
    areaFirst = qint16(areaFirst + firstRecord);
    areaLast = qint16(areaLast + firstRecord);
    return 1;
}

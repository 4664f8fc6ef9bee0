// Lines of the table format (cell edges and diagonals) and the tick lines of a page.
#include "model/ReadOnlyOperations.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <cstdlib>

namespace {

// Styles run from 0 to this value, both ends included; SetAreaLines refuses a style outside that
// range before it touches the table.
constexpr int kMaxStyle = 7;
constexpr int kDiagonalTooLarge = 1060;
constexpr int kTickAreaTooLarge = 1050;
constexpr int kMaxSpan = ReportLayout::DiagonalLineFields::kMaxSpan;

// SetAreaLines accepts a kind by comparing it with kInnerGrid and kRightEdge, so a new kind must
// lie between the two and needs a case of its own. Without one it falls into the default branch
// and is drawn as a right edge.
enum LineKind
{
    kInnerGrid = 0,
    kInnerHorizontal = 1,
    kInnerVertical = 2,
    kOutline = 3,
    kFallingDiagonal = 4,
    kRisingDiagonal = 5,
    kTopEdge = 6,
    kBottomEdge = 7,
    kLeftEdge = 8,
    kRightEdge = 9,
};

// Diagonal-line directions as the records keep them.
constexpr int kFalling = 1;
constexpr int kRising = 0;

// Sides of a cell whose line the cell record keeps; the other two are its neighbours'.
enum Side
{
    kRight,
    kBottom,
};

// Compares last minus first, so a range may still cover kMaxSpan + 1 rows or columns. The absolute
// value makes the test independent of which corner comes first.
bool TooLarge(const CellRange& range)
{
    return std::abs(range.last.row - range.first.row) > kMaxSpan ||
           std::abs(range.last.col - range.first.col) > kMaxSpan;
}

} // namespace

// Row and column are stored coordinates. The lock is asked about only when the style would change,
// so setting the style a locked cell already has still answers kOk.
int CTable::SetLineOnCell(int row, int col, int side, int style)
{
    const int current = side == kRight ? m_File.Cell(row, col).Get(ReportLayout::CellFields::kRightLine)
                                       : m_File.Cell(row, col).Get(ReportLayout::CellFields::kBottomLine);
    if (current != style && IsOperationLocked(CReadOnlyOperations::ModifyCellAttributes, row, col))
        return TableStatus::kAlreadyOpen;
    side == kRight ? m_File.SetRightLine(row, col, style) : m_File.SetBottomLine(row, col, style);
    return TableStatus::kOk;
}

int CTable::SetAreaLines(const CellRange& area, int style, int kind)
{
    if (!IsInFormatState() || style < 0 || style > kMaxStyle || kind < kInnerGrid || kind > kRightEdge)
        return TableStatus::kRefused;
    CellRange stored;
    if (!m_File.MapToStoredRange(area, stored))
        return TableStatus::kOutsideTable;
    const int r1 = stored.first.row, c1 = stored.first.col, r2 = stored.last.row, c2 = stored.last.col;

    if (kind == kFallingDiagonal || kind == kRisingDiagonal) {
        if (TooLarge(stored))
            return kDiagonalTooLarge;
        // A diagonal is one record for the whole block, so the lock is asked once, for the block's
        // first cell, and not cell by cell.
        if (IsOperationLocked(CReadOnlyOperations::ModifyCellAttributes, r1, c1))
            return TableStatus::kAlreadyOpen;
        CellRange record{{0, qint16(r1), qint16(c1)}, {0, qint16(r2), qint16(c2)}};
        m_File.SetDiagonalLine(record, style, kind == kFallingDiagonal ? kFalling : kRising);
        return TableStatus::kOk;
    }

    // Each kind is a list of runs of one side over a block of cells.
    struct Run
    {
        int firstRow, firstCol, lastRow, lastCol, side;
    };
    std::vector<Run> runs;
    // Run bounds are inclusive. For rows 2 to 4 this takes the bottom lines of rows 2 and 3, the
    // two lines between three rows. For a single row the last row lies before the first, and the
    // run draws nothing.
    auto innerHorizontal = [&] { runs.push_back({r1, c1, r2 - 1, c2, kBottom}); };
    auto innerVertical = [&] { runs.push_back({r1, c1, r2, c2 - 1, kRight}); };
    // The line above a cell is the bottom line of the row before it. Row 1 has no such row, so its
    // top line is kept per column as an edge line; left() does the same with column 1.
    auto top = [&] {
        if (r1 > 1)
            runs.push_back({r1 - 1, c1, r1 - 1, c2, kBottom});
        else
            for (int col = c1; col <= c2; ++col)
                m_File.SetColumnEdgeLine(col, style);
    };
    auto left = [&] {
        if (c1 > 1)
            runs.push_back({r1, c1 - 1, r2, c1 - 1, kRight});
        else
            for (int row = r1; row <= r2; ++row)
                m_File.SetRowEdgeLine(row, style);
    };
    auto bottom = [&] { runs.push_back({r2, c1, r2, c2, kBottom}); };
    auto right = [&] { runs.push_back({r1, c2, r2, c2, kRight}); };
    switch (kind) {
    case kInnerGrid: innerHorizontal(); innerVertical(); break;
    case kInnerHorizontal: innerHorizontal(); break;
    case kInnerVertical: innerVertical(); break;
    case kOutline: top(); bottom(); left(); right(); break;
    case kTopEdge: top(); break;
    case kBottomEdge: bottom(); break;
    case kLeftEdge: left(); break;
    default: right(); break;
    }
    // The first refused cell ends the walk with its code, so MarkHeader is reached only when each
    // cell of the runs took its line.
    for (const Run& run : runs)
        for (int row = run.firstRow; row <= run.lastRow; ++row)
            for (int col = run.firstCol; col <= run.lastCol; ++col) {
                const int code = SetLineOnCell(row, col, run.side, style);
                if (code != TableStatus::kOk)
                    return code;
            }
    m_File.MarkHeader();
    return TableStatus::kOk;
}

// The record holds stored coordinates and the caller gets display ones. When there is no record n,
// area is left as it was.
bool CTable::GetDiagonalLineArea(int n, CellRange& area) const
{
    CellRange stored;
    if (!m_File.GetDiagonalLine(stored, n))
        return false;
    m_File.MapToDisplayRange(stored, area);
    return true;
}

int CTable::AccessPageTickLines(int mode, CellRange& area, quint32 page)
{
    int status = TableStatus::kOk;
    CTablePage* record = PageRecord(page, status);
    if (!record)
        return status;
    // Mode 0 reads the area and any other mode sets it. In both directions a first row of 0 stands
    // for no area.
    if (mode == 0) {
        if (!record->GetTickLineArea(area))
            area = CellRange{};
        return TableStatus::kOk;
    }
    if (area.first.row != 0) {
        CellRange stored;
        // The mapped range is not used further: the mapping serves as the test that the area lies
        // in the table. The page record keeps the area in the coordinates the caller gave.
        if (!m_File.MapToStoredRange(area, stored))
            return TableStatus::kOutsideTable;
        if (TooLarge(area))
            return kTickAreaTooLarge;
    }
    if (!record->SetTickLineArea(area.first.row != 0 ? area : CellRange{}))
        return kTickAreaTooLarge;
    // Taken before the save, so that record is not needed any more after SaveIfWorkPage.
    const quint32 pageNo = record->GetPageNo();
    const int code = SaveIfWorkPage(record);
    if (code != TableStatus::kOk)
        return code;
    // The aggregates pass over the tick-line cells: the page is calculated again.
    if (Services().recalcPage)
        Services().recalcPage(*this, pageNo);
    return TableStatus::kOk;
}

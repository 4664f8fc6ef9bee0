/*
 * Computes the expanded size of a page's table and answers questions about single cells for the
 * exports. The layout works with expanded lines, while the keyword and span lookups take stored
 * positions of the table file.
 */
#include "exchange/PageLayout.h"

#include "model/AreaPropertyOp.h"
#include "model/Table.h"

#include <algorithm>

PageLayout PageLayout::Of(CTable& table, int used)
{
    PageLayout layout;
    const CTable::VarAreaShape area = table.VarArea();
    layout.kind = area.kind;
    layout.start = area.start;
    layout.capacity = area.capacity;
    layout.used = layout.kind == 0 ? 0 : std::clamp(used, 0, layout.capacity);
    layout.rows = table.File().GetRowCount();
    layout.columns = table.File().GetColumnCount();
    // The stored format already holds one line of the area, so capacity - 1 lines are added. With
    // 6 stored rows, start 3 and capacity 5 there are 10 rows; with 2 used, SkipsRow drops rows 5
    // to 7.
    if (layout.kind == 1)
        layout.rows += layout.capacity - 1;
    else if (layout.kind == 2)
        layout.columns += layout.capacity - 1;
    return layout;
}

#include "model/CombinedCellCode.h"

int KeywordKindAt(const CTableFile& file, int storedRow, int storedCol)
{
    // The lowest matching kind wins, kind 7 is not considered, and row 0 never matches.
    for (int kind = 0; kind <= 8; ++kind) {
        if (kind == 7)
            continue;
        if (file.GetKeywordRow(kind) == storedRow && file.GetKeywordCol(kind) == storedCol && storedRow > 0)
            return kind;
    }
    return -1;
}

CellSpan CombinedSpanAt(const CTableFile& file, int storedRow, int storedCol)
{
    using namespace CombinedCellCode;
    const int code = file.GetCombineCode(storedRow, storedCol);
    const int lastRow = file.GetRowCount();
    const int lastCol = file.GetColumnCount();
    CellSpan span;
    if (code == kNone)
        return span;
    if (code == kTopLeft) {
        // The height counts down the first column up to and including a bottom code, or to the
        // last row if none comes.
        for (int row = storedRow + 1; row <= lastRow; ++row) {
            ++span.rows;
            const int below = file.GetCombineCode(row, storedCol);
            if (below == kBottomLeft || below == kBottom)
                break;
        }
        // Inner top cells extend the width and the top right cell ends it. Any other code ends it
        // uncounted, so a block one column wide keeps width 1.
        for (int col = storedCol + 1; col <= lastCol; ++col) {
            const int right = file.GetCombineCode(storedRow, col);
            if (right == kTopInner) {
                ++span.columns;
                continue;
            }
            if (right == kTopRight)
                ++span.columns;
            break;
        }
        return span;
    }
    if (code == kRowLeftEnd) {
        for (int col = storedCol + 1; col <= lastCol; ++col) {
            ++span.columns;
            if (file.GetCombineCode(storedRow, col) == kRowRightEnd)
                break;
        }
        return span;
    }
    return {0, 0};
}

// Reads through a range that starts and ends at the same cell. Positions are narrowed to 16 bits,
// so they must not exceed 32767.
int CellAttribute(CTable& table, unsigned type, int row, int col)
{
    int value = 0;
    AreaPropertyOp(table, 0, type, value, {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}});
    return value;
}

void SetCellAttribute(CTable& table, unsigned type, int value, int row, int col)
{
    AreaPropertyOp(table, 1, type, value, {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}});
}

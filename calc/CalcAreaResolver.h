#pragma once
// Turns the area descriptors of formulas into absolute rectangles of the expanded table, for the
// overlap tests of the formula set. The table's extent is read once when the set is made: the
// set is dropped whenever rows, columns, pages or the variable area change.
#include "calc/AreaDescriptor.h"
#include "calc/CalcAreaIndex.h"

#include <optional>

class CTable;

struct CalcTableExtent
{
    int lastRow = 9998;    // 0-based, expanded table
    int lastColumn = 254;
    int varKind = 0;       // 0 none, 1 rows, 2 columns
    int varStart = 0;      // 0-based first line of the variable area, expanded table
    int varCapacity = 0;

    // The extent of `table`; a table of the largest size without variable area when none.
    static CalcTableExtent Of(const CTable* table);
};

// The rectangle `area` covers. Last-row and last-column marks mean the table's last line, except
// in a single-cell reference, whose cell is its first corner; a current row or column stands for
// the whole line range (the cursor is not known while the order is built). None for a reference
// that can never meet a formula's area: a keyword, another report, a named page, or a variable-area
// reference on a table without variable area.
std::optional<CalcRect> ResolveForOverlap(const AreaDescriptor& area, const CalcTableExtent& extent);

// The rectangle of a reference on this page written with cells of fixed rows and columns only, the reference
// of nearly every formula, without a call (ResolveForOverlap gives the same); none for any other reference.
// The same into `rect`, false for any other reference (`rect` is then as it was).
inline bool FixedCellsRectInto(const AreaDescriptor& area, CalcRect& rect)
{
    if ((area.flags & ~AreaDescriptor::kSingleValue) != AreaDescriptor::kNoPage || area.firstRow < 0 ||
        area.firstColumn < 0)
        return false;
    if (area.IsSingleValue()) {
        rect = CalcRect{area.firstRow, area.firstColumn, area.firstRow, area.firstColumn};
        return true;
    }
    if (area.lastRow < 0 || area.lastColumn < 0)
        return false;
    rect = CalcRect{qMin(area.firstRow, area.lastRow), qMin(area.firstColumn, area.lastColumn),
                    qMax(area.firstRow, area.lastRow), qMax(area.firstColumn, area.lastColumn)};
    return true;
}
inline std::optional<CalcRect> FixedCellsRect(const AreaDescriptor& area)
{
    CalcRect rect;
    if (!FixedCellsRectInto(area, rect))
        return std::nullopt;
    return rect;
}

/*
 * Turns an area descriptor into the 0-based rectangle used for overlap tests, or into nothing when
 * it can meet no formula's area. The table's extent is measured first, with the variable area
 * counted at full capacity, and ResolveForOverlap then resolves rows and columns separately
 * against it. Variable-area references take their own path, which works in record numbers and
 * shifts them to table lines at the end.
 */
#include "calc/CalcAreaResolver.h"

#include "model/ReportFileLayout.h"
#include "model/Table.h"

#include <algorithm>
#include <utility>

namespace {

struct LineRange
{
    int first;
    int last;
};

// One dimension of a reference: `first` and `last` as the descriptor holds them, `lastLine` the
// table's last line of that dimension.
LineRange ResolveLines(qint32 first, qint32 last, bool single, int lastLine)
{
    auto one = [lastLine](qint32 line) { return line == AreaDescriptor::kLast ? lastLine : int(line); };
    // A current-line reference has no fixed position here, so it counts as the whole dimension.
    // For a single value `last` is ignored, even when it holds kCurrent.
    if (first == AreaDescriptor::kCurrent || (!single && last == AreaDescriptor::kCurrent))
        return {0, lastLine};
    const int from = one(first);
    const int to = single ? from : one(last);
    // Ends may come reversed: with lastLine 9, kLast to 4 gives 4..9. Nothing is limited to the
    // table here.
    return {std::min(from, to), std::max(from, to)};
}

CalcRect Clamped(CalcRect rect, const CalcTableExtent& extent)
{
    // The inner max keeps the upper bound at 0 or more for an empty table, whose last line is -1;
    // std::clamp requires low <= high.
    rect.firstRow = std::clamp(rect.firstRow, 0, std::max(extent.lastRow, 0));
    rect.lastRow = std::clamp(rect.lastRow, 0, std::max(extent.lastRow, 0));
    rect.firstCol = std::clamp(rect.firstCol, 0, std::max(extent.lastColumn, 0));
    rect.lastCol = std::clamp(rect.lastCol, 0, std::max(extent.lastColumn, 0));
    return rect;
}

// A variable-area reference: records (v_5:v_8), one cell of a record (v_c5) or columns of every
// record (v_b:v_d). Records are lines of the variable area; on a column area the roles of rows and
// columns change places.
std::optional<CalcRect> ResolveVariableArea(const AreaDescriptor& area, const CalcTableExtent& extent)
{
    if (extent.varKind == 0 || extent.varCapacity <= 0)
        return std::nullopt;
    const bool rowArea = extent.varKind == ReportLayout::VarArea::kRows;
    const int lastRecord = extent.varCapacity - 1;
    const int lastAcross = rowArea ? extent.lastColumn : extent.lastRow;
    const bool byRecords = (area.flags & AreaDescriptor::kRecordNumbers) != 0;
    const bool wholeRecords = area.Kind() == AreaDescriptor::kWholeRecordsKind && !area.IsSingleValue();
    LineRange records{0, lastRecord};
    LineRange across{0, lastAcross};
    // Whole records leave the other dimension at full width, and whole columns leave the records
    // at full range; any other reference limits both.
    if (byRecords && wholeRecords) {
        records = ResolveLines(area.firstRow, area.lastRow, false, lastRecord);
    } else if (wholeRecords) {
        across = ResolveLines(area.firstColumn, area.lastColumn, false, lastAcross);
    } else {
        records = ResolveLines(area.firstRow, area.lastRow, area.IsSingleValue(), lastRecord);
        across = ResolveLines(area.firstColumn, area.lastColumn, area.IsSingleValue(), lastAcross);
    }
    records.first += extent.varStart;
    records.last += extent.varStart;
    CalcRect rect = rowArea ? CalcRect{records.first, across.first, records.last, across.last}
                            : CalcRect{across.first, records.first, across.last, records.last};
    return Clamped(rect, extent);
}

} // namespace

CalcTableExtent CalcTableExtent::Of(const CTable* table)
{
    CalcTableExtent extent;
    if (table == nullptr)
        return extent;
    const CTableFile& file = table->File();
    extent.varKind = file.GetVarAreaKind();
    extent.varCapacity = extent.varKind == ReportLayout::VarArea::kNone ? 0 : file.GetVarAreaCapacity();
    extent.varStart = file.GetVarAreaStart() - 1;
    // The file's own count already includes one record, so only the rest are added: 10 rows with
    // capacity 5 give lastRow 10 + 4 - 1 = 13.
    const int repeated = std::max(extent.varCapacity - 1, 0);
    const bool rowArea = extent.varKind == ReportLayout::VarArea::kRows;
    const bool columnArea = extent.varKind == ReportLayout::VarArea::kColumns;
    extent.lastRow = file.GetRowCount() + (rowArea ? repeated : 0) - 1;
    extent.lastColumn = file.GetColumnCount() + (columnArea ? repeated : 0) - 1;
    return extent;
}

std::optional<CalcRect> ResolveForOverlap(const AreaDescriptor& area, const CalcTableExtent& extent)
{
    if (area.HasPage() || area.NamesOtherReport())
        return std::nullopt;
    // Must precede the kind test below, since ResolveVariableArea interprets the kind itself.
    if (area.IsVariableArea())
        return ResolveVariableArea(area, extent);
    if (area.Kind() != 0)
        return std::nullopt;
    const LineRange rows = ResolveLines(area.firstRow, area.lastRow, area.IsSingleValue(), extent.lastRow);
    const LineRange cols = ResolveLines(area.firstColumn, area.lastColumn, area.IsSingleValue(), extent.lastColumn);
    return CalcRect{rows.first, cols.first, rows.last, cols.last};
}

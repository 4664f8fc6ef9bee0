/*
 * Feeds the cells of a report area to a CAggregateAccumulator and returns its result. One entry
 * function repeats the area on each accepted page, one cuts the variable area out of it, and one
 * lays it over each record in use. All three go through AddArea, which walks the cells, drops
 * those that fail an optional comparison and adds the rest with their cell type. A CellWalk
 * remembers the combined cells it has met, so the parts of one page must share a walker and
 * another page needs a new one.
 */
#include "command/AreaAggregates.h"

#include <vector>

namespace {

// Visits the cells of one page row by row, passing over tick-line cells and the cells of a combined cell after
// its first.
class CellWalk
{
public:
    CellWalk(const IReportSheet& sheet, int page) : m_sheet(sheet), m_page(page), m_tickLines(sheet.TickLineArea(page))
    {
    }

    // Walking marks combined cells as met, so a second walk over the same area with the same
    // object passes over them entirely.
    template <class Visit>
    void Walk(const SheetRect& area, Visit visit)
    {
        for (int row = area.firstRow; row <= area.lastRow; ++row)
            for (int column = area.firstColumn; column <= area.lastColumn; ++column)
                if (TakesPart(row, column))
                    visit(row, column);
    }

    CellValue Value(int row, int column) const { return m_sheet.CellAt(row, column, m_page); }

private:
    bool TakesPart(int row, int column)
    {
        if (m_tickLines && m_tickLines->Contains(row, column))
            return false;
        // For a combined cell over rows 2 to 3 and columns 1 to 2, (2,1) is met first and counts;
        // (2,2), (3,1) and (3,2) then fall inside the remembered rectangle.
        const std::optional<SheetRect> combined = m_sheet.CombinedCellAt(row, column);
        if (!combined)
            return true;
        for (const SheetRect& met : m_combinedMet)
            if (met.Contains(row, column))
                return false;
        m_combinedMet.push_back(*combined);
        return true;
    }

    const IReportSheet& m_sheet;
    int m_page;
    std::optional<SheetRect> m_tickLines;
    std::vector<SheetRect> m_combinedMet;
};

EvalValue AsEvalValue(const CellValue& cell)
{
    if (cell.type == CellValue::Text)
        return EvalValue::Text(cell.text);
    EvalValue value = EvalValue::Number(cell.number);
    value.decimals = cell.decimals;
    return value;
}

// True when the cell at (row, column) passes the comparison; `area` is the aggregated area the offset counts
// from.
bool PassesComparison(const CellWalk& walk, const CellComparison& comparison, const SheetRect& area, int row,
                      int column)
{
    // Only the first row and column of the comparison area matter. With the aggregated area
    // starting at row 5 and the comparison area at row 10, the cell in row 7 is judged by row 12.
    const int compareRow = comparison.area.firstRow + (row - area.firstRow);
    const int compareColumn = comparison.area.firstColumn + (column - area.firstColumn);
    const CellValue cell = walk.Value(compareRow, compareColumn);
    const bool cellIsText = cell.type == CellValue::Text;
    const bool cellIsNumber = cell.type == CellValue::Number;
    // A text value needs a text cell and a number needs a number cell, so a cell of neither type
    // never passes.
    if (comparison.value.isText ? !cellIsText : !cellIsNumber)
        return false;
    return CompareRelation(AsEvalValue(cell), comparison.value, comparison.operatorCode, comparison.compare);
}

// `offsetOrigin` is kept apart from `area` because a part may start later than the whole. For rows
// 2 to 10 with a part from row 7, row 7 must keep the offset 5, not 0.
void AddArea(CAggregateAccumulator& accumulator, const IReportSheet& sheet, CellWalk& walk, const SheetRect& area,
             const CellComparison* comparison, const SheetRect& offsetOrigin)
{
    walk.Walk(area, [&](int row, int column) {
        if (comparison && !PassesComparison(walk, *comparison, offsetOrigin, row, column))
            return;
        accumulator.Add(walk.Value(row, column), sheet.CellType(row, column));
    });
}

// The parts of `area` before and after the lines of the variable area.
std::vector<SheetRect> PartsAroundVarArea(const IReportSheet& sheet, const SheetRect& area)
{
    const int kind = sheet.VarAreaKind();
    if (kind == IReportSheet::kNoVarArea)
        return {area};
    const int start = sheet.VarAreaStart();
    const int end = start + sheet.VarAreaLength() - 1;
    const bool rows = kind == IReportSheet::kRowVarArea;
    const int first = rows ? area.firstRow : area.firstColumn;
    const int last = rows ? area.lastRow : area.lastColumn;
    std::vector<SheetRect> parts;
    auto addPart = [&](int from, int to) {
        if (from > to)
            return;
        SheetRect part = area;
        (rows ? part.firstRow : part.firstColumn) = from;
        (rows ? part.lastRow : part.lastColumn) = to;
        parts.push_back(part);
    };
    addPart(first, std::min(last, start - 1));
    addPart(std::max(first, end + 1), last);
    return parts;
}

} // namespace

double AggregateAcrossPages(AggregateKind kind, const IReportSheet& sheet, const SheetRect& area,
                            const std::function<bool(int page)>& pageTakesPart)
{
    CAggregateAccumulator accumulator(kind);
    const int pages = sheet.PageCount();
    for (int page = 1; page <= pages; ++page) {
        if (!pageTakesPart(page))
            continue;
        // A walker kept from the page before would treat that page's combined cells as already
        // counted and use its tick lines.
        CellWalk walk(sheet, page);
        AddArea(accumulator, sheet, walk, area, nullptr, area);
    }
    return accumulator.Result();
}

double AggregateWithinPage(AggregateKind kind, const IReportSheet& sheet, const SheetRect& area, int page,
                           const CellComparison* comparison)
{
    CAggregateAccumulator accumulator(kind);
    const std::vector<SheetRect> parts = PartsAroundVarArea(sheet, area);
    if (parts.empty())
        return 0.0; // the area lies wholly inside the variable area
    // One walker serves both parts, so a combined cell that reaches into both counts once.
    CellWalk walk(sheet, page);
    for (const SheetRect& part : parts)
        AddArea(accumulator, sheet, walk, part, comparison, area);
    return accumulator.Result();
}

double AggregateOverGroup(AggregateKind kind, const IReportSheet& sheet, const SheetRect& area, int page,
                          const CellComparison* comparison)
{
    CAggregateAccumulator accumulator(kind);
    const int varKind = sheet.VarAreaKind();
    if (varKind == IReportSheet::kNoVarArea)
        return accumulator.Result();
    const bool rows = varKind == IReportSheet::kRowVarArea;
    const int start = sheet.VarAreaStart();
    const int used = sheet.UsedRecords(page);
    CellWalk walk(sheet, page);
    for (int record = 0; record < used; ++record) {
        // Along the variable area the given coordinates are replaced; only the other axis of
        // `area` is kept. With start 4 and 3 records in use, columns 2 to 3 are taken from rows 4,
        // 5 and 6.
        SheetRect line = area;
        (rows ? line.firstRow : line.firstColumn) = start + record;
        (rows ? line.lastRow : line.lastColumn) = start + record;
        CellComparison recordComparison;
        if (comparison) {
            // The copy is moved to the same record as the line. As the line is also the offset
            // origin, the offset along the records is 0.
            recordComparison = *comparison;
            (rows ? recordComparison.area.firstRow : recordComparison.area.firstColumn) = start + record;
        }
        AddArea(accumulator, sheet, walk, line, comparison ? &recordComparison : nullptr, line);
    }
    return accumulator.Result();
}

/*
 * Answers the sheet interface from public members that a test fills directly, without a report
 * file. The getters read those members at the time of the call, so a change between two calls
 * takes effect at once. Positions are not checked against the sizes, and a missing map entry gives
 * a default instead of an error.
 */
#pragma once
// A report held in memory for area resolution and aggregate tests.
#include "command/ReportSheet.h"

#include <map>
#include <tuple>

class FakeReportSheet : public IReportSheet
{
public:
    int rows = 10;
    int columns = 5;
    int varKind = kNoVarArea;
    // Kind, start and length are independent here; a test that wants a variable area sets them
    // together.
    int varStart = 0;
    int varLength = 0;
    std::map<int, int> usedRecords; // by page
    int pages = 1;
    int currentPage = 1;
    bool formatState = false;
    std::map<std::tuple<int, int, int>, CellValue> cells; // page, row, column
    std::map<std::pair<int, int>, int> cellTypes;         // row, column; numeric when missing
    std::map<int, SheetRect> tickLines;                    // by page
    std::vector<SheetRect> combined;

    void SetNumber(int page, int row, int column, double value)
    {
        cells[{page, row, column}] = CellValue::OfNumber(value);
    }
    void SetText(int page, int row, int column, const QString& text)
    {
        // Leaves `cellTypes` alone: CellType still says Number for this cell unless the test sets
        // the type too. A second value for the same cell replaces the first, whether text or
        // number.
        cells[{page, row, column}] = CellValue::OfText(text);
    }

    bool FormatSize(int& r, int& c) const override
    {
        r = rows;
        c = columns;
        // Succeeds whatever the sizes are, including 0.
        return true;
    }
    int VarAreaKind() const override { return varKind; }
    int VarAreaStart() const override { return varStart; }
    int VarAreaLength() const override { return varLength; }
    int UsedRecords(int page) const override
    {
        const auto found = usedRecords.find(page);
        return found == usedRecords.end() ? 0 : found->second;
    }
    int PageCount() const override { return pages; }
    int CurrentPage() const override { return currentPage; }
    bool IsInFormatState() const override { return formatState; }
    CellValue CellAt(int row, int column, int page) const override
    {
        // The key starts with the page, while the arguments end with it; swapping them would find
        // another cell or none.
        const auto found = cells.find({page, row, column});
        return found == cells.end() ? CellValue() : found->second;
    }
    int CellType(int row, int column) const override
    {
        const auto found = cellTypes.find({row, column});
        return found == cellTypes.end() ? CellValue::Number : found->second;
    }
    std::optional<SheetRect> TickLineArea(int page) const override
    {
        const auto found = tickLines.find(page);
        return found == tickLines.end() ? std::nullopt : std::optional<SheetRect>(found->second);
    }
    std::optional<SheetRect> CombinedCellAt(int row, int column) const override
    {
        // Where areas overlap, the one added first wins.
        for (const SheetRect& area : combined)
            if (area.Contains(row, column))
                return area;
        return std::nullopt;
    }
};

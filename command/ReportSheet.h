#pragma once
// The facts of one report that area resolution and the aggregates read: its size, its variable area, the
// records in use per page, the cells' values and types, the tick-line area of a page and the combined cells.
// Rows and columns are 0-based and count the variable area expanded to its full length; pages are 1-based.
#include "model/CellValue.h"

#include <optional>

// A rectangle of cells of the sheet, 0-based and inclusive.
struct SheetRect
{
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool Contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};

class IReportSheet
{
public:
    // Kinds of the variable area.
    static constexpr int kNoVarArea = 0;
    static constexpr int kRowVarArea = 1;
    static constexpr int kColumnVarArea = 2;

    virtual ~IReportSheet() = default;

    // Rows and columns of the format, the variable area counted as one line; false when they cannot be read.
    virtual bool FormatSize(int& rows, int& columns) const = 0;
    virtual int VarAreaKind() const = 0;
    virtual int VarAreaStart() const = 0; // 0-based first row or column
    virtual int VarAreaLength() const = 0;
    // Records of the variable area in use on `page`.
    virtual int UsedRecords(int page) const = 0;
    virtual int PageCount() const = 0;
    virtual int CurrentPage() const = 0; // 0 when no page is current
    virtual bool IsInFormatState() const = 0;

    // The value of a cell as calculation reads it; an empty value for a cell that cannot be read.
    virtual CellValue CellAt(int row, int column, int page) const = 0;
    // The cell type (0 to 3, 3 a table-style cell).
    virtual int CellType(int row, int column) const = 0;
    // The page's tick-line area, whose cells the aggregates pass over.
    virtual std::optional<SheetRect> TickLineArea(int page) const = 0;
    // The combined cell that covers (row, column).
    virtual std::optional<SheetRect> CombinedCellAt(int row, int column) const = 0;
};

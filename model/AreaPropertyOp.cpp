/*
 * Reads or changes one property of a cell area, and the sizes and edge lines of rows and columns.
 * The caller's coordinates in the expanded table are mapped to stored ones, and the cell record is
 * then read or written through CTableFile. AreaPropertyOp hands mode 0 to GetProperty. Any other
 * mode passes the state checks first; then a display attribute is set cell by cell, the data type
 * is changed, or, on a page other than 0, ClearValues empties the values. The loops stop at the
 * first refusal, and the cells before it keep their change.
 */
#include "model/AreaPropertyOp.h"

#include "model/ReadOnlyOperations.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Cells = ReportLayout::CellFields;

namespace {

using Setter = void (CTableFile::*)(int, int, int);
using Getter = void (CTableFile::*)(int, int, int&);
using ConstGetter = void (CTableFile::*)(int, int, int&) const;

// At most one of the two getters is set. GetHAlign and GetVAlign are const members, and a pointer
// to a const member function does not convert to Getter, so they need a slot of their own.
struct Accessors
{
    Setter set = nullptr;
    Getter get = nullptr;
    ConstGetter getConst = nullptr; // the getters that mark nothing
};

// The cell-record accessors of properties 1 to 16 (15 has none).
Accessors AccessorsOf(quint32 type)
{
    // Data type (0) and property 15 reach the default and give three null pointers, so callers
    // must deal with both before they call through the result.
    switch (type) {
    case AreaProperty::kHAlign: return {&CTableFile::SetHAlign, nullptr, &CTableFile::GetHAlign};
    case AreaProperty::kVAlign: return {&CTableFile::SetVAlign, nullptr, &CTableFile::GetVAlign};
    case AreaProperty::kDecimals: return {&CTableFile::SetDecimals, &CTableFile::GetDecimals, nullptr};
    case AreaProperty::kPercent: return {&CTableFile::SetPercent, &CTableFile::GetPercent, nullptr};
    case AreaProperty::kThousands: return {&CTableFile::SetThousands, &CTableFile::GetThousands, nullptr};
    case AreaProperty::kCurrency: return {&CTableFile::SetCurrency, &CTableFile::GetCurrency, nullptr};
    case AreaProperty::kBackColor: return {&CTableFile::SetBackColor, &CTableFile::GetBackColor, nullptr};
    case AreaProperty::kForeColor: return {&CTableFile::SetForeColor, &CTableFile::GetForeColor, nullptr};
    case AreaProperty::kPattern: return {&CTableFile::SetPattern, &CTableFile::GetPattern, nullptr};
    case AreaProperty::kFontFace: return {&CTableFile::SetFontFace, &CTableFile::GetFontFace, nullptr};
    case AreaProperty::kFontStyle: return {&CTableFile::SetFontStyle, &CTableFile::GetFontStyle, nullptr};
    case AreaProperty::kFontSize: return {&CTableFile::SetFontSize, &CTableFile::GetFontSize, nullptr};
    case AreaProperty::kRightLine: return {&CTableFile::SetRightLine, &CTableFile::GetRightLine, nullptr};
    case AreaProperty::kBottomLine: return {&CTableFile::SetBottomLine, &CTableFile::GetBottomLine, nullptr};
    case AreaProperty::kWrap: return {&CTableFile::SetWrap, &CTableFile::GetWrap, nullptr};
    default: return {};
    }
}

// The value of a property as it stands, read without marking the attribute-seen byte.
int CurrentValue(const CTableFile& file, quint32 type, int row, int col)
{
    // Indexed by property number, so the order must follow AreaProperty; the second kType only
    // fills slot 15. There are 17 entries and no range check here: AreaPropertyOp returns for 15
    // and for numbers past 16 before this is called.
    static constexpr Cells::BitField kFields[] = {
        Cells::kType,      Cells::kHAlign,    Cells::kVAlign,     Cells::kDecimals,  Cells::kPercent,   Cells::kThousands,
        Cells::kCurrency,  Cells::kBackColor, Cells::kForeColor,  Cells::kPattern,   Cells::kFontFace,  Cells::kFontStyle,
        Cells::kFontSize,  Cells::kRightLine, Cells::kBottomLine, Cells::kType,      Cells::kWrap};
    return file.Cell(row, col).Get(kFields[type]);
}

// A position in the stored table, where a variable area's repeated line stands once, unlike the
// expanded coordinates that callers use.
struct StoredCell
{
    int row;
    int col;
};

// The cell that a change at (row, col) reaches: the first cell of its combined cell.
StoredCell ChangedCell(const CTableFile& file, int row, int col)
{
    StoredCell cell{row, col};
    // Code 0 means the cell is not part of a combined cell, and the position stays as given.
    if (file.GetCombineCode(row, col) != 0)
        file.FindCombinedOrigin(row, col, cell.row, cell.col);
    return cell;
}

// Goes row by row and hands each stored cell to `visit`; a code other than kOk ends the walk and
// is returned. Nothing is rolled back. A range whose last corner lies before its first visits no
// cell and gives kOk.
template <typename Visit>
int ForEachStoredCell(const CellRange& stored, Visit visit)
{
    for (int row = stored.first.row; row <= stored.last.row; ++row)
        for (int col = stored.first.col; col <= stored.last.col; ++col) {
            const int code = visit(row, col);
            if (code != TableStatus::kOk)
                return code;
        }
    return TableStatus::kOk;
}

} // namespace

const char* AreaProperty::ExchangeName(quint32 type)
{
    // Positions follow the AreaProperty numbers: 3 gives "decimal_digits", 16 gives "multi_line".
    static constexpr const char* kNames[] = {
        "data_type",         "horizontal_alignment", "vertical_alignment", "decimal_digits", "has_percent",
        "has_comma",         "currency_symbol",      "background_color",   "foreground_color", "fill_type",
        "font_name_index",   "font_style",           "font_size",          "right_line_type", "bottom_line_type",
        "",                  "multi_line"};
    return type < std::size(kNames) ? kNames[type] : "";
}

namespace {

// Answers for the first stored cell alone, whatever the size of the area. The display position
// comes along because a value is looked up by its place in the expanded table, while type and
// attributes sit in the stored record.
int GetProperty(CTable& table, quint32 type, int& value, const CellRange& stored, int displayRow, int displayCol)
{
    CTableFile& file = table.File();
    // For property 15 and numbers past 16 `value` keeps what the caller put in, and no null
    // accessor is called.
    if (type == AreaProperty::kNone || type > AreaProperty::kWrap)
        return TableStatus::kOk;
    const int firstRow = stored.first.row;
    const int firstCol = stored.first.col;
    // The edge lines belong to the cell itself, not to its combined cell.
    if (type == AreaProperty::kRightLine || type == AreaProperty::kBottomLine) {
        (file.*AccessorsOf(type).get)(firstRow, firstCol, value);
        return TableStatus::kOk;
    }
    const StoredCell cell = ChangedCell(file, firstRow, firstCol);
    if (type != AreaProperty::kDataType) {
        const Accessors accessors = AccessorsOf(type);
        // Exactly one getter is set for the properties that get here: alignment uses the const
        // one, the others use `get`.
        if (accessors.get)
            (file.*accessors.get)(cell.row, cell.col, value);
        else
            (file.*accessors.getConst)(cell.row, cell.col, value);
        return TableStatus::kOk;
    }
    file.GetCellType(cell.row, cell.col, value);
    // On page 0 the stored type is the answer. On another page a failed read also counts as empty,
    // so its code does not reach the caller.
    if (value == Cells::kTypeNumeric && table.GetCurrentPage() != 0) {
        // A numeric cell that holds no value on the current page reads as empty.
        CellValue held;
        const int code = table.GetCellValue(held, displayRow, displayCol, 0);
        if (code != TableStatus::kOk || held.type != CellValue::Number)
            value = Cells::kTypeEmpty;
    }
    return TableStatus::kOk;
}

// Data state: the values of the area's cells on the current page are emptied, every line of a
// variable area the area covers; the fixed texts stay.
int ClearValues(CTable& table, const CellRange& area)
{
    CTableFile& file = table.File();
    // Takes over the bits of the marker unchanged, which a numeric conversion would not do.
    // Numeric cells receive this value, cells of other types a default CellValue.
    const double unset = std::bit_cast<double>(CTable::UnsetMarker);
    // The corners may come in either order: rows 7 to 3 are walked as 3 to 7.
    const int lastRow = std::max(area.first.row, area.last.row);
    const int lastCol = std::max(area.first.col, area.last.col);
    for (int row = std::min(area.first.row, area.last.row); row <= lastRow; ++row)
        for (int col = std::min(area.first.col, area.last.col); col <= lastCol; ++col) {
            int storedRow = 0, storedCol = 0;
            // Each cell is mapped by itself, since several lines of a variable area can share one
            // stored cell while each line has its own value.
            if (!file.MapToStoredCell(row, col, storedRow, storedCol))
                return TableStatus::kRefused;
            const int type = std::as_const(file).Cell(storedRow, storedCol).Type();
            // Empty cells are exempt from the protection. A locked cell ends the clearing, and the
            // values emptied before it stay empty.
            if (type != Cells::kTypeEmpty && table.IsOperationLocked(CReadOnlyOperations::ModifyCellAttributes, row, col))
                return TableStatus::kAlreadyOpen;
            if (type == Cells::kTypeTableStyle)
                continue;
            CellValue cleared;
            if (type == Cells::kTypeNumeric)
                cleared = CellValue::OfNumber(unset);
            // A line of the variable area the page does not use holds nothing to clear.
            (void)table.SetCellValue(cleared, row, col, 0, false);
        }
    return TableStatus::kOk;
}

} // namespace

int AreaPropertyOp(CTable& table, int mode, quint32 type, int& value, const CellRange& area)
{
    CTableFile& file = table.File();
    CellRange stored;
    // Stored coordinates count from 1, so a first row or column below 1 is treated like a failed
    // mapping.
    if (!file.MapToStoredRange(area, stored) || stored.first.row < 1 || stored.first.col < 1)
        return TableStatus::kOutsideTable;
    // Reading is allowed in either state, so it branches off before the state checks.
    if (mode == 0)
        return GetProperty(table, type, value, stored, area.first.row, area.first.col);

    // Outside the format state, a change to numeric or character is passed over with kOk, clearing
    // goes on, and any other change gives kRefused.
    const bool formatState = table.IsInFormatState();
    if (type == AreaProperty::kDataType && (value == Cells::kTypeNumeric || value == Cells::kTypeCharacter) &&
        !formatState)
        return TableStatus::kOk;
    if (!(type == AreaProperty::kDataType && value == Cells::kTypeEmpty) && !formatState)
        return TableStatus::kRefused;
    // Has to stand before the setter and `locked` are used: property 15 has no setter, and a
    // larger number would index past the table in CurrentValue.
    if (type == AreaProperty::kNone || type > AreaProperty::kWrap)
        return TableStatus::kOk;

    // The read-only check is made only where the cell would change.
    auto locked = [&](const StoredCell& cell, int newValue) {
        // The comparison comes first, so giving a protected cell the value it already has succeeds
        // without asking the protection.
        return CurrentValue(file, type, cell.row, cell.col) != newValue &&
               table.IsOperationLocked(CReadOnlyOperations::ModifyCellAttributes, cell.row, cell.col);
    };

    if (type != AreaProperty::kDataType) {
        const Setter set = AccessorsOf(type).set;
        return ForEachStoredCell(stored, [&](int row, int col) {
            // Three cells of one combined cell all lead to the same first cell, which then
            // receives the same value three times.
            const StoredCell cell = ChangedCell(file, row, col);
            if (locked(cell, value))
                return TableStatus::kAlreadyOpen;
            (file.*set)(cell.row, cell.col, value);
            return TableStatus::kOk;
        });
    }

    // A copy, so the caller's `value` stays as it was when the last loop turns empty into numeric.
    int newType = value;
    if (newType == Cells::kTypeTableStyle) {
        // A fixed text cannot stand on the line that the variable area repeats.
        const int kind = file.GetVarAreaKind();
        // Tested for the whole range before any cell changes. With a row area whose start is 5,
        // stored rows 4 to 6 give kCutsVariableArea, while rows 6 to 8 pass.
        const int start = file.GetVarAreaStart();
        if ((kind == ReportLayout::VarArea::kRows && stored.first.row <= start && start <= stored.last.row) ||
            (kind == ReportLayout::VarArea::kColumns && stored.first.col <= start && start <= stored.last.col))
            return TableStatus::kCutsVariableArea;
    } else if (formatState) {
        // The fixed texts belong to the format: clearing values in data state keeps them.
        const int code = ForEachStoredCell(stored, [&](int row, int col) {
            // This pass looks at each cell by its own position, not through ChangedCell, and
            // removes the fixed texts before the last loop sets the types.
            if (std::as_const(file).Cell(row, col).Type() != Cells::kTypeTableStyle)
                return TableStatus::kOk;
            if (locked({row, col}, newType))
                return TableStatus::kAlreadyOpen;
            file.RemoveTableStyleText(row, col);
            return TableStatus::kOk;
        });
        if (code != TableStatus::kOk)
            return code;
    }

    // Here clearing concerns the page's values only, and the cell types stay. The expanded `area`
    // is passed on, not `stored`, because each display line is cleared separately.
    if (table.GetCurrentPage() != 0 && newType == Cells::kTypeEmpty)
        return ClearValues(table, area);
    // Outside the format state only a clearing on page 0 gets this far, and it is refused.
    if (!formatState)
        return TableStatus::kRefused;

    return ForEachStoredCell(stored, [&](int row, int col) {
        const StoredCell cell = ChangedCell(file, row, col);
        if (newType == Cells::kTypeTableStyle && file.HasCellFormula(cell.row, cell.col)) {
            // The formula must go before the type becomes table style. SetAreaFormula is given
            // expanded coordinates, so the stored cell is mapped back first.
            int displayRow = 0, displayCol = 0;
            file.MapToDisplayCell(cell.row, cell.col, displayRow, displayCol);
            if (table.IsOperationLocked(CReadOnlyOperations::EditCell, cell.row, cell.col))
                return TableStatus::kAlreadyOpen;
            CellRange one{{0, qint16(displayRow), qint16(displayCol)}, {0, qint16(displayRow), qint16(displayCol)}};
            if (const int removed = table.SetAreaFormula(one, QString()); removed != TableStatus::kOk)
                return removed;
        }
        const int current = file.Cell(cell.row, cell.col).Type();
        // Changing between empty and numeric leaves the structure as it is; a change such as
        // character to numeric marks it as changed.
        const bool betweenEmptyAndNumeric = (current == Cells::kTypeEmpty || current == Cells::kTypeNumeric) &&
                                            (newType == Cells::kTypeEmpty || newType == Cells::kTypeNumeric);
        if (current != newType && !betweenEmptyAndNumeric)
            table.MarkStructureChanged();
        // A numeric cell is never made empty, and the cells after it follow.
        if (current == Cells::kTypeNumeric && newType == Cells::kTypeEmpty)
            newType = Cells::kTypeNumeric;
        // `newType` may just have become numeric. Clearing a protected numeric cell then compares
        // numeric with numeric and is not refused.
        if (locked(cell, newType))
            return TableStatus::kAlreadyOpen;
        // The cell's formula went above, so a table-style type is not refused here.
        return file.SetCellType(cell.row, cell.col, newType);
    });
}

// --- the table's own accessors of properties ----------------------------------------------------

int CTable::AreaPropertyOpZeroBased(int mode, quint32 type, int& value, const CellRange& area0)
{
    // Serves callers that count from 0: row 0, column 1 becomes row 1, column 2. The shift is made
    // on a copy, so `area0` is untouched.
    CellRange area = area0;
    ++area.first.row;
    ++area.first.col;
    ++area.last.row;
    ++area.last.col;
    return AreaPropertyOp(*this, mode, type, value, area);
}

namespace {

// The stored row (kind 0) or column (kind 1) of an index of the expanded table; false outside.
bool StoredLine(const CTableFile& file, int kind, int index, int& line)
{
    // The mapping needs a whole cell, so the coordinate that is not asked for is fixed at 1.
    int row = 0, col = 0;
    if (kind == 0 ? !file.MapToStoredCell(index, 1, row, col) : !file.MapToStoredCell(1, index, row, col))
        return false;
    line = kind == 0 ? row : col;
    return true;
}

} // namespace

// Mode 1 writes, any other mode reads into `value`. The size belongs to the stored line, so
// setting it for one line of a variable area affects every line mapped to the same stored one. A
// kind other than 0 or 1 touches no size and gives kOk.
int CTable::AccessRowColSize(int mode, int kind, int index, qint16& value)
{
    int line = 0;
    if ((kind == 0 || kind == 1) && !StoredLine(m_File, kind, index, line))
        return TableStatus::kOutsideTable;
    if (kind == 0)
        mode == 1 ? m_File.SetRowHeight(line, value) : m_File.GetRowHeight(line, value);
    else if (kind == 1)
        mode == 1 ? m_File.SetColumnWidth(line, value) : m_File.GetColumnWidth(line, value);
    return TableStatus::kOk;
}

// A row outside the table has height 0; no error is reported.
qint16 CTable::RowHeight(int row) const
{
    int line = 0;
    qint16 height = 0;
    if (StoredLine(m_File, 0, row, line))
        m_File.GetRowHeight(line, height);
    return height;
}

// As with RowHeight, a column outside the table gives 0.
qint16 CTable::ColumnWidth(int col) const
{
    int line = 0;
    qint16 width = 0;
    if (StoredLine(m_File, 1, col, line))
        m_File.GetColumnWidth(line, width);
    return width;
}

// The style stays 0 when the row cannot be mapped.
int CTable::RowEdgeLine(int row) const
{
    int line = 0;
    int style = 0;
    if (StoredLine(m_File, 0, row, line))
        m_File.GetRowEdgeLine(line, style);
    return style;
}

// The style stays 0 when the column cannot be mapped.
int CTable::ColumnEdgeLine(int col) const
{
    int line = 0;
    int style = 0;
    if (StoredLine(m_File, 1, col, line))
        m_File.GetColumnEdgeLine(line, style);
    return style;
}

// Works like AccessRowColSize, with line styles in place of sizes: an index that cannot be mapped
// returns before anything is written or marked.
int CTable::AccessEdgeLineType(int mode, int kind, int index, int& value)
{
    int line = 0;
    if ((kind == 0 || kind == 1) && !StoredLine(m_File, kind, index, line))
        return TableStatus::kOutsideTable;
    if (kind == 0)
        mode == 1 ? m_File.SetRowEdgeLine(line, value) : m_File.GetRowEdgeLine(line, value);
    else if (kind == 1)
        mode == 1 ? m_File.SetColumnEdgeLine(line, value) : m_File.GetColumnEdgeLine(line, value);
    // The edge lines mark no header of their own; the table stores them with the format.
    if (mode == 1)
        m_File.MarkHeader();
    return TableStatus::kOk;
}

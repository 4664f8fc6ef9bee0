// The cell queries through which the views draw a cell, the sizes, and the typed input of the current cell.
#include "document/ZaqsDoc.h"

#include "document/CellPalette.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/IReportView.h"
#include "document/KeywordText.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/NumberDisplay.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QtGlobal>

#include <cmath>
#include <cstdlib>

namespace {

// Cell types.
constexpr int kTypeEmpty = 0;
constexpr int kTypeNumeric = 1;
constexpr int kTypeCharacter = 2;
constexpr int kTypeTableStyle = 3;

// Text-drawing flags of the system's text output.
constexpr int kAlignLeft = 0;
constexpr int kAlignCenter = 1;
constexpr int kAlignRight = 2;
constexpr int kSingleLineTop = 0x20;
constexpr int kSingleLineCentered = 0x24;
constexpr int kSingleLineBottom = 0x28;
constexpr int kWordBreak = 0x10;

// Expects 1-based coordinates, so callers with view coordinates add 1 first.
CellRange OneCell(int row1, int col1)
{
    return CellRange{{0, qint16(row1), qint16(col1)}, {0, qint16(row1), qint16(col1)}};
}

// An empty cell type counts as numeric. Such cells are right-aligned by default, do not wrap, and
// may deliver a number through GetNumericCellValue.
bool IsNumericType(int type)
{
    return type == kTypeEmpty || type == kTypeNumeric;
}

// A line style read from a cell: 0 to 7, anything else none.
int LineStyle(int value)
{
    // The limit also protects the packing in GetCellBorderStyles, where each style has four bits:
    // a stray -1 would set the bits of its neighbours.
    return value >= 0 && value <= 7 ? value : 0;
}

// A typed number, read as the C locale reads it; none when it is not a finite number.
std::optional<double> TypedNumber(const QString& text)
{
    bool ok = false;
    // The C locale keeps the decimal point a dot whatever the user's regional settings are. The
    // finite test below is needed because the conversion also accepts words such as "inf" and
    // "nan".
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// The common way of reading one property of a cell, with row and column from 0. Without a table,
// or when the read fails, the fallback comes back; a caller that must tell it from a stored value
// passes read.
int CZaqsDoc::CellProperty(int row, int col, quint32 property, int fallback, bool* read) const
{
    int value = fallback;
    const bool ok = m_pTable && AreaPropertyOp(*m_pTable, 0, property, value, OneCell(row + 1, col + 1)) == 0;
    if (read)
        *read = ok;
    return ok ? value : fallback;
}

bool CZaqsDoc::GetTableSize(int& rows, int& cols) const
{
    rows = cols = 0;
    if (!m_pTable)
        return false;
    const CTable::FormatSize size = m_pTable->TableSize();
    rows = size.rows;
    cols = size.columns;
    return true;
}

int CZaqsDoc::SetTableSize(int rows, int cols)
{
    if (!m_pTable || !CheckTableSizeRights(rows, cols))
        return 0;
    IMainFrameHost& frame = DocumentMainFrame();
    frame.SetRedraw(false);
    // AccessTableSize takes its sizes as 16-bit variables; mode 1 sets them. The counts must
    // therefore fit an unsigned 16-bit number.
    quint16 r = quint16(rows), c = quint16(cols);
    const int status = m_pTable->AccessTableSize(1, r, c);
    // Redrawing is switched on again before the status is looked at, since the failure path would
    // otherwise leave the frame frozen behind its message.
    frame.SetRedraw(true);
    if (status != 0) {
        ShowMessageBox(LoadResString(DocumentText::kTableSizeFailed));
        return 0;
    }
    // The old selection may lie outside a table that has become smaller, so it returns to the
    // first cell. The scroll ranges of the views depend on the size and are reset as well.
    m_selection = DocSelection::AtCell(0, 0);
    ShowSelectionName(true);
    for (IReportView* view : Views())
        view->ResetScrollRanges();
    SetModifiedFlag(true);
    return 1;
}

int CZaqsDoc::SetRowHeight(int row, int height)
{
    if (!m_pTable)
        return 0;
    // The height must fit a signed 16-bit number. In the call below, the first argument 1 means
    // write and the second chooses rows with 0 or columns with 1.
    qint16 value = qint16(height);
    if (m_pTable->AccessRowColSize(1, 0, row + 1, value) != 0) {
        ShowMessageBox(LoadResString(DocumentText::kSetRowHeightFailed));
        return 0;
    }
    SetModifiedFlag(true);
    return 1;
}

int CZaqsDoc::SetColumnWidth(int col, int width)
{
    if (!m_pTable)
        return 0;
    qint16 value = qint16(width);
    if (m_pTable->AccessRowColSize(1, 1, col + 1, value) != 0) {
        ShowMessageBox(LoadResString(DocumentText::kSetColumnWidthFailed));
        return 0;
    }
    SetModifiedFlag(true);
    return 1;
}

int CZaqsDoc::GetRowHeight(int row) const
{
    return m_pTable ? m_pTable->RowHeight(row + 1) : 0;
}

int CZaqsDoc::GetColumnWidth(int col) const
{
    return m_pTable ? m_pTable->ColumnWidth(col + 1) : 0;
}

Rgb CZaqsDoc::GetPaletteColor(int index) const
{
    return PaletteColor(index);
}

Rgb CZaqsDoc::GetCellTextColor(int row, int col) const
{
    return PaletteColor(CellProperty(row, col, AreaProperty::kForeColor, 0));
}

// Combines a horizontal flag, a vertical flag and possibly word break. An empty cell without
// alignment settings gives 2 | 0x28 = 0x2A, right and bottom; a wrapping text cell without them
// gives 0x28 | 0x10 = 0x38.
int CZaqsDoc::GetCellDrawFormat(int row, int col) const
{
    if (!m_pTable)
        return 0;
    const int type = CellProperty(row, col, AreaProperty::kDataType, 0);
    int format = kAlignLeft;
    switch (CellProperty(row, col, AreaProperty::kHAlign, 0)) {
    case 1:
        format = kAlignLeft;
        break;
    case 2:
        format = kAlignCenter;
        break;
    case 3:
        format = kAlignRight;
        break;
    default:
        // Without an explicit alignment the cell type decides: numbers and empty cells go right,
        // text and table-style cells go left.
        format = IsNumericType(type) ? kAlignRight : kAlignLeft;
        break;
    }
    switch (CellProperty(row, col, AreaProperty::kVAlign, 0)) {
    case 1:
        format |= kSingleLineTop;
        break;
    case 2:
        format |= kSingleLineCentered;
        break;
    default:
        format |= kSingleLineBottom;
        break;
    }
    // Wrapping is ignored for numeric types, so a number is not broken over two lines.
    if (CellProperty(row, col, AreaProperty::kWrap, 0) != 0 && !IsNumericType(type))
        format |= kWordBreak;
    return format;
}

CellNumberFormat CZaqsDoc::GetCellNumberFormat(int row, int col) const
{
    CellNumberFormat format;
    if (!m_pTable)
        return format;
    format.decimals = CellProperty(row, col, AreaProperty::kDecimals, 2);
    format.percent = CellProperty(row, col, AreaProperty::kPercent, 0);
    format.thousands = CellProperty(row, col, AreaProperty::kThousands, 0);
    format.currency = CellProperty(row, col, AreaProperty::kCurrency, 0);
    return format;
}

// Returns the palette index and hands out the matching colour. Pattern and colour are set before
// the table is tested, so the caller can use them even when there is no table.
int CZaqsDoc::GetCellBackground(int row, int col, int& pattern, Rgb& color) const
{
    pattern = 0;
    color = PaletteColor(1);
    if (!m_pTable)
        return 0;
    pattern = CellProperty(row, col, AreaProperty::kPattern, 0);
    if (pattern < -1 || pattern > 5)
        pattern = 0;
    const int index = CellProperty(row, col, AreaProperty::kBackColor, 1);
    color = PaletteColor(index);
    return index;
}

int CZaqsDoc::GetCellType(int row, int col) const
{
    return CellProperty(row, col, AreaProperty::kDataType, 0);
}

// Packs four styles of four bits each: right in the lowest, then left, bottom and top. Right 1,
// left 6, bottom 2 and top 3 give 0x3261. Code that unpacks the number must keep this order.
int CZaqsDoc::GetCellBorderStyles(int row, int col) const
{
    if (!m_pTable)
        return 0;
    const int right = LineStyle(CellProperty(row, col, AreaProperty::kRightLine, 0));
    const int bottom = LineStyle(CellProperty(row, col, AreaProperty::kBottomLine, 0));
    // A cell stores only its right and bottom line. Its left line is the right line of the
    // neighbour, and for the first column it comes from the row's edge line; the top line works
    // the same way with the row above.
    const int left = col > 0 ? CellProperty(row, col - 1, AreaProperty::kRightLine, 0) : m_pTable->RowEdgeLine(row + 1);
    const int top = row > 0 ? CellProperty(row - 1, col, AreaProperty::kBottomLine, 0) : m_pTable->ColumnEdgeLine(col + 1);
    return right | (LineStyle(left) << 4) | (bottom << 8) | (LineStyle(top) << 12);
}

CellFont CZaqsDoc::GetCellFont(int row, int col) const
{
    CellFont font;
    if (!m_pTable)
        return font;
    font.nameIndex = CellProperty(row, col, AreaProperty::kFontFace, 0);
    font.style = CellProperty(row, col, AreaProperty::kFontStyle, 0);
    font.sizeIndex = CellProperty(row, col, AreaProperty::kFontSize, 3);
    return font;
}

// On false, row and col are both 0, which is also a valid cell, so callers must test the result
// and not the position.
bool CZaqsDoc::GetKeywordCellPos(int kind, int& row, int& col) const
{
    row = col = 0;
    const std::optional<CTable::CellPosition> cell = m_pTable ? m_pTable->KeywordCell(kind) : std::nullopt;
    if (!cell)
        return false;
    row = cell->row - 1;
    col = cell->col - 1;
    return true;
}

QString CZaqsDoc::FormatKeywordText(int kind, bool bare) const
{
    if (!m_pTable)
        return QString();
    KeywordLabel label;
    label.kind = kind;
    label.bare = bare;
    label.dataState = m_bDataState;
    label.customName = m_pTable->File().GetCustomKeywordName();
    label.customNumeric = m_pTable->File().IsCustomKeywordNumeric();
    if (m_bDataState && m_nCurrentPage > 0) {
        CellValue value;
        // Kind 7 takes its value from page keyword 6, while the label keeps kind 7 for the
        // formatting. The value is fetched only in data state with a page open; otherwise the
        // label is formatted without one.
        if (m_pTable->GetPageKeyword(kind == 7 ? 6 : kind, value, quint32(m_nCurrentPage)) == TableStatus::kOk)
            label.value = value; // the current page is in memory: only a kind out of range gives none
    }
    return KeywordText::Format(label);
}

int CZaqsDoc::GetKeywordOffset(int kind) const
{
    return m_pTable ? m_pTable->File().GetKeywordOffset(kind) : 0;
}

int CZaqsDoc::GetKeywordColorIndex() const
{
    return m_pTable ? m_pTable->GetKeywordColor() : 0;
}

// Gives 0 for no formula, 1 for a record with flags and 2 for plain formula text. The flags are
// tested first, so a flagged record gives 1 even if it has text.
int CZaqsDoc::GetCellFormulaState(int row, int col) const
{
    CellFormulaRecord record;
    if (!m_pTable || m_pTable->GetCellFormula(row + 1, col + 1, record) == 0)
        return 0;
    if (record.flags != 0)
        return 1;
    return record.text.isEmpty() ? 0 : 2;
}

bool CZaqsDoc::GetCellFormulaText(int row, int col, QString& text) const
{
    text.clear();
    CellFormulaRecord record;
    if (!m_pTable || m_pTable->GetCellFormula(row + 1, col + 1, record) == 0 || record.text.isEmpty())
        return false;
    text = record.text;
    return true;
}

// Range is written only when the cell belongs to a combined area, for which the table answers 1.
// On false it keeps what the caller had in it.
bool CZaqsDoc::GetCombinedCellRange(int row, int col, CellRect& range) const
{
    CellRange area;
    if (!m_pTable || m_pTable->GetCombinedArea(OneCell(row + 1, col + 1), area) != 1)
        return false;
    range = {area.first.row - 1, area.first.col - 1, area.last.row - 1, area.last.col - 1};
    return true;
}

bool CZaqsDoc::IsCombinedCell(int row, int col) const
{
    CellRect range;
    return GetCombinedCellRange(row, col, range);
}

bool CZaqsDoc::GetStyleCellText(int row, int col, QString& text) const
{
    text.clear();
    if (!m_pTable || GetCellType(row, col) != kTypeTableStyle)
        return false;
    CellValue value;
    // Table-style text can be read without an open page, so the page is raised to at least 0
    // instead of being refused. A page of -1 would otherwise become 4294967295 in the unsigned
    // conversion.
    if (m_pTable->GetCellValue(value, row + 1, col + 1, quint32(std::max(0, m_nCurrentPage))) != TableStatus::kOk)
        return false;
    text = m_pTable->StripVersionMarker(value.text);
    return true;
}

bool CZaqsDoc::GetCharCellText(int row, int col, QString& text) const
{
    text.clear();
    // Unlike table-style text, character data belongs to a page, so there is nothing to read
    // before page 1.
    if (!m_pTable || m_nCurrentPage < 1 || GetCellType(row, col) != kTypeCharacter)
        return false;
    CellValue value;
    if (m_pTable->GetCellValue(value, row + 1, col + 1, quint32(m_nCurrentPage)) != TableStatus::kOk)
        return false;
    text = m_pTable->StripVersionMarker(value.text);
    return true;
}

bool CZaqsDoc::GetNumericCellValue(int row, int col, double& value) const
{
    value = 0.0;
    if (!m_pTable || m_nCurrentPage < 1 || !IsNumericType(GetCellType(row, col)))
        return false;
    CellValue cell;
    // The numeric type of a cell does not guarantee a stored number, so the kind of the value is
    // tested too. On false the caller gets 0.0.
    if (m_pTable->GetCellValue(cell, row + 1, col + 1, quint32(m_nCurrentPage)) != TableStatus::kOk ||
        cell.type != CellValue::Number)
        return false;
    value = cell.number;
    return true;
}

int CZaqsDoc::GetDiagonalLineCount() const
{
    return m_pTable ? m_pTable->File().GetDiagonalLineCount() : 0;
}

QList<CellDiagonal> CZaqsDoc::GetDiagonalLines() const
{
    QList<CellDiagonal> lines;
    const int count = GetDiagonalLineCount();
    // The stored lines count from 1. Without a table the count is 0, so the loop body can use the
    // table without testing it.
    for (int n = 1; n <= count; ++n) {
        CellRange stored;
        CellRange area;
        // Two reads are needed: the stored record carries style and direction in the flags of its
        // two corners, while the area to draw comes from the table. A line for which either read
        // fails is left out, so the list can be shorter than the count.
        if (!m_pTable->File().GetDiagonalLine(stored, n) || !m_pTable->GetDiagonalLineArea(n, area))
            continue;
        CellDiagonal line;
        line.range = {area.first.row - 1, area.first.col - 1, area.last.row - 1, area.last.col - 1};
        line.style = stored.first.flags;
        line.direction = stored.last.flags;
        lines.append(line);
    }
    return lines;
}

bool CZaqsDoc::GetPageTickLines(CellRect& range) const
{
    range = {};
    CellRange area;
    if (!m_pTable || m_nCurrentPage < 1 || m_pTable->AccessPageTickLines(0, area, quint32(m_nCurrentPage)) != 0)
        return false;
    // Positions count from 1, so a corner of 0 or less means that no tick lines are set. Without
    // this test the subtraction below would hand -1 to the views.
    if (area.first.row <= 0 || area.first.col <= 0 || area.last.row <= 0 || area.last.col <= 0)
        return false;
    range = {area.first.row - 1, area.first.col - 1, area.last.row - 1, area.last.col - 1};
    return true;
}

// --- typed input -------------------------------------------------------------------------------------------

int CZaqsDoc::SetCurrentCellValue(const QString& text, int type)
{
    if (!m_pTable)
        return 0;
    // The table calls below use these 1-based numbers. GetCellType counts from 0, which is why 1
    // is taken off again there.
    const int row = m_selection.active.row + 1;
    const int col = m_selection.active.col + 1;
    const CellRange cell = OneCell(row, col);
    // The lock is tested before the undo record is begun, so a refused input leaves no trace in
    // it.
    if (IsOperationLocked(0)) {
        ShowOperationRefused(0);
        return 0;
    }
    // Must come before the first write, as it has to see the cell in its old state.
    RecordUndoBefore();
    int status = 0;
    if (text.isEmpty()) {
        int empty = kTypeEmpty;
        if (m_bDataState) {
            status = AreaPropertyOp(*m_pTable, 1, AreaProperty::kDataType, empty, cell);
        } else if (GetCellType(row - 1, col - 1) == kTypeTableStyle) {
            int storedRow = 0, storedCol = 0;
            // Table-style text is kept under stored coordinates, so the cell is mapped before its
            // text is cleared or set.
            if (m_pTable->File().MapToStoredCell(row, col, storedRow, storedCol))
                m_pTable->File().SetTableStyleText(storedRow, storedCol, QString());
        }
    } else if (!m_bDataState) {
        // Format state: the typed kind makes the cell's type; a table-style text belongs to the format.
        int newType = type == kTypeTableStyle ? kTypeTableStyle : (type == kTypeNumeric ? kTypeNumeric : kTypeCharacter);
        // In format state a typed "12" of the numeric kind only makes the cell numeric; the 12 is
        // not stored. The type is set before any table-style text, which is written only if this
        // succeeded.
        status = AreaPropertyOp(*m_pTable, 1, AreaProperty::kDataType, newType, cell);
        if (status == 0 && newType == kTypeTableStyle) {
            int storedRow = 0, storedCol = 0;
            if (m_pTable->File().MapToStoredCell(row, col, storedRow, storedCol))
                m_pTable->File().SetTableStyleText(storedRow, storedCol, text);
        }
    } else if (type == kTypeNumeric) {
        // Text that is not a finite number ends the input with 0 before SetCellValue is reached,
        // so the cell keeps its earlier value.
        const std::optional<double> number = TypedNumber(text);
        if (!number)
            return 0;
        status = m_pTable->SetCellValue(CellValue::OfNumber(*number), row, col, quint32(m_nCurrentPage));
    } else {
        status = m_pTable->SetCellValue(CellValue::OfText(text), row, col, quint32(m_nCurrentPage));
    }
    // Status 1007 is the one failure reported here. Any other nonzero status ends in a silent 0,
    // which the caller has to notice.
    if (status == 1007)
        ShowOperationRefused(1);
    if (status != 0)
        return 0;
    RecordUndoAfter();
    UpdateChartsForCell(row, col);
    SetModifiedFlag(true);
    NotifyServerItems();
    return 1;
}

void CZaqsDoc::ShowCellContent(bool show)
{
    QString text;
    if (show && m_pTable) {
        const int row = m_selection.active.row;
        const int col = m_selection.active.col;
        // The formula text comes first in both states. Only in data state does a cell without one
        // show its value, tried as number, then as characters, then as table-style text; in format
        // state the box stays empty.
        if (!GetCellFormulaText(row, col, text) && m_bDataState) {
            double number = 0.0;
            if (GetNumericCellValue(row, col, number))
                text = FormatNumberText(number, GetCellNumberFormat(row, col).decimals);
            else if (!GetCharCellText(row, col, text))
                GetStyleCellText(row, col, text);
        }
    }
    // Runs on every path, so a call with show false, or without a table, empties the box.
    DocumentMainFrame().SetContentBoxText(text);
}

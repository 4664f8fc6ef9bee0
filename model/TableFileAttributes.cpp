// The accessors of CTableFile for cell attributes, row and column records, diagonal lines and
// password slots. They work on stored coordinates; the callers map and check them.
#include "model/TableFile.h"

#include "model/LittleEndian.h"

#include <cstring>

using namespace ReportLayout;
namespace Cells = ReportLayout::CellFields;

namespace {
// Passed as unmarkedDefault, this value turns GetAttribute into a plain read that leaves the
// cell's marks alone.
constexpr int kNoDefault = -1;
}

// Reads one field and, unless the value equals unmarkedDefault, marks the cell as having an
// attribute seen. That write is why the getters that come through here are not const, while
// GetCellType, GetHAlign and GetVAlign read the field directly and are.
int CTableFile::GetAttribute(int row, int col, Cells::BitField field, int unmarkedDefault)
{
    // Reading an attribute marks it seen and never changes the cell's size.
    CellRecord& cell = m_Format.cellRows[size_t(row)][size_t(col)];
    const int value = cell.Get(field);
    // With an unmarkedDefault of 0, a stored 0 marks nothing and a stored 1 marks the cell; the
    // value returned is the stored one in both cases.
    if (unmarkedDefault != kNoDefault && value != unmarkedDefault)
        cell.MarkAttributeSeen();
    return value;
}

// The attribute setters share this path. A field can change how much room the cell's value takes,
// so CellValueSize is compared around the write and the cached offset is dropped only when it
// differs. The header is marked changed even if the field already held the value.
void CTableFile::SetAttribute(int row, int col, Cells::BitField field, int value)
{
    // Must be taken before the write: measured afterwards it would always equal the new size, and
    // an outdated offset would stay in m_CellOffsets.
    const int sizeBefore = CellValueSize(row, col);
    m_Format.cellRows[size_t(row)][size_t(col)].Set(field, value);
    if (CellValueSize(row, col) != sizeBefore)
        m_CellOffsets.ForgetCell(row, col);
    m_bHeaderSync = 1;
}

// Returns 0 when the type was set and 1 when it was refused. A cell has a single Id, which serves
// both a table-style cell and the origin of a formula, so a cell with the formula mark cannot
// become a table-style cell.
int CTableFile::SetCellType(int row, int col, int type)
{
    CellRecord& cell = Cell(row, col);
    // Only the low two bits count, so the new type is 0 to 3; a type of 6 is taken as 2.
    const int newType = type & 3;
    // The Id belonged to the table-style use of the cell. Left in place, it could later be taken
    // for a formula key by FormulaKeyOfCell.
    if (cell.Type() == Cells::kTypeTableStyle && newType != Cells::kTypeTableStyle)
        cell.SetId(0);
    // A refusal leaves the cell as it was: the Id is cleared only when the new type is not table
    // style, so that branch and this one exclude each other.
    if (newType == Cells::kTypeTableStyle && cell.Get(Cells::kFormulaMark) != 0)
        return 1;
    SetAttribute(row, col, Cells::kType, newType);
    return 0;
}

void CTableFile::GetCellType(int row, int col, int& value) const { value = Cell(row, col).Get(Cells::kType); }
void CTableFile::SetHAlign(int row, int col, int value) { SetAttribute(row, col, Cells::kHAlign, value); }
void CTableFile::GetHAlign(int row, int col, int& value) const { value = Cell(row, col).Get(Cells::kHAlign); }
void CTableFile::SetVAlign(int row, int col, int value) { SetAttribute(row, col, Cells::kVAlign, value); }
void CTableFile::GetVAlign(int row, int col, int& value) const { value = Cell(row, col).Get(Cells::kVAlign); }

void CTableFile::SetDecimals(int row, int col, int value) { SetAttribute(row, col, Cells::kDecimals, value); }
void CTableFile::GetDecimals(int row, int col, int& value)
{
    value = GetAttribute(row, col, Cells::kDecimals, Cells::kDefaultDecimals);
}
void CTableFile::SetPercent(int row, int col, int value) { SetAttribute(row, col, Cells::kPercent, value); }
void CTableFile::GetPercent(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kPercent, 0); }
void CTableFile::SetThousands(int row, int col, int value) { SetAttribute(row, col, Cells::kThousands, value); }
void CTableFile::GetThousands(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kThousands, 0); }
void CTableFile::SetCurrency(int row, int col, int value) { SetAttribute(row, col, Cells::kCurrency, value); }
void CTableFile::GetCurrency(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kCurrency, 0); }
void CTableFile::SetBackColor(int row, int col, int value) { SetAttribute(row, col, Cells::kBackColor, value); }
void CTableFile::GetBackColor(int row, int col, int& value)
{
    value = GetAttribute(row, col, Cells::kBackColor, Cells::kDefaultBackColor);
}
void CTableFile::SetForeColor(int row, int col, int value) { SetAttribute(row, col, Cells::kForeColor, value); }
void CTableFile::GetForeColor(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kForeColor, 0); }
void CTableFile::SetPattern(int row, int col, int value) { SetAttribute(row, col, Cells::kPattern, value); }
void CTableFile::GetPattern(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kPattern, 0); }
// The font face and size count as seen for any value but 0 and 3, whatever the interface language.
void CTableFile::SetFontFace(int row, int col, int value) { SetAttribute(row, col, Cells::kFontFace, value); }
void CTableFile::GetFontFace(int row, int col, int& value)
{
    value = GetAttribute(row, col, Cells::kFontFace, Cells::kDefaultFontFace);
}
void CTableFile::SetFontStyle(int row, int col, int value) { SetAttribute(row, col, Cells::kFontStyle, value); }
void CTableFile::GetFontStyle(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kFontStyle, 0); }
void CTableFile::SetFontSize(int row, int col, int value) { SetAttribute(row, col, Cells::kFontSize, value); }
void CTableFile::GetFontSize(int row, int col, int& value)
{
    value = GetAttribute(row, col, Cells::kFontSize, Cells::kDefaultFontSize);
}
void CTableFile::SetRightLine(int row, int col, int value) { SetAttribute(row, col, Cells::kRightLine, value); }
void CTableFile::GetRightLine(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kRightLine, 0); }
void CTableFile::SetBottomLine(int row, int col, int value) { SetAttribute(row, col, Cells::kBottomLine, value); }
void CTableFile::GetBottomLine(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kBottomLine, 0); }
void CTableFile::SetWrap(int row, int col, int value) { SetAttribute(row, col, Cells::kWrap, value); }
void CTableFile::GetWrap(int row, int col, int& value) { value = GetAttribute(row, col, Cells::kWrap, 0); }

// --- row and column records

void CTableFile::SetRowHeight(int row, qint32 height)
{
    // Rows count from 1 and the records from 0, so row 1 is record 0. The cell rows differ: they
    // are indexed by the row number itself.
    m_Format.rowRecords[size_t(row - 1)].height = height;
    m_bHeaderSync = 1;
}

void CTableFile::GetRowHeight(int row, qint16& height) const
{
    // For a row outside the table the caller's variable keeps its value, so it should be
    // initialised before the call. Inside the table the 32-bit height is narrowed to 16 bits.
    if (row >= 1 && row <= GetRowCount())
        height = qint16(m_Format.rowRecords[size_t(row - 1)].height);
}

void CTableFile::SetColumnWidth(int col, qint32 width)
{
    m_Format.columnRecords[size_t(col - 1)].width = width;
    m_bHeaderSync = 1;
}

void CTableFile::GetColumnWidth(int col, qint16& width) const
{
    // As with the row height, a column outside the table leaves the caller's variable untouched.
    if (col >= 1 && col <= GetColumnCount())
        width = qint16(m_Format.columnRecords[size_t(col - 1)].width);
}

// The edge lines are drawn from the records but do not count as a change of the format.
void CTableFile::SetRowEdgeLine(int row, int style) { m_Format.rowRecords[size_t(row - 1)].edgeLine = qint8(style); }
void CTableFile::GetRowEdgeLine(int row, int& style) const { style = m_Format.rowRecords[size_t(row - 1)].edgeLine; }
// The style is kept as a signed 8-bit number, so values up to 127 read back unchanged.
void CTableFile::SetColumnEdgeLine(int col, int style) { m_Format.columnRecords[size_t(col - 1)].edgeLine = qint8(style); }
void CTableFile::GetColumnEdgeLine(int col, int& style) const { style = m_Format.columnRecords[size_t(col - 1)].edgeLine; }

int CTableFile::GetTextWidth(int col)
{
    ColumnRecord& column = m_Format.columnRecords[size_t(col - 1)];
    // Older files count the width of wide columns in bytes.
    if (m_bOldVersion && column.textWidth > ReportLayout::ColumnFields::kDefaultTextWidth) {
        column.textWidth = quint8(column.textWidth / 2);
        ForgetCellOffsets();
    }
    return column.textWidth;
}

// The width applies to the column's cells in each row, so the offsets of the whole table are
// dropped rather than those of one cell. It is stored in 8 bits, which limits it to 0 to 255.
void CTableFile::SetTextWidth(int col, int width)
{
    ForgetCellOffsets();
    m_Format.columnRecords[size_t(col - 1)].textWidth = quint8(width);
    m_bHeaderSync = 1;
}

qint32 CTableFile::GetRowDataOffset(int row) const { return m_Format.rowRecords[size_t(row - 1)].dataOffset; }
qint32 CTableFile::GetRowDataSize(int row) const { return m_Format.rowRecords[size_t(row - 1)].dataSize; }
qint32 CTableFile::GetColumnDataSize(int col) const { return m_Format.columnRecords[size_t(col - 1)].varDataSize; }

// --- diagonal lines

namespace {
// Compares only the low 16 bits, so -1 and 65535 are the same direction.
bool SameDirection(qint32 a, qint32 b)
{
    return quint16(a) == quint16(b);
}
} // namespace

// Sets, replaces or, with style 0, removes the line identified by area and direction. The result
// has two meanings: after a replacement it is the style, in the other cases the number of lines
// now stored. With two lines stored, adding a third returns 3, and giving one of them style 5
// returns 5.
int CTableFile::SetDiagonalLine(const CellRange& area, int style, int direction)
{
    const int rowSpan = area.last.row - area.first.row;
    const int colSpan = area.last.col - area.first.col;
    // The spans are differences of the corners, so an area may cover kMaxSpan + 1 rows or columns.
    // A larger one changes nothing and returns the current count.
    if (rowSpan > DiagonalLineFields::kMaxSpan || colSpan > DiagonalLineFields::kMaxSpan)
        return int(m_Format.diagonalLines.size());
    for (auto it = m_Format.diagonalLines.begin(); it != m_Format.diagonalLines.end(); ++it) {
        if (!it->area.SameArea(area) || !SameDirection(it->direction, direction))
            continue;
        // A replacement keeps the line's place in the list and the number of lines, so the count
        // in the header needs no update.
        if (style != 0) {
            *it = DiagonalLine{area, style, direction};
            m_bHeaderSync = 1;
            return style;
        }
        // Erasing invalidates the iterator, so the loop must be left here and not continued.
        m_Format.diagonalLines.erase(it);
        SetHeaderValue<qint32>(Header::kDiagonalLineCount, qint32(m_Format.diagonalLines.size()));
        m_bHeaderSync = 1;
        return int(m_Format.diagonalLines.size());
    }
    if (style == 0)
        return int(m_Format.diagonalLines.size());
    m_Format.diagonalLines.push_back(DiagonalLine{area, style, direction});
    // The header count has to follow each change of the list: GetDiagonalLineCount answers 0 when
    // the two differ.
    SetHeaderValue<qint32>(Header::kDiagonalLineCount, qint32(m_Format.diagonalLines.size()));
    m_bHeaderSync = 1;
    return int(m_Format.diagonalLines.size());
}

// Returns 1 and sets style when area and direction match; otherwise returns 0 and leaves style
// alone.
int CTableFile::FindDiagonalLine(const CellRange& area, int direction, int& style) const
{
    const int count = GetDiagonalLineCount();
    for (int i = 0; i < count; ++i) {
        const DiagonalLine& line = m_Format.diagonalLines[size_t(i)];
        if (line.area.SameArea(area) && SameDirection(line.direction, direction)) {
            style = line.style;
            return 1;
        }
    }
    return 0;
}

// Removes the first two lines with this area, whatever their direction. From lines on areas A, B,
// A it leaves B.
void CTableFile::RemoveDiagonalLines(const CellRange& area)
{
    int removed = 0;
    for (auto it = m_Format.diagonalLines.begin(); it != m_Format.diagonalLines.end() && removed < 2;) {
        if (it->area.SameArea(area)) {
            // The erase returns the next line's position, so the iterator advances only in the
            // other branch.
            it = m_Format.diagonalLines.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    SetHeaderValue<qint32>(Header::kDiagonalLineCount, qint32(m_Format.diagonalLines.size()));
    m_bHeaderSync = 1;
}

// The index n counts from 1. The range has no fields of its own for style and direction, so they
// travel in the flags of its first and last corner, each cut to 8 bits.
bool CTableFile::GetDiagonalLine(CellRange& range, int n) const
{
    if (n < 1 || n > GetDiagonalLineCount())
        return false;
    const DiagonalLine& line = m_Format.diagonalLines[size_t(n - 1)];
    range = line.area;
    range.first.flags = quint8(line.style);
    range.last.flags = quint8(line.direction);
    return true;
}

// The header count is believed only if it matches the list. With 3 in the header and 2 lines in
// the list the result is 0, and FindDiagonalLine and GetDiagonalLine then find nothing.
int CTableFile::GetDiagonalLineCount() const
{
    const auto count = HeaderValue<qint32>(Header::kDiagonalLineCount);
    return count == qint32(m_Format.diagonalLines.size()) ? count : 0;
}

// --- password slots

void CTableFile::SetPasswordSlot(int slot, const QByteArray* data)
{
    if (slot != 0 && slot != 1)
        return;
    const int present = slot == 0 ? Header::kPasswordPresent0 : Header::kPasswordPresent1;
    const int bytes = slot == 0 ? Header::kPasswordSlot0 : Header::kPasswordSlot1;
    m_Format.header[size_t(present)] = data ? 1 : 0;
    if (data) {
        // The slot is cleared first so that data shorter than the slot is followed by zeros and
        // not by the rest of an earlier value. Longer data is cut to the slot size.
        std::memset(m_Format.header.data() + bytes, 0, Header::kPasswordSlotSize);
        std::memcpy(m_Format.header.data() + bytes, data->constData(),
                    size_t(std::min<qsizetype>(data->size(), Header::kPasswordSlotSize)));
    }
    m_bHeaderSync = 1;
}

std::optional<QByteArray> CTableFile::GetPasswordSlot(int slot) const
{
    if (slot != 0 && slot != 1)
        return std::nullopt;
    const int present = slot == 0 ? Header::kPasswordPresent0 : Header::kPasswordPresent1;
    const int bytes = slot == 0 ? Header::kPasswordSlot0 : Header::kPasswordSlot1;
    if (m_Format.header[size_t(present)] == 0)
        return std::nullopt;
    // The result has the full slot size with any zero padding, because the length given to
    // SetPasswordSlot is not stored.
    return QByteArray(m_Format.header.data() + bytes, Header::kPasswordSlotSize);
}

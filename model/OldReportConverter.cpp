#include "model/OldReportConverter.h"

#include "model/CodePageConverter.h"
#include "model/LongStrings.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "model/TableStatus.h"


namespace Cells = ReportLayout::CellFields;
namespace Kind = ReportLayout::KeywordKind;

namespace {

constexpr int kMaxRangeDigits = 4;
constexpr int kMaxColumnLetters = 2;
constexpr qsizetype kTotalLookBehind = 9;

bool IsLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

int ColumnOfLetters(const QString& letters)
{
    int col = 0;
    for (const QChar letter : letters)
        col = col * 26 + (letter.toUpper().unicode() - 'A' + 1);
    return col;
}

// A ":" between a digit and a letter, not in a text that sums with TOTAL from nine characters
// before it on: such ranges are the arguments of a sum, not the area of the formula.
qsizetype FindAreaColon(const QString& text)
{
    for (qsizetype at = text.indexOf(QLatin1Char(':')); at >= 0; at = text.indexOf(QLatin1Char(':'), at + 1))
    {
        if (at == 0 || at + 1 >= text.size() || !text[at - 1].isDigit() || !IsLetter(text[at + 1]))
            continue;
        const QString rest = text.mid(std::max<qsizetype>(0, at - kTotalLookBehind));
        if (rest.contains(QLatin1String("total(")) || rest.contains(QLatin1String("TOTAL(")))
            continue;
        return at;
    }
    return -1;
}

struct RangeCorners
{
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;
};

// The corners of the range whose ":" is at `colon`: column letters and row digits on each side.
bool ReadRangeAround(const QString& text, qsizetype colon, RangeCorners& range)
{
    qsizetype digitsStart = colon;
    while (digitsStart > 0 && colon - digitsStart < kMaxRangeDigits && text[digitsStart - 1].isDigit())
        --digitsStart;
    qsizetype lettersStart = digitsStart;
    while (lettersStart > 0 && digitsStart - lettersStart < kMaxColumnLetters && IsLetter(text[lettersStart - 1]))
        --lettersStart;
    qsizetype lettersEnd = colon + 1;
    while (lettersEnd < text.size() && lettersEnd - colon - 1 < kMaxColumnLetters && IsLetter(text[lettersEnd]))
        ++lettersEnd;
    qsizetype digitsEnd = lettersEnd;
    while (digitsEnd < text.size() && digitsEnd - lettersEnd < kMaxRangeDigits && text[digitsEnd].isDigit())
        ++digitsEnd;
    if (lettersStart == digitsStart || digitsEnd == lettersEnd)
        return false;
    range.firstCol = ColumnOfLetters(text.mid(lettersStart, digitsStart - lettersStart));
    range.firstRow = text.mid(digitsStart, colon - digitsStart).toInt();
    range.lastCol = ColumnOfLetters(text.mid(colon + 1, lettersEnd - colon - 1));
    range.lastRow = text.mid(lettersEnd, digitsEnd - lettersEnd).toInt();
    return true;
}

CellRange SingleCell(int row, int col)
{
    CellRange area;
    area.first.row = area.last.row = qint16(row);
    area.first.col = area.last.col = qint16(col);
    return area;
}

// The 8-bit text that an older file keeps in the 64 bytes of a table-style entry.
QByteArray TableStyleBytes(const CTableFile::TableStyleText& stored)
{
    QByteArray bytes;
    for (const char16_t unit : stored)
    {
        bytes.append(char(unit & 0xFF));
        bytes.append(char(unit >> 8));
    }
    return bytes.left(ReportLayout::TableStyleFields::kTextUnits * 2);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Conversion of the table's contents

COldReportConverter::COldReportConverter(CTable& table) : m_Table(table), m_File(table.File()) {}

bool COldReportConverter::Convert()
{
    // Older files count wide text columns in bytes; reading a width brings it to characters.
    for (int col = 1; col <= m_File.GetColumnCount(); ++col)
        m_File.GetTextWidth(col);
    // The pages are carried over in place, so their layout must stay as it is.
    const quint32 stride = m_File.GetPageStride();
    m_File.RecomputeLayout();
    if (m_File.GetPageStride() != stride)
        return false;
    ConvertPasswordSlots();
    ConvertFormat();
    if (!ConvertPages())
        return false;
    m_File.MarkFormulaBlockChanged();
    m_File.MarkHeader();
    return true;
}

void COldReportConverter::ConvertPasswordSlots()
{
    // A slot of the older scheme left as it is would read as a password of the current one.
    for (int slot = 0; slot <= 1; ++slot)
    {
        const QString password = m_Table.GetOldSchemePassword(slot);
        m_Table.SetPassword(slot, password.isEmpty() ? nullptr : &password);
    }
}

void COldReportConverter::ConvertFormat()
{
    for (int row = 1; row <= m_File.GetRowCount(); ++row)
    {
        for (int col = 1; col <= m_File.GetColumnCount(); ++col)
        {
            if (m_File.Cell(row, col).Type() == Cells::kTypeTableStyle)
                ConvertTableStyleText(row, col);
            else if (FormulaOf(row, col))
                ConvertFormula(row, col);
        }
    }
}

void COldReportConverter::ConvertTableStyleText(int row, int col)
{
    CTableFile::TableStyleText stored{};
    m_File.GetTableStyleText(row, col, stored);
    const QString text = CCodePageConverter::AnsiToWide(TableStyleBytes(stored));
    if (text.size() < CLongStrings::kLongTextLength)
    {
        m_File.SetTableStyleText(row, col, text);
        return;
    }
    QString cellText;
    m_Table.InsertVersionMarker(text, cellText);
    m_File.SetTableStyleText(row, col, cellText);
}

const QString* COldReportConverter::FormulaOf(int row, int col) const
{
    if (row < 1 || col < 1 || row > m_File.GetRowCount() || col > m_File.GetColumnCount())
        return nullptr;
    const CellRecord& cell = m_File.Cell(row, col);
    if (cell.Id() == 0 || cell.Type() == Cells::kTypeTableStyle)
        return nullptr;
    const CellFormulaRecord* formula = m_File.Formulas().Find(cell.Id());
    return formula ? &formula->text : nullptr;
}

bool COldReportConverter::FindFormulaArea(const QString& text, int row, int col, CellRange& area) const
{
    area = SingleCell(row, col);
    const qsizetype colon = FindAreaColon(text);
    if (colon < 0)
        return true;
    if (row > 1 && col > 1)
    {
        const QString* above = FormulaOf(row - 1, col);
        const QString* left = FormulaOf(row, col - 1);
        if ((above && *above == text) || (left && *left == text))
            return false;
    }
    RangeCorners range;
    if (!ReadRangeAround(text, colon, range) || range.lastRow < range.firstRow || range.lastCol < range.firstCol)
        return true;
    area.last.row = qint16(std::min(row + (range.lastRow - range.firstRow), int(ReportLayout::kMaxRows)));
    area.last.col = qint16(std::min(col + (range.lastCol - range.firstCol), int(ReportLayout::kMaxColumns)));
    return true;
}

void COldReportConverter::ConvertFormula(int row, int col)
{
    const QString text = *FormulaOf(row, col);
    CellRange area;
    if (!FindFormulaArea(text, row, col, area))
        return;
    // An area past the format, or one that reaches into the variable area, keeps the formula
    // for its cell alone.
    const bool inside = area.last.row <= m_File.GetRowCount() && area.last.col <= m_File.GetColumnCount();
    const int kind = m_File.GetVarAreaKind();
    const int varStart = m_File.GetVarAreaStart();
    const bool touchesVarArea = (kind == ReportLayout::VarArea::kRows && area.first.row <= varStart && varStart <= area.last.row) ||
                                (kind == ReportLayout::VarArea::kColumns && area.first.col <= varStart && varStart <= area.last.col);
    if (!inside || (touchesVarArea && !area.SameArea(SingleCell(row, col))))
        area = SingleCell(row, col);
    StoreAreaFormula(row, col, area);
}

void COldReportConverter::StoreAreaFormula(int row, int col, const CellRange& area)
{
    const quint32 key = m_File.Cell(row, col).Id();
    for (int r = area.first.row; r <= area.last.row; ++r)
    {
        for (int c = area.first.col; c <= area.last.col; ++c)
        {
            CellRecord& cell = m_File.Cell(r, c);
            if ((r != row || c != col) && FormulaOf(r, c))
            {
                m_File.Formulas().Remove(cell.Id());
                cell.SetId(0);
            }
            cell.Set(Cells::kFormulaMark, 1);
        }
    }
    CellRange display;
    m_File.MapToDisplayRange(area, display);
    if (CellFormulaRecord* formula = m_File.Formulas().Find(key))
        formula->area = display;
}

bool COldReportConverter::ConvertPages()
{
    int rows = m_File.GetRowCount();
    int cols = m_File.GetColumnCount();
    const int growth = m_File.GetVarAreaCapacity() - 1;
    if (m_File.GetVarAreaKind() == ReportLayout::VarArea::kRows)
        rows += growth;
    else if (m_File.GetVarAreaKind() == ReportLayout::VarArea::kColumns)
        cols += growth;
    for (quint32 page = 1; page <= m_Table.GetPageCount(); ++page)
    {
        if (m_Table.SetCurrentPage(page) != TableStatus::kOk)
            return false;
        // Numbers keep their bytes; texts are read in the old code page and written as UTF-16,
        // long ones through the long strings.
        for (int row = 1; row <= rows; ++row)
        {
            for (int col = 1; col <= cols; ++col)
            {
                CellValue value;
                if (m_Table.GetCellValue(value, row, col, page) != TableStatus::kOk || value.type != CellValue::Text ||
                    value.text.isEmpty())
                    continue;
                if (m_Table.SetCellValue(value, row, col, page, false) != TableStatus::kOk)
                    return false;
            }
        }
        // Writing a keyword back makes the page store all its keyword texts in "PAGEEX".
        CellValue unitName;
        if (m_Table.GetPageKeyword(Kind::kUnitName, unitName, page) != TableStatus::kOk ||
            m_Table.SetPageKeyword(Kind::kUnitName, unitName, page, false) != TableStatus::kOk)
            return false;
    }
    return true;
}

// The document side of copy and paste: the selected cells as the program's own records (in format state) and
// as plain text, and the paste of such data at the current cell. The clipboard itself is the view's.
#include "document/ZaqsDoc.h"

#include "calc/FormulaRewriter.h"
#include "document/ClipboardFormats.h"
#include "document/DocumentEnvironment.h"
#include "document/NativeCellRecord.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableFile.h"
#include "model/TableWriteCheck.h"

#include <QMimeData>

#include <algorithm>

namespace {

namespace Kind = ReportLayout::KeywordKind;

constexpr int kTypeEmpty = 0;
constexpr int kTypeNumeric = 1;
constexpr int kTypeCharacter = 2;
constexpr int kTypeTableStyle = 3;
constexpr int kEdgeOfRow = 0;    // the line left of column 1
constexpr int kEdgeOfColumn = 1; // the line above row 1
const QString kNoFormulaInVarArea = QStringLiteral("可变区内不能定义公式");
const QString kPasteFormulaFailed = QStringLiteral("粘贴公式失败");

// Takes positions counted from 1 and narrows them to 16 bits, so callers must pass cells inside
// the table.
CellRange OneCell(int row, int col)
{
    return CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

// The status is ignored and the value starts at 0, so a read that delivers nothing counts as 0.
int Property(CTable& table, int row, int col, quint32 property)
{
    int value = 0;
    AreaPropertyOp(table, 0, property, value, OneCell(row, col));
    return value;
}

// The value is a parameter of its own because AreaPropertyOp takes it by reference, also when
// writing.
void SetProperty(CTable& table, int row, int col, quint32 property, int value)
{
    AreaPropertyOp(table, 1, property, value, OneCell(row, col));
}

// The type the format gives a cell (1-based), whether or not the current page holds a value in it.
int FormatType(CTable& table, int row, int col)
{
    int storedRow = 0, storedCol = 0, type = kTypeEmpty;
    // A cell that maps to no stored cell keeps kTypeEmpty, and the plain-text paste then writes
    // nothing to it.
    if (table.File().MapToStoredCell(row, col, storedRow, storedCol))
        table.File().GetCellType(storedRow, storedCol, type);
    return type;
}

QString NumberText(double value, const char* format)
{
    return QString::asprintf(format, value);
}

// What a keyword placed in a cell adds to its text.
QString KeywordText(CTable& table, int kind, bool withValue)
{
    CellValue value;
    // The custom text kind has no value of its own here and asks for that of the custom kind.
    if (withValue &&
        table.GetPageKeyword(kind == Kind::kCustomText ? Kind::kCustom : kind, value, table.GetCurrentPage()) !=
            TableStatus::kOk)
        value = CellValue(); // the keyword is copied without a value
    // Numbers are written without decimals, so a year of 2024 becomes "2024".
    const QString text = value.type == CellValue::Number ? NumberText(value.number, "%.0f") : value.text;
    // Indexed by the distance from kYear, so year, quarter, month and day must keep consecutive
    // numbers in this order.
    static const char16_t* const kDateUnits[] = {u"年", u"季", u"月", u"日"};
    switch (kind) {
    case Kind::kUnitName: return QStringLiteral("单位名称：") + text;
    case Kind::kUnitNumber: return QStringLiteral("单位编号：") + text;
    case Kind::kYear:
    case Kind::kQuarter:
    case Kind::kMonth:
    case Kind::kDay: return (withValue ? text : QString()) + QString::fromUtf16(kDateUnits[kind - Kind::kYear]);
    case Kind::kDate: return QStringLiteral("日期") + text;
    default: break;
    }
    // Reached by the custom kinds. A numeric value stands before its caption like a date unit, a
    // text value after it.
    const QString caption = table.File().GetCustomKeywordName();
    return table.File().IsCustomKeywordNumeric() ? text + caption : caption + text;
}

void AppendKeywords(CTable& table, int row, int col, QString& text)
{
    // On page 0 no keyword value is looked up, and the captions or units go out alone.
    const bool withValue = table.GetCurrentPage() != 0;
    for (int kind = 0; kind < Kind::kCount; ++kind) {
        const std::optional<CTable::CellPosition> cell = table.KeywordCell(kind);
        if (!cell || cell->row != row || cell->col != col)
            continue;
        // One cell can hold several keywords; a space parts them from each other and from the
        // cell's own text.
        if (!text.isEmpty())
            text += u' ';
        text += KeywordText(table, kind, withValue);
    }
}

// The clipboard's text split into rows of cells; one final row end is no row of its own.
QList<QStringList> SplitCells(QString text)
{
    // Row ends are unified first, so the test below needs to know one form. "a\tb\r\nc\r\n" ends
    // as two rows, one of two cells and one of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without this the final row end would count as a further row with one empty cell, and the
    // paste would blank a cell below the block.
    if (text.endsWith(u'\n'))
        text.chop(1);
    QList<QStringList> rows;
    for (const QString& row : text.split(u'\n'))
        rows.append(row.split(u'\t'));
    return rows;
}

bool InVarArea(CTable& table, int row, int col)
{
    const CTable::VarAreaShape area = table.VarArea();
    if (area.kind == ReportLayout::VarArea::kRows)
        return row >= area.start && row < area.start + area.capacity;
    if (area.kind == ReportLayout::VarArea::kColumns)
        return col >= area.start && col < area.start + area.capacity;
    return false;
}

} // namespace

// True tells the caller that the focused command edit got the command and the document has nothing
// left to do.
bool CZaqsDoc::ForwardToCommandEdit(int id)
{
    IMainFrameHost& frame = DocumentMainFrame();
    if (!frame.CommandEditHasFocus())
        return false;
    frame.ForwardEditCommand(id);
    return true;
}

// The selection counts from 0 and the area from 1, hence the + 1. Selected rows 3 to 9 and an area
// over rows 2 to 6 give rows 4 to 6. Where the two do not meet, the first line comes out greater
// than the last, and no error is raised.
CellRange CZaqsDoc::ClipFormulaArea(const CellRect& selection, const CellRange& area)
{
    CellRange clipped = area;
    clipped.first.row = qint16(std::max<int>(area.first.row, selection.firstRow + 1));
    clipped.first.col = qint16(std::max<int>(area.first.col, selection.firstCol + 1));
    clipped.last.row = qint16(std::min<int>(area.last.row, selection.lastRow + 1));
    clipped.last.col = qint16(std::min<int>(area.last.col, selection.lastCol + 1));
    return clipped;
}

// Builds the plain text and the native records in one pass over the selection. Both go cell by
// cell in the same order, which PasteFromData relies on to pair them again.
std::unique_ptr<QMimeData> CZaqsDoc::CopySelection()
{
    if (!m_pTable)
        return nullptr;
    CWaitCursor wait(DocumentMainFrame());
    CTable& table = *m_pTable;
    const CellRect rect = m_selection.Rect();
    const quint32 page = table.GetCurrentPage();
    QByteArray native;
    QString text;
    for (int row = rect.firstRow + 1; row <= rect.lastRow + 1; ++row) {
        for (int col = rect.firstCol + 1; col <= rect.lastCol + 1; ++col) {
            const int type = Property(table, row, col, AreaProperty::kDataType);
            // The cells lie inside the table and on the page in memory, so the read cannot fail.
            CellValue value;
            if (table.GetCellValue(value, row, col, page) != TableStatus::kOk)
                value = CellValue();
            QString cellText;
            if (m_bDataState) {
                // In data state the text is what the page shows: 3.14159 in a cell with 2 decimals
                // is copied as "3.14". An empty cell gives empty text but keeps its place between
                // the tabs.
                if (type == kTypeCharacter || type == kTypeTableStyle)
                    cellText = table.StripVersionMarker(value.text);
                else if (type != kTypeEmpty && value.type == CellValue::Number)
                    cellText = QString::number(value.number, 'f', Property(table, row, col, AreaProperty::kDecimals));
            } else {
                NativeCellRecord record;
                for (int slot = 0; slot < NativeCellRecord::SlotCount; ++slot) {
                    // Slots with a negative property number are not plain cell properties; the
                    // left and top lines are filled separately below.
                    const int property = NativeCellRecord::PropertyOf(slot);
                    if (property >= 0)
                        record.properties[size_t(slot)] = Property(table, row, col, quint32(property));
                }
                // A cell's left line is stored as the right line of its left neighbour. Column 1
                // has no neighbour, so its line comes from the row edge.
                record.properties[NativeCellRecord::LeftLine] =
                    col == 1 ? table.RowEdgeLine(row) : Property(table, row, col - 1, AreaProperty::kRightLine);
                // The top line works the same way, through the cell above or the column edge.
                record.properties[NativeCellRecord::TopLine] =
                    row == 1 ? table.ColumnEdgeLine(col) : Property(table, row - 1, col, AreaProperty::kBottomLine);
                CellFormulaRecord formula;
                // One formula can cover several cells, and GetCellFormula then answers for the
                // cells of its area. The record goes with the first cell of the clipped area
                // alone, or the paste would define the formula again for the others.
                if (type != kTypeTableStyle && table.GetCellFormula(row, col, formula) == 1) {
                    const CellRange clipped = ClipFormulaArea(rect, formula.area);
                    // A formula over rows 2 to 4 copied from row 3 on is carried by row 3, with an
                    // area of rows 3 to 4.
                    if (clipped.first.row == row && clipped.first.col == col) {
                        (void)CFormulaRewriter::OffsetFormulaReferences(table, formula, row, col, false); // unchecked: moves
                        record.hasFormula = true;
                        record.formulaArea = clipped;
                        cellText = formula.text;
                    }
                } else if (type == kTypeTableStyle) {
                    cellText = table.StripVersionMarker(value.text);
                }
                // A record is written for every selected cell, with or without a formula, because
                // the paste finds records by counting cells.
                record.AppendTo(native);
            }
            AppendKeywords(table, row, col, cellText);
            text += cellText;
            // The column counts from 1 and lastCol from 0, so this holds for all but the last
            // column: with lastCol 2, tabs follow columns 1 and 2 but not 3.
            if (col <= rect.lastCol)
                text += u'\t';
        }
        if (row <= rect.lastRow)
            text += QStringLiteral("\r\n");
    }
    auto data = std::make_unique<QMimeData>();
    // Native records are built in format state alone; in data state the text is the whole copy.
    if (!m_bDataState)
        data->setData(QString::fromLatin1(ClipboardFormat::kNative), native);
    data->setText(text);
    ShowCellContent(true);
    return data;
}

void CZaqsDoc::PasteFromData(const QMimeData& data)
{
    // Text is required even when native records are present, since the shape of the block and the
    // formula texts come from it.
    if (!m_pTable || !data.hasText())
        return;
    CWaitCursor wait(DocumentMainFrame());
    CTable& table = *m_pTable;
    const QByteArray native = !m_bDataState && data.hasFormat(QString::fromLatin1(ClipboardFormat::kNative))
                                  ? data.data(QString::fromLatin1(ClipboardFormat::kNative))
                                  : QByteArray();
    const QList<QStringList> rows = SplitCells(data.text());
    int tableRows = 0, tableCols = 0;
    GetExpandedTableSize(tableRows, tableCols);
    const int firstRow = m_selection.active.row + 1;
    const int firstCol = m_selection.active.col + 1;
    // Rows from other programs can differ in length, so the widest one sets the width of the
    // block.
    int blockCols = 0;
    for (const QStringList& cells : rows)
        blockCols = std::max<int>(blockCols, int(cells.size()));
    // Both ends are inclusive and cut at the table: 5 rows pasted at row 8 of a 10-row table end
    // at min(10, 12) = 10.
    const int lastRow = std::min(tableRows, firstRow + int(rows.size()) - 1);
    const int lastCol = std::min(tableCols, firstCol + blockCols - 1);
    const quint32 page = table.GetCurrentPage();
    qsizetype recordIndex = 0;
    for (int r = 0; r < rows.size(); ++r) {
        // The record index advances in the loop header, so cells skipped beyond the table still
        // use up their record and the later ones stay matched.
        for (int c = 0; c < rows[r].size(); ++c, ++recordIndex) {
            const int row = firstRow + r;
            const int col = firstCol + c;
            if (row > tableRows || col > tableCols)
                continue;
            const QString& cellText = rows[r][c];
            // Without a readable record at this index the cell falls back to its plain text.
            const std::optional<NativeCellRecord> record =
                native.isEmpty() ? std::nullopt : NativeCellRecord::Read(native, recordIndex);
            if (record) {
                PasteRecord(*record, cellText, row, col, CellRect{firstRow, firstCol, lastRow, lastCol});
                continue;
            }
            // The format's type is asked instead of the current data type, so a cell that has no
            // value yet on this page still accepts one.
            const int type = FormatType(table, row, col);
            if (type == kTypeTableStyle) {
                // Style text belongs to the format and is left alone in data state. In format
                // state, plain text reaches no other type of cell.
                if (!m_bDataState)
                    SetTableStyleText(row, col, cellText);
            } else if (m_bDataState && type == kTypeNumeric) {
                bool isNumber = false;
                const double number = cellText.trimmed().toDouble(&isNumber);
                // Blank text empties a numeric cell, while text that is not a number leaves its
                // old value in place.
                if (cellText.trimmed().isEmpty())
                    SetProperty(table, row, col, AreaProperty::kDataType, kTypeEmpty);
                else if (isNumber && !CheckTableStorage(table.SetCellValue(CellValue::OfNumber(number), row, col, page)))
                    return;
            } else if (m_bDataState && type == kTypeCharacter) {
                if (!CheckTableStorage(table.SetCellValue(CellValue::OfText(cellText), row, col, page)))
                    return;
            }
            UpdateChartsForCell(row, col);
        }
    }
    ShowCellContent(true);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// Writes one cell in format state; row, column and block count from 1 here. The properties go
// first because they include the cell type, then the lines, then the formula or style text.
void CZaqsDoc::PasteRecord(const NativeCellRecord& record, const QString& text, int row, int col, const CellRect& block)
{
    CTable& table = *m_pTable;
    for (int slot = 0; slot < NativeCellRecord::SlotCount; ++slot) {
        const int property = NativeCellRecord::PropertyOf(slot);
        if (property >= 0)
            SetProperty(table, row, col, quint32(property), record.properties[size_t(slot)]);
    }
    // A pasted cell lies inside the table, the only place where an edge line is taken.
    int left = record.properties[NativeCellRecord::LeftLine];
    // The left line is written to the neighbour that stores it, so at the left side of the block a
    // cell outside the block changes too.
    if (col == 1)
        (void)table.AccessEdgeLineType(1, kEdgeOfRow, row, left);
    else
        SetProperty(table, row, col - 1, AreaProperty::kRightLine, left);
    int top = record.properties[NativeCellRecord::TopLine];
    if (row == 1)
        (void)table.AccessEdgeLineType(1, kEdgeOfColumn, col, top);
    else
        SetProperty(table, row - 1, col, AreaProperty::kBottomLine, top);

    // For other cell types the text is dropped, since it holds no formula and values are not
    // pasted in format state.
    if (!record.hasFormula) {
        if (record.properties[NativeCellRecord::Type] == kTypeTableStyle)
            SetTableStyleText(row, col, text);
        return;
    }
    // The properties and lines written above stay; the refusal concerns the formula alone.
    if (InVarArea(table, row, col)) {
        ShowMessageBox(kNoFormulaInVarArea);
        return;
    }
    // The formula's area moves with its first cell and has to stay inside the pasted block.
    const int lastRow = row + record.formulaArea.last.row - record.formulaArea.first.row;
    // The area keeps its size at the new place: columns 2 to 4 pasted at column 7 end at 7 + 4 - 2
    // = 9.
    const int lastCol = col + record.formulaArea.last.col - record.formulaArea.first.col;
    CellFormulaRecord formula;
    // The area keeps its copied position in the record; the new position is passed separately as
    // row and col.
    formula.area = record.formulaArea;
    formula.text = text;
    if (!block.Contains(lastRow, lastCol) || CFormulaRewriter::PasteFormulaRecord(table, formula, row, col) != 1)
        ShowMessageBox(kPasteFormulaFailed);
}

void CZaqsDoc::SetTableStyleText(int row, int col, const QString& text)
{
    int storedRow = 0, storedCol = 0;
    // Shown cells can differ from stored ones, so the position is mapped first. A cell with no
    // stored counterpart is passed over silently.
    if (m_pTable->File().MapToStoredCell(row, col, storedRow, storedCol))
        m_pTable->File().SetTableStyleText(storedRow, storedCol, text);
}

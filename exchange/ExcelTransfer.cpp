/*
 * Moves report pages into workbook sheets and workbook sheets into reports, through a
 * CWorkbookModel held in memory. For export, CreateWorkbook and AddWorksheet come before
 * ExportPage, and the file is written by CloseWorkbook, provided SaveWorkbook was called. For
 * import, OpenWorkbook and ChooseWorksheet come first, then ImportWorksheets twice: the first call
 * takes over formats, the next ones values. `m_pSheet` is the sheet both directions work on, and
 * the line type, alignment and font functions translate between report codes and spreadsheet
 * constants.
 */
#include "exchange/ExcelTransfer.h"

#include "exchange/PageLayout.h"
#include "exchange/ReportFormatTables.h"
#include "exchange/WorkbookFiles.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/NumberDisplay.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ReportLayout;

const QString kTransferFailed = QStringLiteral("文件转换错误!");
const QString kFormatPassFailed = QStringLiteral("格式转换错误");
const QString kSavingPage = QStringLiteral("正在保存第%1页  %2%");
// Colours hold red in the low byte, so 255 is pure red.
constexpr quint32 kKeywordRed = 255;
// Both import passes cut the sheet's used area to these limits, which also keeps row and column
// numbers within the qint16 of a CellRange.
constexpr int kTableRowLimit = 9999;
constexpr int kTableColumnLimit = 255;
// The spreadsheet's widths and heights of columns and rows that keep the standard size.
constexpr double kStandardColumnWidth = 8.43;
constexpr double kStandardRowHeight = 13.5;

CExcelTransfer::SheetChooser& Chooser()
{
    // One chooser serves every transfer in the program. Being local to the function, it is built
    // at its first use, whichever caller comes first.
    static CExcelTransfer::SheetChooser chooser;
    return chooser;
}

CellRange Cell(int row, int col)
{
    return {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

void ShowInsertPageFailure(int code)
{
    // Codes without a message of their own keep this general one.
    int id = 62052;
    if (code == 1035)
        id = 62050;
    else if (code == 1040)
        id = 62051;
    else if (code == 1090)
        id = 62049;
    GlobalServices().GetUiHost()->ShowMessage(LoadResString(id));
}

} // namespace

void CExcelTransfer::SetSheetChooser(SheetChooser chooser)
{
    Chooser() = std::move(chooser);
}

CExcelTransfer::CExcelTransfer() = default;
CExcelTransfer::~CExcelTransfer() = default;

// ---- tables

WorkbookBorder CExcelTransfer::BorderOfLineType(int lineType)
{
    using namespace Excel;
    // Types 1 to 7 survive a trip through LineTypeOf and back, so a change to one switch needs its
    // counterpart in the other. A type outside 0 to 7 comes back as 1.
    switch (lineType) {
    case 0: return {kLineStyleNone, kThin};
    case 1: return {kContinuous, kThin};
    case 2: return {kDash, kThin};
    case 3: return {kDot, kThin};
    case 4: return {kDashDot, kThin};
    case 5: return {kDashDotDot, kThin};
    // Written thick, so that it reads back as itself and not as the thin line 1.
    case 6: return {kContinuous, kThick};
    case 7: return {kSlantDashDot, kThick};
    default: return {kContinuous, kThin}; // no weight of its own: the default one
    }
}

int CExcelTransfer::LineTypeOf(int lineStyle, int weight)
{
    using namespace Excel;
    switch (lineStyle) {
    // Weight matters for continuous lines alone: thick is 6, and any other weight is 1. For the
    // remaining styles the style decides by itself.
    case kContinuous: return weight == kThick ? 6 : 1;
    case kDash: return 2;
    case kDot: return 3;
    case kDashDot: return 4;
    case kDashDotDot: return 5;
    case kSlantDashDot: return 7;
    default: return 0;
    }
}

int CExcelTransfer::FontIndexOfName(const QString& name)
{
    const CUiFontHelper* fonts = GlobalServices().GetUiFontHelper();
    for (int index = 0; index < CUiFontHelper::kFontCount; ++index)
        if (fonts->FontName(index) == name)
            return index;
    // A font that the report does not offer falls back to the first one, index 0.
    return 0;
}

int CExcelTransfer::FontSizeIndexOf(double size)
{
    // The fraction is cut off before the lookup, so 10.5 points are looked up as 10.
    return ReportFormatTables::FontSizeIndexOf(int(size), 0);
}

int CExcelTransfer::FontStyleOf(bool bold, bool italic, int underline)
{
    if (underline == 0)
        return 0;
    // A positive underline value counts as underlined and a negative one as not, with bold and
    // italic kept in both cases.
    return ReportFormatTables::FontStyleCodeOf({bold, italic, underline > 0});
}

int CExcelTransfer::ColourIndexOf(quint32 color)
{
    return ReportFormatTables::PaletteIndexOf(color);
}

int CExcelTransfer::HorizontalOfAlignment(int code)
{
    constexpr std::array<int, 4> kValues = {Excel::kJustify, Excel::kLeft, Excel::kCenter, Excel::kRight};
    // Outside 0 to 3 the answer is 0, which ExportCell takes as "leave the style's alignment as it
    // is".
    return code >= 0 && code < 4 ? kValues[size_t(code)] : 0;
}

int CExcelTransfer::VerticalOfAlignment(int code)
{
    constexpr std::array<int, 4> kValues = {Excel::kJustify, Excel::kTop, Excel::kCenter, Excel::kBottom};
    return code >= 0 && code < 4 ? kValues[size_t(code)] : 0;
}

int CExcelTransfer::AlignmentOfHorizontal(int value)
{
    // The reverse of HorizontalOfAlignment: justified text and every alignment the report has no
    // code for become 0.
    return value == Excel::kRight ? 3 : value == Excel::kLeft ? 1 : value == Excel::kCenter ? 2 : 0;
}

int CExcelTransfer::AlignmentOfVertical(int value)
{
    return value == Excel::kTop ? 1 : value == Excel::kCenter ? 2 : value == Excel::kBottom ? 3 : 0;
}

QString CExcelTransfer::NumberFormatOf(int decimals, bool percent, bool thousands, bool currency, int currencyChoice)
{
    // The format is built from the inside out: digits, the currency sign in front, then decimals,
    // then "%". Thousands, currency and 2 decimals with choice 0 give "￥#,##0.00".
    QString format = thousands ? QStringLiteral("#,##0") : QStringLiteral("##0");
    if (currency) {
        const QString sign = currencyChoice == 1   ? QStringLiteral("＄")
                             : currencyChoice == 2 ? QStringLiteral("￡")
                             : currencyChoice == 3 ? QStringLiteral("￠")
                                                   : QStringLiteral("￥");
        format.prepend(sign);
    }
    int places = decimals;
    // A percent format shows the value times 100, which uses up two of the decimals: 4 places
    // become "##0.00%", so 0.1234 shows as 12.34%. With 1 or 2 places nothing is left and no point
    // is written.
    if (places > 0 && percent)
        places -= 2;
    if (places > 0)
        format += u'.' + QString(places, u'0');
    if (percent)
        format += u'%';
    return format;
}

// ---- workbooks

void CExcelTransfer::CreateWorkbook(const QString& path)
{
    // Nothing touches the disk yet; the path is kept for CloseWorkbook. A workbook still open is
    // dropped without being written, and `m_pSheet` must be cleared because it points into that
    // old workbook.
    m_book = std::make_unique<CWorkbookModel>();
    m_pSheet = nullptr;
    m_strPath = path;
    m_bSaved = false;
}

bool CExcelTransfer::OpenWorkbook(const QString& path)
{
    // Reading goes into a separate model, so a file that cannot be read leaves the present
    // workbook, path and sheet as they were.
    auto book = std::make_unique<CWorkbookModel>();
    if (!WorkbookFiles::Read(path, *book))
        return false;
    m_book = std::move(book);
    m_strPath = path;
    m_bSaved = false;
    // Sheets are numbered from 1; an active sheet of 0 or less means there is none, and ExportPage
    // then refuses to run until AddWorksheet is called.
    m_pSheet = m_book->ActiveSheet() > 0 ? &m_book->Sheet(m_book->ActiveSheet()) : nullptr;
    return true;
}

void CExcelTransfer::SaveWorkbook()
{
    // Marks the workbook for writing and no more. Calling it after every page is therefore cheap,
    // and changes made after it are still written at the close.
    m_bSaved = m_book != nullptr;
}

bool CExcelTransfer::CloseWorkbook()
{
    // True also when there was nothing to write, so false means that a write was tried and failed.
    bool written = true;
    if (m_book && m_bSaved)
        written = WorkbookFiles::Write(*m_book, m_strPath);
    // The workbook goes even when the write failed; a second CloseWorkbook cannot try again.
    // `m_pSheet` is cleared with it because it points into the model.
    m_book.reset();
    m_pSheet = nullptr;
    m_bSaved = false;
    return written;
}

bool CExcelTransfer::AddWorksheet(const QString& name, int first)
{
    if (!m_book)
        return false;
    // The new sheet becomes the target of the next ExportPage, so each page is exported right
    // after its sheet is added.
    m_pSheet = &m_book->AddSheet(name, first != 0);
    return true;
}

bool CExcelTransfer::ChooseWorksheet()
{
    if (!m_book)
        return false;
    const int count = m_book->SheetCount();
    // With a single sheet there is nothing to ask, and an empty workbook is also let through here.
    if (count < 2) {
        m_choice.number = 1;
        return true;
    }
    // Without a chooser the choice keeps the values it already has. With one, the chooser fills in
    // number and mode, and its false ends the import.
    if (!Chooser())
        return true;
    return Chooser()(count, m_choice);
}

// ---- export

bool CExcelTransfer::ExportPage(CTable& table, quint32 page)
{
    if (!m_pSheet)
        return false;
    // In format state the page holds no data, so no line of the variable area counts as used when
    // PageLayout works out which lines to skip.
    const int used = table.IsInFormatState() ? 0 : table.GetVarAreaCount(page);
    const PageLayout layout = PageLayout::Of(table, used);
    // At least 1, because it divides in the percentage below and a table without columns would
    // make it 0.
    const int cells = std::max(1, layout.rows * layout.columns);
    std::vector<std::pair<int, int>> writtenRows;
    std::vector<std::pair<int, int>> writtenColumns;
    // Pairs each table column with its sheet column once, before the rows. Sheet columns stay
    // without gaps: when column 3 is skipped, table column 4 goes to sheet column 3.
    for (int col = 1, sheetCol = 0; col <= layout.columns; ++col)
        if (!layout.SkipsColumn(col))
            writtenColumns.emplace_back(col, ++sheetCol);
    int sheetRow = 0;
    for (int row = 1; row <= layout.rows; ++row) {
        if (layout.SkipsRow(row))
            continue;
        ++sheetRow;
        writtenRows.emplace_back(row, sheetRow);
        // Progress counts cells up to the first of this row: in a table of 10 rows and 5 columns,
        // row 1 shows 2 and row 10 shows 92. Skipped rows count too, so the figure can jump.
        const int percent = ((row - 1) * layout.columns + 1) * 100 / cells;
        ShowStatusText(kSavingPage.arg(page == 0 ? 1 : page).arg(percent));
        for (const auto& [col, sheetCol] : writtenColumns)
            ExportCell(table, page, row, col, sheetRow, sheetCol, layout);
    }
    for (const auto& [row, sheetRow] : writtenRows) {
        m_pSheet->SetRowHeight(sheetRow, table.RowHeight(row));
    }
    for (const auto& [col, sheetCol] : writtenColumns) {
        // Dividing by 5.5 is the reverse of the factor ImportSheetFormat uses: a report width of
        // 55 becomes 10 characters and reads back as 55.
        m_pSheet->SetColumnWidth(sheetCol, table.ColumnWidth(col) * 2 / 11);
    }
    using namespace KeywordKind;
    // Keywords are written after all cells, since WriteKeywordCell puts its text behind whatever
    // text the cell already has; the other way round ExportCell would overwrite them.
    WriteKeywordCell(table, kUnitName, QStringLiteral("单位名称："), false, true, page);
    WriteKeywordCell(table, kUnitNumber, QStringLiteral("单位编号："), false, true, page);
    WriteKeywordCell(table, kYear, QStringLiteral("年"), true, false, page);
    WriteKeywordCell(table, kQuarter, QStringLiteral("季"), true, false, page);
    WriteKeywordCell(table, kMonth, QStringLiteral("月"), true, false, page);
    WriteKeywordCell(table, kDay, QStringLiteral("日"), true, false, page);
    WriteKeywordCell(table, kDate, LoadResString(63246) + u':', false, true, page);
    WriteKeywordCell(table, kCustom, QString(), table.File().IsCustomKeywordNumeric(), true, page);
    return true;
}

void CExcelTransfer::ExportCell(CTable& table, quint32 page, int row, int col, int sheetRow, int sheetCol,
                                const PageLayout& layout)
{
    CTableFile& file = table.File();
    int storedRow = 0, storedCol = 0;
    // A cell that maps to no stored cell has no attributes or value to export, so the sheet cell
    // is left untouched.
    if (!file.MapToStoredCell(row, col, storedRow, storedCol))
        return;
    WorkbookArea target{sheetRow, sheetCol, sheetRow, sheetCol};
    int cellRow = row, cellCol = col;
    if (file.GetCombineCode(storedRow, storedCol) != 0) {
        CellRange area;
        // When no combined area is found despite the code, the cell is exported on its own at the
        // sheet position passed in.
        if (table.GetCombinedArea(Cell(row, col), area)) {
            // Every cell of a combined cell gives the same merge: it is written once, from its first cell.
            if (row != area.first.row || col != area.first.col)
                return;
            // The combined area is in table coordinates, not sheet ones, so an area behind the
            // variable lines has to move back by the lines left out. With start 5, capacity 10 and
            // 7 skipped lines, a first row of 15 moves to 8. Areas before that point keep their
            // place.
            target = {area.first.row, area.first.col, area.last.row, area.last.col};
            const int back = layout.SkippedLines();
            if (layout.kind == VarArea::kRows && target.firstRow >= layout.start + layout.capacity) {
                target.firstRow -= back;
                target.lastRow -= back;
            } else if (layout.kind == VarArea::kColumns && target.firstCol >= layout.start + layout.capacity) {
                target.firstCol -= back;
                target.lastCol -= back;
            }
            m_pSheet->Merge(target);
        }
    }
    // Draws one side of the target along all the cells on that side, because a merged area has a
    // separate style for every cell it covers.
    auto setBorder = [&](int item, int lineType) {
        const WorkbookBorder border = BorderOfLineType(lineType);
        for (int r = target.firstRow; r <= target.lastRow; ++r)
            for (int c = target.firstCol; c <= target.lastCol; ++c) {
                const bool onEdge = (item == Excel::kEdgeRight && c == target.lastCol) ||
                                    (item == Excel::kEdgeBottom && r == target.lastRow) ||
                                    (item == Excel::kEdgeTop && r == target.firstRow) ||
                                    (item == Excel::kEdgeLeft && c == target.firstCol);
                if (!onEdge)
                    continue;
                // The style is read, changed on one side and written back, so sides set by earlier
                // calls or by neighbouring cells stay.
                WorkbookStyle style = m_pSheet->StyleOf(r, c);
                style.Border(item) = border;
                m_pSheet->SetStyle(r, c, style);
            }
    };
    setBorder(Excel::kEdgeRight, CellAttribute(table, AreaProperty::kRightLine, cellRow, cellCol));
    setBorder(Excel::kEdgeBottom, CellAttribute(table, AreaProperty::kBottomLine, cellRow, cellCol));
    // Report cells own their right and bottom lines only; the top of the first row and the left of
    // the first column are kept as edge lines of the table and are added here.
    if (row == 1)
        setBorder(Excel::kEdgeTop, table.ColumnEdgeLine(col));
    if (col == 1)
        setBorder(Excel::kEdgeLeft, table.RowEdgeLine(row));

    // Read again after the borders were set. Starting from an empty style would wipe them when the
    // style is stored at the end.
    WorkbookStyle style = m_pSheet->StyleOf(target.firstRow, target.firstCol);
    style.fontName = GlobalServices().GetUiFontHelper()->FontName(CellAttribute(table, AreaProperty::kFontFace, cellRow, cellCol));
    const auto flags = ReportFormatTables::FontFlagsOf(CellAttribute(table, AreaProperty::kFontStyle, cellRow, cellCol));
    style.bold = flags.bold;
    style.italic = flags.italic;
    style.underline = flags.underline ? Excel::kUnderlineSingle : Excel::kUnderlineNone;
    style.fontSize = ReportFormatTables::FontSizePoints(CellAttribute(table, AreaProperty::kFontSize, cellRow, cellCol));
    if (const int h = HorizontalOfAlignment(CellAttribute(table, AreaProperty::kHAlign, cellRow, cellCol)); h != 0)
        style.horizontalAlignment = h;
    if (const int v = VerticalOfAlignment(CellAttribute(table, AreaProperty::kVAlign, cellRow, cellCol)); v != 0)
        style.verticalAlignment = v;
    style.fontColor = ReportFormatTables::PaletteColor(CellAttribute(table, AreaProperty::kForeColor, cellRow, cellCol));
    style.interiorColor = ReportFormatTables::PaletteColor(CellAttribute(table, AreaProperty::kBackColor, cellRow, cellCol));

    CellValue value;
    // A value that cannot be read is exported as an empty cell; its format is still written.
    if (table.GetCellValue(value, cellRow, cellCol, page) != TableStatus::kOk)
        value = CellValue();
    if (value.type == CellValue::Number) {
        const bool percent = CellAttribute(table, AreaProperty::kPercent, cellRow, cellCol) != 0;
        style.numberFormat = NumberFormatOf(CellAttribute(table, AreaProperty::kDecimals, cellRow, cellCol), percent,
                                            CellAttribute(table, AreaProperty::kThousands, cellRow, cellCol) != 0,
                                            CellAttribute(table, AreaProperty::kCurrency, cellRow, cellCol) != 0,
                                            ReportFormatTables::CurrencyChoice());
        double number = value.number;
        // A percent format multiplies by 100 for display. With percent version 0 the number is
        // scaled down first, so 25 is written as 0.25 and shows as 25%.
        if (percent && GlobalServices().GetUserOptions()->GetPercentVersion() == 0)
            number *= 0.01;
        m_pSheet->SetNumber(target.firstRow, target.firstCol, number);
    } else if (value.type == CellValue::Text || value.type == CellValue::TableStyle) {
        // The text format keeps the spreadsheet from taking digits such as "001" for a number when
        // the cell is edited.
        style.numberFormat = QStringLiteral("@");
        m_pSheet->SetText(target.firstRow, target.firstCol, table.StripVersionMarker(value.text));
    }
    // Runs for empty cells too, so fonts, colours and alignment reach the sheet without a value.
    m_pSheet->SetStyle(target.firstRow, target.firstCol, style);
}

void CExcelTransfer::WriteKeywordCell(CTable& table, int kind, const QString& label, bool numeric, bool labelFirst,
                                      quint32 page)
{
    // A keyword that has no cell in this report is passed over in silence.
    const std::optional<CTable::CellPosition> cell = table.KeywordCell(kind);
    if (!cell)
        return;
    const int row = cell->row;
    const int col = cell->col;
    CellValue value;
    if (table.GetPageKeyword(kind, value, page) != TableStatus::kOk)
        value = CellValue();
    const QString valueText = value.type == CellValue::Text ? value.text : QString();
    // Numbers are written without decimals, so a year is "2024" and never in exponent form.
    const QString whole = QString::number(value.number, 'f', 0);
    QString text;
    if (kind == KeywordKind::kCustom) {
        // The custom keyword has no fixed label and takes its name from the file: behind the
        // number when numeric, otherwise in front of the text with a colon.
        const QString name = table.File().GetCustomKeywordName();
        text = numeric ? whole + u' ' + name : name + u':' + valueText;
    } else if (!numeric) {
        text = labelFirst ? label + valueText : valueText + u' ' + label;
    } else if (value.number > 0) {
        text = labelFirst ? label + whole : whole + u' ' + label;
    } else {
        // A number of zero or less means no value: the label stands alone, such as "年" instead of
        // "0 年".
        text = label;
    }
    // Keywords that share a cell are strung together in call order: "2024 年" followed by 5 for the
    // month gives "2024 年5 月". A cell that holds a number is not kept but replaced by the text.
    const WorkbookCell& existing = m_pSheet->Cell(row, col);
    if (existing.kind == WorkbookCell::Text && !existing.text.isEmpty())
        text.prepend(existing.text);
    m_pSheet->SetText(row, col, text);
    WorkbookStyle style = m_pSheet->StyleOf(row, col);
    // Only the colour changes; the font, borders and alignment that ExportCell gave the cell
    // remain.
    style.fontColor = kKeywordRed;
    m_pSheet->SetStyle(row, col, style);
}

// ---- import

int CExcelTransfer::ImportWorksheets(CTable& table)
{
    if (!m_book)
        return 0;
    const int count = m_book->SheetCount();
    // Both passes reach the report through this pointer, which this object does not own; the table
    // has to live as long as the pass runs.
    m_pTable = &table;
    if (m_bFormatImported == 0) {
        // Set before the pass runs, so the next call imports values however the format pass went.
        m_bFormatImported = 1;
        const int sheet = count < 2 ? 1 : m_choice.number;
        return ImportSheetFormat(sheet);
    }
    // A single sheet, or mode 1, takes every sheet into the page of the same number. Otherwise the
    // chosen sheet alone goes into page 1. The formats come from one sheet in both cases.
    if (count < 2 || m_choice.mode == 1) {
        for (int sheet = 1; sheet <= count; ++sheet) {
            m_pSheet = &m_book->Sheet(sheet);
            if (ImportSheetValues(quint32(sheet)) == 0)
                return 0;
        }
        // The value pass makes each page current as it fills it, so the report is put back on its
        // first page at the end.
        if (count > 0 && !CheckTableWrite(table.SetCurrentPage(1)))
            return 0;
        return 1;
    }
    if (m_choice.number < 1 || m_choice.number > count) {
        GlobalServices().GetUiHost()->ShowMessage(QStringLiteral("数据转换错误!"));
        return 1;
    }
    m_pSheet = &m_book->Sheet(m_choice.number);
    return ImportSheetValues(1);
}

int CExcelTransfer::ImportSheetFormat(int sheetNumber)
{
    if (sheetNumber < 1 || sheetNumber > m_book->SheetCount()) {
        GlobalServices().GetUiHost()->ShowMessage(kFormatPassFailed);
        return 1;
    }
    m_pSheet = &m_book->Sheet(sheetNumber);
    CTable& table = *m_pTable;
    WorkbookArea used = m_pSheet->UsedRange();
    used.lastRow = std::min(used.lastRow, kTableRowLimit);
    used.lastCol = std::min(used.lastCol, kTableColumnLimit);
    if (used.firstRow > used.lastRow || used.firstCol > used.lastCol)
        return 1;
    // The report is only ever enlarged to hold the used area; rows and columns it has beyond that
    // stay.
    CTableFile& file = table.File();
    // The used area was cut to the table's limits above, so only memory can refuse the new lines; the cells of
    // lines that could not be added are then left out, as cells past the limits are.
    if (used.lastRow > file.GetRowCount())
        (void)file.AppendRows(used.lastRow - file.GetRowCount());
    if (used.lastCol > file.GetColumnCount())
        (void)file.AppendColumns(used.lastCol - file.GetColumnCount());

    for (int r = used.firstRow; r <= used.lastRow; ++r) {
        for (int c = used.firstCol; c <= used.lastCol; ++c) {
            const WorkbookArea merge = m_pSheet->MergeArea(r, c);
            const bool merged = merge.Rows() * merge.Columns() > 1;
            // The first cell of a merge stands for all of it, so the others are skipped and keep
            // the attributes they have.
            if (merged && (r != merge.firstRow || c != merge.firstCol))
                continue;
            if (merged) {
                const CellRange area{{0, qint16(r), qint16(c)},
                                     {0, qint16(std::min(merge.lastRow, kTableRowLimit)),
                                      qint16(std::min(merge.lastCol, kTableColumnLimit))}};
                // A merge the table refuses (one over the variable area's line) stays cells of their own.
                (void)table.CombineCells(area);
            }
            const WorkbookStyle& style = m_pSheet->StyleOf(r, c);
            // The right and bottom lines of a merge belong to its last cell, so they are read
            // there. For a cell of its own this is the same style as above.
            const WorkbookStyle& corner = m_pSheet->StyleOf(merge.lastRow, merge.lastCol);
            auto lineOf = [](const WorkbookStyle& s, int item) {
                const WorkbookBorder& border = s.Border(item);
                return LineTypeOf(border.lineStyle, border.weight);
            };
            // Edge lines and sizes are refused only outside the table: on a line that could not be added.
            if (r == 1) {
                // Top and left lines exist in the report only as edge lines of the table, hence
                // the tests for row 1 and column 1. Those lines of inner cells are not read.
                int line = lineOf(style, Excel::kEdgeTop);
                (void)table.AccessEdgeLineType(1, 1, c, line);
            }
            if (c == 1) {
                int line = lineOf(style, Excel::kEdgeLeft);
                (void)table.AccessEdgeLineType(1, 0, r, line);
            }
            SetCellAttribute(table, AreaProperty::kBottomLine, lineOf(corner, Excel::kEdgeBottom), r, c);
            SetCellAttribute(table, AreaProperty::kRightLine, lineOf(corner, Excel::kEdgeRight), r, c);

            SetCellAttribute(table, AreaProperty::kFontFace, FontIndexOfName(style.fontName), r, c);
            SetCellAttribute(table, AreaProperty::kFontSize, FontSizeIndexOf(style.fontSize), r, c);
            SetCellAttribute(table, AreaProperty::kFontStyle, FontStyleOf(style.bold, style.italic, style.underline), r, c);
            SetCellAttribute(table, AreaProperty::kForeColor, ColourIndexOf(style.fontColor), r, c);

            QString format = style.numberFormat;
            if (format.indexOf(u',') > 0)
                SetCellAttribute(table, AreaProperty::kThousands, 1, r, c);
            if (format.contains(u'￥') || format.contains(u'＄') || format.contains(u'￡') || format.contains(u'￠'))
                SetCellAttribute(table, AreaProperty::kCurrency, 1, r, c);
            format.remove(u'_');
            const qsizetype point = format.lastIndexOf(u'.');
            // Counts the characters behind the last point: "#,##0.00" has 8 characters with the
            // point at 5, which gives 2. A format without a point, such as "General", gets 7,
            // which is also the upper limit.
            SetCellAttribute(table, AreaProperty::kDecimals,
                         point > 0 ? int(std::min<qsizetype>(7, format.size() - point - 1)) : 7, r, c);

            // A column has one width, so it is taken while the first used row is read, and heights
            // likewise in the first used column. The standard 8.43 characters become 46 and the
            // standard height 13.5 becomes 13, as fractions are cut off.
            if (r == used.firstRow) {
                qint16 width = qint16(std::trunc(m_pSheet->ColumnWidth(c).value_or(kStandardColumnWidth) * 5.5));
                (void)table.AccessRowColSize(1, 1, c, width);
            }
            if (c == used.firstCol) {
                qint16 height = qint16(std::trunc(m_pSheet->RowHeight(r).value_or(kStandardRowHeight)));
                (void)table.AccessRowColSize(1, 0, r, height);
            }
            SetCellAttribute(table, AreaProperty::kHAlign, AlignmentOfHorizontal(style.horizontalAlignment), r, c);
            SetCellAttribute(table, AreaProperty::kVAlign, AlignmentOfVertical(style.verticalAlignment), r, c);
            // Data type 2 lets the value pass put text here; without it ImportSheetValues would
            // find type and text at odds and leave the cell empty.
            if (m_pSheet->Cell(r, c).kind == WorkbookCell::Text)
                SetCellAttribute(table, AreaProperty::kDataType, 2, r, c);
        }
    }
    return 1;
}

int CExcelTransfer::ImportSheetValues(quint32 page)
{
    CTable& table = *m_pTable;
    // Pages are added one by one until the wanted one exists. A refusal shows its message and ends
    // the import, with the pages added so far left in the report.
    while (table.GetPageCount() < page) {
        const int code = table.AppendRowsColsPages(1, TableStructure::kPages);
        if (code != TableStatus::kOk) {
            ShowInsertPageFailure(code);
            return 0;
        }
    }
    if (!CheckTableWrite(table.SetCurrentPage(page)))
        return 0;
    WorkbookArea used = m_pSheet->UsedRange();
    // The same limits as in the format pass, so values are not sent to rows or columns that pass
    // never made.
    used.lastRow = std::min(used.lastRow, kTableRowLimit);
    used.lastCol = std::min(used.lastCol, kTableColumnLimit);
    for (int r = used.firstRow; r <= used.lastRow; ++r) {
        for (int c = used.firstCol; c <= used.lastCol; ++c) {
            const WorkbookArea merge = m_pSheet->MergeArea(r, c);
            if (merge.Rows() * merge.Columns() > 1 && r != merge.firstRow && c != merge.firstCol)
                continue;
            const WorkbookCell& cell = m_pSheet->Cell(r, c);
            if (cell.kind == WorkbookCell::Empty)
                continue;
            // The type set by the format pass decides what may enter: 0 and 1 take numbers, 2 and
            // 3 take text. Text is cut to 255 characters.
            const int type = CellAttribute(table, AreaProperty::kDataType, r, c);
            CellValue value;
            if (cell.kind == WorkbookCell::Number && (type == 1 || type == 0))
                value = CellValue::OfNumber(cell.number);
            else if (cell.kind == WorkbookCell::Text && (type == 2 || type == 3))
                value = CellValue::OfText(cell.text.left(255));
            else
                continue; // a value the cell does not take leaves it empty
            // A storage failure stops the pass at once; the cells written before it keep their new
            // values.
            if (!CheckTableStorage(table.SetCellValue(value, r, c, page, false)))
                return 0;
        }
    }
    return 1;
}

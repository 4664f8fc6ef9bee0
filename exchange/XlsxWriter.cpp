/*
 * Turns a workbook model into an .xlsx file: model styles become libxlsxwriter formats, the sheets
 * are written one after another with their sizes, merges and cells, and the finished file is
 * renamed over the target. The formats vector ties the steps together, since a cell's style number
 * is its index there, so it must be filled in style order before the first sheet. Model rows,
 * columns and sheets count from 1, libxlsxwriter's rows and columns from 0. The library owns the
 * workbook with its sheets and formats, and workbook_close both writes the file and frees them.
 */
#include "exchange/XlsxWriter.h"

#include "exchange/WorkbookModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>
#include <vector>

namespace {

// The spreadsheet's colour (red in the low byte) as libxlsxwriter's 0xRRGGBB, black kept apart from "unset".
lxw_color_t ToRgb(quint32 excelColor)
{
    // Worked through, 0x00C0FF has red 0xFF, green 0xC0 and blue 0, and comes out as 0xFFC000.
    const quint32 red = excelColor & 0xFF;
    const quint32 green = (excelColor >> 8) & 0xFF;
    const quint32 blue = (excelColor >> 16) & 0xFF;
    const quint32 rgb = (red << 16) | (green << 8) | blue;
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// The line style picks the family and the weight the variant within it. Only a continuous line has
// a thick form in .xlsx, so thick dashes become medium ones, and dotted, slanted and double lines
// ignore the weight.
uint8_t BorderOf(const WorkbookBorder& border)
{
    const bool medium = border.weight == Excel::kMedium;
    const bool thick = border.weight == Excel::kThick;
    switch (border.lineStyle) {
    case Excel::kContinuous:
        return thick ? LXW_BORDER_THICK : medium ? LXW_BORDER_MEDIUM
                                                 : border.weight == Excel::kHairline ? LXW_BORDER_HAIR
                                                                                     : LXW_BORDER_THIN;
    case Excel::kDash:
        return medium || thick ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case Excel::kDot:
        return LXW_BORDER_DOTTED;
    case Excel::kDashDot:
        return medium || thick ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case Excel::kDashDotDot:
        return medium || thick ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case Excel::kSlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    case Excel::kDouble:
        return LXW_BORDER_DOUBLE;
    default:
        return LXW_BORDER_NONE;
    }
}

uint8_t HorizontalOf(int alignment)
{
    switch (alignment) {
    case Excel::kLeft: return LXW_ALIGN_LEFT;
    case Excel::kCenter: return LXW_ALIGN_CENTER;
    case Excel::kRight: return LXW_ALIGN_RIGHT;
    case Excel::kJustify: return LXW_ALIGN_JUSTIFY;
    default: return LXW_ALIGN_NONE;
    }
}

// Unlisted values give bottom, Excel's own default, so unlike HorizontalOf this has no "leave it
// alone" result.
uint8_t VerticalOf(int alignment)
{
    switch (alignment) {
    case Excel::kTop: return LXW_ALIGN_VERTICAL_TOP;
    case Excel::kCenter: return LXW_ALIGN_VERTICAL_CENTER;
    case Excel::kJustify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    default: return LXW_ALIGN_VERTICAL_BOTTOM;
    }
}

lxw_format* MakeFormat(lxw_workbook* workbook, const WorkbookStyle& style)
{
    lxw_format* format = workbook_add_format(workbook);
    const QByteArray fontName = style.fontName.toUtf8();
    format_set_font_name(format, fontName.constData());
    format_set_font_size(format, style.fontSize);
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    // Every underline kind above 0 is written as a single line.
    if (style.underline > 0)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    format_set_font_color(format, ToRgb(style.fontColor));
    // An unset interiorColor leaves the cell unfilled, which is not the same as white. A set one
    // needs the solid pattern for the colour to show.
    if (style.interiorColor) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, ToRgb(*style.interiorColor));
    }
    const QByteArray numberFormat = style.numberFormat.toUtf8();
    if (style.numberFormat != u"General")
        format_set_num_format(format, numberFormat.constData());
    // format_set_align tells horizontal from vertical by the value itself, so the second call does
    // not undo the first.
    if (const uint8_t horizontal = HorizontalOf(style.horizontalAlignment); horizontal != LXW_ALIGN_NONE)
        format_set_align(format, horizontal);
    format_set_align(format, VerticalOf(style.verticalAlignment));
    if (style.wrapText)
        format_set_text_wrap(format);
    format_set_left(format, BorderOf(style.Border(Excel::kEdgeLeft)));
    format_set_top(format, BorderOf(style.Border(Excel::kEdgeTop)));
    format_set_bottom(format, BorderOf(style.Border(Excel::kEdgeBottom)));
    format_set_right(format, BorderOf(style.Border(Excel::kEdgeRight)));
    return format;
}

// Stops at the first merge or cell the library refuses; the caller then discards the whole file.
bool WriteSheet(lxw_worksheet* sheet, const CWorksheetModel& model, const std::vector<lxw_format*>& formats)
{
    for (const auto& [col, width] : model.ColumnWidths())
        worksheet_set_column(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), width, nullptr);
    for (const auto& [row, height] : model.RowHeights())
        worksheet_set_row(sheet, lxw_row_t(row - 1), height, nullptr);
    // Merging writes the empty string into the first cell and formatted blanks into the others. It
    // must come before the cells loop, which then puts the real value back over the blank.
    for (const WorkbookArea& area : model.Merges()) {
        const WorkbookCell& first = model.Cell(area.firstRow, area.firstCol);
        if (worksheet_merge_range(sheet, lxw_row_t(area.firstRow - 1), lxw_col_t(area.firstCol - 1),
                                  lxw_row_t(area.lastRow - 1), lxw_col_t(area.lastCol - 1), "",
                                  formats[size_t(first.style)]) != LXW_NO_ERROR)
            return false;
    }
    for (const auto& [at, cell] : model.Cells()) {
        const lxw_row_t row = lxw_row_t(at.first - 1);
        const lxw_col_t col = lxw_col_t(at.second - 1);
        lxw_format* format = formats[size_t(cell.style)];
        lxw_error error = LXW_NO_ERROR;
        switch (cell.kind) {
        case WorkbookCell::Number:
        case WorkbookCell::Boolean:
            error = worksheet_write_number(sheet, row, col, cell.number, format);
            break;
        case WorkbookCell::Text:
        case WorkbookCell::Error: {
            const QByteArray text = cell.text.toUtf8();
            error = worksheet_write_string(sheet, row, col, text.constData(), format);
            break;
        }
        case WorkbookCell::Empty:
            // A blank is stored only to carry a style; an empty cell of style 0 has nothing to
            // keep.
            if (cell.style != 0)
                error = worksheet_write_blank(sheet, row, col, format);
            break;
        }
        if (error != LXW_NO_ERROR)
            return false;
    }
    return true;
}

} // namespace

bool CXlsxWriter::Write(const CWorkbookModel& book, const QString& path)
{
    const QFileInfo target(path);
    QString temporaryPath;
    {
        // The name is reserved in the target's own directory because a rename cannot cross file
        // systems. With auto-remove off, the file outlives this block, which closes it before
        // libxlsxwriter opens the same path.
        QTemporaryFile reserve(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            return false;
        temporaryPath = reserve.fileName();
    }
    const QByteArray encodedPath = QFile::encodeName(temporaryPath);
    lxw_workbook* workbook = workbook_new(encodedPath.constData());
    if (!workbook) {
        QFile::remove(temporaryPath);
        return false;
    }
    std::vector<lxw_format*> formats;
    formats.reserve(size_t(book.StyleCount()));
    for (int index = 0; index < book.StyleCount(); ++index)
        formats.push_back(MakeFormat(workbook, book.Style(index)));

    bool written = true;
    for (int number = 1; number <= book.SheetCount() && written; ++number) {
        const CWorksheetModel& model = book.Sheet(number);
        const QByteArray name = model.Name().toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.constData());
        // The sheet is null when the library refuses the name, for example a duplicate or one over
        // 31 characters.
        written = sheet && WriteSheet(sheet, model, formats);
        if (sheet && number == book.ActiveSheet())
            worksheet_activate(sheet);
    }
    // A workbook must hold at least one sheet; a null name lets the library choose it.
    if (book.SheetCount() == 0)
        written = workbook_add_worksheet(workbook, nullptr) != nullptr;
    // Runs after a failed sheet as well, since closing is what frees the workbook. The incomplete
    // file it leaves is removed below.
    const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
    if (!written || !closed) {
        QFile::remove(temporaryPath);
        return false;
    }
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporaryPath);
        return false;
    }
    return true;
}

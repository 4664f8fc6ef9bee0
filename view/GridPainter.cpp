/*
 * Paints one pane of the report grid: headers, cells, overlays, selection and the area past the
 * table's end. Paint first walks the visible rows and columns into m_rows, m_columns and m_result,
 * and the drawing takes its positions from these, so the walk has to come first. The layers then
 * go on in a fixed order, later ones covering earlier ones, and the selection comes last inside
 * the cell area because it reads back finished pixels. The returned PaintResult tells the caller
 * which lines were shown and where the table ended.
 */
#include "view/GridPainter.h"

#include "charts/ChartPicture.h"
#include "document/CellPalette.h"
#include "document/IReportViewModel.h"
#include "model/A1Reference.h"
#include "view/CellContent.h"
#include "view/ViewUnits.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <algorithm>

const QColor CGridPainter::kHeaderBackground = QColor(192, 192, 192);
const QColor CGridPainter::kSelectionTint = QColor(186, 186, 200);

namespace {

const QColor kHeaderText(135, 50, 60);
const QColor kSelectedHeaderText(180, 50, 60);
const QColor kVarAreaHeaderText(255, 0, 0);
const QColor kHeaderFrame(132, 132, 132);
const QColor kHeaderHighlight(255, 255, 255);
const QColor kHeaderShadow(0, 0, 0);
const QColor kWholeLineHeader(128, 128, 128);
// Bounds both the walk over the visible lines and the clip of the cell area, so the two stay in
// step.
constexpr int kCellAreaLimit = CGridAxis::kWalkLimit;
constexpr int kKeywordKinds = 9;
constexpr int kCornerLeft = 2;
constexpr int kCornerTop = 3;
constexpr int kHeaderCellStart = 2;
constexpr int kSelectionMargin = 10;
constexpr int kRowPlacedLeft[2] = {0, 1}; // keyword kinds written left-aligned: unit name and unit number

QColor ToColour(Rgb rgb)
{
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

void DrawHorizontal(QPainter& painter, int left, int right, int y)
{
    painter.drawLine(left, y, right, y);
}

void DrawVertical(QPainter& painter, int x, int top, int bottom)
{
    painter.drawLine(x, top, x, bottom);
}

// The outline of a rectangle by its edges, both edges included.
void DrawFrame(QPainter& painter, const EdgeRect& rect)
{
    // A one pixel pen outlines a rectangle at its left and at left plus width, so right - left
    // puts the far line exactly on the right edge: edges 10 and 20 give lines at x = 10 and x =
    // 20.
    painter.drawRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QRect Intersected(const EdgeRect& rect, const QRect& limit)
{
    // Framed counts the far edges as pixels of the rectangle, so a grid line on the limit's border
    // is kept.
    return rect.Framed().intersected(limit);
}

Qt::BrushStyle HatchOf(int pattern)
{
    switch (pattern) {
    case 1:
        return Qt::FDiagPattern;
    case 2:
        return Qt::BDiagPattern;
    case 3:
        return Qt::DiagCrossPattern;
    // An unknown pattern number gives no hatch, and the cell then shows its plain colour.
    default:
        return Qt::NoBrush;
    }
}

} // namespace

// Styles 1, 6 and 7 are solid lines of one, two and three times widthFactor; 2 to 5 are dashed or
// dotted and keep the default width whatever the factor. Style 0 and numbers above 7 give a pen
// that draws nothing.
QPen CGridPainter::BorderPen(int style, int widthFactor)
{
    QPen pen(Qt::black);
    // Flat ends keep a wide border from running past the corner of its cell.
    pen.setCapStyle(Qt::FlatCap);
    switch (style) {
    case 1:
        pen.setWidth(widthFactor);
        break;
    case 2:
        pen.setStyle(Qt::DashLine);
        break;
    case 3:
        pen.setStyle(Qt::DotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 5:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case 6:
        pen.setWidth(2 * widthFactor);
        break;
    case 7:
        pen.setWidth(3 * widthFactor);
        break;
    default:
        pen.setStyle(Qt::NoPen);
        break;
    }
    return pen;
}

CGridPainter::CGridPainter(const IReportViewModel& model, const CGridGeometry& geometry, const PanePaintState& state,
                           CCellFontCache& fonts)
    : m_model(model)
    , m_geometry(geometry)
    , m_state(state)
    , m_fonts(fonts)
{
    m_textStyle.factor = state.zoom;
    m_textStyle.standardColours = state.standardColours;
    // The fallback font has to exist before the two header fonts below, which are requested with
    // it as their own fallback.
    m_textStyle.fallbackFont = m_fonts.FontFor(ViewLogFont(state.zoom), QFont());
    LogFont header;
    header.m_strFaceName = QStringLiteral("Tahoma");
    header.m_nHeight =
        std::max(int(state.zoom * float(ViewUnits::ScreenHeaderBases().columnHeaderHeight) * 0.75f), 1);
    m_headerFont = m_fonts.FontFor(header, m_textStyle.fallbackFont);
    // The same description is reused with only the weight changed, so both header fonts keep one
    // face and height.
    header.m_nWeight = 700;
    m_selectedHeaderFont = m_fonts.FontFor(header, m_textStyle.fallbackFont);
}

PaintResult CGridPainter::Paint(QPainter& painter, const QRect& clip)
{
    // The result is reset first, so a model without a table returns the defaults and not the lines
    // of an earlier paint.
    m_result = PaintResult{};
    if (!m_model.HasTable())
        return m_result;
    m_bDataState = m_model.IsDataState();
    m_numbers = CellContent::ProgramNumberDisplay();
    m_selection = m_model.GetSelection().Rect();
    // Fills m_rows, m_columns and m_result; the range, rectangle and visibility helpers below
    // depend on them.
    WalkVisibleLines();

    painter.fillRect(clip, Qt::white);
    DrawRowHeader(painter);
    DrawColumnHeader(painter);
    const GridOrigin& origin = m_state.origin;
    // A clip that lies wholly in a header skips the cell layers: with a row header 40 wide, a clip
    // whose last pixel is x = 39 has nothing to draw there. The check for empty line lists also
    // protects DrawGridLines, which reads the last row.
    const bool reachesCells = clip.right() >= origin.rowHeaderWidth && clip.bottom() >= origin.columnHeaderHeight;
    if (reachesCells && !m_rows.empty() && !m_columns.empty()) {
        DrawGridLines(painter);
        painter.save();
        // Keeps cell text, items and the selection frame out of the headers. The restore below
        // ends this clip, since the last two steps also draw in the header area.
        painter.setClipRect(QRect(QPoint(origin.rowHeaderWidth, origin.columnHeaderHeight),
                                  QPoint(kCellAreaLimit, kCellAreaLimit)));
        DrawCells(painter, UpdateRange(clip));
        // Combined cells come after the plain ones because they paint over the grid lines that
        // cross them; diagonals, texts and page breaks then lie on top of both.
        DrawCombinedCells(painter);
        DrawDiagonalLines(painter);
        if (m_bDataState)
            DrawTickCurve(painter);
        DrawKeywordTexts(painter);
        DrawPageBreaks(painter);
        DrawItems(painter);
        // The selection copies pixels back from the target, which needs a QImage; on another paint
        // device it is left out.
        if (auto* image = dynamic_cast<QImage*>(painter.device()))
            DrawSelection(painter, *image);
        painter.restore();
    }
    // Runs after the grid so that it covers the horizontal grid lines, which extend to the
    // client's right side even where the columns end earlier.
    DrawBeyondTable(painter);
    DrawCurrentCellMarks(painter);
    return m_result;
}

// --- the visible lines ---------------------------------------------------------------------------------------

void CGridPainter::WalkVisibleLines()
{
    const GridOrigin& origin = m_state.origin;
    // Collects consecutive lines from edge until limit is reached or the axis runs out. With edge
    // 40, limit 100 and lines of 25 pixels it stores 40-65, 65-90 and 90-115, and endEdge is 100;
    // if the axis has just two such lines, ended is true and endEdge is 90. A table that stops
    // exactly at limit leaves ended false, as nothing beyond it is in view.
    auto walk = [](const CGridAxis& axis, int first, int edge, int limit, std::vector<Line>& lines, bool& ended,
                   int& endEdge) {
        lines.clear();
        int index = axis.FirstShownFrom(first);
        // With no shown line from first onwards, the walk starts at the last shown one, so the
        // pane does not go blank; index 0 stands in when there is no shown line at all.
        if (index > axis.LastIndex())
            index = std::max(axis.LastShownUpTo(axis.LastIndex()), 0);
        ended = false;
        for (; edge < limit; index = axis.Next(index)) {
            if (index > axis.LastIndex()) {
                ended = true;
                break;
            }
            const int end = edge + axis.Pixels(index);
            lines.push_back({index, edge, end});
            edge = end;
        }
        endEdge = ended ? edge : limit;
    };
    walk(m_geometry.Rows(), origin.firstRow, origin.columnHeaderHeight,
         std::min(m_state.client.height(), kCellAreaLimit), m_rows, m_result.rowsEndVisible, m_result.bottomEdge);
    walk(m_geometry.Columns(), origin.firstColumn, origin.rowHeaderWidth,
         std::min(m_state.client.width(), kCellAreaLimit), m_columns, m_result.columnsEndVisible,
         m_result.rightEdge);
    // The first line drawn can differ from the origin's when that one is hidden or past the end,
    // so later code takes its first line from m_result. An empty list falls back to the origin's
    // values.
    m_result.firstRow = m_rows.empty() ? origin.firstRow : m_rows.front().index;
    m_result.firstColumn = m_columns.empty() ? origin.firstColumn : m_columns.front().index;
    m_result.lastVisibleRow = m_rows.empty() ? m_result.firstRow : m_rows.back().index;
    m_result.lastVisibleColumn = m_columns.empty() ? m_result.firstColumn : m_columns.back().index;
}

// Narrows the visible cells to those under the clip, inclusive at both ends. It starts from the
// whole visible range, so a corner that hits no cell just leaves more to draw.
CGridPainter::Range CGridPainter::UpdateRange(const QRect& clip) const
{
    Range range{m_result.firstRow, m_result.firstColumn, m_result.lastVisibleRow, m_result.lastVisibleColumn};
    const GridOrigin origin{m_result.firstRow, m_result.firstColumn, m_state.origin.rowHeaderWidth,
                            m_state.origin.columnHeaderHeight};
    const CGridGeometry::CellHit first = m_geometry.HitTestCell(clip.left(), clip.top(), origin);
    // The near corner counts only when both axes hit. A clip that starts in a header therefore
    // keeps the first visible row and column.
    if (first.found) {
        range.firstRow = first.row;
        range.firstColumn = first.column;
    }
    const CGridGeometry::CellHit last = m_geometry.HitTestCell(clip.right(), clip.bottom(), origin);
    // The far corner is taken per axis, as HitTestCell fills the index of an axis that was hit
    // even when the other missed. A clip reaching below the last row can still cut down the
    // columns.
    if (last.row >= 0)
        range.lastRow = last.row;
    if (last.column >= 0)
        range.lastColumn = last.column;
    return range;
}

bool CGridPainter::IntersectsVisible(const CellRect& range) const
{
    // Compares inclusive index ranges, so sharing a single row and column is enough. Sizes play no
    // part: a range that passes may still have an empty rectangle.
    return range.lastRow >= m_result.firstRow && range.firstRow <= m_result.lastVisibleRow &&
           range.lastCol >= m_result.firstColumn && range.firstCol <= m_result.lastVisibleColumn;
}

EdgeRect CGridPainter::RangeRect(const CellRect& range) const
{
    // Measures from the first lines of the walk and not from m_state.origin, so the rectangle
    // lines up with the positions in m_rows and m_columns.
    const GridOrigin origin{m_result.firstRow, m_result.firstColumn, m_state.origin.rowHeaderWidth,
                            m_state.origin.columnHeaderHeight};
    return m_geometry.RangeRect(range.firstRow, range.firstCol, range.lastRow, range.lastCol, origin);
}

// --- headers --------------------------------------------------------------------------------------------------

std::vector<CGridPainter::Line> CGridPainter::HeaderLines(const std::vector<Line>& lines, bool columns) const
{
    // While the mouse resizes a border its line ends at the live position and the lines after it follow.
    const int code = m_state.resizeCode;
    // One code names both kinds of border: values below kRowResizeBase are column indexes, and the
    // next kRowResizeBase values are row indexes. kRowResizeBase + 3 is row 3 and gives -1 for the
    // columns, which then stay as they are.
    const int resized = columns ? (code >= 0 && code < kRowResizeBase ? code : -1)
                                : (code >= kRowResizeBase && code < 2 * kRowResizeBase ? code - kRowResizeBase : -1);
    if (resized < 0)
        return lines;
    std::vector<Line> shifted = lines;
    int shift = 0;
    for (Line& line : shifted) {
        line.start += shift;
        line.end += shift;
        if (line.index == resized) {
            // A mouse position before the line's start gives it size zero, not a negative one.
            const int end = std::max(m_state.resizePosition, line.start);
            shift += end - line.end;
            line.end = end;
        }
    }
    return shifted;
}

void CGridPainter::DrawRowHeader(QPainter& painter)
{
    const int width = m_state.origin.rowHeaderWidth;
    if (width <= 0)
        return;
    painter.fillRect(QRect(0, 0, width, m_state.client.height()), kHeaderBackground);
    // The corner lies above the row cells, so it is drawn before the clip below shuts that area
    // out.
    DrawCorner(painter);
    painter.save();
    // The extra pixel lets the frame line at x = width through; partly shown rows are cut at the
    // column header.
    painter.setClipRect(QRect(0, m_state.origin.columnHeaderHeight, width + 1, m_state.client.height()));
    for (const Line& line : HeaderLines(m_rows, false)) {
        const bool selected = line.index >= m_selection.firstRow && line.index <= m_selection.lastRow;
        DrawHeaderCell(painter, EdgeRect{kHeaderCellStart, line.start, width, line.end},
                       QString::number(line.index + 1), line.index, selected, false);
    }
    painter.restore();
}

void CGridPainter::DrawColumnHeader(QPainter& painter)
{
    const int height = m_state.origin.columnHeaderHeight;
    if (height <= 0)
        return;
    painter.fillRect(QRect(m_state.origin.rowHeaderWidth, 0, m_state.client.width(), height), kHeaderBackground);
    painter.save();
    // Mirrors the row header: one more pixel of height for the frame line at the bottom edge.
    painter.setClipRect(QRect(m_state.origin.rowHeaderWidth, 0, m_state.client.width(), height + 1));
    for (const Line& line : HeaderLines(m_columns, true)) {
        const bool selected = line.index >= m_selection.firstCol && line.index <= m_selection.lastCol;
        DrawHeaderCell(painter, EdgeRect{line.start, kHeaderCellStart, line.end, height},
                       FormatColumnLetters(line.index), line.index, selected, true);
    }
    painter.restore();
}

void CGridPainter::DrawCorner(QPainter& painter)
{
    if (m_state.origin.rowHeaderWidth <= 0 || m_state.origin.columnHeaderHeight <= 0)
        return;
    const EdgeRect rect{kCornerLeft, kCornerTop, m_state.origin.rowHeaderWidth, m_state.origin.columnHeaderHeight};
    // The corner stands for the whole table, so it darkens only when rows and columns are both
    // marked whole.
    const bool wholeTable = m_model.IsWholeRowsMarked() && m_model.IsWholeColumnsMarked();
    painter.setPen(kHeaderFrame);
    painter.setBrush(wholeTable ? kWholeLineHeader : kHeaderBackground);
    DrawFrame(painter, rect);
    const EdgeRect inner = rect.Adjusted(1, 1, -1, -1);
    // The light edges at the left and top make the corner look raised; when it is darkened, a
    // frame-coloured line runs along the right and bottom instead.
    if (wholeTable) {
        painter.setPen(kHeaderFrame);
        DrawVertical(painter, inner.right, inner.top, inner.bottom);
        DrawHorizontal(painter, inner.left, inner.right, inner.bottom);
    } else {
        painter.setPen(kHeaderHighlight);
        DrawVertical(painter, inner.left, inner.top, inner.bottom);
        DrawHorizontal(painter, inner.left, inner.right, inner.top);
    }
    painter.setBrush(Qt::NoBrush);
}

// Draws one header cell in one of three looks: plain, selected, or darkened when the selection
// covers whole lines. The column flag picks the axis for the model queries and for the side that
// gets the light edge.
void CGridPainter::DrawHeaderCell(QPainter& painter, const EdgeRect& rect, const QString& text, int index,
                                  bool selected, bool column)
{
    const bool wholeLines = column ? m_model.IsWholeColumnsMarked() : m_model.IsWholeRowsMarked();
    const bool darkened = selected && wholeLines;
    painter.setPen(kHeaderFrame);
    painter.setBrush(darkened ? kWholeLineHeader : kHeaderBackground);
    DrawFrame(painter, rect);
    painter.setBrush(Qt::NoBrush);

    const VarAreaInfo area = m_model.GetVarAreaInfo();
    const bool areaOfThisKind = area.kind == (column ? VarAreaInfo::Columns : VarAreaInfo::Rows);
    const bool shownRepeat =
        areaOfThisKind && index >= area.firstLine && index <= area.firstLine + (m_bDataState ? area.usedMinusOne : 0);
    QColor textColour = kHeaderText;
    painter.setFont(m_headerFont);
    // This is tested before the selection, so a repeat line keeps its own colour and the normal
    // font even when it is selected.
    if (shownRepeat) {
        textColour = kVarAreaHeaderText;
    } else if (selected) {
        painter.setFont(m_selectedHeaderFont);
        textColour = darkened ? Qt::white : kSelectedHeaderText;
    }
    painter.setPen(textColour);
    painter.drawText(rect.Framed(), Qt::AlignCenter | Qt::TextSingleLine, text);

    const EdgeRect inner = rect.Adjusted(1, 1, -1, -1);
    // A cell two pixels wide or high has no room for inner edges. It keeps its frame and text call
    // but gets no shading.
    if (inner.IsEmpty())
        return;
    // A plain cell has one light line, at the left for columns and at the top for rows; a darkened
    // cell has it on the opposite side.
    if (!selected) {
        painter.setPen(kHeaderHighlight);
        if (column)
            DrawVertical(painter, inner.left, inner.top, inner.bottom);
        else
            DrawHorizontal(painter, inner.left, inner.right, inner.top);
    } else if (darkened) {
        painter.setPen(kHeaderHighlight);
        if (column)
            DrawVertical(painter, inner.right, inner.top, inner.bottom);
        else
            DrawHorizontal(painter, inner.left, inner.right, inner.bottom);
    } else {
        painter.setPen(kHeaderHighlight);
        DrawVertical(painter, inner.left, inner.top, inner.bottom);
        DrawHorizontal(painter, inner.left, inner.right, inner.top);
        // The selected look is a full button: light at the left and top, dark at the right and
        // bottom, then a frame-coloured line one pixel further in.
        painter.setPen(kHeaderShadow);
        DrawVertical(painter, inner.right, inner.top, inner.bottom);
        DrawHorizontal(painter, inner.left, inner.right, inner.bottom);
        painter.setPen(kHeaderFrame);
        DrawVertical(painter, inner.right - 1, inner.top + 1, inner.bottom - 1);
        DrawHorizontal(painter, inner.left + 1, inner.right - 1, inner.bottom - 1);
    }
}

// --- grid and cells ------------------------------------------------------------------------------------------

void CGridPainter::DrawGridLines(QPainter& painter)
{
    // The data state shows the page without the grid; borders set on cells are still drawn by
    // DrawCells.
    if (m_bDataState)
        return;
    const GridOrigin& origin = m_state.origin;
    painter.setPen(QPen(ToColour(m_state.gridColour), 1));
    // Horizontal lines run across the full client width, while vertical ones stop at the last
    // row's end. DrawBeyondTable paints over the surplus at the right.
    const int right = m_state.client.width();
    const int bottom = m_rows.back().end;
    DrawHorizontal(painter, origin.rowHeaderWidth, right, origin.columnHeaderHeight);
    for (const Line& row : m_rows)
        DrawHorizontal(painter, origin.rowHeaderWidth, right, row.end);
    DrawVertical(painter, origin.rowHeaderWidth, origin.columnHeaderHeight, bottom);
    for (const Line& column : m_columns)
        DrawVertical(painter, column.end, origin.columnHeaderHeight, bottom);
}

void CGridPainter::DrawCells(QPainter& painter, const Range& range)
{
    for (const Line& row : m_rows) {
        // Rows outside the update range are skipped, as are hidden ones, which the walk stores
        // with equal start and end.
        if (row.index < range.firstRow || row.index > range.lastRow || row.end == row.start)
            continue;
        for (const Line& column : m_columns) {
            if (column.index < range.firstColumn || column.index > range.lastColumn || column.end == column.start)
                continue;
            // Members of a combined cell are left to DrawCombinedCells, which draws the range once
            // as a single cell.
            if (m_model.IsCombinedCell(row.index, column.index))
                continue;
            // Neighbours share an edge, since a line starts where the one before it ends. Where
            // both set a border there, the cell drawn later, at the right or below, ends up on
            // top.
            const EdgeRect rect{column.start, row.start, column.end, row.end};
            FillCellBackground(painter, m_model, rect, row.index, column.index);
            const int styles = m_model.GetCellBorderStyles(row.index, column.index);
            if (styles != 0)
                DrawCellBorders(painter, rect, styles);
            // The content rectangle is one pixel smaller on all sides, which keeps it off the grid
            // lines.
            DrawCellContent(painter, row.index, column.index, rect.Adjusted(1, 1, -1, -1));
        }
    }
}

void CGridPainter::FillCellBackground(QPainter& painter, const IReportViewModel& model, const EdgeRect& rect,
                                     int row, int col)
{
    int pattern = 0;
    Rgb colour = MakeRgb(255, 255, 255);
    model.GetCellBackground(row, col, pattern, colour);
    // Plain white paints nothing and leaves what is already there, so a caller that draws over
    // something else has to clear the area first. White with a hatch pattern still goes on.
    if (colour == MakeRgb(255, 255, 255) && pattern == 0)
        return;
    const QRect interior = rect.Interior();
    // The interior leaves out the edges, so a coloured cell does not wipe the grid lines around
    // it. The hatch is laid over the colour in a second fill.
    painter.fillRect(interior, ToColour(colour));
    const Qt::BrushStyle hatch = HatchOf(pattern);
    if (hatch != Qt::NoBrush)
        painter.fillRect(interior, QBrush(Qt::black, hatch));
}

void CGridPainter::DrawCellBorders(QPainter& painter, const EdgeRect& rect, int styles, int widthFactor)
{
    // Four bits per side, from the lowest: right, left, bottom, top. 0x1062 gives style 2 at the
    // right, 6 at the left, none at the bottom and 1 at the top.
    const int right = styles & 0xF;
    const int left = (styles >> 4) & 0xF;
    const int bottom = (styles >> 8) & 0xF;
    const int top = (styles >> 12) & 0xF;
    if (right != 0) {
        painter.setPen(BorderPen(right, widthFactor));
        DrawVertical(painter, rect.right, rect.top, rect.bottom);
    }
    if (left != 0) {
        painter.setPen(BorderPen(left, widthFactor));
        DrawVertical(painter, rect.left, rect.top, rect.bottom);
    }
    if (bottom != 0) {
        painter.setPen(BorderPen(bottom, widthFactor));
        DrawHorizontal(painter, rect.left, rect.right, rect.bottom);
    }
    if (top != 0) {
        painter.setPen(BorderPen(top, widthFactor));
        DrawHorizontal(painter, rect.left, rect.right, rect.top);
    }
}

void CGridPainter::DrawCellContent(QPainter& painter, int row, int col, const EdgeRect& rect)
{
    // Uses m_numbers, which Paint sets before any cell is drawn.
    const CellContent::Shown shown = CellContent::DisplayText(m_model, row, col, m_numbers);
    DrawCellText(m_model, painter, row, col, rect, shown.text, shown.type, m_textStyle, m_fonts);
}

// --- overlays ------------------------------------------------------------------------------------------------

void CGridPainter::DrawCombinedCells(QPainter& painter)
{
    // A combined range can be met through several of its visible cells. Its four corners form the
    // key, such as 2,1,4,3, so that it is drawn once.
    QSet<QString> drawn;
    for (const Line& row : m_rows) {
        for (const Line& column : m_columns) {
            CellRect range;
            if (!m_model.GetCombinedCellRange(row.index, column.index, range))
                continue;
            const QString key = QStringLiteral("%1,%2,%3,%4")
                                    .arg(range.firstRow)
                                    .arg(range.firstCol)
                                    .arg(range.lastRow)
                                    .arg(range.lastCol);
            if (drawn.contains(key) || !IntersectsVisible(range))
                continue;
            // Recorded before the size test, so a range with an empty rectangle is not measured
            // again for its other cells.
            drawn.insert(key);
            const EdgeRect rect = RangeRect(range);
            if (rect.IsEmpty())
                continue;
            // The white fill removes the grid lines that cross the range; FillCellBackground alone
            // would leave them when the cell is plain white.
            painter.fillRect(rect.Interior(), Qt::white);
            // Background, borders and text of the whole range come from its first cell.
            FillCellBackground(painter, m_model, rect, range.firstRow, range.firstCol);
            const int styles = m_model.GetCellBorderStyles(range.firstRow, range.firstCol);
            if (styles != 0)
                DrawCellBorders(painter, rect, styles);
            DrawCellContent(painter, range.firstRow, range.firstCol, rect.Adjusted(1, 1, -1, -1));
        }
    }
}

void CGridPainter::DrawDiagonalLines(QPainter& painter)
{
    for (const CellDiagonal& line : m_model.GetDiagonalLines()) {
        if (!IntersectsVisible(line.range))
            continue;
        const EdgeRect rect = RangeRect(line.range);
        painter.setPen(BorderPen(line.style));
        // Direction 0 falls from the top left to the bottom right; other values rise from the
        // bottom left to the top right. Parts outside the cell area are cut by the clip set in
        // Paint.
        if (line.direction == 0)
            painter.drawLine(rect.left, rect.top, rect.right, rect.bottom);
        else
            painter.drawLine(rect.left, rect.bottom, rect.right, rect.top);
    }
}

// Draws an S-shaped curve from the top right corner of the range through its middle to the bottom
// left corner.
void CGridPainter::DrawTickCurve(QPainter& painter)
{
    CellRect range;
    if (!m_model.GetPageTickLines(range) || !IntersectsVisible(range))
        return;
    const EdgeRect rect = RangeRect(range);
    const int x0 = rect.left;
    const int y0 = rect.top;
    const int dx = rect.right - rect.left;
    const int dy = rect.bottom - rect.top;
    // For a range at 0,0 that is 60 wide and 120 high, the curve leaves (60,0), passes (30,60)
    // with controls (30,20) and (20,40), and ends at (0,120) with controls (40,80) and (30,100).
    // The second half is the first one turned about the middle.
    QPainterPath curve(QPointF(rect.right, y0));
    curve.cubicTo(QPointF(x0 + dx / 2, y0 + dy / 6), QPointF(x0 + dx / 3, y0 + dy / 3),
                  QPointF(x0 + dx / 2, y0 + dy / 2));
    curve.cubicTo(QPointF(x0 + 2 * dx / 3, y0 + 2 * dy / 3), QPointF(x0 + dx / 2, y0 + 5 * dy / 6),
                  QPointF(x0, rect.bottom));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

void CGridPainter::DrawKeywordTexts(QPainter& painter)
{
    const QColor colour = ToColour(PaletteColor(m_model.GetKeywordColorIndex()));
    for (int kind = 0; kind < kKeywordKinds; ++kind) {
        int row = 0;
        int col = 0;
        if (!m_model.GetKeywordCellPos(kind, row, col))
            continue;
        CellRect area{row, col, row, col};
        // The return value is not used: area already holds the single cell, and stays so unless
        // the model reports a combined range.
        m_model.GetCombinedCellRange(row, col, area);
        const QString text = m_model.FormatKeywordText(kind, false);
        if (text.isEmpty())
            continue;
        const EdgeRect rect = RangeRect(area);
        LogFont logFont;
        // When no pixel font can be worked out for the cell, the text takes the pane's fallback
        // font.
        const QFont font = FontSizeToPixels(m_model, row, col, m_state.zoom, logFont)
                               ? m_fonts.FontFor(logFont, m_textStyle.fallbackFont)
                               : m_textStyle.fallbackFont;
        const QFontMetrics metrics(font);
        const int format = m_model.GetCellDrawFormat(row, col);
        const bool leftAligned = kind == kRowPlacedLeft[0] || kind == kRowPlacedLeft[1];
        const int offset = int(float(m_model.GetKeywordOffset(kind)) * m_state.zoom);
        const int width = metrics.horizontalAdvance(text);
        // Right-aligned texts end at the right edge before the shift. With the edge at 200, a
        // width of 50, an offset of 10 and zoom 1.5, the text starts at 165. Nothing holds it
        // inside the cell, so a long text runs on to the left.
        const int left = (leftAligned ? rect.left : rect.right - width) + offset;
        int top = rect.top;
        // Bit 0x08 alone puts the text at the bottom, bit 0x04 centres it even when 0x08 is set
        // too, and neither leaves it at the top.
        if ((format & 0x0C) == 0x08)
            top = rect.bottom - metrics.height();
        else if (format & 0x04)
            top = (rect.top + rect.bottom - metrics.height()) / 2;
        painter.setFont(font);
        painter.setPen(colour);
        // drawText with a point expects the baseline, so the ascent is added to the top.
        painter.drawText(QPoint(left, top + metrics.ascent()), text);
    }
}

void CGridPainter::DrawPageBreaks(QPainter& painter)
{
    const PageBreakMarks breaks = m_model.GetPageBreaks();
    if (!breaks.shown)
        return;
    const GridOrigin& origin = m_state.origin;
    const int right = m_state.client.width();
    const int bottom = m_state.client.height();
    const GridOrigin visible{m_result.firstRow, m_result.firstColumn, origin.rowHeaderWidth, origin.columnHeaderHeight};
    const CGridAxis& rows = m_geometry.Rows();
    const CGridAxis& columns = m_geometry.Columns();
    auto rowTop = [&](int row) { return rows.SpanOf(row, visible.firstRow, visible.columnHeaderHeight).start; };
    auto columnLeft = [&](int col) { return columns.SpanOf(col, visible.firstColumn, visible.rowHeaderWidth).start; };
    // Two passes over all breaks: solid white lines first, then the black patterns. The white
    // hides the grid line in the gaps of the pattern, and finishing it first keeps a white line
    // from cutting a pattern that crosses it. The pen styles in the list just tell the passes
    // apart.
    for (const Qt::PenStyle pass : {Qt::SolidLine, Qt::NoPen}) {
        const bool whitePass = pass == Qt::SolidLine;
        for (const CellPos& slot : breaks.forced) {
            painter.setPen(whitePass ? QPen(Qt::white) : QPen(Qt::black, 1, Qt::DashDotDotLine));
            // A forced break lies behind its line: row 4 is drawn at the top of row 5. The last
            // visible row is therefore excluded, because the row after it is not in view. A
            // negative value means no break on that axis.
            if (slot.row >= 0 && slot.row >= m_result.firstRow && slot.row < m_result.lastVisibleRow)
                DrawHorizontal(painter, origin.rowHeaderWidth, right, rowTop(slot.row + 1));
            if (slot.col >= 0 && slot.col >= m_result.firstColumn && slot.col < m_result.lastVisibleColumn)
                DrawVertical(painter, columnLeft(slot.col + 1), origin.columnHeaderHeight, bottom);
        }
        for (const CellPos& entry : breaks.automatic) {
            // An entry with neither value above 0 ends the list; what follows it is not looked at.
            if (entry.row < 1 && entry.col < 1)
                break;
            painter.setPen(whitePass ? QPen(Qt::white) : QPen(Qt::black, 1, Qt::DotLine));
            // An automatic break lies in front of its line, so row 5 is drawn at the top of row 5
            // itself and the last visible row counts. Row 0 is left out.
            if (entry.row > 0 && entry.row >= m_result.firstRow && entry.row <= m_result.lastVisibleRow)
                DrawHorizontal(painter, origin.rowHeaderWidth, right, rowTop(entry.row));
            if (entry.col > 0 && entry.col >= m_result.firstColumn && entry.col <= m_result.lastVisibleColumn)
                DrawVertical(painter, columnLeft(entry.col), origin.columnHeaderHeight, bottom);
        }
    }
}

void CGridPainter::DrawItems(QPainter& painter)
{
    const QList<EmbeddedItemPlacement> items = m_model.GetEmbeddedItems();
    // A table less than ten pixels wide or high shows no items.
    if (items.isEmpty() || m_geometry.TotalWidth() < 10 || m_geometry.TotalHeight() < 10)
        return;
    const int page = m_model.GetCurrentPage();
    const int left = m_state.origin.rowHeaderWidth - m_geometry.Columns().Offset(0, m_result.firstColumn);
    const int top = m_state.origin.columnHeaderHeight - m_geometry.Rows().Offset(0, m_result.firstRow);
    for (const EmbeddedItemPlacement& item : items) {
        // Page 0 marks an item that shows on all pages.
        if (item.page != 0 && item.page != page)
            continue;
        const QRect rect = ViewUnits::ItemRectToView(item.rect, QPoint(left, top), m_state.zoom);
        if (item.opaque)
            painter.fillRect(rect, Qt::white);
        ChartPicture::Play(painter, item.picture, rect);
        painter.setPen(QPen(item.selected ? Qt::black : Qt::darkGray, 1, item.selected ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        // The pen adds a pixel at the right and bottom, so the rectangle shrinks by one to keep
        // the frame within the item.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// --- selection -----------------------------------------------------------------------------------------------

void CGridPainter::DrawSelection(QPainter& painter, QImage& image)
{
    const DocSelection selection = m_model.GetSelection();
    CellRect selected = selection.Rect();
    CellRect current{selection.active.row, selection.active.col, selection.active.row, selection.active.col};
    CellRect combined;
    // When the active cell is part of a combined range, that whole range becomes the current one,
    // and the selection grows to include it so that its frame does not cut through it.
    if (m_model.GetCombinedCellRange(selection.active.row, selection.active.col, combined)) {
        current = combined;
        selected = CellRect{std::min(selected.firstRow, combined.firstRow), std::min(selected.firstCol, combined.firstCol),
                            std::max(selected.lastRow, combined.lastRow), std::max(selected.lastCol, combined.lastCol)};
    }
    // Bounds what is filled and copied for a very large selection. The margin keeps the cut edges,
    // and the frame along them, outside the visible client.
    const QRect limit = QRect(QPoint(0, 0), m_state.client).adjusted(-kSelectionMargin, -kSelectionMargin,
                                                                     kSelectionMargin, kSelectionMargin);
    // The painter's coordinates may be scaled or shifted against the image, so the copy below
    // needs its rectangle in image pixels.
    const QTransform toImage = painter.deviceTransform();

    // The current range shows untinted: its pixels are kept and put back.
    QImage saved;
    QRect savedRect;
    const EdgeRect currentRect = RangeRect(current);
    if (IntersectsVisible(current)) {
        savedRect = Intersected(currentRect, limit);
        // Has to happen before the tint and the frame are painted, or the copy would contain them.
        // saved stays null when the current range is out of view.
        saved = image.copy(toImage.mapRect(savedRect));
    }
    const EdgeRect selectedRect = RangeRect(selected);
    // With the selection out of view the fill handle and the drag frame are skipped as well.
    if (!IntersectsVisible(selected))
        return;
    const QRect clipped = Intersected(selectedRect, limit);
    const EdgeRect area{clipped.left(), clipped.top(), clipped.right(), clipped.bottom()};
    painter.save();
    // The tint multiplies, so that white shows the tint exactly and smoothed text stays legible; the frame is
    // three pixels across the selection's edges.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(area.Framed(), kSelectionTint);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    // With the odd-even rule the space between the two rectangles is filled and the inside stays
    // open. For a left edge at 100 the outer one starts at 99 and the inner one at 102, so pixels
    // 99 to 101 turn black.
    frame.addRect(area.Adjusted(-1, -1, 1, 1).Framed());
    frame.addRect(area.Adjusted(2, 2, -2, -2).Framed());
    painter.fillPath(frame, Qt::black);
    painter.restore();

    if (!saved.isNull()) {
        painter.save();
        // The saved pixels are already in image coordinates, so the painter's own transform must
        // be off while they go back.
        painter.resetTransform();
        painter.drawImage(toImage.mapRect(savedRect).topLeft(), saved);
        painter.restore();
        painter.setPen(QPen(Qt::black, 1));
        // Putting the pixels back also wiped the frame where the current range touches the
        // selection's edge, so those sides are drawn again. The bottom gets its three lines back;
        // the others get the edge line, next to the frame pixel still left outside it.
        if (currentRect.left == selectedRect.left)
            DrawVertical(painter, currentRect.left, currentRect.top, currentRect.bottom);
        if (currentRect.right == selectedRect.right)
            DrawVertical(painter, currentRect.right, currentRect.top, currentRect.bottom);
        if (currentRect.top == selectedRect.top)
            DrawHorizontal(painter, currentRect.left, currentRect.right, currentRect.top);
        if (currentRect.bottom == selectedRect.bottom)
            for (int line = -1; line <= 1; ++line)
                DrawHorizontal(painter, currentRect.left, currentRect.right, currentRect.bottom + line);
    }

    if (m_state.fillDragCursor) {
        // The range a fill drag will cover: a checkered frame.
        const EdgeRect range = RangeRect(m_state.fillDragRange);
        // The path's default odd-even fill leaves a band four pixels wide: from left - 1 to left +
        // 2, and from right - 1 to right + 2.
        QPainterPath frame;
        frame.addRect(QRect(QPoint(range.left - 1, range.top - 1), QPoint(range.right + 2, range.bottom + 2)));
        frame.addRect(QRect(QPoint(range.left + 3, range.top + 3), QPoint(range.right - 2, range.bottom - 2)));
        painter.fillPath(frame, QBrush(Qt::black, Qt::Dense4Pattern));
        // The drag frame takes the place of the fill handle.
        return;
    }
    // The fill handle: a black square framed white at the selection's bottom-right corner.
    const QRect handle = QRect(QPoint(selectedRect.right - 3, selectedRect.bottom - 3),
                               QPoint(selectedRect.right + 3, selectedRect.bottom + 3))
                             .intersected(limit);
    // Seven pixels square in white with five in black inside, unless the limit cuts it.
    painter.fillRect(handle, Qt::white);
    painter.fillRect(handle.adjusted(1, 1, -1, -1), Qt::black);
}

void CGridPainter::DrawCurrentCellMarks(QPainter& painter)
{
    const DocSelection selection = m_model.GetSelection();
    CellRect current{selection.active.row, selection.active.col, selection.active.row, selection.active.col};
    // As with the keyword texts, current stays the single active cell when there is no combined
    // range.
    m_model.GetCombinedCellRange(selection.active.row, selection.active.col, current);
    if (!IntersectsVisible(current))
        return;
    const EdgeRect cell = RangeRect(current);
    // Dark at the top and left and light at the bottom and right make the header cell look pressed
    // in.
    auto sunken = [&painter](const EdgeRect& rect) {
        painter.setPen(kHeaderShadow);
        DrawHorizontal(painter, rect.left, rect.right, rect.top);
        DrawVertical(painter, rect.left, rect.top, rect.bottom);
        painter.setPen(kHeaderHighlight);
        DrawHorizontal(painter, rect.left, rect.right, rect.bottom);
        DrawVertical(painter, rect.right, rect.top, rect.bottom);
    };
    const GridOrigin& origin = m_state.origin;
    painter.save();
    if (origin.columnHeaderHeight > 0) {
        // Limits the mark to the header band, including its bottom line, because a wide or partly
        // scrolled range could reach into the corner. The marks follow the grid's own positions
        // and do not move with a border being resized.
        painter.setClipRect(QRect(origin.rowHeaderWidth, 0, m_state.client.width(), origin.columnHeaderHeight + 1));
        sunken(EdgeRect{cell.left + 1, 1, cell.right, origin.columnHeaderHeight});
    }
    if (origin.rowHeaderWidth > 0) {
        painter.setClipRect(QRect(0, origin.columnHeaderHeight, origin.rowHeaderWidth + 1, m_state.client.height()));
        sunken(EdgeRect{1, cell.top + 1, origin.rowHeaderWidth, cell.bottom});
    }
    painter.restore();
}

void CGridPainter::DrawBeyondTable(QPainter& painter)
{
    const int width = m_state.client.width();
    const int height = m_state.client.height();
    // Fills the full height, column header included. The flag is needed because rightEdge is
    // merely the walk's limit when the columns go on past the client.
    if (m_result.columnsEndVisible)
        painter.fillRect(QRect(QPoint(m_result.rightEdge, 0), QPoint(width, height)), kHeaderBackground);
    if (m_result.rowsEndVisible) {
        // The strip below the table stops at rightEdge when the area beyond it is already filled.
        // It begins one pixel under bottomEdge, where the black closing line goes.
        const int right = m_result.columnsEndVisible ? m_result.rightEdge : width;
        painter.fillRect(QRect(QPoint(0, m_result.bottomEdge + 1), QPoint(right, height)), kHeaderBackground);
        painter.setPen(QPen(Qt::black, 1));
        DrawHorizontal(painter, 0, right - 1, m_result.bottomEdge);
    }
}

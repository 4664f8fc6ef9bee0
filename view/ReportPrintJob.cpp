/*
 * Paginates one table page, or tiles one embedded item, and paints the result sheet by sheet.
 * Prepare reads the document into a pagination that the later steps share for page ranges, skipped
 * lines and scale, so it has to succeed before PrintPage is called; Run calls it first itself. A
 * sheet number leads to a printed page, and a page to a body block plus optional head and foot
 * blocks, which are painted cell by cell. Positions are in twips from the corner of the page, and
 * the painter is shifted to match.
 */
#include "view/ReportPrintJob.h"

#include "charts/ChartPicture.h"
#include "document/IReportViewModel.h"
#include "model/StringTable.h"
#include "view/CellContent.h"
#include "view/CellTextPainter.h"
#include "view/GridPainter.h"

#include <QPainter>
#include <QPrinter>

namespace {
constexpr int kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440.0;
constexpr int kInterfaceFontPoints = 10;

// The fractions are cut off. QRectF::right() is left plus width, so neighbours share an edge: a
// cell at 100 that is 400 wide gives 100 and 500, and the next one starts at 500.
EdgeRect ToEdgeRect(const QRectF& rect)
{
    return {int(rect.left()), int(rect.top()), int(rect.right()), int(rect.bottom())};
}
} // namespace

CReportPrintJob::CReportPrintJob(IReportViewModel& model, const PrintJobOptions& options)
    : m_model(model), m_options(options)
{
    // PrintedPageOfSheet divides by the copies, so 0 must not get through.
    m_options.copies = qMax(1, m_options.copies);
}

CReportPrintJob::~CReportPrintJob() = default;

bool CReportPrintJob::Prepare(const QRectF& printablePoints)
{
    m_printable = printablePoints;
    PaginationInput input;
    input.printablePoints = printablePoints;
    input.settings = m_model.GetPageSetup();
    m_model.GetExpandedTableSize(input.rowCount, input.columnCount);
    // The size callbacks capture this job, which owns the pagination that keeps them and so
    // outlives it.
    input.rowHeight = [this](int row) { return m_model.GetRowHeight(row); };
    input.columnWidth = [this](int col) { return m_model.GetColumnWidth(col); };
    input.varArea = m_model.GetVarAreaInfo();
    input.dataState = m_model.IsDataState();
    input.forcedBreaks = m_model.GetPageBreaks().forced;
    // The pagination is replaced even when it ends in an error, so Run can still ask it for the
    // kind of error after a failed Prepare.
    m_pagination = std::make_unique<CPrintPagination>(input);
    m_error.clear();
    if (m_pagination->GetError() != CPrintPagination::NoError) {
        m_error = LoadResString(m_pagination->ErrorMessageId());
        return false;
    }
    // Reached only without an error: a failed pagination leaves the breaks recorded in the
    // document as they were.
    m_model.SetAutomaticPageBreaks(m_pagination->AutomaticBreaks());
    if (m_options.item >= 0)
        PrepareItemTiles();
    return true;
}

void CReportPrintJob::PrepareItemTiles()
{
    // Results of an earlier Prepare go first. If no item has the wanted index, the tiles stay
    // empty and JobPageCount gives 0.
    m_item.reset();
    m_itemTiles.reset();
    for (const EmbeddedItemPlacement& item : m_model.GetEmbeddedItems())
        if (item.index == m_options.item)
            m_item = item;
    if (!m_item)
        return;
    // One unit of the item's rectangle counts as one point at scale 1. At scale 0.5 the factor is
    // 10, so an item 300 wide becomes 3000 twips.
    const double twipsPerPixel = m_pagination->Settings().printScale * kTwipsPerPoint;
    const QSizeF page = m_pagination->PageArea().size() * kTwipsPerPoint;
    m_itemTiles = ChartPrintLayout::MakeInTwips(
        QSize(int(page.width()), int(page.height())),
        QSize(int(m_item->rect.width() * twipsPerPixel), int(m_item->rect.height() * twipsPerPixel)));
}

// Gives 0 before Prepare as well, which the page and sheet functions below take as nothing to
// print.
int CReportPrintJob::JobPageCount() const
{
    if (m_options.item >= 0)
        return m_itemTiles ? m_itemTiles->PageCount() : 0;
    return m_pagination ? m_pagination->PageCount() : 0;
}

QStringList CReportPrintJob::Warnings() const
{
    return m_pagination ? m_pagination->HeadFootMessages() : QStringList();
}

// The end of the range is clamped to the job first, then the start to that end: pages 8 to 5 of 10
// start at page 5. With a range set there must be at least one page, because qBound needs its
// lower limit not above its upper one; the callers in this class return early on 0 pages.
int CReportPrintJob::FirstPrintedPage() const
{
    const int count = JobPageCount();
    if (m_options.fromPage <= 0 && m_options.toPage <= 0)
        return 1;
    const int to = qBound(1, m_options.toPage, count);
    return qBound(1, qMin(m_options.fromPage, to), count);
}

int CReportPrintJob::PrintedPageCount() const
{
    const int count = JobPageCount();
    if (count == 0 || (m_options.fromPage <= 0 && m_options.toPage <= 0))
        return count;
    // Both ends count: pages 2 to 4 of 10 give 4 - 2 + 1 = 3. A range that ends past the last page
    // is cut to it.
    return qBound(1, m_options.toPage, count) - FirstPrintedPage() + 1;
}

int CReportPrintJob::SheetCount() const
{
    return PrintedPageCount() * m_options.copies;
}

// With 3 pages and 2 copies, collated sheets carry pages 1 2 3 1 2 3 and uncollated ones 1 1 2 2 3
// 3. Sheets count from 1.
int CReportPrintJob::PrintedPageOfSheet(int sheet) const
{
    const int pages = PrintedPageCount();
    if (pages == 0)
        return 0;
    int page = 0;
    if (m_options.collate) {
        page = sheet % pages;
        // The last sheet of each set leaves remainder 0: sheet 3 of a three-page set is page 3.
        if (page == 0)
            page = pages;
    } else {
        page = (sheet - 1) / m_options.copies + 1;
    }
    // Up to here the page is a position in the range. In a range that starts at page 4, position 2
    // is printed page 5.
    return qMax(1, page) + FirstPrintedPage() - 1;
}

bool CReportPrintJob::Run(QPrinter& printer)
{
    if (!Prepare(printer.pageLayout().paintRectPoints())) {
        // When printing, a lack of room is reported with the print setup message instead of the
        // one Prepare chose. Other errors keep theirs.
        if (m_pagination->GetError() == CPrintPagination::AreaTooSmall)
            m_error = LoadResString(CPrintPagination::kPrintSetupUnreasonable);
        return false;
    }
    // Painting begins only after Prepare has succeeded, so a page setup that cannot be used starts
    // no job on the printer.
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int sheet = 1; sheet <= SheetCount(); ++sheet) {
        // begin() already supplies the first page, so a new one is asked for only from the second
        // sheet on; otherwise the output would open with a blank page.
        if (sheet > 1 && !printer.newPage())
            break;
        PrintPage(painter, printer.resolution(), PrintedPageOfSheet(sheet));
    }
    return painter.end();
}

void CReportPrintJob::PrintPage(QPainter& painter, int dotsPerInch, int page)
{
    if (JobPageCount() == 0)
        return;
    const PrintSettings& settings = m_pagination->Settings();
    const auto twips = [](const QPointF& points) { return points * kTwipsPerPoint; };

    painter.save();
    // From here one painter unit is one twip: at 600 dots per inch, 1440 units span 600 dots.
    painter.scale(dotsPerInch / kTwipsPerInch, dotsPerInch / kTwipsPerInch);
    // The painter's origin is the printable area's top-left; the pagination measures from the page's.
    painter.translate(-twips(m_printable.topLeft()));
    QFont interfaceFont = painter.font();
    // The pixel size is in painter units, so 10 points at scale 1 are 200. Qt does not accept a
    // pixel size of 0, hence the minimum of 1 at very small scales.
    interfaceFont.setPixelSize(qMax(1, int(kInterfaceFontPoints * settings.printScale * kTwipsPerPoint)));
    painter.setFont(interfaceFont);
    painter.setBackgroundMode(Qt::TransparentMode);
    if (m_options.item >= 0) {
        PrintItemTile(painter, page);
        painter.restore();
        return;
    }

    const CellRect range = m_pagination->PageRange(page);
    const QRectF body = m_pagination->BodyArea();
    const QRectF area = m_pagination->PageArea();
    // The body goes first because its end places the foot: foot rows start right under the last
    // body row, and foot columns right after the last body column, not at the edge of the page.
    const QPointF bodyEnd = PrintBlock(painter, {range, twips(body.topLeft()), true});

    const bool rows = settings.linesAreColumns == 0;
    // Head and foot blocks replace only the rows (or the columns) of the page's range. The other
    // direction stays that of the body, so repeated lines line up with the cells they belong to.
    const auto headFoot = [&](int first, int last, const QPointF& topLeft) {
        CellRect lines = range;
        if (rows) {
            lines.firstRow = first;
            lines.lastRow = last;
        } else {
            lines.firstCol = first;
            lines.lastCol = last;
        }
        PrintBlock(painter, {lines, topLeft, false});
    };
    if (settings.headLinesOn)
        headFoot(settings.headFirst, settings.headLast,
                 rows ? QPointF(body.left() * kTwipsPerPoint, area.top() * kTwipsPerPoint)
                      : QPointF(area.left() * kTwipsPerPoint, body.top() * kTwipsPerPoint));
    if (settings.footLinesOn)
        headFoot(settings.footFirst, settings.footLast,
                 rows ? QPointF(body.left() * kTwipsPerPoint, bodyEnd.y())
                      : QPointF(bodyEnd.x(), body.top() * kTwipsPerPoint));
    painter.restore();
}

// PrintPage gets here only with a page count above 0, which means that both the tiles and the item
// are set. The clip set here is undone by the restore() in PrintPage.
void CReportPrintJob::PrintItemTile(QPainter& painter, int page)
{
    const std::optional<QRect> tile = m_itemTiles->ChartOnPage(page);
    if (!tile)
        return;
    const QRectF area(m_pagination->PageArea().topLeft() * kTwipsPerPoint,
                      m_pagination->PageArea().size() * kTwipsPerPoint);
    const QRect rect = tile->translated(area.topLeft().toPoint());
    // The rectangle may reach beyond this page's share of the item; the clip keeps that part out
    // of the margins.
    painter.setClipRect(area);
    if (m_item->opaque)
        painter.fillRect(rect, Qt::white);
    ChartPicture::Play(painter, m_item->picture, rect);
    if (m_item->border) {
        // A pen of width 0 is cosmetic: it stays one device dot wide whatever the painter's scale.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
}

// Returns the bottom-right corner of what was laid out, or the block's top-left if every row is
// skipped. Skipped lines take no room, so the lines after them close up.
QPointF CReportPrintJob::PrintBlock(QPainter& painter, const Block& block)
{
    QPointF end = block.topLeft;
    double y = block.topLeft.y();
    for (int row = block.range.firstRow; row <= block.range.lastRow; ++row) {
        if (SkipsRow(block, row))
            continue;
        const int height = RowTwips(row);
        double x = block.topLeft.x();
        for (int col = block.range.firstCol; col <= block.range.lastCol; ++col) {
            if (SkipsColumn(block, col))
                continue;
            const int width = ColumnTwips(col);
            const QRectF cell(x, y, width, height);
            CellRect combined;
            // A combined cell of rows 8 to 12 on a page that starts at row 10 is drawn from row
            // 10, with the content and style of its top-left cell in row 8. It is thus repeated on
            // each page it reaches into.
            if (m_model.GetCombinedCellRange(row, col, combined)) {
                // A combined cell prints once, from its first cell shown in the block.
                const int firstRow = qMax(combined.firstRow, block.range.firstRow);
                const int firstCol = qMax(combined.firstCol, block.range.firstCol);
                if (row == firstRow && col == firstCol)
                    PrintCell(painter, combined.firstRow, combined.firstCol,
                              CombinedRect(combined, block, cell.topLeft(), row, col));
            } else {
                PrintCell(painter, row, col, cell);
            }
            x += width;
        }
        y += height;
        end.setX(qMax(end.x(), x));
    }
    end.setY(y);
    return end;
}

// Adds up the lines from the given cell to the end of the combined cell or of the block, whichever
// comes first. It leaves out the same lines as PrintBlock, so the rectangle ends where the next
// cell starts.
QRectF CReportPrintJob::CombinedRect(const CellRect& combined, const Block& block, const QPointF& cellTopLeft,
                                     int row, int col) const
{
    double width = 0;
    for (int line = col; line <= qMin(combined.lastCol, block.range.lastCol); ++line)
        if (!SkipsColumn(block, line))
            width += ColumnTwips(line);
    double height = 0;
    for (int line = row; line <= qMin(combined.lastRow, block.range.lastRow); ++line)
        if (!SkipsRow(block, line))
            height += RowTwips(line);
    return QRectF(cellTopLeft, QSizeF(width, height));
}

void CReportPrintJob::PrintCell(QPainter& painter, int row, int col, const QRectF& rect)
{
    const EdgeRect edges = ToEdgeRect(rect);
    if (!m_options.dataOnly) {
        CGridPainter::FillCellBackground(painter, m_model, edges, row, col);
        CGridPainter::DrawCellBorders(painter, edges, m_model.GetCellBorderStyles(row, col), kTwipsPerPoint);
    }
    const CellContent::Shown shown =
        CellContent::DisplayText(m_model, row, col, CellContent::ProgramNumberDisplay(), true);
    if (m_options.dataOnly && shown.type == CellContent::kTableStyle)
        return;
    CellTextStyle style;
    // Print scale and twips per point in one number: at scale 0.5 the factor is 10.
    style.factor = m_pagination->Settings().printScale * kTwipsPerPoint;
    style.printing = true;
    // This is the scaled interface font that PrintPage put on the painter, so it must be set
    // before cells are printed.
    style.fallbackFont = painter.font();
    const EdgeRect inside{edges.left + 1, edges.top + 1, edges.right - 1, edges.bottom - 1};
    DrawCellText(m_model, painter, row, col, inside, shown.text, shown.type, style, m_fonts);
}

// The size is rounded in whole points before it becomes twips, by the pagination's own rule: a
// height of 15 at scale 0.75 is 11.25, then 11 points, then 220 twips and not 225.
int CReportPrintJob::RowTwips(int row) const
{
    return CPrintPagination::Scaled(m_model.GetRowHeight(row), m_pagination->Settings().printScale) *
           kTwipsPerPoint;
}

int CReportPrintJob::ColumnTwips(int col) const
{
    return CPrintPagination::Scaled(m_model.GetColumnWidth(col), m_pagination->Settings().printScale) *
           kTwipsPerPoint;
}

// The body leaves out hidden lines and head and foot lines. A head or foot block leaves out only
// hidden ones, or it would skip the very lines it is there to print.
bool CReportPrintJob::SkipsRow(const Block& block, int row) const
{
    return block.body ? m_pagination->IsRowSkipped(row) : m_pagination->IsRowHidden(row);
}

bool CReportPrintJob::SkipsColumn(const Block& block, int col) const
{
    return block.body ? m_pagination->IsColumnSkipped(col) : m_pagination->IsColumnHidden(col);
}

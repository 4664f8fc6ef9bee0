// Chart pictures: the ten chart types drawn by the renderer over one small table of three series.
#include "charts/ChartPicture.h"
#include "charts/ChartTypes.h"
#include "charts/PainterChartCanvas.h"
#include "document/ClipboardFormats.h"
#include "tests/charts/ChartFixture.h"
#include "tests/fakes/FakeReportViewModel.h"
#include "tests/screenshots/ScreenshotRegistry.h"
#include "view/ViewUnits.h"
#include "view/ZaqsView.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QIODevice>
#include <QMimeData>
#include <QPainter>

namespace {

constexpr QSize kChartSize(400, 300);

// Runs the fixture's table through the real renderer onto an in-memory image, so no window is
// involved. The type number picks both the chart and its title through ChartTypeName. With
// allPages the one-page table is rewritten to three pages before drawing, since the renderer is
// given the finished data.
QImage ChartPicture(int type, bool allPages)
{
    ChartFixture chart(type, {{120, 80, -30, 60}, {50, 70, 40, 20}, {30, 20, 60, 90}}, kChartSize);
    chart.titles.title = ChartTypeName(type);
    chart.titles.xTitle = QStringLiteral("月份");
    chart.titles.yTitle = QStringLiteral("金额");
    if (allPages) {
        // Three pages of the same area, each a little larger.
        const std::vector<ChartCell> page = chart.data.cells;
        // The cells were copied into page beforehand, because the loop below reads them while
        // refilling this same vector.
        chart.data.cells.clear();
        for (int p = 0; p < 3; ++p)
            for (size_t i = 0; i + 1 < page.size(); ++i) {
                // The loop bound i + 1 < page.size() leaves out the last cell of the page, which
                // would otherwise stand between the pages. If the fixture yields 13 cells, 12 are
                // copied per page and the list ends with 3 x 12 + 1 = 37.
                ChartCell cell = page[i];
                // The factors are 1.0, 1.5 and 2.0, so 120 becomes 120, 180 and 240, and the
                // negative -30 becomes -30, -45 and -60.
                cell.value *= 1.0 + 0.5 * p;
                chart.data.cells.push_back(cell);
            }
        // One default cell follows the last page, in place of the cell skipped in the copies.
        chart.data.cells.push_back(ChartCell{});
        // The page count has to agree with the three copies made above and with the number of
        // labels below.
        chart.data.pages = 3;
        chart.data.pageLabels = {QStringLiteral("1 月"), QStringLiteral("2 月"), QStringLiteral("3 月")};
        chart.settings.SetAllPages(true);
    }
    QImage image(kChartSize, QImage::Format_RGB32);
    // A new QImage of this size holds uninitialised pixels, so the background must be filled
    // before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterChartCanvas canvas(painter);
    ChartRenderer(canvas).RenderChart(chart.settings, chart.data, chart.titles);
    return image;
}

// Tiles the charts five to a row in two rows, which makes a sheet of 2000 x 600 pixels.
QImage Sheet(bool allPages)
{
    QImage sheet(kChartSize.width() * 5, kChartSize.height() * 2, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int type = 0; type < 10; ++type) {
        // Type 7, for example, lands in column 7 % 5 = 2 and row 7 / 5 = 1, so its tile starts at
        // (800, 300).
        const QPoint at((type % 5) * kChartSize.width(), (type / 5) * kChartSize.height());
        painter.drawImage(at, ChartPicture(type, allPages));
        painter.setPen(Qt::lightGray);
        // With a one-pixel pen drawRect paints one pixel beyond the rectangle's width and height.
        // Taking one off keeps the frame inside its own tile, where the next tile does not paint
        // over it.
        painter.drawRect(QRect(at, kChartSize).adjusted(0, 0, -1, -1));
    }
    return sheet;
}

// A chart recorded as the picture a chart item keeps.
QByteArray ChartItemPicture(int type, QSize size)
{
    ChartFixture chart(type, {{120, 80, -30, 60}, {50, 70, 40, 20}, {30, 20, 60, 90}}, size);
    chart.titles.title = QStringLiteral("收支情况");
    chart.titles.xTitle = QStringLiteral("项目");
    chart.titles.yTitle = QStringLiteral("金额");
    // The lambda borrows chart by reference, so it may run only while this function is still
    // active.
    return ChartPicture::Record(size, [&](ChartCanvas& canvas) {
        ChartRenderer(canvas).RenderChart(chart.settings, chart.data, chart.titles);
    });
}

// A data-state report of four items over twenty rows with an opaque bar chart and a transparent pie chart.
void ReportWithCharts(CFakeReportViewModel& model)
{
    // The header sizes are taken at the default zoom, from the same ViewUnits functions for both
    // directions.
    model.viewState.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(ViewUnits::kDefaultZoom));
    model.viewState.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(ViewUnits::kDefaultZoom));
    model.selection = DocSelection::AtCell(0, 0);
    model.rows = 20;
    model.cols = 10;
    model.dataState = true;
    model.pageCount = 1;
    model.currentPage = 1;
    for (int col = 0; col < 10; ++col) {
        CFakeReportViewModel::Cell& head = model.At(0, col);
        // Row 0 holds the text headings 项目1 to 项目10; the numbers start in row 1.
        head.type = 3;
        head.text = QStringLiteral("项目%1").arg(col + 1);
        for (int row = 1; row < model.rows; ++row) {
            CFakeReportViewModel::Cell& cell = model.At(row, col);
            cell.hasNumber = true;
            // Row and column can be read back from the value: row 3, column 2 gives 32, and the
            // last cell gives 19 x 10 + 9 = 199.
            cell.number = row * 10.0 + col;
        }
    }
    EmbeddedItemPlacement bars;
    bars.page = 1;
    bars.rect = QRect(60, 40, 400, 300);
    // The chart is recorded at the size of its own rectangle, so picture and placement have the
    // same proportions.
    bars.picture = ChartItemPicture(3, bars.rect.size());
    EmbeddedItemPlacement pie;
    pie.page = 0;
    pie.rect = QRect(520, 60, 300, 220);
    pie.opaque = false;
    pie.picture = ChartItemPicture(7, pie.rect.size());
    // The bar chart ends before x = 460 and the pie starts at 520, so their order in the list
    // decides no overlap.
    model.items = {bars, pie};
}

} // namespace

ZAQ_SCREENSHOT("view-chart-in-sheet.png",
               "a data-state report of four items over twenty rows with a grouped-bar chart (收支情况, series S1-S3) "
               "standing opaque over the cells from about column B to F, framed dark grey; a second, transparent "
               "pie chart further right lets the cells show through")
{
    CFakeReportViewModel model;
    ReportWithCharts(model);
    // The view refers to the model, which is declared first and therefore destroyed after it.
    CZaqsView view(model);
    view.resize(QSize(900, 420));
    view.OnInitialUpdate();
    QImage image;
    view.RenderToImage(image, QRect(0, 0, 900, 420));
    return image;
}

ZAQ_SCREENSHOT("chart-types.png",
               "The ten chart types over a 3 x 4 table (series S1-S3, categories C1-C4, one negative value): top row "
               "plain, sum, stacked, grouped bars and a line; bottom row grouped lines, area, pie, 3D and grouped 3D "
               "bars; each with its type name as main title, 月份 below, 金额 upward at the left, the legend at the "
               "right and 单位：10 over the plot")
{
    return Sheet(false);
}

ZAQ_SCREENSHOT("chart-types-pages.png",
               "The same ten charts over three pages (values x1, x1.5, x2): categories repeat per page with the page "
               "labels 1 月, 2 月, 3 月 below them; the pie's later pages are hatched and listed in its legend")
{
    return Sheet(true);
}

ZAQ_SCREENSHOT("view-chart-drop-outline.png",
               "the same report while a 200 x 150 chart is dragged over it with the mouse 50 and 40 sheet pixels "
               "inside it: a dotted black outline of 280 x 210 pixels (zoom 1.4) from (360, 204) to the bottom "
               "edge, over the right half of the bar chart, its top-left 70 and 56 pixels up and left of the "
               "mouse at (430, 260)")
{
    CFakeReportViewModel model;
    ReportWithCharts(model);
    CZaqsView view(model);
    view.resize(QSize(900, 420));
    view.OnInitialUpdate();
    // A view over a report document takes drops with its charts; this one over a bare model is told to.
    view.viewport()->setAcceptDrops(true);
    QByteArray descriptor;
    QDataStream stream(&descriptor, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, so the order must be set before the
    // first number goes out.
    stream.setByteOrder(QDataStream::LittleEndian);
    // Size first, then the mouse's offset inside the chart. At zoom 1.4 the offset of 50 and 40
    // becomes 70 and 56, which puts the corner at 430 - 70 = 360 and 260 - 56 = 204.
    stream << qint32(200) << qint32(150) << qint32(50) << qint32(40);
    QMimeData data;
    // The graph format carries a single zero byte; the geometry of the dragged chart travels in
    // the descriptor.
    data.setData(QString::fromLatin1(ClipboardFormat::kGraph), QByteArray(1, '\0'));
    data.setData(QString::fromLatin1(ClipboardFormat::kObjectDescriptor), descriptor);
    // The event keeps a pointer to data without owning it, so data has to outlive the event.
    QDragEnterEvent enter(QPoint(430, 260), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the view has handled the drag before it is rendered. No move,
    // leave or drop follows, and the outline is still there.
    QCoreApplication::sendEvent(view.viewport(), &enter);
    QImage image;
    view.RenderToImage(image, QRect(0, 0, 900, 420));
    return image;
}

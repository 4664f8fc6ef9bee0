// The chart frame of a report with a small table of three months, its chart window with the main title
// selected, and the chart printed on a page.
#include "app/MainFrame.h"
#include "app/ReportWindow.h"
#include "app/WindowedSession.h"
#include "charts/ChartInsertion.h"
#include "charts/ChartPrintLayout.h"
#include "charts/PicFrame.h"
#include "document/CommandIds.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "tests/screenshots/ScreenshotRegistry.h"
#include "tests/screenshots/TypeIntoCurrentCell.h"
#include "view/ReportPrintJob.h"
#include "view/ViewChartEdit.h"
#include "view/ZaqsView.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QPainter>

namespace {

// Months across, income, costs and profit down: headers in the format, numbers typed in data state.
void TypeMonths(CMainFrame& frame, CZaqsDoc& document)
{
    // A null entry marks a number cell. The corner is an empty string and not null, so it is still
    // typed as a header cell.
    const char16_t* const headers[4][4] = {{u"", u"一月", u"二月", u"三月"},
                                           {u"收入", nullptr, nullptr, nullptr},
                                           {u"支出", nullptr, nullptr, nullptr},
                                           {u"利润", nullptr, nullptr, nullptr}};
    // Rows are income, costs and profit. Profit is typed in, not calculated, so it has to be kept
    // equal to the difference by hand: 120 - 80 = 40 for the first month.
    const int values[3][3] = {{120, 150, 90}, {80, 60, 70}, {40, 90, 20}};
    frame.ExecuteCommand(CommandId::FormatState);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // TypeIntoCurrentCell gets no position, so the cell must be selected before each call.
            document.SetSelection(DocSelection::AtCell(row, col));
            if (headers[row][col])
                TypeIntoCurrentCell(document, QString::fromUtf16(headers[row][col]), ReportLayout::CellFields::kTypeTableStyle);
            else
                TypeIntoCurrentCell(document, QStringLiteral("0"), ReportLayout::CellFields::kTypeNumeric);
        }
    // The second pass runs in data state and visits just the nine cells that the first pass made
    // numeric.
    frame.ExecuteCommand(CommandId::DataState);
    for (int row = 1; row < 4; ++row)
        for (int col = 1; col < 4; ++col) {
            document.SetSelection(DocSelection::AtCell(row, col));
            // Row 0 and column 0 hold headers, hence the shift by one: the cell at row 2, column 3
            // takes values[1][2], which is 70.
            TypeIntoCurrentCell(document, QString::number(values[row - 1][col - 1]), ReportLayout::CellFields::kTypeNumeric);
        }
}

CGraphItem* AddMonthChart(CZaqsDoc& document, QSize size, QPoint at = QPoint(300, 40))
{
    ChartSettings settings;
    // The area spans rows and columns 0 to 3, the whole table that TypeMonths fills, headers
    // included.
    settings.SetArea(0, 0, 3, 3);
    settings.SetDataGroup(1);
    // Each table row becomes one series, so the months run along the axis and income, costs and
    // profit stand side by side.
    settings.SetSeriesInRows(true);
    settings.SetChartType(3);
    for (const int font : {ChartSettings::kXTitleFont, ChartSettings::kYTitleFont, ChartSettings::kTitleFont})
        settings.SetFont(font, ChartFont{});
    CTable& table = *document.GetTable();
    // The title texts are stored in the table's indexed strings, not passed to the settings
    // directly. A second chart in the same document writes the same three slots again with the
    // same texts.
    table.SetIndexedString(QStringLiteral("季度收支"), 0);
    table.SetIndexedString(QStringLiteral("月份"), 1);
    table.SetIndexedString(QStringLiteral("金额"), 2);
    // The name needs both the settings and the table, and is written before the settings are
    // handed to InsertChart.
    CGraphItem::WriteName(settings, QStringLiteral("季度收支"), table);
    return ChartInsertion::InsertChart(document, settings, QRect(at, size));
}

} // namespace

ZAQ_SCREENSHOT("chart-frame.png",
               "The main window with menu 222 (图表 编辑 格式 帮助) and the chart toolbar; a maximised chart frame "
               "titled with its report: its bar (第一个 上一个 下一个 最后一个 打开, the first two disabled) over a white "
               "canvas, on which the chart window at (100, 120) shows the grouped bar chart 季度收支 of 收入, 支出 and "
               "利润 over 一月..三月, the main title selected with its eight small inverted handles, the window's ten-pixel "
               "resize handles around it")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.resize(1000, 700);
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    if (!document)
        return QImage();
    TypeMonths(frame, *document);
    AddMonthChart(*document, QSize(560, 380));
    // A second chart gives the next and last buttons somewhere to go, while the first and previous
    // ones stay disabled on the first chart.
    AddMonthChart(*document, QSize(300, 200));
    // The command has to leave a chart frame as the active subwindow; otherwise the cast below
    // yields null and the shot returns an empty image.
    frame.ExecuteCommand(33024);
    // Handling events can post further ones, so a few passes let the new window settle before it
    // is used.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    auto* chartFrame = qobject_cast<CPicFrame*>(frame.MdiArea()->activeSubWindow());
    if (!chartFrame)
        return QImage();
    CPicWnd& window = chartFrame->ChartWindow();
    window.grab(); // one paint lays the elements out
    const QRect title = window.WorkingCopy().ElementRect(ChartElement::Title);
    // Press and release use the same point, two pixels inside the title's corner, so this is a
    // plain click that selects the title without moving it.
    window.ElementDrag().Press(window.WorkingCopy(), QPoint(title.left() + 2, title.top() + 2));
    window.ElementDrag().Release(QPoint(title.left() + 2, title.top() + 2), window.size(),
                                 const_cast<ChartSettings&>(window.WorkingCopy()));
    // The picture must be taken before the frame is closed below.
    QImage image = GrabWidget(frame);
    // The chart frame goes before its document, as the program closes it: a closed frame is only deleted later.
    chartFrame->close();
    // Naming the event type carries out the pending deletions at once, for all receivers, while
    // the session and its document still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return image;
}

ZAQ_SCREENSHOT("chart-edit-in-place.png",
               "The main window with the chart menu 419 (编辑 格式 窗口 帮助) over a data-state report of three months "
               "(一月..三月; 收入, 支出, 利润): the grouped bar chart 季度收支 stands over the cells below the "
               "table inside its chart window, framed by a solid line and a hatched border with its handles")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.resize(1000, 700);
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    if (!document)
        return QImage();
    TypeMonths(frame, *document);
    // The position differs from the default so that the chart lies over the cells below the table.
    AddMonthChart(*document, QSize(330, 220), QPoint(40, 70));
    CReportWindow* report = frame.ActiveReportWindow();
    if (!report || !report->View() || !report->View()->ChartEdit())
        return QImage();
    // The chart just inserted is taken to be the last item, so its index is the item count minus
    // one.
    report->View()->ChartEdit()->EnterChartEdit(int(document->Items().size()) - 1);
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    QImage image = GrabWidget(frame);
    // Editing ends only after the grab, so the picture still shows the border and handles, and
    // before the session is destroyed.
    report->View()->LeaveChartEdit();
    return image;
}

ZAQ_SCREENSHOT("chart-printed.png",
               "The chart frame's print of a 560 x 380 chart on an A4 page at 96 dots an inch: the grouped bar "
               "chart 季度收支 framed in black at the page's top-left corner, the rest of the page white")
{
    CWindowedSession session;
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    if (!document)
        return QImage();
    TypeMonths(session.Frame(), *document);
    CGraphItem* chart = AddMonthChart(*document, QSize(560, 380));
    if (!chart)
        return QImage();
    // Used both for the page size below and for the printing, which must agree or the chart would
    // come out at the wrong scale.
    constexpr double kDotsPerInch = 96.0;
    const QSize page(794, 1123); // A4 at 96 dots an inch
    // The layout takes the page in twips, 1440 to the inch: 794 x 1440 / 96 = 11910 wide and 1123
    // x 1440 / 96 = 16845 high.
    const std::optional<ChartPrintLayout> layout = ChartPrintLayout::Make(
        QSize(int(page.width() * 1440 / kDotsPerInch), int(page.height() * 1440 / kDotsPerInch)), chart->GetRect(), 1.0);
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Without a layout the result is a blank white page, not a null image.
    if (!layout)
        return image;
    QPainter painter(&image);
    CPictrueView::PrintChartPage(painter, *document, *chart, *layout, 1, kDotsPerInch);
    return image;
}

ZAQ_SCREENSHOT("object-printed.png",
               "Object print of an 800 x 300 chart on two A4 pages side by side at 72 dots an inch: the grouped bar "
               "chart 季度收支 framed in black from the page area's top-left corner (margins 25/30 points), cut at "
               "the page area's right edge on the left page and going on at the same corner of the right page; no "
               "cells printed")
{
    CWindowedSession session;
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    if (!document)
        return QImage();
    TypeMonths(session.Frame(), *document);
    if (!AddMonthChart(*document, QSize(800, 300)))
        return QImage();
    PrintJobOptions options;
    // Choosing an item makes this an object print: the job prints the chart just added and none of
    // the cells.
    options.item = int(document->Items().size()) - 1;
    CReportPrintJob job(*document, options);
    // At 72 dots an inch one pixel is one point, and A4 is about 595 x 842 points.
    const QRectF a4(0, 0, 595, 842);
    // Two pages of 595 plus a gap of 10, which stays dark grey because only the pages are painted
    // white.
    QImage image(1190 + 10, 842, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    // Prepare comes first because the sheet count is read after it. If it fails, or the chart does
    // not need exactly two sheets, the plain grey image is returned.
    if (!job.Prepare(a4) || job.SheetCount() != 2)
        return image;
    QPainter painter(&image);
    for (int page = 1; page <= 2; ++page) {
        // Saving and restoring keeps the shift, and whatever painter state PrintPage may change,
        // from reaching the next page.
        painter.save();
        // The step is the page width plus the gap, 595 + 10: page 1 starts at 0 and page 2 at 605,
        // ending at the image's right edge, 1200.
        painter.translate((page - 1) * 605, 0);
        painter.fillRect(a4, Qt::white);
        job.PrintPage(painter, 72, page);
        painter.restore();
    }
    return image;
}

// Typing and printing pictures: the in-place editor with Chinese text, printed A4 pages with their head rows,
// the page setup dialog and the print preview.
#include "tests/fakes/FakeMainFrameHost.h"
#include "tests/fakes/FakeReportViewModel.h"
#include "tests/screenshots/ScreenshotRegistry.h"
#include "view/CellEdit.h"
#include "view/PageSetupDlg.h"
#include "view/ReportPrintJob.h"
#include "view/ViewUnits.h"
#include "view/ZaqsView.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// A data-state report of ten columns: a head row of titles and rows of numbered items.
void ItemList(CFakeReportViewModel& model, int rows)
{
    // The header sizes are computed for the default zoom and narrowed to quint16, the width the
    // view state is given them in.
    model.viewState.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(ViewUnits::kDefaultZoom));
    model.viewState.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(ViewUnits::kDefaultZoom));
    model.selection = DocSelection::AtCell(1, 1);
    model.rows = rows;
    model.cols = 10;
    model.dataState = true;
    model.pageCount = 1;
    model.currentPage = 1;
    // The 10 is the same count as model.cols above; both must change together.
    for (int col = 0; col < 10; ++col) {
        CFakeReportViewModel::Cell& head = model.At(0, col);
        head.type = 3;
        // Titles count from 1 while the columns count from 0: column 6 is headed 项目7, but its
        // items read R1C6, R2C6 and so on.
        head.text = QStringLiteral("项目%1").arg(col + 1);
        head.drawFormat = 0x24 | 1;
        head.borders = 0x1111;
        // Row 0 is the head row, so items start at 1: with rows = 60 the last one is R59.
        for (int row = 1; row < rows; ++row) {
            CFakeReportViewModel::Cell& cell = model.At(row, col);
            cell.type = 2;
            cell.text = QStringLiteral("R%1C%2").arg(row).arg(col);
            cell.drawFormat = 0x24;
            cell.borders = 0x1111;
        }
    }
}

// Paints one page, counted from 1, into an image instead of a printer. At 72 dots per inch a pixel
// is a point, so 595 x 842 is an A4 page and the same rectangle serves for Prepare and for the
// image. Prepare comes first because it gives the job the page area that PrintPage then works
// with.
QImage PrintedPage(CFakeReportViewModel& model, int page)
{
    constexpr int kDotsPerInch = 72;
    QImage image(595, 842, QImage::Format_RGB32);
    image.fill(Qt::white);
    CReportPrintJob job(model, {});
    job.Prepare(QRectF(0, 0, 595, 842));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    job.PrintPage(painter, kDotsPerInch, page);
    return image;
}

} // namespace

ZAQ_SCREENSHOT("print-page-1.png",
               "Printed page 1 of a 60 x 10 report on A4 (margins 25/30 points): the head row 项目1-项目7 on top, "
               "then rows R1 to R51 of columns 0-6 with their borders")
{
    CFakeReportViewModel model;
    ItemList(model, 60);
    model.pageSetup.headLinesOn = 1;
    // First and last are row indexes from 0, both inclusive: 0 and 0 repeat just the report's
    // first row.
    model.pageSetup.headFirst = 0;
    model.pageSetup.headLast = 0;
    return PrintedPage(model, 1);
}

ZAQ_SCREENSHOT("print-page-4.png",
               "Printed page 4 of the same report: the head row 项目8-项目10 repeated over rows R52 to R59 of "
               "columns 7-9, the rest of the page empty")
{
    CFakeReportViewModel model;
    ItemList(model, 60);
    model.pageSetup.headLinesOn = 1;
    model.pageSetup.headFirst = 0;
    model.pageSetup.headLast = 0;
    // Seven columns and rows up to R51 fit on a page, so 60 x 10 takes two pages across and two
    // down; page 4 is the last corner, rows R52 to R59 of columns 7 to 9.
    return PrintedPage(model, 4);
}

ZAQ_SCREENSHOT("view-cell-editor-chinese.png",
               "The grid in data state with the in-place editor open over cell B2, holding the Chinese text "
               "中文输入 typed through the input method")
{
    CFakeReportViewModel model;
    ItemList(model, 20);
    CFakeMainFrameHost mainFrame;
    CZaqsView view(model, &mainFrame);
    // The frame has to know its active view before the view is initialised and typed into; the
    // pointer is taken back below while the view still exists.
    mainFrame.activeView = &view;
    view.resize(640, 360);
    view.OnInitialUpdate();
    // The image is dropped: this call is made for showing the view and running its events, so that
    // the text arrives in a window that is already laid out.
    GrabWidget(view);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中文输入"));
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and the text has been handled before the second grab.
    QCoreApplication::sendEvent(&view, &commit);
    QImage image = GrabWidget(view);
    // The view goes first: the cell edit that loses the focus then must not store into it through the frame.
    mainFrame.activeView = nullptr;
    return image;
}

ZAQ_SCREENSHOT("dialog-page-setup.png",
               "页面设置: 页首： checked with rows 1 - 1, 页尾： unchecked with its edits greyed, 行 chosen, margins "
               "左 9 右 9 上 11 下 11 mm, the scale 1 beside 在0.3到3倍之间: with its arrows, buttons 确定 取消")
{
    PageSetupRequest request;
    request.values.headOn = 1;
    // Row indexes from 0, which the dialog is expected to show counted from 1: 0 and 0 appear as 1
    // - 1.
    request.values.headFirst = 0;
    request.values.headLast = 0;
    request.values.orientation = 0;
    request.values.marginLeft = 9;
    request.values.marginRight = 9;
    request.values.marginTop = 11;
    request.values.marginBottom = 11;
    // The last valid indexes, not counts: 59 and 9 describe a report of 60 rows and 10 columns.
    request.lastRow = 59;
    request.lastColumn = 9;
    CPageSetupDlg dialog(request);
    return GrabWidget(dialog);
}

ZAQ_SCREENSHOT("print-preview.png",
               "The print preview of a 60 x 10 report on the A4 PDF printer: page 1 with the head row 项目1-项目7 "
               "over rows R1 to R51, the preview's toolbar above")
{
    CFakeReportViewModel model;
    ItemList(model, 60);
    model.pageSetup.headLinesOn = 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Zero printer margins in points leave the whole A4 sheet as the layout's paint area.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Point));
    // The dialog keeps the pointer to the printer, so the printer is declared first and outlives
    // it.
    QPrintPreviewDialog dialog(&printer);
    // Connected before the grab, because the preview asks for its pages when it is shown. The
    // signal may come more than once, so each call builds a fresh job; the model is captured by
    // reference and must outlive the dialog.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&model](QPrinter* target) {
        CReportPrintJob job(model, {});
        job.Run(*target);
    });
    dialog.resize(700, 820);
    return GrabWidget(dialog);
}

/*
 * Shows the current chart on a large scrollable canvas and prints it. The constructor sets up the
 * canvas and the two print commands, and OnInitialUpdate later puts the chart window on the
 * canvas, with this view as its host. Both print commands end in PrintChart, which works in twips
 * to split the chart into pages and has PrintChartPage convert each part back to printer dots. The
 * current chart is looked up in the document at each print, so nothing about it is kept here.
 */
#include "charts/PictrueView.h"

#include "charts/ChartPicture.h"
#include "charts/ChartPrintLayout.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr int kFilePrint = 57607;
constexpr int kFilePrintPreview = 57609;
constexpr double kTwipsPerInch = 1440.0;

// The canvas the chart window floats on.
class CChartCanvas : public QWidget
{
public:
    explicit CChartCanvas(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ChartCanvas"));
        // A plain child widget does not paint its own background, so the white of the palette
        // shows only with auto-fill on.
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        resize(CPictrueView::kCanvasSide, CPictrueView::kCanvasSide);
    }
};

} // namespace

CPictrueView::CPictrueView(CZaqsDoc& document, QWidget* parent) : QScrollArea(parent), m_document(document)
{
    setObjectName(QStringLiteral("ChartView"));
    setWidget(new CChartCanvas(this));
    // The canvas keeps its fixed size and the area scrolls over it; a resizable widget would be
    // fitted to the viewport instead.
    setWidgetResizable(false);
    m_commands.Add(kFilePrint, [this] { OnFilePrint(); });
    m_commands.Add(kFilePrintPreview, [this] { OnFilePrintPreview(); });
}

CPictrueView::~CPictrueView()
{
    m_document.SetChartWindowOpen(false);
}

void CPictrueView::OnInitialUpdate()
{
    // A second call keeps the existing window, so there is one chart window per view.
    if (m_pChartWindow)
        return;
    // The canvas is the parent, so the window scrolls with it, its coordinates are canvas
    // coordinates, and Qt deletes it along with the canvas.
    m_pChartWindow = new CPicWnd(m_document, *this, widget());
    m_pChartWindow->ShowCurrentChart(kWindowPlace);
    m_pChartWindow->show();
}

QRect CPictrueView::PlaceChartWindow(const QRect& wanted, bool) const
{
    // The window stays on the canvas.
    QRect placed = wanted;
    if (placed.left() < 0)
        placed.moveLeft(0);
    if (placed.top() < 0)
        placed.moveTop(0);
    // QRect::right() is left + width - 1, so the last allowed column is 9999. A 200 wide window
    // wanted at left 9950 has its right at 10149 and is moved to left 9800; its size stays.
    if (placed.right() >= kCanvasSide)
        placed.moveRight(kCanvasSide - 1);
    if (placed.bottom() >= kCanvasSide)
        placed.moveBottom(kCanvasSide - 1);
    return placed;
}

void CPictrueView::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 and the menu key belong to the chart window's own menu.
    if ((event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier)) || event->key() == Qt::Key_Menu)
        return;
    QScrollArea::keyPressEvent(event);
}

void CPictrueView::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting without showing anything keeps a right click on the bare canvas from reaching the
    // parent widgets.
    event->accept();
}

// --- printing ------------------------------------------------------------------------------------------------

bool CPictrueView::PrintChart(QPrinter& printer)
{
    const int current = m_document.GetCurrentChart();
    auto& items = m_document.Items();
    // An index out of range and an item that is not a chart both end as null here.
    auto* chart = current >= 0 && current < int(items.size()) ? dynamic_cast<CGraphItem*>(items[size_t(current)].get())
                                                             : nullptr;
    const double dotsPerInch = printer.resolution();
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    // Dots to twips: 5760 dots at 720 dpi are 5760 * 1440 / 720 = 11520 twips.
    const QSize pageTwips(int(paper.width() * kTwipsPerInch / dotsPerInch), int(paper.height() * kTwipsPerInch / dotsPerInch));
    const std::optional<ChartPrintLayout> layout =
        ChartPrintLayout::Make(pageTwips, chart ? chart->GetRect() : QRect(), m_document.GetPrintSettings().printScale);
    // The page is checked before the chart, so the message for a small page appears even when
    // there is no chart; a missing chart alone returns false silently.
    if (!layout) {
        ShowMessageBox(LoadResString(ChartPrintLayout::kPageTooSmall));
        return false;
    }
    if (!chart)
        return false;
    printer.setFromTo(1, layout->PageCount());
    QPainter painter(&printer);
    for (int page = 1; page <= layout->PageCount(); ++page) {
        // The painter opens the first page itself, so a new page is asked for only from the second
        // on; otherwise a blank sheet would come first.
        if (page > 1)
            printer.newPage();
        PrintChartPage(painter, m_document, *chart, *layout, page, dotsPerInch);
    }
    return true;
}

void CPictrueView::PrintChartPage(QPainter& painter, CZaqsDoc& document, CGraphItem& chart,
                                  const ChartPrintLayout& layout, int page, double dotsPerInch)
{
    const std::optional<QRect> twips = layout.ChartOnPage(page);
    // A page that holds no part of the chart is left untouched.
    if (!twips)
        return;
    // Twips to dots, the reverse of the step in PrintChart: at 720 dpi the scale is 0.5, and 2880
    // twips become 1440 dots. Fractions are cut off.
    const double scale = dotsPerInch / kTwipsPerInch;
    const QRect onPage(int(twips->left() * scale), int(twips->top() * scale), int(twips->width() * scale),
                       int(twips->height() * scale));
    // The same painter serves every page, so the pen and brush set here must not outlive the call.
    painter.save();
    // Width 0 is a cosmetic pen: the frame stays one dot wide at any resolution.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(onPage);
    // Rendered at the chart's own extent just before it is played, and the playback fits the
    // picture into the box on the page.
    ChartPicture::RenderToPicture(document, chart, chart.GetExtent());
    ChartPicture::Play(painter, chart.picture, onPage);
    // The picture may have covered the frame, so it is drawn again, now without a fill that would
    // hide the picture.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(onPage);
    painter.restore();
}

void CPictrueView::OnFilePrint()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintChart(printer);
}

void CPictrueView::OnFilePrintPreview()
{
    QPrinter printer;
    QPrintPreviewDialog dialog(&printer, this);
    // The preview can emit this more than once, for example after a change of page setup; each
    // time the chart is laid out anew for the printer it passes.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { PrintChart(*target); });
    dialog.exec();
}

/*
 * Lays out, paints and handles the mouse for the page tab strip. Geometry is the common base of
 * painting and hit testing, so a click meets the same tabs that the last layout showed. The strip
 * keeps two first tabs: the wanted one in m_pages and the painted one, which a navigation click
 * lets lag behind until the pause timer fires. Page and state changes are not made here but sent
 * to the host as commands, while width changes by collapsing, restoring or dragging are reported
 * to it directly. The tab area's width must be set before layout, which EnsureLaidOut sees to in
 * painting and pressing.
 */
#include "view/PageCtrl.h"

#include "document/CommandIds.h"
#include "document/IReportViewModel.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "view/CellTextPainter.h"
#include "view/ViewUnits.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int kPageCaption = 62575; // "第%d页"
constexpr int kFormatText = 63901;  // "格式"
constexpr int kDataText = 63902;    // "数据"
constexpr int kSizingBoxLimit = 12;
// How far a tab's top corners reach beyond its rectangle on either side, in pixels.
constexpr int kTabSlant = 4;
const QColor kButtonFace(212, 208, 200);
const QColor kButtonShadow(128, 128, 128);
const QColor kTabBackground(192, 192, 192);
const QColor kStateText(255, 0, 0);

} // namespace

CPageCtrl::CPageCtrl(IReportViewModel& model, IPageCtrlHost& host, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_host(host)
{
    // paintEvent covers the whole widget from a buffer, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, no move events arrive while no button is held, and the cursor would not
    // change over the sizing box.
    setMouseTracking(true);
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    // The timer only brings the painted tabs up to date. The wanted first tab was already stored
    // by PressNavigation.
    connect(&m_pause, &QTimer::timeout, this, [this] {
        m_nShownFirstTab = m_pages.firstVisibleTab;
        update();
    });
}

QString CPageCtrl::Caption(int page)
{
    // Page 3 gives " 第3页": the leading space is added here, the rest comes from the string table.
    return QLatin1Char(' ') + LoadResString(kPageCaption).replace(QLatin1String("%d"), QString::number(page));
}

PageTabGeometry CPageCtrl::Geometry() const
{
    PageTabLayoutInput input;
    input.width = width();
    input.height = height();
    input.stateButtonWidth = ViewUnits::DefaultRowHeaderWidth();
    input.navigationButtonWidth = GlobalServices().m_cyScrollBar;
    input.tabAreaRight = m_nTabAreaRight;
    input.expanded = m_bExpanded;
    input.pages = m_pages;
    // Lay out from the painted first tab, not the wanted one, so that during the pause clicks are
    // tested against the tabs on screen.
    input.pages.firstVisibleTab = m_nShownFirstTab;
    const QFontMetrics metrics(font());
    // The metrics are captured by value because the function is stored in the input. They use the
    // widget's font, which paintEvent must set again before it draws the tabs.
    input.captionWidth = [metrics](int page) { return metrics.horizontalAdvance(Caption(page)); };
    return CPageTabLayout::Compute(input);
}

// --- state -----------------------------------------------------------------------------------------------------

void CPageCtrl::EnsureLaidOut()
{
    // Runs once: any width already set by the splitter, a drag or a change of state is kept.
    if (m_nTabAreaRight != -1)
        return;
    if (m_bExpanded)
        m_nTabAreaRight = (m_host.InsideWidth() * 2 + 1) / 3;
    else
        m_nTabAreaRight = ViewUnits::DefaultRowHeaderWidth() + 5;
    m_nRememberedWidth = m_nTabAreaRight;
}

void CPageCtrl::CollapseTabs()
{
    // Remember the width only when leaving the expanded state. A second collapse would otherwise
    // store the narrow button width, and a strip not yet laid out would store -1.
    if (m_bExpanded && m_nTabAreaRight != -1)
        m_nRememberedWidth = m_nTabAreaRight;
    m_bExpanded = false;
    m_nTabAreaRight = ViewUnits::DefaultRowHeaderWidth();
    m_host.SetTabAreaWidth(m_nTabAreaRight);
    update();
}

void CPageCtrl::RestoreTabs()
{
    m_bExpanded = true;
    // Returns to the width from before the last collapse, or to the default or the value set by
    // the splitter if there was none.
    m_nTabAreaRight = m_nRememberedWidth;
    m_host.SetTabAreaWidth(m_nTabAreaRight);
    update();
}

void CPageCtrl::SetPageTabs(int pageCount, int currentPage, bool expanded)
{
    // The current page is also the first visible tab, and the painted one follows at once without
    // the pause.
    m_pages = PageTabState{pageCount, currentPage, currentPage};
    m_nShownFirstTab = currentPage;
    // Collapse and restore notify the host of a new width, so they run only on a real change of
    // state.
    if (expanded != m_bExpanded) {
        if (expanded)
            RestoreTabs();
        else
            CollapseTabs();
    }
    update();
}

void CPageCtrl::SetTabAreaRight(int right)
{
    m_nTabAreaRight = right;
    update();
}

// --- painting --------------------------------------------------------------------------------------------------

void CPageCtrl::DrawButton(QPainter& painter, const QRect& rect, bool sunken) const
{
    if (rect.width() <= 0)
        return;
    painter.fillRect(rect, kButtonFace);
    // The bevel comes from light top and left lines and dark bottom and right ones. Swapping the
    // colours makes the button look pressed.
    const QColor light = sunken ? kButtonShadow : Qt::white;
    const QColor dark = sunken ? Qt::white : kButtonShadow;
    const QRect edge = rect.adjusted(0, 0, -1, -1);
    painter.setPen(light);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(sunken ? kButtonShadow : Qt::black);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.setPen(dark);
    // The second dark line runs one pixel inside the bottom and right edges.
    painter.drawLine(edge.bottomLeft() + QPoint(1, -1), edge.bottomRight() + QPoint(-1, -1));
    painter.drawLine(edge.topRight() + QPoint(-1, 1), edge.bottomRight() + QPoint(-1, -1));
}

void CPageCtrl::DrawArrow(QPainter& painter, const QRect& rect, int button) const
{
    // First and last: an arrow against a bar; previous and next: an arrow alone.
    const int size = std::max(std::min(rect.width(), rect.height()) / 3, 2);
    const QPoint centre = rect.center();
    // Buttons 0 and 1 point left, 2 and 3 right.
    const bool left = button < 2;
    QPainterPath arrow;
    const int tip = left ? centre.x() - size / 2 : centre.x() + size / 2;
    const int base = left ? tip + size : tip - size;
    arrow.moveTo(tip, centre.y());
    arrow.lineTo(base, centre.y() - size);
    arrow.lineTo(base, centre.y() + size);
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(arrow, Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (button == 0 || button == 3) {
        // The bar is two pixels wide and lies just beyond the tip, on the side the arrow points
        // to.
        const int bar = left ? tip - 2 : tip + 1;
        painter.fillRect(QRect(bar, centre.y() - size, 2, 2 * size + 1), Qt::black);
    }
}

void CPageCtrl::DrawTabs(QPainter& painter, const PageTabGeometry& geometry) const
{
    painter.fillRect(geometry.tabBackground, kTabBackground);
    // The clip and the antialiasing are for the tabs alone. The restore at the end takes them off
    // before the sizing box is drawn.
    painter.save();
    painter.setClipRect(geometry.tabArea);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int bottom = height() - 1;
    auto drawTab = [&](const PageTab& tab, bool current) {
        const QRect& rect = tab.rect;
        QPolygonF outline;
        // A trapezoid wider at the top than at the bottom. The half pixels put the one-pixel pen
        // on pixel centres, which keeps the horizontal lines sharp under antialiasing.
        outline << QPointF(rect.left() - kTabSlant + 0.5, 0.5) << QPointF(rect.right() + kTabSlant + 0.5, 0.5)
                << QPointF(rect.right() + 0.5, bottom + 0.5) << QPointF(rect.left() + 0.5, bottom + 0.5);
        painter.setPen(Qt::black);
        painter.setBrush(current ? QColor(Qt::white) : kButtonFace);
        painter.drawPolygon(outline);
        painter.setPen(Qt::black);
        painter.drawText(QRect(rect.left() + CPageTabLayout::kCaptionIndent, 0, rect.width(), height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Caption(tab.page));
    };
    // The current tab is drawn last because neighbouring slants overlap, and its outline must lie
    // on top.
    const PageTab* currentTab = nullptr;
    for (const PageTab& tab : geometry.tabs) {
        if (tab.page == geometry.pages.currentPage)
            currentTab = &tab;
        else
            drawTab(tab, false);
    }
    if (currentTab)
        drawTab(*currentTab, true);
    painter.restore();
}

void CPageCtrl::paintEvent(QPaintEvent*)
{
    EnsureLaidOut();
    // Everything is drawn into an image first and copied in one go, which avoids flicker.
    QImage buffer(size(), QImage::Format_RGB32);
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    const PageTabGeometry geometry = Geometry();

    DrawButton(painter, geometry.stateButton, false);
    LogFont stateFont = GlobalServices().GetUiFontHelper()->GetUiLogFont();
    // The state text's font follows the strip's height. The lower bound keeps it positive on a
    // strip of 4 pixels or less.
    stateFont.m_nHeight = std::max(height() - 4, 1);
    CCellFontCache fonts;
    painter.setFont(fonts.FontFor(stateFont, font()));
    painter.setPen(kStateText);
    painter.drawText(geometry.stateButton, Qt::AlignCenter | Qt::TextSingleLine,
                     LoadResString(m_bExpanded ? kDataText : kFormatText));

    if (m_bExpanded) {
        // Back from the state button's font to the one the captions were measured with.
        painter.setFont(font());
        for (int button = 0; button < 4; ++button) {
            DrawButton(painter, geometry.navigationButtons[button], button == m_nPressedButton);
            DrawArrow(painter, geometry.navigationButtons[button], button);
        }
        DrawTabs(painter, geometry);
        DrawButton(painter, geometry.sizingBox, false);
    }
    // The painter has to let go of the buffer before it is drawn onto the widget.
    painter.end();
    QPainter(this).drawImage(0, 0, buffer);
}

// --- mouse -----------------------------------------------------------------------------------------------------

void CPageCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Press(int(event->position().x()));
}

void CPageCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so quick clicks on a navigation button
    // each count.
    if (event->button() == Qt::LeftButton)
        Press(int(event->position().x()));
}

void CPageCtrl::Press(int x)
{
    // A press may come before the first paint, and the hit test needs a real tab area width.
    EnsureLaidOut();
    const PageTabGeometry geometry = Geometry();
    const CPageTabLayout::Hit hit = CPageTabLayout::HitTest(geometry, m_bExpanded, x);
    using Part = CPageTabLayout::Part;
    switch (hit.part) {
    case Part::SizingBox:
        // Only notes the drag. The width changes in mouseMoveEvent.
        m_drag = Drag::SizingBox;
        break;
    case Part::StateButton:
        // The strip does not switch its own state here. It asks for the state the model is not in.
        m_host.SendFrameCommand(m_model.IsDataState() ? CommandId::FormatState : CommandId::DataState);
        break;
    case Part::First:
    case Part::Previous:
    case Part::Next:
    case Part::Last:
        PressNavigation(hit.part);
        break;
    case Part::TabAreaStart:
    case Part::Tab:
        PressTab(hit, geometry);
        break;
    case Part::None:
        break;
    }
}

void CPageCtrl::PressNavigation(CPageTabLayout::Part part)
{
    // The stored page numbers may no longer fit the page count, so bring them into range before
    // stepping.
    m_pages = CPageTabLayout::Clamp(m_pages);
    // A reference: the assignments below change m_pages. The current page stays as it is and no
    // command is sent, so these buttons only move the tabs.
    int& first = m_pages.firstVisibleTab;
    switch (part) {
    case CPageTabLayout::Part::First:
        first = 1;
        m_nPressedButton = 0;
        break;
    case CPageTabLayout::Part::Previous:
        first = std::max(first - 1, 1);
        m_nPressedButton = 1;
        break;
    case CPageTabLayout::Part::Next:
        first = std::min(first + 1, m_pages.pageCount);
        m_nPressedButton = 2;
        break;
    default:
        first = m_pages.pageCount;
        m_nPressedButton = 3;
        break;
    }
    if (first != 1) {
        // The pressed button shows a moment before the tabs move.
        m_pause.start();
    } else {
        m_nShownFirstTab = first;
    }
    update();
}

void CPageCtrl::PressTab(const CPageTabLayout::Hit& hit, const PageTabGeometry& geometry)
{
    m_pages = CPageTabLayout::Clamp(m_pages);
    // The click was aimed at the painted tabs, so a move still waiting for the timer is dropped
    // and the wanted first tab goes back to the painted one.
    m_pause.stop();
    m_pages.firstVisibleTab = m_nShownFirstTab = geometry.pages.firstVisibleTab;
    bool currentLastClicked = false;
    if (hit.part == CPageTabLayout::Part::TabAreaStart) {
        // A click at the start of the tab area goes to the page before the first visible tab: 4
        // becomes 3, while 1 stays 1.
        m_pages.firstVisibleTab = std::max(m_pages.firstVisibleTab - 1, 1);
        m_pages.currentPage = m_pages.firstVisibleTab;
    } else {
        const bool last = hit.tabIndex == int(geometry.tabs.size()) - 1;
        // Clicking the last of several tabs moves the tabs on by one, so that the next page comes
        // into view. A lone tab stays where it is.
        if (last && hit.tabIndex != 0) {
            // Must be compared before the current page is overwritten below.
            currentLastClicked = hit.page == m_pages.currentPage;
            m_pages.firstVisibleTab = std::min(m_pages.firstVisibleTab + 1, m_pages.pageCount);
        }
        m_pages.currentPage = hit.page;
    }
    m_nShownFirstTab = m_pages.firstVisibleTab;
    // Compared with the model's page, not the strip's own, which was just set to the clicked one.
    const bool samePage = m_pages.currentPage == m_model.GetCurrentPage();
    // A click on the page already shown needs no command, unless it hit the current last tab or
    // the window's activation flag is still set.
    if (samePage && !currentLastClicked && !m_host.FrameActivationFlag()) {
        update();
        return;
    }
    // The flag is cleared before the command goes out, so a repeated click on the same page can
    // end above.
    m_host.ClearFrameActivationFlag();
    m_host.SendFrameCommand(CommandId::PageTab);
    update();
}

void CPageCtrl::mouseReleaseEvent(QMouseEvent*)
{
    // Pops the button up. The pause timer keeps running and still moves the tabs.
    if (m_nPressedButton >= 0) {
        m_nPressedButton = -1;
        update();
    }
    m_drag = Drag::None;
}

void CPageCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    // With no left button held, a move only picks the cursor.
    if (!(event->buttons() & Qt::LeftButton)) {
        const QRect box = Geometry().sizingBox;
        const bool onBox = m_bExpanded && x >= box.left() && x < box.left() + box.width();
        setCursor(onBox ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    if (m_drag != Drag::SizingBox || !m_bExpanded)
        return;
    // Stay 12 pixels short of the first pane's width. In a very narrow pane the box's own width
    // takes over, so the clamp's upper bound never falls below its lower one.
    const int widest = std::max(m_host.FirstPaneClientWidth() - kSizingBoxLimit, CPageTabLayout::kSizingBoxWidth);
    m_nTabAreaRight = std::clamp(x, CPageTabLayout::kSizingBoxWidth, widest);
    // The host follows every move of the drag, not just its end. The remembered width is left
    // alone until the tabs collapse.
    m_host.SetTabAreaWidth(m_nTabAreaRight);
    update();
}

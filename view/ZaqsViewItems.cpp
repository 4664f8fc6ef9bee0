// Embedded items under the mouse: the press selects the item under it for every view of the report, and the
// item's tracker follows the mouse while the item moves or resizes. An item of the format (page 0) stays where
// it is while the table shows a data page.
#include "view/ZaqsView.h"

#include "document/DocumentBase.h"
#include "view/ViewUnits.h"

#include <QPainter>

#include <algorithm>

namespace {

// The right and bottom edges lie one past the last pixel, so they are computed from the size:
// QRect::right() would give 39 for a left of 10 and a width of 30, while the GdiRect needs 40.
// FromGdi reverses this without loss.
GdiRect ToGdi(const QRect& rect)
{
    return GdiRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect FromGdi(const GdiRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

// The view position of the sheet's top left corner. It moves off to the left and above as the view
// scrolls: with a row header 40 wide and 200 pixels of columns scrolled away, x is -160.
QPoint CZaqsView::SheetOrigin() const
{
    const CGridGeometry geometry = Geometry();
    return QPoint(m_nRowHeaderWidth - geometry.Columns().Offset(0, m_nFirstVisibleColumn),
                  m_nColumnHeaderHeight - geometry.Rows().Offset(0, m_nFirstVisibleRow));
}

QRect CZaqsView::ItemRectToView(const QRect& rect) const
{
    return ViewUnits::ItemRectToView(rect, SheetOrigin(), m_fZoom);
}

QRect CZaqsView::ViewRectToItem(const QRect& rect) const
{
    const CGridGeometry geometry = Geometry();
    return ViewUnits::ViewRectToItem(rect, SheetOrigin(), QSize(geometry.TotalWidth(), geometry.TotalHeight()), m_fZoom);
}

// The whole table's rectangle goes through the same conversion as the items' rectangles, so both
// are in the same units and can be compared by ClampItemRects.
QSize CZaqsView::SheetSizeInItems() const
{
    const CGridGeometry geometry = Geometry();
    return ViewRectToItem(QRect(SheetOrigin(), QSize(geometry.TotalWidth(), geometry.TotalHeight()))).size();
}

void CZaqsView::ClampItemRects()
{
    const QSize sheet = SheetSizeInItems();
    for (const EmbeddedItemPlacement& item : m_model.GetEmbeddedItems()) {
        const QRect kept = ViewUnits::ClampItemRect(item.rect, sheet);
        // Only items that really changed are written back.
        if (kept != item.rect)
            m_model.SetEmbeddedItemRect(item.index, kept);
    }
}

// Returns the index of the item at a view point, or -1 for none. Points over the headers never hit
// an item, even one that is scrolled partly beneath them.
int CZaqsView::ItemAtPoint(QPoint point) const
{
    if (point.x() < m_nRowHeaderWidth || point.y() < m_nColumnHeaderHeight)
        return -1;
    const QList<EmbeddedItemPlacement> items = m_model.GetEmbeddedItems();
    const int page = m_model.GetCurrentPage();
    // Searched from the end of the list, so where items overlap the later one wins. Items of page
    // 0 count on every page, others only on their own.
    for (auto item = items.crbegin(); item != items.crend(); ++item) {
        if (item->page != 0 && item->page != page)
            continue;
        // The selected item is hit on its handles too.
        const QRect rect = ItemRectToView(item->rect);
        // A copy of the tracker is tested, because its rectangle must be set for each item and
        // m_itemTracker has to keep its own.
        CItemTracker tracker = m_itemTracker;
        tracker.rect = ToGdi(rect);
        if (rect.contains(point) || (item->selected && tracker.HitTest(point) != CItemTracker::kHitNothing))
            return item->index;
    }
    return -1;
}

bool CZaqsView::AnotherViewEditsChart() const
{
    const auto* document = dynamic_cast<const CDocumentBase*>(&m_model);
    if (!document)
        return false;
    return std::any_of(document->Views().begin(), document->Views().end(),
                       [this](const IReportView* view) { return view != this && view->IsEditingChart(); });
}

// Returns true when the press belongs to an item, even if no tracking starts, and false when it
// hit none. Pressing beside all items passes -1 on and so clears the item selection.
bool CZaqsView::PressOnItem(int flags, QPoint point)
{
    const int index = ItemAtPoint(point);
    const int selectedBefore = m_model.GetSelectedItem();
    // Selecting another item ends this view's chart editing.
    if (index != selectedBefore && IsEditingChart())
        LeaveChartEdit();
    m_model.SetSelectedItem(index);
    if (index != selectedBefore)
        m_model.UpdateAllViews(nullptr);
    if (index < 0)
        return false;
    const QList<EmbeddedItemPlacement> items = m_model.GetEmbeddedItems();
    const auto item = std::find_if(items.begin(), items.end(), [index](const auto& placed) { return placed.index == index; });
    // The item is selected by now but isn't tracked for a right click or while another view of the
    // document edits a chart.
    if (item == items.end() || flags == RightButtonFlag || AnotherViewEditsChart())
        return true;
    if (item->page == 0 && m_model.GetCurrentPage() > 0)
        return true;
    m_itemTracker.style = CItemTracker::kSolidLine | CItemTracker::kResizeOutside;
    m_itemTracker.rect = ToGdi(ItemRectToView(item->rect));
    // The tracked index is set only when the tracker takes the press; DrawItemTracker relies on it
    // to tell a running track from a mere selection.
    if (m_itemTracker.BeginTrack(point, false)) {
        m_nTrackedItem = index;
        m_pressPoint = point; // a move that leaves the view drags the item with the mouse where it took it
        setFocus(Qt::MouseFocusReason);
    }
    return true;
}

void CZaqsView::TrackItemTo(QPoint point)
{
    // Only a move turns into a drag when the mouse leaves the viewport; a resize goes on being
    // tracked outside it.
    if (m_itemTracker.IsMoving() && !viewport()->rect().contains(point)) {
        DragItemOut();
        return;
    }
    if (m_itemTracker.TrackTo(point))
        viewport()->update();
}

void CZaqsView::FinishItemTrack(QPoint point)
{
    const int index = m_nTrackedItem;
    // Cleared before the views are updated, so that the next painting shows the selected item's
    // handles and not the dotted outline.
    m_nTrackedItem = -1;
    if (m_itemTracker.EndTrack(point)) {
        // The tracker works in view pixels, so the final rectangle is turned back into sheet units
        // before the model stores it. The chart editor is told only after that, when the model has
        // the new size.
        m_model.SetEmbeddedItemRect(index, ViewRectToItem(FromGdi(m_itemTracker.DragRect())));
        ChartItemResized(index);
    }
    m_model.UpdateAllViews(nullptr);
}

// Draws the outline of a drag over the view, if there is one, and then either the dotted rectangle
// of a running track or the selected item's handles, never both of these.
void CZaqsView::DrawItemTracker(QPainter& painter)
{
    if (m_dropTarget && m_dropTarget->LastOutline()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*m_dropTarget->LastOutline());
    }
    if (m_nTrackedItem >= 0) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // With a pen one pixel wide, drawRect covers one pixel more than the given width and
        // height, so both are reduced by 1 to end on the rectangle's last pixel.
        painter.drawRect(FromGdi(m_itemTracker.DragRect()).adjusted(0, 0, -1, -1));
        return;
    }
    const int selected = m_model.GetSelectedItem();
    if (selected < 0)
        return;
    for (const EmbeddedItemPlacement& item : m_model.GetEmbeddedItems()) {
        if (item.index != selected || (item.page != 0 && item.page != m_model.GetCurrentPage()))
            continue;
        m_itemTracker.style = CItemTracker::kSolidLine | CItemTracker::kResizeOutside;
        m_itemTracker.rect = ToGdi(ItemRectToView(item.rect));
        painter.save();
        // The handles lie outside the item, so without the clip they would be painted over the
        // headers when the item is near them.
        painter.setClipRect(QRect(QPoint(m_nRowHeaderWidth, m_nColumnHeaderHeight), viewport()->size()));
        m_itemTracker.Draw(painter);
        painter.restore();
    }
}

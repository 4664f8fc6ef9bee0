// Drag and drop of charts on the report view: dragged out when a move of the selected chart leaves the
// view, dropped in from other views and windows at the mouse, moved when dropped back on this view.
#include "document/ClipboardFormats.h"
#include "view/ViewChartEdit.h"
#include "view/ViewUnits.h"
#include "view/ZaqsView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <cmath>

// Carries a chart between views by way of a drop target that exists only while a drag is over this
// view. Entering creates it from the geometry given here, each move asks it for the effect, the
// outline and any scrolling, and leaving or dropping destroys it. A drag that starts here sets
// m_bDragSource for its duration, and that flag lets the drop tell a move within the view from a
// chart brought from elsewhere.
CItemDropTarget::View CZaqsView::DropView() const
{
    CItemDropTarget::View view;
    // The view may scroll while the drag goes on: the conversions read the origin when they run.
    view.toSheet = [this](QPoint point) {
        const QPoint fromOrigin = point - SheetOrigin();
        // Removes the origin, then the zoom: with the origin at (40, 20) and a zoom of 1.5, the
        // view point (190, 95) becomes (150, 75) and then (100, 50) on the sheet.
        return QPoint(int(std::lround(float(fromOrigin.x()) / m_fZoom)), int(std::lround(float(fromOrigin.y()) / m_fZoom)));
    };
    view.toView = [this](QPoint point) { return ItemRectToView(QRect(point, QSize(1, 1))).topLeft(); };
    view.sheet = SheetSizeInItems();
    view.client = viewport()->size();
    view.rowHeaderWidth = m_nRowHeaderWidth;
    view.columnHeaderHeight = m_nColumnHeaderHeight;
    return view;
}

void CZaqsView::DragItemOut()
{
    // The index has to be saved first, because the tracking state is cleared before the item is
    // looked up.
    const int index = m_nTrackedItem;
    m_itemTracker.CancelTrack();
    m_nTrackedItem = -1;
    const QList<EmbeddedItemPlacement> items = m_model.GetEmbeddedItems();
    const auto item = std::find_if(items.begin(), items.end(), [index](const auto& placed) { return placed.index == index; });
    if (item == items.end() || !m_pChartEdit) {
        m_model.UpdateAllViews(nullptr);
        return;
    }
    // The distance from the item's corner to the point where the mouse took it, in sheet units, so
    // that the drop can place the corner and not the mouse position.
    const QPoint offset = DropView().toSheet(m_pressPoint) - item->rect.topLeft();
    m_bDragSource = true;
    // The callback gives true once dropEvent has cleared the flag, which tells the drag's source
    // that this view has already moved the chart itself.
    m_pChartEdit->DragSelectedChart(offset, [this] { return !m_bDragSource; });
    m_bDragSource = false;
}

void CZaqsView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(ClipboardFormat::kGraph))) {
        event->ignore();
        return;
    }
    m_dropTarget.emplace(DropView());
    m_dropTarget->Enter(event->mimeData()->data(QString::fromLatin1(ClipboardFormat::kObjectDescriptor)));
    m_dragClock.start();
    event->acceptProposedAction();
    // The first position is judged like every later one, so this call may still refuse the drag
    // that was just accepted.
    dragMoveEvent(event);
}

void CZaqsView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_dropTarget) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    // The target also gets the Control key's state and the time since the drag entered, and
    // decides from them on the effect and on scrolling at this moment.
    const CItemDropTarget::Over over =
        m_dropTarget->DragOver(point, event->modifiers() & Qt::ControlModifier, m_dragClock.elapsed());
    if (over.scroll.columns != 0)
        ScrollPaneHorz(over.scroll.columns < 0 ? ScrollCode::LineUp : ScrollCode::LineDown);
    if (over.scroll.rows != 0)
        ScrollPaneVert(over.scroll.rows < 0 ? ScrollCode::LineUp : ScrollCode::LineDown);
    if (over.redraw)
        viewport()->update();
    if (over.effect == CItemDropTarget::Effect::None) {
        event->ignore();
        return;
    }
    event->setDropAction(over.effect == CItemDropTarget::Effect::Copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void CZaqsView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dropTarget.reset();
    viewport()->update();
    event->accept();
}

void CZaqsView::dropEvent(QDropEvent* event)
{
    if (!m_dropTarget) {
        event->ignore();
        return;
    }
    // The target works out the position, so it has to be asked before it is reset; the repaint
    // after that removes the outline.
    const QPoint position = m_dropTarget->DropPosition(event->position().toPoint());
    m_dropTarget.reset();
    viewport()->update();
    const bool move = event->dropAction() == Qt::MoveAction;
    if (move && m_bDragSource) {
        // Back on the view it came from: the item moves there, its size kept.
        m_bDragSource = false;
        const int selected = m_model.GetSelectedItem();
        // Only the selected item is moved, and only if its corner really changes; dropping it
        // where it was leaves the model alone.
        for (const EmbeddedItemPlacement& item : m_model.GetEmbeddedItems())
            if (item.index == selected && item.rect.topLeft() != position)
                m_model.SetEmbeddedItemRect(selected, QRect(position, item.rect.size()));
        event->acceptProposedAction();
        return;
    }
    if (m_pChartEdit && m_pChartEdit->DropChart(*event->mimeData(), position))
        event->acceptProposedAction();
    else
        event->ignore();
}

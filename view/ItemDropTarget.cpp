/*
 * Turns the mouse positions of a drag into an outline, an effect, scroll steps and a landing
 * place. Enter reads the item's size and grab offset, which DropPosition needs to find the
 * top-left corner. DragOver compares each move with the last position, and Leave forgets that
 * position together with the outline.
 */
#include "view/ItemDropTarget.h"

#include <QDataStream>

#include <algorithm>

void CItemDropTarget::Enter(const QByteArray& descriptor)
{
    m_size = QSize();
    m_offset = QPoint();
    QDataStream stream(descriptor);
    stream.setByteOrder(QDataStream::LittleEndian);
    qint32 width = 0;
    qint32 height = 0;
    qint32 x = 0;
    qint32 y = 0;
    stream >> width >> height >> x >> y;
    // A descriptor that is too short or has a negative size leaves size and offset at zero, so the
    // item counts as a point at the mouse.
    if (stream.status() == QDataStream::Ok && width >= 0 && height >= 0) {
        m_size = QSize(width, height);
        m_offset = QPoint(std::clamp<qint32>(x, 0, width), std::clamp<qint32>(y, 0, height));
    }
    // Without a last position the first DragOver cannot take the unchanged-position exit.
    Leave();
}

QPoint CItemDropTarget::Clamped(QPoint sheetPosition) const
{
    // An item wider than the sheet gets 0 here, which also keeps the clamp's bounds in order.
    // Sheet 500, item 120: left edge at most 380.
    const int right = std::max(0, m_view.sheet.width() - m_size.width());
    const int bottom = std::max(0, m_view.sheet.height() - m_size.height());
    return QPoint(std::clamp(sheetPosition.x(), 0, right), std::clamp(sheetPosition.y(), 0, bottom));
}

QPoint CItemDropTarget::DropPosition(QPoint point) const
{
    return Clamped(m_view.toSheet(point) - m_offset);
}

CItemDropTarget::Scroll CItemDropTarget::ScrollAt(QPoint point) const
{
    // One direction at a time, columns first: over the corner of both headers only the columns
    // scroll.
    Scroll scroll;
    if (point.x() < m_view.rowHeaderWidth)
        scroll.columns = -1;
    else if (point.x() > m_view.client.width() - kScrollMargin)
        scroll.columns = 1;
    else if (point.y() < m_view.columnHeaderHeight)
        scroll.rows = -1;
    else if (point.y() > m_view.client.height() - kScrollMargin)
        scroll.rows = 1;
    return scroll;
}

CItemDropTarget::Over CItemDropTarget::DragOver(QPoint point, bool control, qint64 nowMs)
{
    Over over;
    const QPoint onSheet = m_view.toSheet(point);
    if (onSheet.x() < m_view.sheet.width() && onSheet.y() < m_view.sheet.height())
        over.effect = control ? Effect::Copy : Effect::Move;
    const QPoint position = DropPosition(point);
    const Scroll scroll = ScrollAt(point);
    if (m_lastPosition == position && scroll == Scroll{} && point.x() > m_view.rowHeaderWidth &&
        point.y() > m_view.columnHeaderHeight)
        return over;
    over.redraw = true;
    // Between two steps the outline still follows the mouse, but no scroll is reported.
    if (scroll != Scroll{} && nowMs - m_lastScrollMs >= kScrollIntervalMs) {
        over.scroll = scroll;
        m_lastScrollMs = nowMs;
    }
    m_lastPosition = position;
    m_lastOutline.reset();
    if (over.effect != Effect::None) {
        const QPoint topLeft = m_view.toView(position);
        // QRect includes its second corner, hence one pixel less.
        m_lastOutline = QRect(topLeft, m_view.toView(position + QPoint(m_size.width(), m_size.height())) - QPoint(1, 1));
        over.outline = m_lastOutline;
    }
    return over;
}

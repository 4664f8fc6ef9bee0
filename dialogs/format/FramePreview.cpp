#include "dialogs/format/FramePreview.h"

#include "dialogs/base/AttributePainter.h"

#include <QPainter>

namespace {

constexpr int kMargin = 14;
constexpr int kTick = 8;
constexpr int kUndeterminedWidth = 5;

void DrawTicks(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    const QPoint corners[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    for (const QPoint& corner : corners) {
        const int outX = corner.x() == box.left() ? -kTick : kTick;
        const int outY = corner.y() == box.top() ? -kTick : kTick;
        painter.drawLine(corner, corner + QPoint(outX, 0));
        painter.drawLine(corner, corner + QPoint(0, outY));
    }
    const QPoint centre = box.center();
    painter.drawLine(QPoint(centre.x(), box.top()), QPoint(centre.x(), box.top() - kTick));
    painter.drawLine(QPoint(centre.x(), box.bottom()), QPoint(centre.x(), box.bottom() + kTick));
    painter.drawLine(QPoint(box.left(), centre.y()), QPoint(box.left() - kTick, centre.y()));
    painter.drawLine(QPoint(box.right(), centre.y()), QPoint(box.right() + kTick, centre.y()));
}

} // namespace

CFramePreview::CFramePreview(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(140, 90);
}

void CFramePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().dark().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect box = rect().adjusted(kMargin, kMargin, -kMargin - 1, -kMargin - 1);
    const QColor face = palette().button().color();
    DrawTicks(painter, box, face.darker(115));
    if (!m_provider)
        return;
    const Lines lines = m_provider();
    const QPoint centre = box.center();
    const QLine segments[kLineCount] = {
        QLine(box.topLeft(), box.bottomLeft()),  QLine(box.topRight(), box.bottomRight()),
        QLine(box.topLeft(), box.topRight()),    QLine(box.bottomLeft(), box.bottomRight()),
        QLine(box.bottomLeft(), box.topRight()), QLine(box.topLeft(), box.bottomRight()),
        QLine(QPoint(box.left(), centre.y()), QPoint(box.right(), centre.y())),
        QLine(QPoint(centre.x(), box.top()), QPoint(centre.x(), box.bottom())),
    };
    for (int line = 0; line < kLineCount; ++line) {
        const int code = lines[size_t(line)];
        if (code == 0)
            continue;
        painter.setPen(code < 0 ? QPen(face, kUndeterminedWidth) : AttributePainter::LinePen(code));
        painter.drawLine(segments[line]);
    }
}

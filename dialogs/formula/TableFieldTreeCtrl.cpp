/*
 * Draws the tree's folder images in code and keeps them in step with the groups' state. SetImage
 * stores the image number beside the icon, so that ImageOf can read it back. A double-click first
 * updates the flag and the image, and then goes to QTreeWidget.
 */
#include "dialogs/formula/TableFieldTreeCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
// Holds the image number, since a QIcon cannot tell which image it was made from.
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kImageSize = 15;

void DrawFolder(QPainter& painter, bool open)
{
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(open ? QColor(255, 236, 140) : QColor(240, 200, 80));
    painter.drawRect(1, 4, 12, 8);
    painter.drawRect(1, 2, 5, 2);
    if (open) {
        painter.setBrush(QColor(255, 248, 200));
        painter.drawPolygon(QPolygon({QPoint(3, 7), QPoint(14, 7), QPoint(12, 12), QPoint(1, 12)}));
    }
}

// The box spans x 7 to 13 and y 6 to 12, so its centre is (10, 9), where the two strokes of the
// plus cross.
void DrawSign(QPainter& painter, bool plus)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(7, 6, 6, 6);
    painter.drawLine(8, 9, 12, 9);
    if (plus)
        painter.drawLine(10, 7, 10, 11);
}
} // namespace

CTableFieldTreeCtrl::CTableFieldTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(kImageSize, kImageSize));
}

QIcon CTableFieldTreeCtrl::Icon(Image image)
{
    const auto draw = [](Image drawn) {
        QPixmap pixmap(kImageSize, kImageSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawFolder(painter, drawn == kGroupOpen || drawn == kTableSelected);
        if (drawn == kGroupClosed || drawn == kGroupOpen)
            DrawSign(painter, drawn == kGroupClosed);
        return pixmap;
    };
    QIcon icon(draw(image));
    // A table shows its selected image while it is selected; a group shows one image in both states.
    if (image == kTable)
        icon.addPixmap(draw(kTableSelected), QIcon::Selected);
    return icon;
}

void CTableFieldTreeCtrl::SetImage(QTreeWidgetItem* item, Image image)
{
    item->setData(0, kImageRole, int(image));
    item->setIcon(0, Icon(image));
}

// An item that never went through SetImage has no number stored and reads as 0, which is
// kGroupClosed.
int CTableFieldTreeCtrl::ImageOf(const QTreeWidgetItem* item)
{
    return item->data(0, kImageRole).toInt();
}

QTreeWidgetItem* CTableFieldTreeCtrl::AddGroup(const QString& text)
{
    auto* group = new QTreeWidgetItem(this, {text});
    SetImage(group, kGroupClosed);
    return group;
}

QTreeWidgetItem* CTableFieldTreeCtrl::AddItem(QTreeWidgetItem* group, const QString& text)
{
    auto* item = new QTreeWidgetItem(group, {text});
    SetImage(item, kTable);
    return item;
}

// A group without children counts as no group: the flag stays 1 and its image is unchanged, as
// with a click on empty space.
void CTableFieldTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    m_nDoubleClickFlag = 1;
    if (item && item->childCount() > 0) {
        m_nDoubleClickFlag = 0;
        // isExpanded() still gives the old state here: a collapsed group gets kGroupOpen, and the
        // base call below then expands it.
        SetImage(item, item->isExpanded() ? kGroupClosed : kGroupOpen);
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

/*
 * Shows the line codes as a list whose items hold no data: the delegate takes the row number as
 * the code and draws the line from it. Adding, removing or sorting items would therefore change
 * what a row stands for. The two columns come from wrapping a top-to-bottom flow, with the cell
 * size worked out again at each resize.
 */
#include "dialogs/base/LineStyleList.h"

#include "dialogs/base/AttributePainter.h"
#include "model/StringTable.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace {

constexpr int kNoLineTextId = 62435;
constexpr int kInset = 6;

class CLineStyleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        // Selection changes only the background; the line stays black, the default colour of
        // LinePen.
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        AttributePainter::DrawLineItem(*painter, option.rect, index.row(), kInset, LoadResString(kNoLineTextId));
        if (option.state & QStyle::State_HasFocus) {
            QPen dots(Qt::black, 1, Qt::DotLine);
            painter->setPen(dots);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};

} // namespace

CLineStyleList::CLineStyleList(QWidget* parent) : QListWidget(parent)
{
    // A view does not own its delegate, so the list is made its parent to have it deleted along
    // with the list.
    setItemDelegate(new CLineStyleDelegate(this));
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int code = 0; code < AttributePainter::kLineCodeCount; ++code)
        addItem(QString());
}

// Eight items of 20 pixels in two columns need 80 pixels of height, to which come the frame at top
// and bottom and 4 spare pixels.
QSize CLineStyleList::sizeHint() const
{
    // A little room below the last row: the list wraps into a third column when an item only just fits.
    return QSize(120, kItemHeight * AttributePainter::kLineCodeCount / 2 + 2 * frameWidth() + 4);
}

void CLineStyleList::resizeEvent(QResizeEvent* event)
{
    // The division rounds down, so two columns never exceed the width: 119 with a frame of 1 gives
    // 117 / 2 = 58.
    const int columnWidth = (event->size().width() - 2 * frameWidth()) / 2;
    setGridSize(QSize(columnWidth, kItemHeight));
    // The items get the same size as the grid cells, so the rectangle handed to the delegate fills
    // its cell.
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(QSize(columnWidth, kItemHeight));
    QListWidget::resizeEvent(event);
}

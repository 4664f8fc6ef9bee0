/*
 * Paints combo items and the closed combo box through one routine, DrawItem, so a value looks
 * alike in both places. The items carry no text: the row number is the value, and CSwatchDelegate
 * hands it to DrawItem for the list while CSwatchCombo hands over its current index. The combo and
 * its delegate each hold the same SwatchKind, fixed at construction.
 */
#include "dialogs/base/SwatchCombo.h"

#include "dialogs/base/AttributePainter.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

int ItemCount(SwatchKind kind)
{
    switch (kind) {
    case SwatchKind::Patterns: return AttributePainter::kPatternCount;
    case SwatchKind::LineCodes: return AttributePainter::kLineCodeCount;
    // The three colour kinds share this count.
    default: return 16;
    }
}

// Mirrors each channel, so (0, 0, 128) gives (255, 255, 127); the result is opaque whatever the
// alpha was.
QColor Inverted(const QColor& color)
{
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
}

} // namespace

CSwatchDelegate::CSwatchDelegate(SwatchKind kind, QObject* parent) : QStyledItemDelegate(parent), m_kind(kind)
{
}

void CSwatchDelegate::DrawItem(SwatchKind kind, QPainter& painter, const QRect& rect, int value, bool selected)
{
    using namespace AttributePainter;
    switch (kind) {
    case SwatchKind::CellColors: DrawColorItem(painter, rect, CellColor(value), selected); break;
    case SwatchKind::CellColorsInvertedFrame:
        DrawColorItem(painter, rect, CellColor(value), selected, Inverted(CellColor(value)));
        break;
    case SwatchKind::GridColors: DrawColorItem(painter, rect, GridColor(value), selected); break;
    case SwatchKind::Patterns: DrawPatternItem(painter, rect, value, selected); break;
    case SwatchKind::LineCodes:
        painter.fillRect(rect, Qt::white);
        DrawLineItem(painter, rect, value, 4);
        painter.setPen(selected ? Qt::black : Qt::white);
        // drawRect with a thin pen reaches one pixel past the width and height, so the frame is
        // pulled in to stay inside the item.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    }
}

void CSwatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    DrawItem(m_kind, *painter, option.rect.adjusted(1, 1, -1, -1), index.row(), selected);
}

QSize CSwatchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    (void)index;
    return QSize(option.rect.width(), 18);
}

CSwatchCombo::CSwatchCombo(SwatchKind kind, QWidget* parent) : QComboBox(parent), m_kind(kind)
{
    setItemDelegate(new CSwatchDelegate(kind, this));
    for (int item = 0; item < ItemCount(kind); ++item)
        addItem(QString());
    // Adding to an empty combo makes item 0 current; this returns it to no choice.
    setCurrentIndex(-1);
    setMinimumWidth(90);
}

void CSwatchCombo::paintEvent(QPaintEvent* event)
{
    (void)event;
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Without a choice only the frame and arrow are drawn, as -1 is no value that DrawItem could
    // show.
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    CSwatchDelegate::DrawItem(m_kind, painter, field.adjusted(1, 1, -1, -1), currentIndex(), false);
}

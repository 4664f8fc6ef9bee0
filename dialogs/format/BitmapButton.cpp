/*
 * Paints a push-button bevel with a numbered picture centred on it, asking the providers for
 * picture and inversion on each paint. A change in what they return shows only after a repaint, so
 * the owner has to call update().
 */
#include "dialogs/format/BitmapButton.h"

#include "dialogs/format/DialogBitmap.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

namespace {
// Margin in pixels on each side of the bitmap; the focus rectangle, drawn 2 pixels outside the
// picture, fits within it.
constexpr int kFrame = 3;
}

CBitmapButton::CBitmapButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CBitmapButton::SetBitmapSize(const QSize& size)
{
    // A 100 x 60 bitmap gives a 106 x 66 button.
    m_size = size + QSize(2 * kFrame, 2 * kFrame);
    setMinimumSize(m_size);
    updateGeometry();
}

void CBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    // Without a provider the number is 0, which yields a null pixmap: the bevel is then all that
    // is painted, with no focus rectangle.
    const QPixmap bitmap = DialogBitmap(m_bitmap ? m_bitmap() : 0);
    if (bitmap.isNull())
        return;
    QImage image = bitmap.toImage();
    if (m_inverted && m_inverted())
        image.invertPixels();
    const QRect target(QPoint((width() - image.width()) / 2, (height() - image.height()) / 2), image.size());
    painter.drawImage(target, image);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = target.adjusted(-2, -2, 2, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

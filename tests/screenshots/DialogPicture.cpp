/*
 * Draws a dialog beneath a navy caption strip and supplies a message seam that answers Ok without
 * showing anything. The dialog is grabbed first, because the picture's size follows from the grab.
 * One seam instance serves every caller until the program ends.
 */
#include "tests/screenshots/DialogPicture.h"

#include "tests/screenshots/ScreenshotRegistry.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class CSilentMessages : public IMessageSeam
{
public:
    MessageAnswer Show(const DialogMessage&) override { return MessageAnswer::Ok; }
};
} // namespace

IMessageSeam& SilentMessages()
{
    static CSilentMessages messages;
    return messages;
}

QImage DialogPicture(QWidget& dialog)
{
    const QImage body = GrabWidget(dialog);
    constexpr int kTitleHeight = 24;
    QImage picture(body.width(), body.height() + kTitleHeight, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 128));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = QApplication::font();
    font.setBold(true);
    painter.setFont(font);
    // Eight pixels stay free on both sides, hence the width less 16.
    painter.drawText(QRect(8, 0, body.width() - 16, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     dialog.windowTitle());
    painter.drawImage(0, kTitleHeight, body);
    return picture;
}

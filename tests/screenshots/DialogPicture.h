#pragma once
// What the dialogs' pictures share: a message seam that shows no boxes and the dialog drawn under a title
// strip with its caption, as a window manager would.
#include "dialogs/forms/MessageSeam.h"

#include <QImage>

class QWidget;

// The pictures show no boxes.
IMessageSeam& SilentMessages();
QImage DialogPicture(QWidget& dialog);

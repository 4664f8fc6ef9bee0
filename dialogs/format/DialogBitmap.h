#pragma once
// The pictures of the format dialogs, kept as PNGs of our own in resources/bitmaps: the previews of the
// ready-made table formats (250-254, 256-261, 378, 379) and the chart-type buttons (285-294), by number.
#include <QPixmap>

// The bitmap `id`; a null pixmap when there is none.
QPixmap DialogBitmap(int id);

/*
 * Loads pictures by number from the Qt resources; number 285 reads 285.png.
 */
#include "dialogs/format/DialogBitmap.h"

#include <QString>

QPixmap DialogBitmap(int id)
{
    // Registers the resources explicitly, as Qt requires when they sit in a static library.
    Q_INIT_RESOURCE(bitmaps);
    if (id <= 0)
        return QPixmap();
    return QPixmap(QStringLiteral(":/zaq/bitmaps/%1.png").arg(id));
}

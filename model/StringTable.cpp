#include "model/StringTable.h"

QString LoadResString(int id)
{
    Q_UNUSED(id);
    return QString();
}

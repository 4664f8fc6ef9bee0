#pragma once
#include "document/ZaqsDoc.h"

#include <QString>
#include <QtGlobal>

// Types `text` into the current cell; a refused text would make a wrong picture, so it stops the program.
inline void TypeIntoCurrentCell(CZaqsDoc& document, const QString& text, int type)
{
    if (document.SetCurrentCellValue(text, type) != 1)
        qFatal("the report refused the text %s", qPrintable(text));
}

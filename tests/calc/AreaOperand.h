#pragma once
// An area operand as the compiler hands it to area resolution, for the tests.
#include "calc/AreaDescriptor.h"

inline AreaDescriptor AreaOperand(int firstRow, int firstColumn, int lastRow, int lastColumn,
                                  quint8 flags = AreaDescriptor::kNoPage)
{
    AreaDescriptor area;
    area.flags = flags;
    area.firstRow = firstRow;
    area.firstColumn = firstColumn;
    area.lastRow = lastRow;
    area.lastColumn = lastColumn;
    return area;
}

#pragma once

#include "model/CellRange.h"

// Areas of the first page named by their rows and columns, as the tests write them.
inline CellRange Area(int firstRow, int firstCol, int lastRow, int lastCol)
{
    return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
}

inline CellRange At(int row, int col)
{
    return Area(row, col, row, col);
}

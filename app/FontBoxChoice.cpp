#include "app/FontBoxChoice.h"

#include "document/ZaqsDoc.h"
#include "model/AreaPropertyOp.h"
#include "model/Table.h"

int FontBoxChoice::Apply(CZaqsDoc& document, int property, int index)
{
    CTable* table = document.GetTable();
    if (!table)
        return 1;
    const CellRect selected = document.GetSelection().Rect();
    CellRange area;
    area.first.row = qint16(selected.firstRow + 1);
    area.first.col = qint16(selected.firstCol + 1);
    area.last.row = qint16(selected.lastRow + 1);
    area.last.col = qint16(selected.lastCol + 1);
    int value = index;
    const int status = AreaPropertyOp(*table, 1, quint32(property), value, area);
    document.SetModifiedFlag(true);
    document.UpdateAllViews(nullptr);
    document.NotifyServerItems();
    return status;
}

#include "exchange/PageLayout.h"

#include "model/Table.h"

#include <algorithm>

PageLayout PageLayout::Of(CTable& table, int used)
{
    PageLayout layout;
    table.AccessVarArea(0, layout.kind, layout.start, layout.capacity);
    layout.used = layout.kind == 0 ? 0 : std::clamp(used, 0, layout.capacity);
    layout.rows = table.File().GetRowCount();
    layout.columns = table.File().GetColumnCount();
    if (layout.kind == 1)
        layout.rows += layout.capacity - 1;
    else if (layout.kind == 2)
        layout.columns += layout.capacity - 1;
    return layout;
}

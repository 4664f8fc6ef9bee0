/*
 * Turns sheet rectangles into pivot areas and shows them in a modal pivot view, returning when the
 * user closes it.
 */
#include "dialogs/formula/PivotBrowser.h"

#include "dialogs/formula/PivotDlg.h"
#include "dialogs/forms/TablePivotSource.h"

void CPivotBrowser::ShowAreas(CTable& table, const std::vector<std::optional<SheetRect>>& areas,
                              const QStringList& titles)
{
    std::vector<std::optional<PivotArea>> pivotAreas;
    // An absent area stays as an empty entry, so the later areas keep their positions.
    for (const std::optional<SheetRect>& area : areas)
        pivotAreas.push_back(area ? std::optional(PivotArea{area->firstRow, area->firstColumn, area->lastRow,
                                                            area->lastColumn})
                                  : std::nullopt);
    CPivotDlg dialog(m_files, m_messages, m_parent);
    // The table source is a temporary that ends with this statement.
    dialog.Show(CTablePivotSource(table), pivotAreas, titles);
    dialog.exec();
}

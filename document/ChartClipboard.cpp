/*
 * Turns a chart item into bytes and back into a new item of the report. Pasting has the document
 * create the item before the block is read, so a refused block means taking that item out again.
 * Views and server items are told only once the chart is complete.
 */
#include "document/ChartClipboard.h"

#include "document/GraphItem.h"
#include "document/IReportView.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

namespace {

constexpr int kPasteFailed = 62004; // 粘贴操作失败！

} // namespace

QByteArray CChartClipboard::CopyChart(const CGraphItem& chart)
{
    return chart.Store();
}

CGraphItem* CChartClipboard::PasteChart(CZaqsDoc& document, const QByteArray& block, std::optional<QPoint> at)
{
    const int currentChart = document.GetCurrentChart();
    auto* chart = dynamic_cast<CGraphItem*>(document.CreateComItem(false));
    if (!chart)
        return nullptr;
    // The block carries the copied chart's page, so the new item's page is kept and put back after
    // the load.
    const int page = chart->page;
    if (!chart->Load(block)) {
        // The half-made item goes again: the list and the current chart are as they were.
        auto& items = document.Items();
        // Drops the last list entry, which must be the item just created; chart is not to be used
        // after this.
        items.pop_back();
        document.SetCurrentChart(currentChart);
        ShowMessageBox(LoadResString(kPasteFailed));
        return nullptr;
    }
    chart->page = page;
    chart->settings.SetPage(page);
    if (at)
        chart->position = *at;
    // The name uses the counter before it grows: at 3 the chart becomes GRAPH_3 and the counter 4.
    // Without a table the counter grows all the same.
    if (CTable* table = document.GetTable())
        CGraphItem::WriteName(chart->settings, QStringLiteral("GRAPH_") + QString::number(document.ChartCounter()),
                              *table);
    document.SetChartCounter(document.ChartCounter() + 1);
    chart->needsRedraw = true;
    chart->picture.clear();
    document.SetModifiedFlag(true);
    document.UpdateAllViews(nullptr, IReportView::HintItemChanged, chart);
    document.NotifyServerItems();
    return chart;
}

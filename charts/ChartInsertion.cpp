/*
 * Places a new chart in three steps: PrepareAreaChart checks the selected cells, asks the user and
 * fills a settings record; ChartFrame centres a frame in the visible area; InsertChart creates the
 * item and gives it both. The chart counter and the report's titles change as soon as the dialog
 * is confirmed, before the item exists.
 */
#include "charts/ChartInsertion.h"

#include "charts/ChartLayout.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <algorithm>

namespace {

constexpr int kTooFewColumns = 63147;  // 作图区域的列数不应小于2列
constexpr int kTooFewRows = 63148;     // 作图区域的行数不应小于2行
constexpr int kTooManyCells = 63149;   // 作图区域的单元个数不应超过1000个
constexpr int kDefaultTitles[3] = {63173, 63174, 63175}; // 标题, X标题, Y标题
constexpr int kMaxCells = 1000;

// Returns the string number of the refusal, or 0. Columns are tested first, so a single cell is
// refused for its columns.
int RefusalOf(const CellRect& area)
{
    if (area.firstCol >= area.lastCol)
        return kTooFewColumns;
    if (area.firstRow >= area.lastRow)
        return kTooFewRows;
    // Both bounds count: columns 1 to 20 and rows 1 to 50 give 20 * 50 = 1000, which passes; one
    // more row gives 1020, which is refused.
    const int cells = (area.lastCol - area.firstCol + 1) * (area.lastRow - area.firstRow + 1);
    return cells > kMaxCells ? kTooManyCells : 0;
}

} // namespace

std::optional<ChartSettings> ChartInsertion::PrepareAreaChart(CZaqsDoc& document, IAppDialogs& dialogs)
{
    const CellRect area = document.GetSelection().Rect();
    if (const int refusal = RefusalOf(area)) {
        ShowMessageBox(LoadResString(refusal));
        return std::nullopt;
    }
    CTable* table = document.GetTable();
    if (!table)
        return std::nullopt;
    AreaChartFields fields;
    fields.area = CellArea{area.firstCol, area.firstRow, area.lastCol, area.lastRow};
    fields.page = document.GetCurrentPage();
    QString* const titles[3] = {&fields.title, &fields.xTitle, &fields.yTitle};
    for (int i = 0; i < 3; ++i) {
        const QString reportTitle = table->GetIndexedString(i);
        *titles[i] = reportTitle.isEmpty() ? LoadResString(kDefaultTitles[i]) : reportTitle;
    }
    fields.name = QStringLiteral("GRAPH_") + QString::number(document.ChartCounter());
    const std::optional<AreaChartFields> chosen = dialogs.AskAreaChart(fields);
    if (!chosen)
        return std::nullopt;
    // Raised only after the user accepts, so a cancelled dialog leaves the same GRAPH_ number for
    // the next try.
    document.SetChartCounter(document.ChartCounter() + 1);

    ChartSettings settings;
    ChartLayout::DefaultChartLayout(settings, kFrameSize);
    settings.SetArea(chosen->area.firstRow, chosen->area.firstCol, chosen->area.lastRow, chosen->area.lastCol);
    // Provisional: InsertChart replaces the page with that of the item it creates.
    settings.SetPage(document.GetCurrentPage());
    settings.SetSeriesInRows(chosen->dataGroup == 0);
    settings.SetDataGroup(1);
    settings.SetChartType(chosen->chartType);
    settings.SetAllPages(chosen->range == 1);
    settings.SetPageLabelKind(chosen->keyword);
    const QString* const chosenTitles[3] = {&chosen->title, &chosen->xTitle, &chosen->yTitle};
    for (int i = 0; i < 3; ++i)
        table->SetIndexedString(*chosenTitles[i], i);
    CGraphItem::WriteName(settings, chosen->name, *table);
    for (const int font : {ChartSettings::kXTitleFont, ChartSettings::kYTitleFont, ChartSettings::kTitleFont})
        settings.SetFont(font, ChartFont{});
    return settings;
}

QRect ChartInsertion::ChartFrame(const QRect& visibleArea)
{
    // A visible area smaller than the frame still leaves a margin: a width of 100, if below that
    // of kFrameSize, gives 98, and centring starts it 1 pixel in.
    const int width = visibleArea.width() < kFrameSize.width() ? visibleArea.width() - 2 : kFrameSize.width();
    const int height = visibleArea.height() < kFrameSize.height() ? visibleArea.height() - 2 : kFrameSize.height();
    return QRect(visibleArea.left() + (visibleArea.width() - width) / 2,
                 visibleArea.top() + (visibleArea.height() - height) / 2, width, height);
}

CGraphItem* ChartInsertion::InsertChart(CZaqsDoc& document, ChartSettings settings, const QRect& frame)
{
    auto* chart = dynamic_cast<CGraphItem*>(document.CreateComItem(false));
    if (!chart)
        return nullptr;
    // Lays the chart out again for the real frame, which ChartFrame may have made smaller than the
    // size used in PrepareAreaChart.
    ChartLayout::DefaultChartLayout(settings, frame.size());
    settings.SetPage(chart->page);
    chart->SetBaseExtent(frame.size());
    chart->SetRect(frame);
    // Read after SetBaseExtent and SetRect, so that the extent is that of the placed item.
    chart->layoutSize = chart->GetExtent();
    chart->settings = settings;
    (void)document.UpdateChartSettings(settings); // the chart just placed is the current one
    return chart;
}

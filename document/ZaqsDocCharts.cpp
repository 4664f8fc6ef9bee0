// The chart data of the document: the cells and page labels a chart draws, and its record.
#include "document/ZaqsDoc.h"

#include "document/DocumentEnvironment.h"
#include "document/ForeignItem.h"
#include "document/IChartPainter.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"

namespace {

// Counts the cells of one page's block, header row and header column included.
constexpr int kMaxChartCells = 1000;
constexpr int kMaxChartPages = 12;
constexpr int kChartTextUnits = 65;
// Kinds run from 0 up to this one and index kPageLabelTexts, so a higher limit needs another entry
// in that table.
constexpr int kLastPageLabelKind = ReportLayout::KeywordKind::kDay;
// "单位名称: ", "单位编号: ", " 年", " 季", " 月", " 日".
constexpr int kPageLabelTexts[] = {62500, 62501, 62502, 62503, 62504, 62505};

// Row and column count from 0 here, while AreaPropertyOp takes them from 1. A failed read and an
// empty cell both give the default ChartCell, so the caller cannot tell them apart.
ChartCell ChartCellOf(CTable& table, int row, int col, quint32 page, bool tableStyle)
{
    CellValue value;
    ChartCell cell;
    if (table.ReadCellForCalc(row, col, page, value) != 0 || value.type == CellValue::Empty)
        return cell;
    if (value.type == CellValue::Number) {
        cell.value = value.number;
        return cell;
    }
    cell.kind = tableStyle ? ChartCell::StyleText : ChartCell::Text;
    cell.text = value.text.left(kChartTextUnits);
    return cell;
}

} // namespace

// Checks the request before it touches data, so a false return leaves the caller's old chart data
// as it was.
bool CZaqsDoc::ReadChartData(const ChartSettings& settings, int pages, ChartData& data)
{
    if (!m_pTable || pages < 1 || pages > kMaxChartPages)
        return false;
    int tableRows = 0;
    int tableCols = 0;
    GetTableSize(tableRows, tableCols);
    const int firstRow = settings.FirstRow();
    const int firstCol = settings.FirstCol();
    // Both ends belong to the chart: rows 2 to 5 make 5 - 2 + 1 = 4. A reversed range gives less
    // than 2 and is refused below.
    const int rows = settings.LastRow() - firstRow + 1;
    const int cols = settings.LastCol() - firstCol + 1;
    const bool allPages = settings.AllPages();
    const int labelKind = settings.PageLabelKind();
    // The first row and first column are headers, so a chart needs at least two of both to have a
    // value cell.
    if (firstRow < 0 || firstCol < 0 || settings.LastRow() >= tableRows || settings.LastCol() >= tableCols ||
        rows < 2 || cols < 2 || rows * cols > kMaxChartCells)
        return false;
    // The label kind matters only with all pages, so a chart of one page passes with whatever kind
    // it holds.
    if (allPages && (labelKind < 0 || labelKind > kLastPageLabelKind))
        return false;
    CTable& table = *m_pTable;
    const quint32 pageCount = table.GetPageCount();
    const quint32 chartPage = quint32(std::max(settings.Page(), 1));
    // The headers come from the chart's page, or with all pages from the first (the last beyond 12 pages).
    const quint32 headerPage = !allPages ? chartPage : pageCount > quint32(kMaxChartPages) ? pageCount : 1;

    // Types are read once per cell before the page loop and reused for the pages that follow.
    std::vector<bool> tableStyle(size_t(rows * cols), false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            int type = 0;
            const qint16 row = qint16(firstRow + r + 1);
            const qint16 col = qint16(firstCol + c + 1);
            AreaPropertyOp(table, 0, AreaProperty::kDataType, type, CellRange{{0, row, col}, {0, row, col}});
            tableStyle[size_t(r * cols + c)] = type == CellValue::TableStyle;
        }
    }
    data = ChartData{};
    data.pages = pages;
    // One cell more than the blocks need: 2 pages of 3 by 4 give 2 * 12 + 1 = 25, and the last one
    // keeps its default.
    data.cells.assign(size_t(pages) * size_t(rows * cols) + 1, ChartCell{});
    for (int p = 0; p < pages; ++p) {
        const quint32 page = allPages ? quint32(p + 1) : chartPage;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const bool header = r == 0 || c == 0;
                // Headers are stored in the first page's block alone; in later blocks their places
                // stay default cells, which keeps the index arithmetic the same for all pages.
                if (header && p > 0)
                    continue;
                // Blocks follow one another by page, and inside a block the cells go row by row.
                // With 3 by 4 cells, p = 1, r = 2, c = 3 gives 12 + 8 + 3 = 23.
                const size_t index = size_t(p) * size_t(rows * cols) + size_t(r * cols + c);
                data.cells[index] = ChartCellOf(table, firstRow + r, firstCol + c, header ? headerPage : page,
                                                tableStyle[size_t(r * cols + c)]);
            }
        }
    }
    if (!allPages)
        return true;
    const bool defined = table.KeywordCell(labelKind).has_value();
    for (int p = 0; p < pages; ++p) {
        QString label;
        CellValue keyword;
        if (defined && table.GetPageKeyword(labelKind, keyword, quint32(p + 1)) == 0) {
            // The two unit kinds put the caption before the value; the date kinds put the number
            // before its unit.
            if (labelKind <= ReportLayout::KeywordKind::kUnitNumber) {
                label = LoadResString(kPageLabelTexts[labelKind]) + keyword.text;
            } else {
                // Text that is no whole number converts to 0, and 0 leaves the unit standing
                // alone.
                const int number = keyword.type == CellValue::Number ? int(keyword.number) : keyword.text.toInt();
                label = (number != 0 ? QString::number(number) : QString()) + LoadResString(kPageLabelTexts[labelKind]);
            }
        }
        // A page without a readable keyword still adds an empty label, so that label p belongs to
        // page p + 1.
        data.pageLabels << label;
    }
    return true;
}

// Gives an empty name for an index outside the list and for an item that is not a chart.
QString CZaqsDoc::GetChartName(int index) const
{
    if (index < 0 || index >= int(m_archive.items.size()))
        return QString();
    const auto* chart = dynamic_cast<const CGraphItem*>(m_archive.items[size_t(index)].get());
    return chart ? chart->settings.Text(ChartSettings::kName) : QString();
}

bool CZaqsDoc::UpdateChartSettings(const ChartSettings& settings)
{
    if (m_nCurrentChart < 0 || m_nCurrentChart >= int(m_archive.items.size()))
        return false;
    auto* chart = dynamic_cast<CGraphItem*>(m_archive.items[size_t(m_nCurrentChart)].get());
    if (!chart)
        return false;
    chart->settings = settings;
    // GetEmbeddedItems looks at this flag and renders the picture again when the items are next
    // listed.
    chart->needsRedraw = true;
    SetModifiedFlag(true);
    return true;
}

QList<EmbeddedItemPlacement> CZaqsDoc::GetEmbeddedItems() const
{
    IChartPainter* painter = CDocumentEnvironment::Instance().ChartPainter();
    QList<EmbeddedItemPlacement> placements;
    for (size_t index = 0; index < m_archive.items.size(); ++index) {
        const auto& item = m_archive.items[index];
        const auto* foreign = dynamic_cast<const CForeignItem*>(item.get());
        if (foreign && !foreign->IsPlaced())
            continue;
        EmbeddedItemPlacement placement;
        // Unplaced foreign items are skipped, so this can differ from the position in the returned
        // list. It is the index SetSelectedItem and SetEmbeddedItemRect expect.
        placement.index = int(index);
        placement.selected = item.get() == m_pSelectedItem;
        placement.page = item->page;
        placement.rect = item->GetRect();
        placement.opaque = !item->transparent;
        placement.border = item->border;
        if (auto* chart = dynamic_cast<CGraphItem*>(item.get())) {
            // The picture is a cache of what the report holds: drawing it again changes no content.
            if (painter && (chart->needsRedraw || chart->picture.isEmpty()))
                painter->RenderPicture(const_cast<CZaqsDoc&>(*this), *chart, chart->GetExtent());
            placement.picture = chart->picture;
        }
        placements << placement;
    }
    return placements;
}

// The selection is kept as a pointer and its index is searched for on request, so -1 also covers a
// selected item that is no longer in the list.
int CZaqsDoc::GetSelectedItem() const
{
    const auto& items = m_archive.items;
    const auto found =
        std::find_if(items.begin(), items.end(), [this](const auto& item) { return item.get() == m_pSelectedItem; });
    return found == items.end() ? -1 : int(found - items.begin());
}

// An index outside the list, such as -1, clears the selection.
void CZaqsDoc::SetSelectedItem(int index)
{
    m_pSelectedItem = index >= 0 && index < int(m_archive.items.size()) ? m_archive.items[size_t(index)].get() : nullptr;
}

bool CZaqsDoc::SetEmbeddedItemRect(int index, const QRect& rect)
{
    if (index < 0 || index >= int(m_archive.items.size()))
        return false;
    CComItem& item = *m_archive.items[size_t(index)];
    // Other programs' objects stay where their kept bytes place them.
    if (dynamic_cast<const CForeignItem*>(&item))
        return false;
    item.SetRect(rect);
    // The picture is rendered for the item's extent, so a new rectangle makes the old one stale.
    if (auto* chart = dynamic_cast<CGraphItem*>(&item))
        chart->needsRedraw = true;
    SetModifiedFlag(true);
    NotifyServerItems();
    return true;
}

/*
 * Runs the chart window's commands on the document's current chart. The setters copy its settings,
 * change the copy and hand it back through Store. Two numberings meet here: a position indexes the
 * document's whole item list, while a place counts only the charts in it. The document keeps the
 * current chart as a position, so stepping and opening work with a place and translate it through
 * ChartPositions.
 */
#include "charts/ChartEditor.h"

#include "charts/ChartRenderer.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "model/Table.h"

#include <algorithm>

namespace {

constexpr int kListedNameLength = 20;
// Indexed by the values of Title, so the order must stay Main, X, Y.
constexpr int kOldTitleOffsets[3] = {ChartSettings::kOldTitle, ChartSettings::kOldXTitle, ChartSettings::kOldYTitle};

// Elements other than the two axis titles, the chart area among them, get the main title's font.
int FontOffsetOf(ChartElement element)
{
    switch (element) {
    case ChartElement::XTitle:
        return ChartSettings::kXTitleFont;
    case ChartElement::YTitle:
        return ChartSettings::kYTitleFont;
    default:
        return ChartSettings::kTitleFont;
    }
}

} // namespace

// With the items text, chart, text, chart the result is {1, 3}, and a current chart of 3 then has
// place 1. The list is built anew on each call, so it follows insertions and deletions.
std::vector<int> CChartEditor::ChartPositions() const
{
    std::vector<int> positions;
    const auto& items = m_document.Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (dynamic_cast<const CGraphItem*>(items[i].get()))
            positions.push_back(int(i));
    return positions;
}

int CChartEditor::CurrentPlace() const
{
    const std::vector<int> positions = ChartPositions();
    const auto found = std::find(positions.begin(), positions.end(), m_document.GetCurrentChart());
    return found == positions.end() ? -1 : int(found - positions.begin());
}

// Points into the chart item itself, and is null when the current index lies outside the list or
// names an item that is no chart. Callers copy the record before changing it.
const ChartSettings* CChartEditor::Current() const
{
    const int current = m_document.GetCurrentChart();
    const auto& items = m_document.Items();
    if (current < 0 || current >= int(items.size()))
        return nullptr;
    const auto* chart = dynamic_cast<const CGraphItem*>(items[size_t(current)].get());
    return chart ? &chart->settings : nullptr;
}

bool CChartEditor::Store(const ChartSettings& settings)
{
    return m_document.UpdateChartSettings(settings);
}

bool CChartEditor::HasCharts() const
{
    return m_document.CountCharts() > 0;
}

bool CChartEditor::CanStep(Step step) const
{
    const int place = CurrentPlace();
    const int count = int(ChartPositions().size());
    // Needed for Next and Last: a place of -1 would pass the test below whenever a chart exists.
    if (place < 0)
        return false;
    // With three charts, place 2 allows First and Previous but not Next or Last, as 2 < 2 fails.
    return step == Step::First || step == Step::Previous ? place > 0 : place < count - 1;
}

bool CChartEditor::StepTo(Step step)
{
    if (!CanStep(step))
        return false;
    const std::vector<int> positions = ChartPositions();
    const int place = CurrentPlace();
    const int to = step == Step::First      ? 0
                   : step == Step::Previous ? place - 1
                   : step == Step::Next     ? place + 1
                                            : int(positions.size()) - 1;
    m_document.SetCurrentChart(positions[size_t(to)]);
    return true;
}

QStringList CChartEditor::ChartNames() const
{
    QStringList names;
    const std::vector<int> positions = ChartPositions();
    const CTable* table = m_document.GetTable();
    for (size_t place = 0; place < positions.size(); ++place) {
        // The cast to a reference cannot fail, because ChartPositions lists only items that are a
        // CGraphItem.
        const auto& chart = dynamic_cast<const CGraphItem&>(*m_document.Items()[size_t(positions[place])]);
        QString name = table ? CGraphItem::ResolveText(chart.settings, ChartSettings::kName, *table)
                             : chart.settings.Text(ChartSettings::kName);
        // The number counts from 0 and takes in the named charts: an unnamed second chart is GRA1.
        if (name.isEmpty())
            name = QStringLiteral("GRA") + QString::number(place);
        names << name.left(kListedNameLength);
    }
    return names;
}

bool CChartEditor::OpenChart(int place)
{
    const std::vector<int> positions = ChartPositions();
    if (place < 0 || place >= int(positions.size()))
        return false;
    m_document.SetCurrentChart(positions[size_t(place)]);
    return true;
}

bool CChartEditor::DeleteChart()
{
    return m_document.DeleteCurrentChart();
}

int CChartEditor::ChartType() const
{
    const ChartSettings* settings = Current();
    return settings ? settings->ChartType() : -1;
}

bool CChartEditor::SetChartType(int type)
{
    const ChartSettings* current = Current();
    if (!current || type < 0 || type >= ChartSettings::kTypeCount)
        return false;
    ChartSettings settings = *current;
    settings.SetChartType(type);
    return Store(settings);
}

bool CChartEditor::SetSeriesInRows(bool rows)
{
    const ChartSettings* current = Current();
    if (!current)
        return false;
    ChartSettings settings = *current;
    settings.SetSeriesInRows(rows);
    // GroupCount is given the settings with the new direction. Data group 5 becomes 3 if only 3
    // groups remain; a smaller number is kept.
    settings.SetDataGroup(std::min(settings.DataGroup(), ChartRenderer::GroupCount(settings)));
    return Store(settings);
}

bool CChartEditor::SwapRowsAndColumns()
{
    const ChartSettings* current = Current();
    return current && SetSeriesInRows(!current->SeriesInRows());
}

bool CChartEditor::CanStepGroup(int delta) const
{
    const ChartSettings* current = Current();
    if (!current || !ChartRenderer::IsSingleSeries(current->ChartType()))
        return false;
    // Groups count from 1: from group 3 of 3 a delta of 1 gives 4 and is refused, as is -1 from
    // group 1.
    const int group = current->DataGroup() + delta;
    return group >= 1 && group <= ChartRenderer::GroupCount(*current);
}

bool CChartEditor::StepGroup(int delta)
{
    if (!CanStepGroup(delta))
        return false;
    // Current needs no null test here, as CanStepGroup returns true only with a current chart.
    ChartSettings settings = *Current();
    settings.SetDataGroup(settings.DataGroup() + delta);
    return Store(settings);
}

QString CChartEditor::TitleText(Title title) const
{
    const CTable* table = m_document.GetTable();
    return table ? table->GetIndexedString(int(title)) : QString();
}

bool CChartEditor::SetTitle(Title title, const QString& text)
{
    const ChartSettings* current = Current();
    CTable* table = m_document.GetTable();
    if (!current || !table)
        return false;
    table->SetIndexedString(text, int(title));
    ChartSettings settings = *current;
    settings.SetText(kOldTitleOffsets[int(title)], QString());
    return Store(settings);
}

ChartFont CChartEditor::TitleFont(ChartElement element) const
{
    const ChartSettings* current = Current();
    return current ? current->Font(FontOffsetOf(element)) : ChartFont{};
}

bool CChartEditor::SetTitleFont(ChartElement element, const ChartFont& font)
{
    const ChartSettings* current = Current();
    if (!current)
        return false;
    ChartSettings settings = *current;
    settings.SetFont(FontOffsetOf(element), font);
    return Store(settings);
}

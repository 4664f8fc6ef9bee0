#pragma once
// The chart window's commands on the document's current chart, without the window: stepping through the
// report's charts, the chart type, the data groups, the titles and their fonts. Each change is stored in the
// chart item and marks the document modified.
#include "document/ChartSettings.h"

#include <QString>
#include <QStringList>
#include <vector>

class CZaqsDoc;

class CChartEditor
{
public:
    enum class Step
    {
        First,
        Previous,
        Next,
        Last,
    };
    enum class Title
    {
        Main = 0,
        X = 1,
        Y = 2,
    };

    explicit CChartEditor(CZaqsDoc& document) : m_document(document) {}

    bool HasCharts() const;
    // Whether the step leads to another chart.
    bool CanStep(Step step) const;
    // Makes the chart the step leads to current; false when there is none.
    bool StepTo(Step step);
    // The names of the report's charts for the open-chart list, in order, each at most 20 characters; an
    // unnamed chart is "GRA" and its position among the charts.
    QStringList ChartNames() const;
    // Makes chart `position` (among the charts) current.
    bool OpenChart(int position);
    // Deletes the current chart; true when another became current.
    bool DeleteChart();

    int ChartType() const;
    bool SetChartType(int type);
    // Rows (true) or columns are the data groups; the data group is held within the new count.
    bool SetSeriesInRows(bool rows);
    bool SwapRowsAndColumns();
    bool CanStepGroup(int delta) const;
    bool StepGroup(int delta);

    QString TitleText(Title title) const;
    // The report's title (all its charts show it); the chart's older title field is cleared.
    bool SetTitle(Title title, const QString& text);
    ChartFont TitleFont(ChartElement element) const;
    bool SetTitleFont(ChartElement element, const ChartFont& font);

private:
    // Positions in the item list of the chart items, and the current chart's place among them (-1).
    std::vector<int> ChartPositions() const;
    int CurrentPlace() const;
    const ChartSettings* Current() const;
    bool Store(const ChartSettings& settings);

    CZaqsDoc& m_document;
};

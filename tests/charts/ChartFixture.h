#pragma once
// Charts for the renderer's tests: a record over an area whose first row and column are headers, laid out for
// a frame, and the cells of that area.
#include "charts/ChartLayout.h"
#include "charts/ChartRenderer.h"

#include <vector>

struct ChartFixture
{
    ChartSettings settings;
    ChartData data;
    ChartTitles titles;

    // `values` holds the data rows (each one series when the chart draws rows); headers are "S1".. and "C1"..
    ChartFixture(int type, const std::vector<std::vector<double>>& values, QSize frame = QSize(600, 400))
    {
        const int rows = int(values.size()) + 1;
        const int cols = int(values.front().size()) + 1;
        settings.SetArea(0, 0, rows - 1, cols - 1);
        settings.SetChartType(type);
        settings.SetSeriesInRows(true);
        settings.SetDataGroup(1);
        settings.SetPage(1);
        for (const int font : {ChartSettings::kXTitleFont, ChartSettings::kYTitleFont, ChartSettings::kTitleFont})
            settings.SetFont(font, ChartFont{});
        ChartLayout::DefaultChartLayout(settings, frame);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                ChartCell cell;
                if (r == 0 && c > 0) {
                    cell.kind = ChartCell::Text;
                    cell.text = QStringLiteral("C%1").arg(c);
                } else if (c == 0 && r > 0) {
                    cell.kind = ChartCell::Text;
                    cell.text = QStringLiteral("S%1").arg(r);
                } else if (r > 0) {
                    cell.value = values[size_t(r - 1)][size_t(c - 1)];
                }
                data.cells.push_back(cell);
            }
        }
        data.cells.push_back(ChartCell{});
    }
};

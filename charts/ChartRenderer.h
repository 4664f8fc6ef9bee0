#pragma once
// Draws one chart from its settings record and the cells of its data area onto a chart canvas, and reports
// where its five movable elements ended up. Window-free: the chart window, the chart view, the item's cached
// picture and printing all draw through it.
//
// All coordinates are integer device pixels relative to the chart's top-left corner; floating point is used
// only for the value scale, and every conversion to an integer truncates toward zero.
//
// The data come as P blocks of R x C cells in row order (R rows and C columns of the area, P pages): row 0
// holds the column headers and column 0 the row headers (both read from the first block), the rest is data.
#include "charts/ChartCanvas.h"
#include "charts/GdiRect.h"
#include "document/ChartData.h"
#include "document/ChartSettings.h"

#include <QColor>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The titles of the report's charts, and the titles older charts kept in their own record (resolved).
struct ChartTitles
{
    QString title;
    QString xTitle;
    QString yTitle;
    QString oldTitle;
    QString oldXTitle;
    QString oldYTitle;
};

struct ChartSeriesInfo
{
    int categories = 0;
    int series = 0;
    int pages = 0;
    int slot = 0;
    int bar = 0;
    GdiRect plot;
    int originX = 0;
    int zeroY = 0;
    double pixelsPerUnit = 0.0;
};

struct ChartScale
{
    double unit = 0.0;
    double maximum = 10.0;
    double minimum = 0.0;
};

struct ChartRenderResult
{
    // The record with the element rectangles as drawn.
    ChartSettings settings;
    ChartSeriesInfo info;
    // Height of the body font's "国", and the size of "-99".
    int charHeight = 0;
    int w99 = 0;
    int h99 = 0;
    // A title taken over from the record's older title field: the caller stores it as the report's title.
    std::array<bool, 3> adoptedOldTitle{false, false, false};
    // The titles that were drawn (main, X, Y).
    std::array<QString, 3> titles;
};

class ChartRenderer
{
public:
    static constexpr int kMaxPages = 12;
    static constexpr int kMaxCells = 1000;

    // The sixteen series colours (used modulo 16).
    static QColor SeriesColor(int index);
    static const QColor kGridColor;
    static const QColor kAreaColor;

    explicit ChartRenderer(ChartCanvas& canvas) : m_canvas(canvas) {}

    // Draws the whole chart. A record whose area or label keyword is unusable draws "图表数据区域无效"; a type
    // outside 0-9 draws "内存不够！插入图表对象失败！"; either at the top-left corner and nothing else.
    ChartRenderResult RenderChart(const ChartSettings& settings, const ChartData& data, const ChartTitles& titles);

    // Whether the record's area, data group and label keyword can be drawn from `data`.
    static bool IsDrawable(const ChartSettings& settings, const ChartData& data);
    // The number of data groups the single-series types pick from, and the record's group kept inside it.
    static int GroupCount(const ChartSettings& settings);
    // The types that draw one data group (plain bars, line, area, pie, 3D bars).
    static bool IsSingleSeries(int chartType);
    static int ClampedDataGroup(const ChartSettings& settings);

    // The series values (page-major; bar types category-major within a page, lines and area series-major);
    // none for a type outside 0-9. Fills categories, series and pages of `info`.
    static std::optional<std::vector<double>> BuildSeries(const ChartSettings& settings, const ChartData& data,
                                                          ChartSeriesInfo& info);
    static ChartScale ComputeScale(const std::vector<double>& values, const ChartSeriesInfo& info, int chartType);
    static int DecimalExponent(double value);
    // The unit caption's number: "10", "0.1", "1+e11" ...
    static QString UnitText(double unit);
    static QString CellLabelText(const ChartCell& cell);

    bool DrawAxes(const GdiRect& chartArea, ChartSeriesInfo& info, int chartType, const ChartScale& scale,
                  bool noPageLabels);
    static int ComputeSlots(ChartSeriesInfo& info, int chartType, GdiRect& plot);
    void DrawData(const ChartSettings& settings, const std::vector<double>& values, const ChartSeriesInfo& info);
    // Draws category and page labels (when the plot was laid out) and the legend; returns the legend's
    // rectangle.
    GdiRect DrawLabelsAndLegend(const ChartData& data, const ChartSeriesInfo& info, const ChartSettings& settings,
                                bool categoryLabels = true);
    // Draws a title with its top-left corner at `rect`'s; returns its rectangle (empty for an empty text).
    GdiRect DrawTitle(const QString& text, const GdiRect& rect, bool vertical, const ChartFont& font);

    // The element under `point`: Y-axis title, X-axis title, main title, legend, chart area, in that order.
    static ChartElement HitElement(const ChartSettings& settings, QPoint point);
    // The eight 5 x 5 selection handles of a rectangle: four corners, top and bottom middle (empty when the
    // rectangle is narrow), left and right middle (empty when it is low).
    static std::array<GdiRect, 8> GetHandleRects(const GdiRect& rect);
    // Inverts the handles of an element; drawn twice they are gone.
    void DrawSelectionHandles(const ChartSettings& settings, ChartElement element);

    int MarginX() const { return m_nMarginX; }
    int MarginY() const { return m_nMarginY; }

private:
    const ChartCell& Cell(const ChartData& data, int page, int row, int col) const;
    void UseBodyFont();
    void DrawNotice(int textId);
    void DrawBars(const ChartSettings& settings, const std::vector<double>& values, const ChartSeriesInfo& info);
    void DrawStacked(const std::vector<double>& values, const ChartSeriesInfo& info);
    void DrawLines(const std::vector<double>& values, const ChartSeriesInfo& info);
    void DrawArea(const std::vector<double>& values, const ChartSeriesInfo& info);
    void DrawPie(const ChartSettings& settings, const std::vector<double>& values, const ChartSeriesInfo& info);
    void Draw3DBars(const ChartSettings& settings, const std::vector<double>& values, const ChartSeriesInfo& info);
    void DrawLegendBox(int x, int rowY, const ChartBrush& brush);
    QString Title(const QString& title, const QString& old, bool& adopted) const;

    ChartCanvas& m_canvas;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    int m_nCharHeight = 0;
    int m_nW99 = 0;
    int m_nH99 = 0;
};

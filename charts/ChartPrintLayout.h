#pragma once
// How the chart frame prints its chart: the chart's rectangle in twips, cut into page-sized tiles running left
// to right and then down, one tile a page.
#include <QRect>
#include <QSize>
#include <optional>

class ChartPrintLayout
{
public:
    // Twips per sheet pixel at a print scale of 1.
    static constexpr double kTwipsPerPixel = 14.285714285714286;
    static constexpr int kMinPageWidth = 1200;
    static constexpr int kMinPageHeight = 600;
    // "纸张或者是页面设置不合理，无法打印".
    static constexpr int kPageTooSmall = 62733;

    // The layout of a chart whose item rectangle is `chart` (sheet pixels) on pages of `page` twips; none for a
    // page under 1200 x 600 twips.
    static std::optional<ChartPrintLayout> Make(const QSize& page, const QRect& chart, double printScale);
    // The same for a chart already measured in twips.
    static std::optional<ChartPrintLayout> MakeInTwips(const QSize& page, const QSize& chartTwips);

    int Columns() const { return m_nColumns; }
    int Rows() const { return m_nRows; }
    int PageCount() const { return m_nColumns * m_nRows; }
    // The chart's rectangle in the twips of page `page` (1-based), its top-left at the page's origin for the
    // first tile; none when that part of the chart does not meet the page.
    std::optional<QRect> ChartOnPage(int page) const;

private:
    QSize m_page;
    QSize m_chart;
    int m_nColumns = 1;
    int m_nRows = 1;
};

/*
 * Cuts a chart into page tiles and finds its place on a given page. Make converts to twips and
 * leaves the checks to MakeInTwips.
 */
#include "charts/ChartPrintLayout.h"

namespace {

int TilesFor(int length, int page)
{
    // Rounds up, so 2500 on pages of 1200 takes 3 tiles; an empty length still takes one, which
    // keeps the column count above zero for ChartOnPage.
    return length <= page ? 1 : (length + page - 1) / page;
}

} // namespace

std::optional<ChartPrintLayout> ChartPrintLayout::Make(const QSize& page, const QRect& chart, double printScale)
{
    return MakeInTwips(page, QSize(int(chart.width() * printScale * kTwipsPerPixel),
                                   int(chart.height() * printScale * kTwipsPerPixel)));
}

std::optional<ChartPrintLayout> ChartPrintLayout::MakeInTwips(const QSize& page, const QSize& chartTwips)
{
    if (page.width() < kMinPageWidth || page.height() < kMinPageHeight)
        return std::nullopt;
    ChartPrintLayout layout;
    layout.m_page = page;
    layout.m_chart = chartTwips;
    layout.m_nColumns = TilesFor(layout.m_chart.width(), page.width());
    layout.m_nRows = TilesFor(layout.m_chart.height(), page.height());
    return layout;
}

std::optional<QRect> ChartPrintLayout::ChartOnPage(int page) const
{
    if (page < 1 || page > PageCount())
        return std::nullopt;
    const int column = (page - 1) % m_nColumns;
    const int row = (page - 1) / m_nColumns;
    // With 3 columns, page 5 is column 1, row 1, so the chart starts one page left and one page
    // up.
    const QRect onPage(QPoint(-column * m_page.width(), -row * m_page.height()), m_chart);
    if (!onPage.intersects(QRect(QPoint(0, 0), m_page)))
        return std::nullopt;
    return onPage;
}

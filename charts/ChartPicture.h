#pragma once
// A chart item of a report drawn from the report: its record, the cells of its area on its page (or on the
// first pages) and the report's titles. Drawing leaves the document's current chart and page as they were. The
// item's cached picture is a recorded drawing, played back scaled into the item's rectangle.
#include "charts/ChartRenderer.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class CZaqsDoc;
class CGraphItem;
class QPainter;

class ChartPicture
{
public:
    // Draws `chart` to fill (0, 0) - `size` of `canvas`. With `dotsPerInch` (a screen or printer) the size is
    // kept as the item's natural size in HIMETRIC. A title the report lacks is taken from the chart's older
    // title field and stored in the report.
    static ChartRenderResult DrawChart(CZaqsDoc& document, CGraphItem& chart, ChartCanvas& canvas, QSize size,
                                       std::optional<QSizeF> dotsPerInch = std::nullopt);
    // Records the chart at `size` pixels into the item's picture; nothing for an empty size.
    static void RenderToPicture(CZaqsDoc& document, CGraphItem& chart, QSize size);
    // Records what `draw` draws on a canvas of `size` pixels as picture bytes.
    static QByteArray Record(QSize size, const std::function<void(ChartCanvas&)>& draw);
    // Plays a picture made by RenderToPicture stretched into `rect`; nothing for none.
    static void Play(QPainter& painter, const QByteArray& picture, const QRect& rect);
};

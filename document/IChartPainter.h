#pragma once
// What the document asks of the chart subsystem: the recorded picture of a chart item, drawn from the report
// at a size in pixels. The core keeps the picture as opaque bytes; the report view plays them.
#include <QByteArray>
#include <QSize>

class CZaqsDoc;
class CGraphItem;

class IChartPainter
{
public:
    virtual ~IChartPainter() = default;
    // Rebuilds the item's picture at `size` (nothing for an empty size).
    virtual void RenderPicture(CZaqsDoc& document, CGraphItem& chart, QSize size) = 0;
};

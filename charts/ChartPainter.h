#pragma once
// The chart subsystem's answer to the document: chart pictures drawn by the chart renderer.
#include "document/IChartPainter.h"

class CChartPainter : public IChartPainter
{
public:
    void RenderPicture(CZaqsDoc& document, CGraphItem& chart, QSize size) override;
    // The one painter of the program, installed in the document environment.
    static void Install();
};

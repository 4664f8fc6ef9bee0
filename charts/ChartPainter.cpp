/*
 * Passes chart picture requests to ChartPicture; the registered painter is static, so its address
 * stays valid after Install returns.
 */
#include "charts/ChartPainter.h"

#include "charts/ChartPicture.h"
#include "document/DocumentEnvironment.h"

void CChartPainter::RenderPicture(CZaqsDoc& document, CGraphItem& chart, QSize size)
{
    ChartPicture::RenderToPicture(document, chart, size);
}

void CChartPainter::Install()
{
    static CChartPainter painter;
    CDocumentEnvironment::Instance().SetChartPainter(&painter);
}

/*
 * Gathers what a chart needs from the document, hands it to the renderer, and keeps the result as
 * recorded picture bytes. RenderToPicture wraps DrawChart in Record, and Play later stretches
 * those bytes into a rectangle. DrawChart can change the item's natural size and the report's
 * titles; RenderToPicture replaces the picture and clears the redraw flag.
 */
#include "charts/ChartPicture.h"

#include "charts/PainterChartCanvas.h"
#include "document/GraphItem.h"
#include "document/MulDiv.h"
#include "document/ZaqsDoc.h"
#include "model/Table.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>

namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kOldTitleOffsets[3] = {ChartSettings::kOldTitle, ChartSettings::kOldXTitle, ChartSettings::kOldYTitle};

} // namespace

ChartRenderResult ChartPicture::DrawChart(CZaqsDoc& document, CGraphItem& chart, ChartCanvas& canvas, QSize size,
                                          std::optional<QSizeF> dotsPerInch)
{
    // 192 pixels at 96 dots per inch are 192 * 2540 / 96 = 5080 HIMETRIC units.
    if (dotsPerInch)
        chart.naturalSize = QSize(MulDiv(size.width(), kHimetricPerInch, int(dotsPerInch->width())),
                                  MulDiv(size.height(), kHimetricPerInch, int(dotsPerInch->height())));
    CTable* table = document.GetTable();
    // The page is set on a copy, so the item's own record stays unchanged; rectangles updated by
    // drawing go back in the result.
    ChartSettings settings = chart.settings;
    settings.SetPage(chart.page);
    const int pageCount = table ? int(table->GetPageCount()) : 0;
    const int pages = settings.AllPages() ? std::min(pageCount, ChartRenderer::kMaxPages) : 1;
    ChartData data;
    // A failed read may have filled part of the data, so it is replaced as a whole.
    if (table && pageCount > 0 && !document.ReadChartData(settings, pages, data))
        data = ChartData{};
    ChartTitles titles;
    QString* const current[3] = {&titles.title, &titles.xTitle, &titles.yTitle};
    QString* const old[3] = {&titles.oldTitle, &titles.oldXTitle, &titles.oldYTitle};
    for (int i = 0; table && i < 3; ++i) {
        *current[i] = table->GetIndexedString(i);
        *old[i] = CGraphItem::ResolveText(settings, kOldTitleOffsets[i], *table);
    }
    ChartRenderer renderer(canvas);
    const ChartRenderResult result = renderer.RenderChart(settings, data, titles);
    // Once stored, the report's own title is found at the next drawing and the older field is no
    // longer needed.
    for (int i = 0; table && i < 3; ++i)
        if (result.adoptedOldTitle[size_t(i)])
            table->SetIndexedString(result.titles[size_t(i)], i);
    return result;
}

void ChartPicture::RenderToPicture(CZaqsDoc& document, CGraphItem& chart, QSize size)
{
    // Returning here leaves the old picture and the redraw flag untouched.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    chart.picture = Record(size, [&](ChartCanvas& canvas) { DrawChart(document, chart, canvas, size); });
    chart.needsRedraw = false;
}

QByteArray ChartPicture::Record(QSize size, const std::function<void(ChartCanvas&)>& draw)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        // The picture's bounds are what it draws: two invisible points make them the whole chart.
        painter.setPen(QPen(Qt::transparent, 0));
        painter.drawPoint(0, 0);
        painter.drawPoint(size.width() - 1, size.height() - 1);
        // Intersecting, so that the picture played back keeps within the clip of the painter playing it.
        painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
        PainterChartCanvas canvas(painter);
        draw(canvas);
    }
    // The inner block has ended the painter by now; the recording is complete only after that.
    return QByteArray(picture.data(), qsizetype(picture.size()));
}

void ChartPicture::Play(QPainter& painter, const QByteArray& bytes, const QRect& rect)
{
    if (bytes.isEmpty() || rect.isEmpty())
        return;
    QPicture picture;
    picture.setData(bytes.constData(), uint(bytes.size()));
    const QRect bounds = picture.boundingRect();
    if (bounds.isEmpty())
        return;
    painter.save();
    // The clip is set before translating and scaling because `rect` is in the painter's incoming
    // coordinates.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    // Bounds of 300 x 200 played into 600 x 200 are stretched by 2 across and 1 down.
    painter.scale(double(rect.width()) / bounds.width(), double(rect.height()) / bounds.height());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

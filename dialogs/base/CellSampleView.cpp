/*
 * Paints one cell sample from the values its provider returns at that moment; the view keeps no
 * copy, so a changed sample shows only after another repaint. The layers go from back to front:
 * frame, background, hatch, text.
 */
#include "dialogs/base/CellSampleView.h"

#include "dialogs/base/AttributePainter.h"

#include <QPainter>

namespace {

QFont SampleFont(const CellSample& sample, const QFont& dialogFont)
{
    QFont font = dialogFont;
    // Without a font of its own the sample keeps the dialog's font whole, and its face, height and
    // style code are not looked at.
    if (!sample.hasFont)
        return font;
    if (!sample.face.isEmpty())
        font.setFamily(sample.face);
    if (sample.pixelHeight > 0)
        font.setPixelSize(sample.pixelHeight);
    // Style codes: 1 bold, 2 italic, 3 underline, 4 bold italic, 5 bold underline, 6 italic underline, 7 all.
    const int style = sample.style;
    // All three flags are set either way, so style 0 also clears a bold that the dialog's font
    // brought along; style 5 gives bold and underline without italic.
    font.setBold(style == 1 || style == 4 || style == 5 || style == 7);
    font.setItalic(style == 2 || style == 4 || style == 6 || style == 7);
    font.setUnderline(style == 3 || style == 5 || style == 6 || style == 7);
    return font;
}

Qt::Alignment Alignment(const CellSample& sample)
{
    // 1 and 3 select the two edges on either axis; any other value, 0 included, centres.
    Qt::Alignment alignment = sample.horizontal == 1   ? Qt::AlignLeft
                              : sample.horizontal == 3 ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
    alignment |= sample.vertical == 1 ? Qt::AlignTop : sample.vertical == 3 ? Qt::AlignBottom : Qt::AlignVCenter;
    return alignment;
}

} // namespace

CCellSampleView::CCellSampleView(QWidget* parent) : QWidget(parent)
{
    // Qt no longer erases the widget before painting, so paintEvent must cover every pixel itself;
    // its first fillRect does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CCellSampleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Until a provider is set, a default CellSample is painted.
    const CellSample sample = m_provider ? m_provider() : CellSample{};
    const QRect frame = rect();
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(frame, palette().window());
    painter.setPen(palette().dark().color());
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.fillRect(inside, AttributePainter::CellColor(sample.background, Qt::white));
    if (sample.pattern >= 1 && sample.pattern <= 3)
        painter.fillRect(inside, AttributePainter::PatternBrush(sample.pattern));
    painter.setFont(SampleFont(sample, font()));
    painter.setPen(AttributePainter::CellColor(sample.foreground, Qt::black));
    painter.setBackgroundMode(Qt::TransparentMode);
    const int flags = int(Alignment(sample)) | (sample.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(inside.adjusted(2, 1, -2, -1), flags, sample.text);
}

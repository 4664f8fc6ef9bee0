/*
 * Turns a chart font record into a Qt font, which the canvas keeps for drawing and for measuring
 * text.
 */
#include "charts/ChartCanvas.h"

#include <QFontMetrics>

#include <algorithm>

void ChartCanvas::SetFont(const ChartFont& font, bool vertical)
{
    m_font = QtFont(font);
    m_bVertical = vertical;
}

QSize ChartCanvas::TextSize(const QString& text) const
{
    const QFontMetrics metrics(m_font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QFont ChartCanvas::QtFont(const ChartFont& font)
{
    QFont qtFont;
    // A leading @, the Windows mark of a face for vertical text, is dropped before matching: "@宋体"
    // is handled as "宋体".
    const QString face = font.face.startsWith(QLatin1Char('@')) ? font.face.mid(1) : font.face;
    if (face == QStringLiteral("宋体") || face.isEmpty())
        qtFont.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    else
        qtFont.setFamilies({face, QStringLiteral("Noto Sans CJK SC")});
    // Qt accepts only pixel sizes above 0, so a zero or negative height becomes 1.
    qtFont.setPixelSize(std::max(font.height, 1));
    qtFont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikeout);
    qtFont.setStyleStrategy(QFont::NoAntialias);
    return qtFont;
}

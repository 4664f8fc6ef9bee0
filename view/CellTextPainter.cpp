/*
 * Draws the text of one cell and supplies the fonts and colours for it. DrawCellText gets the
 * cell's logical font from the model, turns it into a Qt font through the caller's cache, has
 * LayoutCellText place the lines with that font's metrics, and paints them. Measuring and painting
 * must use the same font, or the lines would not fit where the layout put them.
 */
#include "view/CellTextPainter.h"

#include "document/IReportViewModel.h"
#include "model/GlobalServices.h"
#include "view/CellContent.h"
#include "view/CellTextLayout.h"
#include "view/ViewUnits.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kViewFontPoints = 12;

QColor ToColour(Rgb rgb)
{
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}
} // namespace

bool FontSizeToPixels(const IReportViewModel& model, int row, int col, float factor, LogFont& font)
{
    // On false, `font` is left untouched, so the caller must not use it; DrawCellText then takes
    // the fallback font.
    if (!model.HasTable())
        return false;
    const CellFont attributes = model.GetCellFont(row, col);
    const QString face = GlobalServices().GetUiFontHelper()->FontName(attributes.nameIndex);
    font = CellFonts::FontSizeToPixels(attributes, factor, face);
    return true;
}

LogFont ViewLogFont(float zoom)
{
    LogFont font = GlobalServices().GetUiFontHelper()->GetUiLogFont();
    // The height set here is positive, which the font cache reads as a line height, not an em
    // size.
    font.m_nHeight = ViewUnits::ScaleDown(kViewFontPoints, zoom);
    return font;
}

QColor StandardTextColour(int type)
{
    if (type == CellContent::kTableStyle)
        return QColor(0, 128, 0);
    if (type == CellContent::kNumeric)
        return QColor(0, 0, 255);
    return QColor(128, 0, 255);
}

void DrawCellText(const IReportViewModel& model, QPainter& painter, int row, int col, const EdgeRect& rect,
                  const QString& text, int type, const CellTextStyle& style, CCellFontCache& fonts)
{
    if (text.isEmpty())
        return;
    LogFont logFont;
    const QFont font = FontSizeToPixels(model, row, col, style.factor, logFont)
                           ? fonts.FontFor(logFont, style.fallbackFont)
                           : style.fallbackFont;
    const QFontMetrics metrics(font);
    // The lambda holds `metrics` by reference, so `measure` must not outlive this call.
    const TextMeasure measure{[&metrics](const QString& part) { return metrics.horizontalAdvance(part); },
                              metrics.height()};
    CellTextOptions options;
    options.numeric = type == CellContent::kNumericUnset || type == CellContent::kNumeric;
    options.printing = style.printing;
    const std::vector<CellTextLine> lines =
        LayoutCellText(text, rect, model.GetCellDrawFormat(row, col), measure, options);

    painter.save();
    painter.setFont(font);
    painter.setPen(style.standardColours ? StandardTextColour(type) : ToColour(model.GetCellTextColor(row, col)));
    // Intersecting keeps a clip the caller has already set, so a partial repaint stays within its
    // area; restore() below brings back the caller's clip, font and pen.
    painter.setClipRect(rect.Framed(), Qt::IntersectClip);
    for (const CellTextLine& line : lines) {
        const int width = metrics.horizontalAdvance(line.text);
        int left = line.x;
        if (line.anchor == CellTextLine::Anchor::Right)
            left = line.x - width;
        else if (line.anchor == CellTextLine::Anchor::Centre)
            left = line.x - width / 2;
        // QPainter draws from the baseline while the layout gives the top of the line, hence the
        // added ascent. For a centred line at x 50 with a width of 31, left is 50 - 15 = 35.
        painter.drawText(QPoint(left, line.top + metrics.ascent()), line.text);
    }
    painter.restore();
}

/*
 * Turns a cell's text into positioned lines, without drawing anything. LayoutCellText sends
 * word-break cells to LayoutSeveralLines, which decides on hashes, places the block and then lets
 * BreakLines cut the text; any other text becomes one line. A line's x is an anchor point, so the
 * caller still has to shift by the text's width for centred and right-aligned lines. Nothing is
 * kept between calls.
 */
#include "view/CellTextLayout.h"

#include <cstdlib>

namespace {

// Right is tested first, so it wins when both flags are set; neither flag means left.
CellTextLine::Anchor AnchorOf(int drawFormat)
{
    if (drawFormat & CellDrawFormat::kRight)
        return CellTextLine::Anchor::Right;
    if (drawFormat & CellDrawFormat::kCentre)
        return CellTextLine::Anchor::Centre;
    return CellTextLine::Anchor::Left;
}

int AnchorX(CellTextLine::Anchor anchor, const EdgeRect& rect)
{
    switch (anchor) {
    case CellTextLine::Anchor::Right:
        return rect.right;
    case CellTextLine::Anchor::Centre:
        return (rect.left + rect.right) / 2;
    case CellTextLine::Anchor::Left:
        break;
    }
    return rect.left;
}

QString Hashes(const QString& text)
{
    // One "#" per UTF-16 unit keeps the length but not the width, so LayoutSeveralLines measures
    // the result again.
    return QString(text.size(), QLatin1Char('#'));
}

// Breaks the text into lines no wider than the cell; a character wider than the cell stands on its own line.
std::vector<QString> BreakLines(const QString& text, int cellWidth, const TextMeasure& measure)
{
    std::vector<QString> lines;
    QString line;
    int lineWidth = 0;
    for (qsizetype at = 0; at < text.size();) {
        // A character outside the basic plane is two UTF-16 units that stay on one line.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        at += length;
        const int characterWidth = measure.width(character);
        // The width is summed character by character: with characters of 10 and a cell of 25,
        // "abcd" breaks into "ab" and "cd". The isEmpty test keeps an overwide character from
        // pushing out an empty line first.
        if (!line.isEmpty() && lineWidth + characterWidth > cellWidth) {
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
        }
        line += character;
        lineWidth += characterWidth;
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines;
}

std::vector<CellTextLine> LayoutSeveralLines(QString text, const EdgeRect& rect, int drawFormat,
                                             const TextMeasure& measure, const CellTextOptions& options)
{
    const int cellWidth = std::max(rect.Width(), 1);
    const int lineHeight = measure.lineHeight;
    int textWidth = measure.width(text);
    // Areas are compared, not lines: a 50 x 20 cell has 1000, a text 80 wide with lines of 15
    // needs 1200 and turns to hashes. The 64-bit products cannot overflow on large print units.
    if (std::abs(qint64(rect.Height()) * rect.Width()) < qint64(textWidth) * lineHeight) {
        text = Hashes(text);
        textWidth = measure.width(text);
    }
    // The block is placed by this estimate before the text is broken: 120 in a cell of 50 counts
    // as 3 lines, so at 15 a line a bottom-aligned block starts 45 above the bottom.
    const int estimatedLines = textWidth / cellWidth + 1;
    int top = rect.top;
    if (drawFormat & CellDrawFormat::kVerticalCentre)
        top = (rect.top + rect.bottom - estimatedLines * lineHeight) / 2;
    else if (drawFormat & CellDrawFormat::kBottom)
        top = rect.bottom - estimatedLines * lineHeight;
    const CellTextLine::Anchor anchor = AnchorOf(drawFormat);
    const int x = AnchorX(anchor, rect);
    std::vector<CellTextLine> lines;
    for (const QString& line : BreakLines(text, cellWidth, measure)) {
        // The print drop is added to the stored line only, not to top, so the distance between
        // lines stays lineHeight.
        lines.push_back({line, x, options.printing ? top + kPrintLineDrop : top, anchor});
        top += lineHeight;
    }
    return lines;
}

} // namespace

std::vector<CellTextLine> LayoutCellText(const QString& text, const EdgeRect& rect, int drawFormat,
                                         const TextMeasure& measure, const CellTextOptions& options)
{
    if (text.isEmpty())
        return {};
    if (drawFormat & CellDrawFormat::kWordBreak)
        return LayoutSeveralLines(text, rect, drawFormat, measure, options);
    QString shown = text;
    if (options.numeric && measure.width(text) > rect.Width())
        shown = Hashes(text);
    int top = rect.top;
    if (drawFormat & CellDrawFormat::kBottom)
        top = rect.bottom - measure.lineHeight;
    else if (drawFormat & CellDrawFormat::kVerticalCentre)
        top = (rect.top + rect.bottom - measure.lineHeight) / 2;
    const CellTextLine::Anchor anchor = AnchorOf(drawFormat);
    return {CellTextLine{shown, AnchorX(anchor, rect), top, anchor}};
}

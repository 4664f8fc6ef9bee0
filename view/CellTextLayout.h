#pragma once
// Where the text of a cell goes: its alignment, its lines when it wraps, and the "#" that stands for a number
// (or a wrapped text) that does not fit. The layout is the same on the screen and on paper; what measures
// the text is handed in, so it can be computed without a window.
#include "view/GridGeometry.h"

#include <QString>
#include <functional>
#include <vector>

// The text-drawing flags of a cell (CZaqsDoc::GetCellDrawFormat).
namespace CellDrawFormat {
inline constexpr int kCentre = 0x01;
inline constexpr int kRight = 0x02;
inline constexpr int kVerticalCentre = 0x04;
inline constexpr int kBottom = 0x08;
inline constexpr int kWordBreak = 0x10; // several lines
inline constexpr int kSingleLine = 0x20;
} // namespace CellDrawFormat

struct TextMeasure
{
    std::function<int(const QString&)> width; // advance width of a text
    int lineHeight = 0;
};

struct CellTextLine
{
    enum class Anchor { Left, Centre, Right };
    QString text;
    int x = 0;   // the left edge, middle or right edge of the text, by the anchor
    int top = 0; // the top of the line
    Anchor anchor = Anchor::Left;
};

struct CellTextOptions
{
    bool numeric = false;  // numbers too wide for the cell show as "#"
    bool printing = false; // on paper each line of a wrapped text goes kPrintLineDrop units lower
};

inline constexpr int kPrintLineDrop = 50;

// The lines of `text` in the cell `rect` (every line is drawn clipped to it).
std::vector<CellTextLine> LayoutCellText(const QString& text, const EdgeRect& rect, int drawFormat,
                                         const TextMeasure& measure, const CellTextOptions& options);

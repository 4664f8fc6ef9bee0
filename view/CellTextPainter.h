#pragma once
// DrawCellText: a cell's text with its font, colour, alignment and wrapping, clipped to the cell. The screen
// painting uses it, and so does printing; FontSizeToPixels gives the cell's font at the zoom or print scale.
#include "view/CellFont.h"
#include "view/GridGeometry.h"

#include <QColor>
#include <QFont>
#include <QString>

class IReportViewModel;
class QPainter;

struct CellTextStyle
{
    float factor = 1.4f;           // the zoom, or the print scale while printing
    bool standardColours = false;  // the display style that colours texts by their cell type
    bool printing = false;
    QFont fallbackFont;            // the view font, for a cell font that cannot be made
};

// The font of cell (row, col) at `factor`; false without a table.
bool FontSizeToPixels(const IReportViewModel& model, int row, int col, float factor, LogFont& font);

// The view font: the interface font with height trunc(zoom x 12).
LogFont ViewLogFont(float zoom);

// The colour a text of `type` takes under the standard-colour display style.
QColor StandardTextColour(int type);

// Writes `text` of cell (row, col) of `type` into `rect` (the cell shrunk by one pixel).
void DrawCellText(const IReportViewModel& model, QPainter& painter, int row, int col, const EdgeRect& rect,
                  const QString& text, int type, const CellTextStyle& style, CCellFontCache& fonts);

#pragma once
// What a sample of cell attributes shows (the font page of the cell-attributes sheet, the cell-style dialog):
// the form works out the values, the dialog draws them. Colours are cell-palette indexes, already resolved
// from undetermined values.
#include <QString>

struct CellSample
{
    bool hasFont = false;   // false: the dialog's own font
    QString face;           // empty: the interface font's face
    int pixelHeight = 0;    // the size's points times 1.4, truncated
    int style = 0;          // 0-7 (bold, italic, underline combinations)
    int foreground = 0;
    int background = 1;
    int pattern = 0;
    int horizontal = 2;     // 1 left, 2 centre, 3 right
    int vertical = 2;       // 1 top, 2 centre, 3 bottom
    bool wrap = false;
    QString text;
};

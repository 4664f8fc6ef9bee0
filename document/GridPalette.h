#pragma once
// The grid colours that the display-style choice offers, in the order of its list: black, blue, cyan, lime,
// magenta, red, yellow, white, navy, teal, green, purple, maroon, olive, grey, silver.
#include "document/ReportViewTypes.h"

inline constexpr int kGridPaletteSize = 16;

inline constexpr Rgb kGridPalette[kGridPaletteSize] = {
    MakeRgb(0, 0, 0),     MakeRgb(0, 0, 255),   MakeRgb(0, 255, 255),   MakeRgb(0, 255, 0),
    MakeRgb(255, 0, 255), MakeRgb(255, 0, 0),   MakeRgb(255, 255, 0),   MakeRgb(255, 255, 255),
    MakeRgb(0, 0, 128),   MakeRgb(0, 128, 128), MakeRgb(0, 128, 0),     MakeRgb(128, 0, 128),
    MakeRgb(128, 0, 0),   MakeRgb(128, 128, 0), MakeRgb(128, 128, 128), MakeRgb(192, 192, 192),
};

// The colour of list position `index`; black outside 0-15.
constexpr Rgb GridPaletteColor(int index)
{
    return index >= 0 && index < kGridPaletteSize ? kGridPalette[index] : kGridPalette[0];
}

// The list position of a colour, -1 when the list does not hold it.
constexpr int GridPaletteIndex(Rgb color)
{
    for (int index = 0; index < kGridPaletteSize; ++index)
        if (kGridPalette[index] == (color & 0xFFFFFF))
            return index;
    return -1;
}

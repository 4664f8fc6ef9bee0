#pragma once
// The 16 colours that cells, keyword texts and the grid choose from by index.
#include "document/ReportViewTypes.h"

inline constexpr int kPaletteSize = 16;

// The colour of palette index `index`; an index outside 0-15 gives entry 0 (black).
constexpr Rgb PaletteColor(int index)
{
    constexpr Rgb kPalette[kPaletteSize] = {
        MakeRgb(0, 0, 0),       MakeRgb(255, 255, 255), MakeRgb(128, 128, 128), MakeRgb(128, 0, 0),
        MakeRgb(128, 128, 0),   MakeRgb(0, 128, 0),     MakeRgb(0, 128, 128),   MakeRgb(0, 0, 128),
        MakeRgb(128, 0, 128),   MakeRgb(255, 255, 0),   MakeRgb(0, 255, 0),     MakeRgb(0, 255, 255),
        MakeRgb(0, 0, 255),     MakeRgb(255, 0, 255),   MakeRgb(255, 0, 0),     MakeRgb(192, 192, 192),
    };
    return index >= 0 && index < kPaletteSize ? kPalette[index] : kPalette[0];
}

#pragma once
// The colours that cell formats name by index, and the colours the grid of the view can take. Colours are
// 32-bit RGB values (0xRRGGBB) so that the core can hold them without the interface's colour type.
#include <QtGlobal>

#include <array>

namespace CellPalette {

inline constexpr int kCount = 16;

// Background, foreground and keyword colours of cells: 0 black, 1 white, 2 grey, 3 dark red, 4 olive, 5 green,
// 6 teal, 7 navy, 8 purple, 9 yellow, 10 lime, 11 cyan, 12 blue, 13 magenta, 14 red, 15 silver.
inline constexpr std::array<quint32, kCount> kCellColors = {
    0x000000, 0xFFFFFF, 0x808080, 0x800000, 0x808000, 0x008000, 0x008080, 0x000080,
    0x800080, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFF0000, 0xC0C0C0};

// The grid colours of the display-style choice, in the order of its list: black, blue, cyan, lime, magenta,
// red, yellow, white, navy, teal, green, purple, maroon, olive, grey, silver.
inline constexpr std::array<quint32, kCount> kGridColors = {
    0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0xFFFF00, 0xFFFFFF,
    0x000080, 0x008080, 0x008000, 0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};

// The colour of a cell-palette index; `fallback` for an index outside 0-15.
constexpr quint32 CellColor(int index, quint32 fallback)
{
    return index >= 0 && index < kCount ? kCellColors[index] : fallback;
}

// The grid-list position of a colour, -1 when the list does not hold it.
constexpr int GridColorIndex(quint32 rgb)
{
    for (int index = 0; index < kCount; ++index)
        if (kGridColors[index] == (rgb & 0xFFFFFF))
            return index;
    return -1;
}

} // namespace CellPalette

#pragma once
// The fixed tables that turn a report cell's attribute codes into the terms of the exchange formats and back:
// the 16-colour palette, the font sizes, the font style code, the face names of the exchange files.
#include <QString>
#include <QtGlobal>

#include <array>

namespace ReportFormatTables {
inline constexpr int kEntries = 16;

// The spreadsheet's colour value (red in the low byte) of palette index 0-15; index 0 for any other.
quint32 PaletteColor(int index);
// The palette index of a colour value; 0 for a colour outside the palette.
int PaletteIndexOf(quint32 color);
// The colour as the exchange files name it: the colour value in hexadecimal, "#" first ("#000080" is maroon).
QString PaletteName(int index);

// Points of font-size index 0-15; index 0 for any other.
int FontSizePoints(int index);
// The index of a size in points by exact match; `missing` when the list does not hold it.
int FontSizeIndexOf(int points, int missing);

// The flags of a font style code 0-7 (0 plain, 1 bold, 2 italic, 3 underline, 4 bold italic, 5 bold underline,
// 6 italic underline, 7 all three); other codes are plain.
struct FontFlags
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
FontFlags FontFlagsOf(int styleCode);
int FontStyleCodeOf(const FontFlags& flags);

// The face names of the exchange files by font index (the first eight from the string table).
QString ExchangeFontName(int index);
// The index of a face name, compared exactly; `missing` when none matches.
int ExchangeFontIndexOf(const QString& name, int missing);

// The program-wide currency choice ("SQF"/"Money" of the personal profile).
int CurrencyChoice();
} // namespace ReportFormatTables

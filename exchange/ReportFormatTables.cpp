/*
 * Maps the small attribute codes of report cells to colours, point sizes, font flags and face
 * names, and back, by lookup in fixed arrays and the string table. Lookups by index fall back to
 * entry 0 when out of range. Size and face searches return the caller's own value when nothing
 * matches.
 */
#include "exchange/ReportFormatTables.h"

#include "model/GlobalServices.h"
#include "model/StringTable.h"

namespace {

constexpr std::array<quint32, ReportFormatTables::kEntries> kPalette = {
    0x000000, 0xFFFFFF, 0x808080, 0x000080, 0x008080, 0x008000, 0x808000, 0x800000,
    0x800080, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x0000FF, 0xC0C0C0};

constexpr std::array<int, ReportFormatTables::kEntries> kFontSizes = {9,  10, 11, 12, 14, 16, 18, 20,
                                                                      22, 24, 26, 28, 36, 48, 72, 120};

constexpr int kFirstChineseFaceId = 62027;
const std::array<const char*, 8> kLatinFaces = {"Algerian", "Arial",  "Arial Black", "Arial Narrow",
                                                 "Tahoma",   "Symbol", "Wingdings",   "Modern"};

} // namespace

quint32 ReportFormatTables::PaletteColor(int index)
{
    return index >= 0 && index < kEntries ? kPalette[size_t(index)] : kPalette[0];
}

int ReportFormatTables::PaletteIndexOf(quint32 color)
{
    // Black is index 0 as well, so a result of 0 does not tell black from an unknown colour.
    for (int index = 0; index < kEntries; ++index)
        if (kPalette[size_t(index)] == color)
            return index;
    return 0;
}

QString ReportFormatTables::PaletteName(int index)
{
    // Six digits, padded with zeros: index 14 holds 0x0000FF and gives "#0000FF".
    return QStringLiteral("#%1").arg(PaletteColor(index), 6, 16, QLatin1Char('0')).toUpper();
}

int ReportFormatTables::FontSizePoints(int index)
{
    return index >= 0 && index < kEntries ? kFontSizes[size_t(index)] : kFontSizes[0];
}

int ReportFormatTables::FontSizeIndexOf(int points, int missing)
{
    for (int index = 0; index < kEntries; ++index)
        if (kFontSizes[size_t(index)] == points)
            return index;
    return missing;
}

ReportFormatTables::FontFlags ReportFormatTables::FontFlagsOf(int code)
{
    // The codes are no bit mask: 3 is underline alone and 4 is bold with italic.
    FontFlags flags;
    flags.bold = code == 1 || code == 4 || code == 5 || code == 7;
    flags.italic = code == 2 || code == 4 || code == 6 || code == 7;
    flags.underline = code == 3 || code == 5 || code == 6 || code == 7;
    return flags;
}

int ReportFormatTables::FontStyleCodeOf(const FontFlags& flags)
{
    // Bold with italic makes bits 3 and code 4; underline alone makes bits 4 and code 3. The other
    // combinations have equal bits and code.
    const int bits = (flags.bold ? 1 : 0) | (flags.italic ? 2 : 0) | (flags.underline ? 4 : 0);
    // bits: bold 1, italic 2, underline 4 -> code
    constexpr std::array<int, 8> kCodes = {0, 1, 2, 4, 3, 5, 6, 7};
    return kCodes[size_t(bits)];
}

QString ReportFormatTables::ExchangeFontName(int index)
{
    // Indexes 0 to 7 load the strings 62027 to 62034; index 9 takes entry 1 of kLatinFaces,
    // "Arial".
    if (index >= 0 && index < 8)
        return LoadResString(kFirstChineseFaceId + index);
    if (index >= 8 && index < kEntries)
        return QString::fromLatin1(kLatinFaces[size_t(index - 8)]);
    return LoadResString(kFirstChineseFaceId);
}

int ReportFormatTables::ExchangeFontIndexOf(const QString& name, int missing)
{
    for (int index = 0; index < kEntries; ++index)
        if (ExchangeFontName(index) == name)
            return index;
    return missing;
}

int ReportFormatTables::CurrencyChoice()
{
    CConfigProfile* profile = GlobalServices().GetPersonalProfile();
    // Gives 0 when there is no profile or the entry is missing.
    return profile ? profile->GetProfileInt(QStringLiteral("SQF"), QStringLiteral("Money"), 0) : 0;
}

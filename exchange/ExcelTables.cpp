/*
 * Converts what workbook files store into the values the spreadsheet itself shows: colours, number
 * formats and column widths. Both colour functions go through FromRgb, since the files and the
 * palette hold red in the high byte while the results hold it in the low byte. All functions
 * depend on their arguments alone, and colours and format ids they do not know get a default
 * instead of an error.
 */
#include "exchange/ExcelTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// 0xRRGGBB of the indexes 8 to 63 (0 to 7 repeat 8 to 15).
constexpr std::array<quint32, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

quint32 FromRgb(quint32 rgb)
{
    // Swaps the red and blue bytes and leaves green in place: 0xFF6600 becomes 0x0066FF. Bits
    // above the low 24 are dropped.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

} // namespace

quint32 ExcelTables::IndexedColor(int index)
{
    // The first eight indexes are aliases of the next eight: 2 becomes 10, which reads entry 2 of
    // the table, 0xFF0000, and returns 0x0000FF.
    if (index >= 0 && index < 8)
        index += 8;
    if (index >= 8 && index < 64)
        return FromRgb(kPalette[size_t(index - 8)]);
    return index == 65 ? 0xFFFFFF : 0;
}

QString ExcelTables::BuiltInNumberFormat(int id)
{
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 5: return QStringLiteral("$#,##0_);($#,##0)");
    case 6: return QStringLiteral("$#,##0_);[Red]($#,##0)");
    case 7: return QStringLiteral("$#,##0.00_);($#,##0.00)");
    case 8: return QStringLiteral("$#,##0.00_);[Red]($#,##0.00)");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/??");
    case 14: return QStringLiteral("mm-dd-yy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yy h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    // Id 0 ends here, and so do the gaps 23 to 36 and 41 to 44 and everything above 49.
    default: return QStringLiteral("General");
    }
}

quint32 ExcelTables::ColorOfRgbText(const QString& text)
{
    bool ok = false;
    // Taking the last six digits drops a leading alpha pair: "FF336699" is read as 0x336699 and
    // returned as 0x996633.
    const quint32 argb = text.right(6).toUInt(&ok, 16);
    return ok ? FromRgb(argb & 0xFFFFFF) : 0;
}

double ExcelTables::ColumnWidthOfFileWidth(double fileWidth)
{
    // Rounds to whole pixels first, then takes off 5 pixels of padding. A file width of 9.14 gives
    // 64 pixels, and (64 - 5) / 7 rounds to 8.43. Below one character the pixels are shared over
    // 12, the 7 of a digit plus the 5 of padding, so 0.5 gives 4 pixels and 0.33.
    const double pixels = std::floor(fileWidth * 7 + 0.5);
    const double characters = fileWidth < 1 ? pixels / 12 : (pixels - 5) / 7;
    return std::round(std::max(0.0, characters) * 100) / 100;
}

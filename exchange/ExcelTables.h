#pragma once
// Fixed tables of the spreadsheet's file formats shared by the workbook readers: the colours of the legacy
// indexed palette and the number formats that the formats know by number only.
#include <QString>
#include <QtGlobal>

namespace ExcelTables {
// The colour (red in the low byte) of a palette index of the legacy 64-colour palette; 64 (system text) is
// black, 65 (system background) white, anything else black.
quint32 IndexedColor(int index);
// The format text of a built-in number format id; "General" for an id without one.
QString BuiltInNumberFormat(int id);
// A colour given as "RRGGBB" or "AARRGGBB" as the spreadsheet's colour value; black for a text that is none.
quint32 ColorOfRgbText(const QString& text);
// A column width as the files store it (characters plus padding, in maximum digit widths of the standard font,
// taken as 7 pixels) as the spreadsheet's ColumnWidth in characters.
double ColumnWidthOfFileWidth(double fileWidth);
} // namespace ExcelTables

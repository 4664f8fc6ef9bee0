#pragma once
// Cell and area names in A1 notation: column letters A to Z, then AA, AB ... up to IV (the 256th
// column), followed by the row number. Cells and areas here are 0-based; an area is given as first
// column, first row, last column, last row, the order in which the callers hold it.
#include <QString>

struct CellArea
{
    int firstCol = 0;
    int firstRow = 0;
    int lastCol = 0;
    int lastRow = 0;
};

namespace A1Reference {
inline constexpr int kMaxColumnIndex = 255; // IV
inline constexpr int kMaxRow = 9999;
} // namespace A1Reference

// The letters of a 0-based column: 0-25 give "A"-"Z", larger indexes two letters (the first
// "A" + index / 26 - 1, the second "A" + index mod 26). Empty for a negative index or one past IV.
QString FormatColumnLetters(int column0);
QString NumberToLetters(int column0);
// The letters of a 1-based column (1 "A", 27 "AA", 53 "BA").
QString ColumnLetters(int column1);
// Appends ColumnLetters(column1) to `text`, without a string of its own.
void AppendColumnLetters(QString& text, int column1);
// The same written at `out` (room for two characters); the number of characters written.
int WriteColumnLetters(char16_t* out, int column1);
// One or two column letters (either case, blanks ignored) to a 0-based column; false for any other
// text or a column past IV.
bool ColumnLettersToIndex(const QString& text, int& column0);
// One to three capital letters to a 0-based number (A 0, Z 25, AA 26, AAA 676). The number is
// written even when it lies past IV; the result is then false.
bool LettersToNumber(const QString& text, int& number);

// "B3" for column 1, row 2; empty for a column past IV or a negative row.
QString CellName(int column0, int row0);
// One cell alone ("B3"), or the first and last cell joined by a colon ("B3:D7").
QString AreaName(const CellArea& area);
// One or two column letters followed by a row number (1 to 9999), blanks ignored; false when
// malformed.
bool ParseCellName(const QString& text, int& column0, int& row0);
// A cell name, or two joined by one colon, into an area whose first corner is not after its last;
// false when malformed.
bool ParseAreaName(const QString& text, CellArea& area);

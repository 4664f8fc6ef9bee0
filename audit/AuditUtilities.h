#pragma once
// The audit library's small utilities: file-name extension, free disk space, its rounding of numbers, text
// between code page 936 (the callers' text) and UTF-16 (the library's text), and its own reading of cell
// names, in which a name without a row number stands for row 11 ("B" is B11).
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace AuditUtilities {

inline constexpr int kMaxDecimals = 7;
inline constexpr int kDefaultRow = 10; // the row of a cell name without digits (0-based)

// Cuts the file name's extension (from its last ".", unless the name starts with it) off `path`; a dot in
// a folder name is no extension. The position of that "." in the path, or 0 when nothing was cut.
qsizetype StripExtension(QString& path);

// Bytes free to the user on the file system of `path` (its nearest existing folder), in 64 bits; 10^9 for a
// network path ("\\server\..." or "//server/..."); 0 when it cannot be asked.
quint64 FreeDiskSpace(const QString& path);

// Rounds `value` to `decimals` (above 7 counts as 7, below 0 as 0), halves away from zero after a bias of
// 1e-9 on the fraction. The rounded fractional digits as an integer.
qint64 RoundToDecimals(double& value, int decimals);

// Code page 936 bytes to UTF-16: `count` bytes, or up to the first zero for -1; a count or capacity of 0,
// or no text, gives an empty text.
QString FromCodePage(const char* bytes, qsizetype count = -1, qsizetype capacity = -1);
QByteArray ToCodePage(const QString& text);

// The audit library's cell names: upper-cased; one or two letters (A to IV) and the row's digits (1 to
// 9999); no digits means row 11. Column and row 0-based.
[[nodiscard]] bool ParseCellName(const QString& text, int& column0, int& row0);
// A range "A4:A50" whose two halves are cell names, as 1-based corners.
struct CellArea
{
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;
};
[[nodiscard]] bool ParseArea(const QString& range, CellArea& area);
// One or two letters A to IV (spaces ignored) to a 0-based column.
[[nodiscard]] bool ColumnFromLetters(const QString& text, int& column0);
// "AA1" for column 26, row 0; empty for a column past IV or a negative position.
QString CellName(int column0, int row0);

} // namespace AuditUtilities

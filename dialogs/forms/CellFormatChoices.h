#pragma once
// The choices of cell formats that several dialogs list: the sixteen font sizes, the eight font styles, the
// three cell types, and the font-name table without repeated names.
#include <QStringList>

namespace CellFormatChoices {

inline constexpr int kFontSizeCount = 16;
inline constexpr int kDefaultFontSize = 3;

// The points of size index 0-15 (9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72, 120); index 3
// (12 points) for any other.
int FontSizePoints(int index);
QStringList FontSizeTexts();
// "普通", "粗体", "斜体", "下划线", "粗斜体", "粗下划线", "斜下划线", "粗斜下划线" (63129-63136).
QStringList FontStyleTexts();
// The names of a font-name table, each only once (the first entry, then each later one no earlier entry
// has), and the table index of each listed name.
QStringList UniqueFontNames(const QStringList& table, QList<int>* tableIndexes = nullptr);
// The pixel height of a sample: the points times 1.4, truncated.
int SamplePixelHeight(int sizeIndex);

} // namespace CellFormatChoices

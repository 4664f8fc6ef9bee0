/*
 * Supplies the choice lists for fonts and the numbers behind them; a size is passed as an index
 * into kPoints and turned into points by FontSizePoints.
 */
#include "dialogs/forms/CellFormatChoices.h"

#include "model/StringTable.h"

namespace {
constexpr int kPoints[CellFormatChoices::kFontSizeCount] = {9, 10, 11, 12, 14, 16, 18, 20,
                                                            22, 24, 26, 28, 36, 48, 72, 120};
constexpr int kFirstStyleTextId = 63129;
constexpr int kStyleCount = 8;
} // namespace

int CellFormatChoices::FontSizePoints(int index)
{
    return index >= 0 && index < kFontSizeCount ? kPoints[index] : kPoints[kDefaultFontSize];
}

QStringList CellFormatChoices::FontSizeTexts()
{
    QStringList texts;
    for (int points : kPoints)
        texts << QString::number(points);
    return texts;
}

QStringList CellFormatChoices::FontStyleTexts()
{
    QStringList texts;
    for (int style = 0; style < kStyleCount; ++style)
        texts << LoadResString(kFirstStyleTextId + style);
    return texts;
}

// Keeps the first of equal names and, in tableIndexes, its place in the table: A, B, A, C gives A,
// B, C with 0, 1, 3. The indexes are appended, so they match the names by position only if the
// list comes in empty.
QStringList CellFormatChoices::UniqueFontNames(const QStringList& table, QList<int>* tableIndexes)
{
    QStringList names;
    for (int index = 0; index < table.size(); ++index) {
        if (names.contains(table[index]))
            continue;
        names << table[index];
        if (tableIndexes)
            tableIndexes->append(index);
    }
    return names;
}

int CellFormatChoices::SamplePixelHeight(int sizeIndex)
{
    // The fraction is cut off: index 3 is 12 points, which makes 16.8 and returns 16.
    return int(FontSizePoints(sizeIndex) * 1.4);
}

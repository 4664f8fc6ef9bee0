/*
 * Converts between column and row numbers and spreadsheet names such as "B5" or "A2:C4".
 * Formatting runs through WriteColumnLetters and parsing through LettersToNumber, so the letter
 * arithmetic sits in these two. Names count from 1, while indexes ending in 0 count from 0.
 * Formatting answers bad numbers with empty text, and parsing returns false.
 */
#include "model/A1Reference.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kLetters = 26;

QString WithoutBlanks(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar ch : text)
        if (!ch.isSpace())
            compact.append(ch);
    return compact;
}

bool IsAsciiLetter(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

// Column letters and row digits of a blank-free cell name.
bool SplitCellName(const QString& name, QString& letters, QString& digits)
{
    qsizetype split = 0;
    while (split < name.size() && IsAsciiLetter(name[split]))
        ++split;
    letters = name.left(split);
    digits = name.mid(split);
    if (letters.isEmpty() || digits.isEmpty())
        return false;
    return std::all_of(digits.cbegin(), digits.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

} // namespace

QString FormatColumnLetters(int column0)
{
    if (column0 < 0 || column0 > A1Reference::kMaxColumnIndex)
        return {};
    QString letters;
    AppendColumnLetters(letters, column0 + 1);
    return letters;
}

void AppendColumnLetters(QString& text, int column1)
{
    // Two letters reach up to "ZZ", index 701, so kMaxColumnIndex must not exceed that without a
    // larger buffer. A column out of range writes nothing and leaves the text unchanged.
    char16_t letters[2];
    text.append(reinterpret_cast<const QChar*>(letters), WriteColumnLetters(letters, column1));
}

int WriteColumnLetters(char16_t* out, int column1)
{
    const int column0 = column1 - 1;
    if (column0 < 0 || column0 > A1Reference::kMaxColumnIndex)
        return 0;
    int count = 0;
    // The first letter has no zero, hence the - 1. Column 28 has index 27: 27 / 26 gives 1, "A",
    // and 27 % 26 gives 1, "B", so the name is "AB". Columns up to 26 skip this letter.
    if (column0 >= kLetters)
        out[count++] = char16_t(u'A' + column0 / kLetters - 1);
    out[count++] = char16_t(u'A' + column0 % kLetters);
    return count;
}

QString NumberToLetters(int column0)
{
    return FormatColumnLetters(column0);
}

QString ColumnLetters(int column1)
{
    return FormatColumnLetters(column1 - 1);
}

bool ColumnLettersToIndex(const QString& text, int& column0)
{
    const QString letters = WithoutBlanks(text).toUpper();
    if (letters.isEmpty() || letters.size() > 2 || !std::all_of(letters.cbegin(), letters.cend(), IsAsciiLetter))
        return false;
    // LettersToNumber can write its result and still return false for a column out of range; the
    // local keeps column0 unchanged in that case.
    int index = 0;
    if (!LettersToNumber(letters, index))
        return false;
    column0 = index;
    return true;
}

// Accepts upper-case letters only, with no blanks; ColumnLettersToIndex prepares looser input for
// it.
bool LettersToNumber(const QString& text, int& number)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    int value = 0;
    for (QChar ch : text) {
        if (ch < u'A' || ch > u'Z')
            return false;
        // Letters count from 1 to 26, so "AB" gives 1 * 26 + 2 = 28, and the index is 27. Three
        // letters at most keep the value far from overflow.
        value = value * kLetters + (ch.unicode() - u'A' + 1);
    }
    number = value - 1;
    return number <= A1Reference::kMaxColumnIndex;
}

QString CellName(int column0, int row0)
{
    const QString letters = FormatColumnLetters(column0);
    if (letters.isEmpty() || row0 < 0)
        return {};
    return letters + QString::number(row0 + 1);
}

// An area of one cell gets the plain cell name without a colon. The corners are written in the
// order given.
QString AreaName(const CellArea& area)
{
    const QString first = CellName(area.firstCol, area.firstRow);
    if (area.firstCol == area.lastCol && area.firstRow == area.lastRow)
        return first;
    return first + u':' + CellName(area.lastCol, area.lastRow);
}

bool ParseCellName(const QString& text, int& column0, int& row0)
{
    QString letters;
    QString digits;
    // At most four digits are let through, so toInt cannot overflow. Leading zeros are accepted:
    // "A001" is row 1.
    if (!SplitCellName(WithoutBlanks(text), letters, digits) || digits.size() > 4)
        return false;
    int column = 0;
    if (!ColumnLettersToIndex(letters, column))
        return false;
    const int row = digits.toInt();
    if (row < 1 || row > A1Reference::kMaxRow)
        return false;
    column0 = column;
    row0 = row - 1;
    return true;
}

// Corners may come in any order: "C4:A2" gives columns 0 to 2 and rows 1 to 3. A single name
// yields an area of one cell, "A1:" fails on its empty second corner, and a failure leaves the
// area unchanged.
bool ParseAreaName(const QString& text, CellArea& area)
{
    const QStringList corners = WithoutBlanks(text).split(u':');
    if (corners.size() > 2)
        return false;
    int firstCol = 0, firstRow = 0;
    if (!ParseCellName(corners.front(), firstCol, firstRow))
        return false;
    int lastCol = firstCol, lastRow = firstRow;
    if (corners.size() == 2 && !ParseCellName(corners.back(), lastCol, lastRow))
        return false;
    area = {std::min(firstCol, lastCol), std::min(firstRow, lastRow), std::max(firstCol, lastCol),
            std::max(firstRow, lastRow)};
    return true;
}

/*
 * Checks the conversions between column and row numbers and spreadsheet names such as B3, in both
 * directions. Numbers count from 0, apart from those for ColumnLetters, which count from 1. Tables
 * of cases pin the limits: column IV (index 255) and row 9999 (index 9998) are the last ones
 * accepted. The parsers answer with a bool and write into output arguments.
 */
#include "model/A1Reference.h"

#include <gtest/gtest.h>

TEST(A1Reference, ColumnLettersOfIndexes)
{
    const struct
    {
        int column0;
        const char* letters;
    } cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {255, "IV"}, {256, ""}, {-1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatColumnLetters(c.column0), QString::fromLatin1(c.letters)) << c.column0;
        // Both functions must agree although they count from different bases: index 26 and column
        // 27 are both AA, and index 256 and column 257 both give an empty text.
        EXPECT_EQ(ColumnLetters(c.column0 + 1), QString::fromLatin1(c.letters)) << c.column0;
    }
}

TEST(A1Reference, LettersBackToIndexes)
{
    const struct
    {
        const char* text;
        bool ok;
        int column0;
    } cases[] = {{"A", true, 0}, {"z", true, 25}, {" a b ", true, 27}, {"IV", true, 255}, {"IW", false, 0},
                 {"", false, 0},  {"A1", false, 0}, {"ABC", false, 0}};
    for (const auto& c : cases) {
        int column = -1;
        EXPECT_EQ(ColumnLettersToIndex(QString::fromLatin1(c.text), column), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(column, c.column0) << c.text;
        }
    }
}

TEST(A1Reference, LettersToNumberWritesEvenPastTheLastColumn)
{
    int number = -1;
    EXPECT_TRUE(LettersToNumber(QStringLiteral("AA"), number));
    EXPECT_EQ(number, 26);
    EXPECT_FALSE(LettersToNumber(QStringLiteral("ZZ"), number));
    // The number is written even when the limit is passed: ZZ is 26 * 26 + 25 = 701, beyond 255,
    // so the call says false but still stores 701. A caller must test the result, not the number.
    EXPECT_EQ(number, 701);
    EXPECT_FALSE(LettersToNumber(QStringLiteral("AAA"), number));
    EXPECT_EQ(number, 702);
    EXPECT_FALSE(LettersToNumber(QStringLiteral("aa"), number)); // capitals only
}

TEST(A1Reference, CellAndAreaNames)
{
    EXPECT_EQ(CellName(1, 2), QStringLiteral("B3"));
    EXPECT_EQ(CellName(256, 0), QString());
    EXPECT_EQ(AreaName({1, 2, 1, 2}), QStringLiteral("B3"));
    EXPECT_EQ(AreaName({1, 2, 3, 6}), QStringLiteral("B3:D7"));
}

TEST(A1Reference, ParsesCellNames)
{
    const struct
    {
        const char* text;
        bool ok;
        int column0;
        int row0;
    } cases[] = {{"B3", true, 1, 2},   {" iv 9999 ", true, 255, 9998}, {"A0", false, 0, 0}, {"A10000", false, 0, 0},
                 {"3B", false, 0, 0},  {"B", false, 0, 0},           {"B3x", false, 0, 0}, {"ABC1", false, 0, 0}};
    for (const auto& c : cases) {
        int column = -1, row = -1;
        EXPECT_EQ(ParseCellName(QString::fromLatin1(c.text), column, row), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(column, c.column0) << c.text;
            EXPECT_EQ(row, c.row0) << c.text;
        }
    }
}

TEST(A1Reference, ParsesAreasWithOrderedCorners)
{
    CellArea area;
    ASSERT_TRUE(ParseAreaName(QStringLiteral("D7 : B3"), area));
    EXPECT_EQ(area.firstCol, 1);
    EXPECT_EQ(area.firstRow, 2);
    EXPECT_EQ(area.lastCol, 3);
    EXPECT_EQ(area.lastRow, 6);
    ASSERT_TRUE(ParseAreaName(QStringLiteral("C5"), area));
    EXPECT_EQ(area.firstCol, 2);
    EXPECT_EQ(area.lastRow, 4);
    EXPECT_FALSE(ParseAreaName(QStringLiteral("A1:B2:C3"), area));
    EXPECT_FALSE(ParseAreaName(QStringLiteral("A1:"), area));
    // The two failed parses left the area as C5 had set it, so a bad name does not spoil the
    // caller's old area.
    EXPECT_EQ(AreaName(area), QStringLiteral("C5"));
}

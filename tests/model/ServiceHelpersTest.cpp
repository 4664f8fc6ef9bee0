/*
 * Runs the free helpers for rounding, number parsing, formatting, comparing and line styles on
 * fixed inputs, with no fixture and no state shared between tests. RoundToDecimals and
 * ExchangeLineStyleIndex answer through a reference argument, so their loops work on a copy and
 * keep the case intact for the failure message. Rounding is checked twice: against written-out
 * results within a tolerance, and against a second computation that must match exactly.
 */
#include "model/ServiceHelpers.h"

#include <QDir>
#include <algorithm>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>

TEST(RoundToDecimals, HalvesGoAwayFromZero)
{
    struct Case
    {
        double value;
        int decimals;
        double expected;
    };
    // 2.675 and 1.005 have no exact binary form and lie a little below the half, yet must still
    // round away from zero. Nine decimals and -1 both give seven places, the upper limit.
    const Case cases[] = {
        {2.675, 2, 2.68},   {-2.675, 2, -2.68}, {1.2349, 2, 1.23},   {1.005, 2, 1.01},
        {0.5, 0, 1.0},      {-0.5, 0, -1.0},    {0.49, 0, 0.0},      {2.5, 0, 3.0},
        {1.23456789, 9, 1.2345679}, {1.23456789, -1, 1.2345679}, {123456.785, 2, 123456.79}, {0.0, 3, 0.0},
    };
    for (const Case& c : cases) {
        double value = c.value;
        RoundToDecimals(value, c.decimals);
        EXPECT_NEAR(value, c.expected, 1e-12) << c.value << " at " << c.decimals;
    }
}

// The rounding as first written, with std::pow: the table of powers must give the same bits.
TEST(RoundToDecimals, GivesTheBitsOfTheRoundingByPow)
{
    auto byPow = [](double value, int decimals) {
        // The cast to 16 bits turns -1 into 65535, which the limit then brings to 7, so a negative
        // count means the most places and not none.
        const int places = std::min<int>(static_cast<quint16>(decimals), 7);
        const double scale = std::pow(10.0, places);
        const double wideScale = std::pow(10.0, places + 2);
        const bool negative = value < 0;
        const double whole = negative ? std::ceil(value) : std::floor(value);
        const double fraction = (negative ? whole - value : value - whole) + 1e-9;
        // Two digits more than wanted are kept, then the half is added. 2.675 at 2 places: the
        // fraction gives 6750 at scale 10000, 67.5 + 0.501 is cut to 68, and the result is 2.68.
        // 1.2349 gives 23.49 + 0.501 = 23.991, cut to 23.
        const double units = std::trunc(std::floor(fraction * wideScale) * 0.01 + 0.501);
        return negative ? whole - units / scale : whole + units / scale;
    };
    for (int decimals = -1; decimals <= 9; ++decimals)
        for (double value = -1234.5; value < 1234.5; value += 0.0137) {
            double rounded = value;
            RoundToDecimals(rounded, decimals);
            EXPECT_EQ(rounded, byPow(value, decimals)) << value << " at " << decimals;
        }
    // Whole numbers, which take a shorter way, bit for bit (the sign of a zero too), up to and past the
    // largest whole part a 64-bit integer holds exactly, and what is no number.
    const double wholes[] = {0.0,        -0.0,        1.0,         -1.0,        7.0,         -123456789012.0,
                             4503599627370495.0,      -4503599627370495.0,      4503599627370496.0,
                             -4503599627370496.0,     9007199254740993.0,       1e17,
                             -1e300,     HUGE_VAL,    -HUGE_VAL,   std::nan(""), 2.5,         -0.75};
    for (int decimals : {-1, 0, 2, 7, 9, 65535})
        for (double value : wholes) {
            double rounded = value;
            RoundToDecimals(rounded, decimals);
            const double expected = byPow(value, decimals);
            // Bits are compared because == takes -0.0 for 0.0 and finds NaN unequal to itself. The
            // reference turns -0.0 into +0.0, and an infinity into NaN, as its fraction is
            // infinity minus infinity.
            EXPECT_EQ(std::bit_cast<quint64>(rounded), std::bit_cast<quint64>(expected)) << value << " at " << decimals;
        }
}

TEST(TextToNumber, TakesTheLongestNumberPrefix)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    // An exponent without digits is left out ("1e+" is 1), a comma ends the number, and "0x10"
    // stops after its 0.
    const Case cases[] = {
        {"  12.5abc", 12.5}, {"-3e2", -300.0}, {"+.5", 0.5}, {"1e", 1.0}, {"1e+", 1.0}, {"7.", 7.0},
        {"abc", 0.0},        {"", 0.0},        {".", 0.0},   {"-", 0.0}, {"\t\n 42", 42.0}, {"1,5", 1.0},
        {"inf", 0.0},        {"0x10", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TextToNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TextToInteger, ReadsLeadingDigitsOnly)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // Values beyond the int range stop at its limits. The lowest int is written as a subtraction
    // because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"12abc", 12}, {"  -7", -7}, {"+3", 3}, {"", 0}, {"x1", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToInteger(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(FormatNumberToWidth, CutsTheSixDecimalFormWithoutCountingTheSign)
{
    EXPECT_EQ(FormatNumberToWidth(3.14159, 4), QStringLiteral("3.14"));
    // Five characters for a width of 4: the minus comes on top.
    EXPECT_EQ(FormatNumberToWidth(-3.14159, 4), QStringLiteral("-3.14"));
    EXPECT_EQ(FormatNumberToWidth(2.0, 50), QStringLiteral("2.000000"));
    EXPECT_EQ(FormatNumberToWidth(1234.5, 0), QString());
    // A negative width sets no limit.
    EXPECT_EQ(FormatNumberToWidth(-1234.5, -1), QStringLiteral("-1234.500000"));
}

TEST(EqualNoCase, ComparesUpperCaseForms)
{
    EXPECT_EQ(EqualNoCase(QStringLiteral("Total"), QStringLiteral("TOTAL")), 1);
    EXPECT_EQ(EqualNoCase(QStringLiteral("Total"), QStringLiteral("Totals")), 0);
}

TEST(IsSameFile, OnlyCompleteNormalisedPathsCount)
{
    const QString root = QDir::rootPath();
    EXPECT_EQ(IsSameFile(root + QStringLiteral("tmp/a.rep")), 1);
    // Leads to the same file as the path above, but is refused since it still holds a ".." step.
    EXPECT_EQ(IsSameFile(root + QStringLiteral("TMP/../tmp/a.rep")), 0);
    EXPECT_EQ(IsSameFile(QStringLiteral("a.rep")), 0);
    EXPECT_EQ(IsSameFile(QString()), 0);
}

TEST(ExchangeLineStyleIndex, ConvertsBothWays)
{
    struct Case
    {
        LineStyleSetting setting;
        int expectedPosition;
    };
    // With 1 as first argument the setting becomes a list position. Style 0 is told apart by its
    // width: 1, 2 and 3 give 1, 6 and 7. Width 9 has no position, so the 42 put in beforehand
    // stays.
    const Case toPosition[] = {
        {{5, 7}, 0}, {{0, 1}, 1}, {{1, 4}, 2}, {{4, 0}, 5}, {{0, 2}, 6}, {{0, 3}, 7}, {{0, 9}, 42},
    };
    for (const Case& c : toPosition) {
        LineStyleSetting setting = c.setting;
        int position = 42;
        ExchangeLineStyleIndex(1, setting, position);
        EXPECT_EQ(position, c.expectedPosition) << c.setting.m_nStyle << "/" << c.setting.m_nWidth;
    }
    LineStyleSetting setting{1, 1};
    int position = 7;
    ExchangeLineStyleIndex(0, setting, position);
    EXPECT_EQ(setting.m_nStyle, 0);
    EXPECT_EQ(setting.m_nWidth, 3);
    position = -1;
    setting = {0, 2};
    ExchangeLineStyleIndex(0, setting, position);
    // Position -1 changes the style alone; the width keeps its 2.
    EXPECT_EQ(setting.m_nStyle, -1);
    EXPECT_EQ(setting.m_nWidth, 2);
    position = 8; // beyond the list: nothing is read
    setting = {2, 0};
    ExchangeLineStyleIndex(0, setting, position);
    EXPECT_EQ(setting.m_nStyle, 2);
}

TEST(IntRects, EqualAndDiffer)
{
    const IntRect a{1, 2, 3, 4};
    const IntRect b{1, 2, 3, 5};
    EXPECT_EQ(EqualIntRects(a, a), 1);
    EXPECT_EQ(EqualIntRects(a, b), 0);
    EXPECT_EQ(AreasDiffer(a, b), 1);
    EXPECT_EQ(AreasDiffer(b, b), 0);
}

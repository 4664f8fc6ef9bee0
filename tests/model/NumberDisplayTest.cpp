#include "model/NumberDisplay.h"

#include <gtest/gtest.h>

TEST(NumberDisplay, FormatsByTheCellsNumberFormat)
{
    const struct
    {
        double value;
        NumberFormat format;
        const char* text;
    } cases[] = {
        {1234.5, {2, false, false, false}, "1234.50"},
        {1234567.891, {2, false, true, false}, "1,234,567.89"},
        {999.5, {0, false, true, false}, "1,000"},
        {2.675, {2, false, false, false}, "2.68"},
        {-2.5, {0, false, false, false}, "-3"},
        {-0.001, {2, false, false, false}, "0.00"},
        {12.0, {9, false, false, false}, "12.0000000"},
        {-1234.0, {1, false, true, true}, "-￥1,234.0"},
        {0.1234, {4, true, false, false}, "12.34%"},
        {0.5, {0, true, false, false}, "50%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCellNumber(c.value, c.format), QString::fromUtf8(c.text)) << c.text;
}

TEST(NumberDisplay, PercentOfTheOlderVersionOnlyAddsTheSign)
{
    NumberDisplaySettings older;
    older.percentVersion = 0;
    EXPECT_EQ(FormatCellNumber(50.0, {2, true, false, false}, older), QStringLiteral("50.00%"));
}

TEST(NumberDisplay, CurrencySymbolFollowsTheProgramWideChoice)
{
    const char* symbols[] = {"￥", "＄", "￡", "￠", "／", "￥"};
    for (int choice = 0; choice < 6; ++choice) {
        NumberDisplaySettings settings;
        settings.currencyChoice = choice;
        EXPECT_EQ(FormatCellNumber(5.0, {0, false, false, true}, settings), QString::fromUtf8(symbols[choice]) + u'5');
    }
}

TEST(NumberDisplay, PlainNumberText)
{
    EXPECT_EQ(FormatNumberText(3.14159, 3), QStringLiteral("3.142"));
    EXPECT_EQ(FormatNumberText(1e6, 0), QStringLiteral("1000000"));
}

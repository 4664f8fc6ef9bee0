/*
 * Checks how CRoundingBalance scales a figure down by a power of ten and then closes the gap that
 * such rounding leaves between the two sides of an equation. The balancing tests build parts from
 * a rounded value, its decimals and its unrounded figure, with a sign of -1 for a subtracted one.
 * The corrected values come back both in the list of parts and through the store callback, so a
 * test can look at either.
 */
#include "command/RoundingBalance.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct UnitCase
{
    double value;
    int decimals;
    int digits;
    double expected;
};

// The value is counted in units of its last decimal, divided by ten to the power of digits,
// rounded and given the same decimals again. So 123456.78 is 12345678 hundredths, 12345.678 after
// the division, 12346 once rounded, and comes out as 123.46.
TEST(RoundingBalanceTest, RoundToUnitWorksOnTheCellsSmallestUnits)
{
    const UnitCase cases[] = {
        {123456.78, 2, 3, 123.46},
        {3333.33, 2, 3, 3.33},
        {3333.34, 2, 3, 3.33},
        {10000.00, 2, 3, 10.00},
        {4, 0, 1, 0},         // 0.4 rounds down
        {5, 0, 1, 1},         // a half rounds up
        {-15, 0, 1, -2},      // halves round up in magnitude
        {0.285, 3, 1, 0.029}, // 285 thousandths: no binary fraction may turn the half into 0.028
        {2.675, 3, 1, 0.268},
        {0, 2, 3, 0},
        {123456789.0, 0, 8, 1},
        {-0.04, 2, 1, 0.0},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals << " digits " << c.digits);
        EXPECT_DOUBLE_EQ(CRoundingBalance::RoundToUnit(c.value, c.decimals, c.digits), c.expected);
    }
}

// Balances `parts` and gives the figures stored, by part index.
std::map<int, double> Balance(double left, double right, std::vector<BalancePart>& parts, bool* ok = nullptr)
{
    // Keyed by part index: a part that is stored twice shows once with its last figure, and a
    // missing key means it was not stored at all.
    std::map<int, double> stored;
    const bool result = CRoundingBalance::BalanceEquation(left, right, parts, [&](int part, double value) {
        stored[part] = value;
        return true;
    });
    if (ok)
        *ok = result;
    return stored;
}

double SumOf(const std::vector<BalancePart>& parts)
{
    double sum = 0;
    for (const BalancePart& part : parts)
        sum += part.sign * part.value;
    return sum;
}

TEST(RoundingBalanceTest, TheUnitGoesToTheItemWithTheLargestUnroundedFigure)
{
    std::vector<BalancePart> parts{{3.33, 2, 3333.33}, {3.33, 2, 3333.33}, {3.33, 2, 3333.34}};
    // The gap is 10.00 - 9.99, one unit of 0.01, and 3333.34 is the largest unrounded figure, so
    // index 2 goes from 3.33 to 3.34.
    const auto stored = Balance(10.00, 9.99, parts);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NEAR(stored.at(2), 3.34, 1e-9);
    EXPECT_NEAR(SumOf(parts), 10.00, 1e-9);
}

TEST(RoundingBalanceTest, EqualFiguresGiveTheUnitToTheFirstItem)
{
    std::vector<BalancePart> parts{{33.33, 2, 33333}, {33.33, 2, 33333}, {33.33, 2, 33333}};
    const auto stored = Balance(100.00, 99.99, parts);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NEAR(stored.at(0), 33.34, 1e-9);
}

TEST(RoundingBalanceTest, SeveralUnitsAreSharedByTheItemsShares)
{
    // Shares 2:1 of a difference of three units: the larger item takes two, the smaller one.
    std::vector<BalancePart> parts{{1.00, 2, 2000}, {1.00, 2, 1000}};
    Balance(2.03, 2.00, parts);
    EXPECT_NEAR(parts[0].value, 1.02, 1e-9);
    EXPECT_NEAR(parts[1].value, 1.01, 1e-9);
}

TEST(RoundingBalanceTest, ItemsThatWereAllZeroTakeTheUnitsInTurn)
{
    std::vector<BalancePart> parts{{0.50, 2, 0}, {0.50, 2, 0}, {0.50, 2, 0}};
    Balance(1.53, 1.50, parts);
    for (const BalancePart& part : parts)
        EXPECT_NEAR(part.value, 0.51, 1e-9);
}

TEST(RoundingBalanceTest, AnItemThatWouldChangeSignIsLeftAloneAndTheNextTakesTheUnit)
{
    // The gap is minus one unit. The first part has the larger figure, but 0.01 - 0.01 gives 0,
    // and reaching zero already counts as losing the sign.
    std::vector<BalancePart> parts{{0.01, 2, 900}, {5.00, 2, 100}};
    const auto stored = Balance(5.00, 5.01, parts);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NEAR(stored.at(1), 4.99, 1e-9);
    EXPECT_DOUBLE_EQ(parts[0].value, 0.01);
}

TEST(RoundingBalanceTest, WhenEveryItemIsRetiredTheDifferenceStays)
{
    std::vector<BalancePart> parts{{0.01, 2, 1}, {-0.01, 2, 1}};
    parts[1].sign = -1; // 0.01 - (-0.01) = 0.02 against a left side of 0
    bool ok = false;
    const auto stored = Balance(0.00, 0.02, parts, &ok);
    // Lowering the first part or raising the subtracted one would bring either to 0, so neither
    // may move. A gap that cannot be closed is not reported as a failure.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(stored.empty());
}

TEST(RoundingBalanceTest, ASubtractedItemMovesTheWayThatBalancesTheEquation)
{
    // left = A - B; B has the larger figure and takes the unit: lowering it raises the right side.
    std::vector<BalancePart> parts{{10.00, 2, 10000}, {5.00, 2, 20000}};
    parts[1].sign = -1;
    Balance(5.01, 5.00, parts);
    EXPECT_NEAR(parts[1].value, 4.99, 1e-9);
    EXPECT_NEAR(SumOf(parts), 5.01, 1e-9);
}

TEST(RoundingBalanceTest, OnlyItemsWithTheMostDecimalsAreAdjusted)
{
    // The unit is 0.01 here, which a part with one decimal cannot show, so its far larger figure
    // of 99999 gives it no claim.
    std::vector<BalancePart> parts{{3.3, 1, 99999}, {3.33, 2, 1}};
    const auto stored = Balance(6.64, 6.63, parts);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NEAR(stored.at(1), 3.34, 1e-9);
}

TEST(RoundingBalanceTest, ABalancedEquationOrOneWithoutItemsIsLeftAlone)
{
    std::vector<BalancePart> none;
    EXPECT_TRUE(Balance(1.0, 0.0, none).empty());
    std::vector<BalancePart> parts{{1.25, 2, 1250}};
    EXPECT_TRUE(Balance(1.25, 1.25, parts).empty());
}

TEST(RoundingBalanceTest, ItemsNearZeroAreStoredAsZero)
{
    // The sides already agree, yet the tiny remainder is still cleaned up and stored as an exact
    // 0.
    std::vector<BalancePart> parts{{1e-9, 2, 0}, {2.00, 2, 2000}};
    const auto stored = Balance(2.00, 2.00, parts);
    ASSERT_EQ(stored.count(0), 1u);
    EXPECT_EQ(stored.at(0), 0.0);
}

TEST(RoundingBalanceTest, AFailedStoreFailsTheEquation)
{
    std::vector<BalancePart> parts{{1.00, 2, 1000}};
    // The gap of one unit forces a store, and the false returned by the callback becomes the
    // result of the whole call.
    EXPECT_FALSE(CRoundingBalance::BalanceEquation(1.01, 1.00, parts, [](int, double) { return false; }));
}

} // namespace

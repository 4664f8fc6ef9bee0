// The value scale of a chart: its half-step maximum, the balance of negative values and the unit its labels
// count in.
#include "charts/ChartRenderer.h"

#include <gtest/gtest.h>

namespace {

// The category count is taken from the list itself, so an empty list gives zero categories.
ChartSeriesInfo OneSeries(const std::vector<double>& values)
{
    ChartSeriesInfo info;
    info.categories = int(values.size());
    info.series = 1;
    info.pages = 1;
    return info;
}

TEST(ChartScaleTest, TheMaximumRisesToAHalfStepAndTheUnitIsATenthOfItsDecade)
{
    struct Case
    {
        std::vector<double> values;
        double maximum;
        double minimum;
        double unit;
    };
    // 123 lies in the decade of 100, whose half step is 50, so the maximum rises to 150 and the
    // unit is 10. 960 rises to 1000, which moves the unit up to 100. Values already on a half
    // step, such as 150 and 4, stay. With mixed signs the smaller side is widened to a tenth of
    // the larger: 100 and -3 give -10, -40 and 2 give 4. Zeros or no values give 10 with unit 0.
    const Case cases[] = {
        {{123}, 150, 0, 10},     {{178}, 200, 0, 10},        {{960}, 1000, 0, 100},   {{150}, 150, 0, 10},
        {{4}, 4, 0, 0.1},        {{5e12}, 5e12, 0, 1e11},    {{100, -3}, 100, -10, 10}, {{-40, 2}, 4, -40, 1},
        {{0, 0}, 10, 0, 0},      {{}, 10, 0, 0},
    };
    for (const Case& c : cases) {
        const ChartScale scale = ChartRenderer::ComputeScale(c.values, OneSeries(c.values), 0);
        EXPECT_DOUBLE_EQ(scale.maximum, c.maximum) << c.values.size();
        EXPECT_DOUBLE_EQ(scale.minimum, c.minimum);
        // The tolerance is relative to the unit, so a unit of 0 has to be met exactly.
        EXPECT_NEAR(scale.unit, c.unit, c.unit * 1e-9);
    }
}

TEST(ChartScaleTest, StackedBarsScaleTheSumsOfEachSide)
{
    // One category of three series: 5 - 3 + 4 stacks to 9 above and -3 below.
    ChartSeriesInfo info;
    info.categories = 1;
    info.series = 3;
    info.pages = 1;
    const ChartScale scale = ChartRenderer::ComputeScale({5, -3, 4}, info, 2);
    EXPECT_DOUBLE_EQ(scale.maximum, 9);
    EXPECT_DOUBLE_EQ(scale.minimum, -3);
}

TEST(ChartScaleTest, DecimalExponentCountsDigitsOrLeadingZeros)
{
    // 1e-7 gives 0 instead of -7, while 5e12 keeps its full exponent.
    const std::pair<double, int> cases[] = {{123.4, 2}, {5, 0}, {10, 1}, {0.5, -1}, {0.05, -2}, {1e-7, 0}, {5e12, 12}};
    for (const auto& [value, exponent] : cases)
        EXPECT_EQ(ChartRenderer::DecimalExponent(value), exponent) << value;
}

TEST(ChartScaleTest, UnitCaptionsWriteTheDecade)
{
    const std::pair<double, const char*> cases[] = {
        {10, "10"}, {1000, "1000"}, {0.1, "0.1"}, {0.001, "0.001"}, {1e11, "1+e11"}, {1e-11, "1-e11"}};
    for (const auto& [unit, text] : cases)
        EXPECT_EQ(ChartRenderer::UnitText(unit), QString::fromLatin1(text)) << unit;
}

} // namespace

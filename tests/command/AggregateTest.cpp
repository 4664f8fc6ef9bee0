/*
 * Checks aggregate calculation in layers, without a real table. An accumulator takes one cell
 * after another and gives the figure of its kind; the area functions choose the cells of a fake
 * sheet that take part. Across pages a page filter decides, within a page the variable area is
 * left out, and over a group the records in use are visited. A comparison can narrow the cells
 * further. Rounding and the mapping of function numbers to kinds are tested on their own.
 */
#include "command/AggregateAccumulator.h"
#include "command/AreaAggregates.h"
#include "calc/DecimalRounding.h"
#include "tests/command/FakeReportSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The values are fed in order to a new accumulator; an empty list asks for the result when nothing
// was added.
struct AccumulatorCase
{
    AggregateKind kind;
    std::vector<double> values;
    double expected;
};

TEST(AggregateAccumulatorTest, FiguresOfTheSevenFunctions)
{
    // Std divides by n - 1 and Var by n, so Var is not the square of Std: for 1 and 3 the squared
    // deviations sum to 2, giving Var 2 / 2 = 1 and Std sqrt(2 / 1). A single value gives Std 0,
    // where n - 1 would divide by zero. The values near 100000001 have squares above 1e16, more
    // than a double holds to the unit, so subtracting large sums of squares would lose the small
    // spread.
    const AccumulatorCase cases[] = {
        {AggregateKind::Total, {1, 2, 3.5}, 6.5},
        {AggregateKind::Average, {1, 2, 6}, 3},
        {AggregateKind::Average, {}, 0},
        {AggregateKind::Max, {-5, -2, -9}, -2},
        {AggregateKind::Max, {}, 0}, // no number: 0, not the start value -1.7E+308
        {AggregateKind::Min, {4, 1, 7}, 1},
        {AggregateKind::Min, {}, 0},
        {AggregateKind::Std, {100000001, 100000002, 100000003}, 1},
        {AggregateKind::Var, {100000001, 100000003}, 1},
        {AggregateKind::Std, {5}, 0},
        {AggregateKind::Std, {1, 3}, std::sqrt(2.0)},
        {AggregateKind::Std, {2, 2, 2}, 0},
        {AggregateKind::Var, {1, 3}, 1},
        {AggregateKind::Var, {}, 0},
        {AggregateKind::Count, {1, 2, 3}, 3},
    };
    for (const AccumulatorCase& c : cases) {
        CAggregateAccumulator accumulator(c.kind);
        for (double x : c.values)
            accumulator.Add(CellValue::OfNumber(x), CellValue::Number);
        EXPECT_DOUBLE_EQ(accumulator.Result(), c.expected) << int(c.kind) << " of " << c.values.size();
    }
}

TEST(AggregateAccumulatorTest, CountTakesEmptyCellsButNotTableStyleCells)
{
    CAggregateAccumulator count(AggregateKind::Count);
    CAggregateAccumulator total(AggregateKind::Total);
    // Both kinds get the same four cells. Count takes the empty numeric cell, the text and the
    // number, which makes 3; Total takes the 4 alone.
    for (CAggregateAccumulator* accumulator : {&count, &total}) {
        accumulator->Add(CellValue(), CellValue::Number);                   // empty numeric cell
        accumulator->Add(CellValue::OfText(QStringLiteral("x")), CellValue::Text);
        accumulator->Add(CellValue(), CellValue::TableStyle);
        accumulator->Add(CellValue::OfNumber(4), CellValue::Number);
    }
    EXPECT_EQ(count.Result(), 3);
    EXPECT_EQ(total.Result(), 4); // only numbers are summed
}

TEST(AggregateAccumulatorTest, FunctionIdsOfAllFamilies)
{
    // Several numbers lead to one kind: 26, 54 and 72 are all Total, 53 and 67 both Std.
    const std::pair<int, AggregateKind> ids[] = {
        {1, AggregateKind::Average}, {72, AggregateKind::Total}, {76, AggregateKind::Var},
        {54, AggregateKind::Total},  {50, AggregateKind::Count}, {26, AggregateKind::Total},
        {24, AggregateKind::Min},    {67, AggregateKind::Std},   {53, AggregateKind::Std},
    };
    for (const auto& [id, expected] : ids) {
        AggregateKind kind = AggregateKind::Count;
        ASSERT_TRUE(CAggregateAccumulator::KindOfFunction(id, kind)) << id;
        EXPECT_EQ(kind, expected) << id;
    }
    // Left unset on purpose, as only the return value is read when the function is not an
    // aggregate.
    AggregateKind kind;
    EXPECT_FALSE(CAggregateAccumulator::KindOfFunction(29, kind)); // iff
}

TEST(RoundingTest, HalvesGoAwayFromZero)
{
    // -2.5 goes to -3 and not to -2. A decimal count of -1 does not round to tens: 1.24 gives 1.2,
    // where tens would give 0.
    const struct
    {
        double x;
        int decimals;
        double expected;
    } cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {-0.5, 0, -1}, {0.49, 0, 0}, {1.25, 1, 1.3},
        {-1.25, 1, -1.3}, {1.24, -1, 1.2}, {1234.5678, 2, 1234.57}, {-0.004, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(c.x, c.decimals), c.expected) << c.x << " " << c.decimals;
}

// GoogleTest builds a new fixture for each test, so the pages, ticks and cells set on the sheet do
// not carry over. AllPages is the filter for tests in which no page is to be left out.
class AreaAggregatesTest : public ::testing::Test
{
protected:
    FakeReportSheet sheet;
    static bool AllPages(int) { return true; }
};

TEST_F(AreaAggregatesTest, AcrossPagesTakesChosenPagesAndPassesOverTickLinesAndCombinedCells)
{
    sheet.pages = 3;
    for (int page = 1; page <= 3; ++page) {
        sheet.SetNumber(page, 0, 0, page);        // A1
        sheet.SetNumber(page, 0, 1, 10 * page);   // B1, inside a combined cell with C1
        // Covered by the combined cell B1:C1. If it were added, the total would be 1000 too high
        // for each page.
        sheet.SetNumber(page, 0, 2, 1000);        // C1
        sheet.SetNumber(page, 1, 0, 100 * page);  // A2
    }
    // Rectangles are zero-based and run top, left, bottom, right: {0, 1, 0, 2} is row 0, columns 1
    // to 2, which is B1:C1.
    sheet.combined.push_back(SheetRect{0, 1, 0, 2});
    sheet.tickLines[2] = SheetRect{1, 0, 1, 0}; // A2 of page 2 is ticked
    const SheetRect area{0, 0, 1, 2};
    EXPECT_DOUBLE_EQ(AggregateAcrossPages(AggregateKind::Total, sheet, area, AllPages),
                     (1 + 2 + 3) + (10 + 20 + 30) + (100 + 300));
    EXPECT_DOUBLE_EQ(AggregateAcrossPages(AggregateKind::Total, sheet, area, [](int page) { return page != 3; }),
                     (1 + 2) + (10 + 20) + 100);
    // Five cells a page take part in count: the combined cell counts once, the ticked cell not at all.
    EXPECT_DOUBLE_EQ(AggregateAcrossPages(AggregateKind::Count, sheet, area, AllPages), 5 + 4 + 5);
}

TEST_F(AreaAggregatesTest, WithinPageLeavesOutTheVariableArea)
{
    sheet.varKind = IReportSheet::kRowVarArea;
    sheet.varStart = 2;
    sheet.varLength = 3; // rows 2 to 4
    // Each row holds its number plus one. Rows 2 to 4 hold 3, 4 and 5 and drop out, so 1 + 2 + 6 +
    // 7 = 16 remains; an area wholly inside them gives 0.
    for (int row = 0; row < 7; ++row)
        sheet.SetNumber(1, row, 0, row + 1);
    EXPECT_DOUBLE_EQ(AggregateWithinPage(AggregateKind::Total, sheet, SheetRect{0, 0, 6, 0}, 1, nullptr),
                     1 + 2 + 6 + 7);
    EXPECT_DOUBLE_EQ(AggregateWithinPage(AggregateKind::Total, sheet, SheetRect{3, 0, 4, 0}, 1, nullptr), 0);
    EXPECT_DOUBLE_EQ(AggregateWithinPage(AggregateKind::Max, sheet, SheetRect{0, 0, 3, 0}, 1, nullptr), 2);
}

TEST_F(AreaAggregatesTest, ComparisonTakesCellsWhoseCorrespondingCellMatches)
{
    // Column A holds amounts, column B their kinds.
    const char* kinds[] = {"收入", "支出", "收入", "收入"};
    for (int row = 0; row < 4; ++row) {
        sheet.SetNumber(1, row, 0, (row + 1) * 10);
        sheet.SetText(1, row, 1, QString::fromUtf8(kinds[row]));
    }
    sheet.SetNumber(1, 3, 1, 5); // a number where a text is compared takes no part
    CellComparison comparison;
    // The comparison area has the shape of the summed area, and cells correspond by position: A1
    // is taken or not according to B1.
    comparison.area = SheetRect{0, 1, 3, 1};
    comparison.value = EvalValue::Text(QStringLiteral("收入"));
    comparison.operatorCode = 10;
    comparison.compare = [](const EvalValue& a, const EvalValue& b) { return QString::compare(a.text, b.text); };
    EXPECT_DOUBLE_EQ(AggregateWithinPage(AggregateKind::Total, sheet, SheetRect{0, 0, 3, 0}, 1, &comparison), 10 + 30);
    // Now the row whose text differs is taken, 20. The fourth row stays out here too: its number
    // neither equals nor differs from a text, otherwise the total would be 60.
    comparison.operatorCode = 15;
    EXPECT_DOUBLE_EQ(AggregateWithinPage(AggregateKind::Total, sheet, SheetRect{0, 0, 3, 0}, 1, &comparison), 20);
}

TEST_F(AreaAggregatesTest, GroupAggregateVisitsRecordsInUse)
{
    sheet.varKind = IReportSheet::kRowVarArea;
    sheet.varStart = 1;
    sheet.varLength = 5;
    // Page 1 uses 3 of its 5 records, so the amounts 4 and 5 in the unused ones must not appear in
    // any figure.
    sheet.usedRecords[1] = 3;
    for (int record = 0; record < 5; ++record) {
        sheet.SetNumber(1, 1 + record, 2, record + 1);          // amounts in column C
        // Records 1 and 3 get the flag 1, with amounts 2 and 4. Record 3 is not in use, so the
        // comparison below totals 2 and not 6.
        sheet.SetNumber(1, 1 + record, 0, record % 2 ? 1 : 0);  // flags in column A
    }
    const SheetRect area{1, 2, 5, 2};
    EXPECT_DOUBLE_EQ(AggregateOverGroup(AggregateKind::Total, sheet, area, 1, nullptr), 1 + 2 + 3);
    EXPECT_DOUBLE_EQ(AggregateOverGroup(AggregateKind::Count, sheet, area, 1, nullptr), 3);
    CellComparison comparison;
    comparison.area = SheetRect{1, 0, 5, 0};
    comparison.value = EvalValue::Number(1);
    comparison.operatorCode = 10;
    comparison.compare = [](const EvalValue& a, const EvalValue& b) { return a.number < b.number ? -1 : a.number > b.number; };
    EXPECT_DOUBLE_EQ(AggregateOverGroup(AggregateKind::Total, sheet, area, 1, &comparison), 2);
    // With no record in use there is no number to compare, and Max gives 0.
    sheet.usedRecords[1] = 0;
    EXPECT_DOUBLE_EQ(AggregateOverGroup(AggregateKind::Max, sheet, area, 1, nullptr), 0);
}

} // namespace

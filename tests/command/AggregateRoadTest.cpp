// Aggregates in stored formulas, recalculated on the program's road and read back from the saved file: ticked
// lines and combined cells of the real table, aggregates inside functions, and the results of the functions.
#include "tests/command/ProgramRoadFixture.h"

namespace {

using AggregateRoadTest = ProgramRoadTest;

} // namespace

TEST_F(AggregateRoadTest, TickedLinesAndCombinedCellsArePassedOver)
{
    // Page 1 ticks B2:B3 and A1:C1 holds the combined cell B1:C1; page 2 ticks nothing.
    const QString report = MakeReport(
        QStringLiteral("ticked.rep"), 4, 4, 2,
        {{"D1", "ptotal(B1:B3)"}, {"D2", "pcount(A1:C1)"}, {"D3", "total(B1:B3)"}, {"D4", "pcount(B1:B3)"}},
        [](CTable& table) { EXPECT_EQ(table.CombineCells(Area(QStringLiteral("B1:C1"))), 0); },
        [](CTable& table, quint32 page) {
            // B1 to B3 get 1, 10 and 20 on both pages, so differences between the pages come from
            // the ticked lines alone.
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(1), 1, 2, 0, false), TableStatus::kOk);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(10), 2, 2, 0, false), TableStatus::kOk);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(20), 3, 2, 0, false), TableStatus::kOk);
            if (page == 1) {
                CellRange ticked = Area(QStringLiteral("B2:B3"));
                EXPECT_EQ(table.AccessPageTickLines(1, ticked, 0), 0);
            }
        });
    // The batch returns 0 only if it succeeds, and the checks below read the saved file, so they
    // cover the saving of the results as well as the calculation.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsave\n").arg(report)), 0) << Shown().toStdString();
    // ptotal stays within its page: on page 1 the ticked 10 and 20 drop out and 1 remains, on page
    // 2 the sum is 1 + 10 + 20 = 31.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("D1"), 1), 1);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("D1"), 2), 31);
    // A1 was never filled and still counts. B1:C1 adds one and not two, so three grid cells give
    // 2.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("D2"), 1), 2) << "A1 and the combined cell once";
    // total goes across the pages, unlike ptotal, and the tick lines of page 1 apply even though
    // the result is read on page 2.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("D3"), 2), 1 + 31) << "page 1 without its ticked lines";
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("D4"), 1), 1);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("D4"), 2), 3);
}

namespace {

// A formula as it is stored in the cell and the number expected back from the saved file.
struct FormulaCase
{
    const char* formula;
    double expected;
};

} // namespace

// Each formula is stored in D1 of a report whose column A holds 1, 10, 20, 100 and B1 the text "x", recalculated
// by `recal` and read back from the saved file.
TEST_F(AggregateRoadTest, RoundAndAggregatesInsideFunctionsGiveTheirValues)
{
    // Several cases depend on how doubles are stored. 1.005 is held slightly below its decimal
    // value, so simply scaling and rounding would give 1.00; 19.99 * 100 comes out just under
    // 1999, and cutting it off would give 1998. Scaling 1e300 by ten decimals would overflow, yet
    // round has to return the number. The sqr case multiplies by 0, so it checks that an aggregate
    // is accepted as an argument and not its value.
    const FormulaCase cases[] = {
        {"round(1.005, 2)", 1.01},
        {"round(-2.5, 0)", -3},
        {"round(0.123456789, 9)", 0.123456789},
        {"round(1e300, 10) / 1e290", 1e10},
        {"round(ptotal(A1:A3), 0)", 31},
        {"round(total(A1:A4), 0)", 131},
        {"round(iff(A1 > 0, 2.45, 0), 1)", 2.5},
        {"int(19.99*100)", 1999},
        {"sqr(total(A1:A2)) * 0 + 7", 7},
        {"iff(total(A1:A4) > 100, 1, 2)", 1},
    };
    for (const FormulaCase& formulaCase : cases) {
        SCOPED_TRACE(formulaCase.formula);
        const QString report = MakeReport(
            QStringLiteral("functions.rep"), 4, 4, 1, {{"D1", formulaCase.formula}},
            [](CTable& table) { EXPECT_EQ(table.File().SetCellType(1, 2, CellValue::Text), TableStatus::kOk); },
            [](CTable& table, quint32) {
                // Any choice of these four numbers has a sum of its own, so a wrong area shows in
                // the result: A1:A3 gives 31 and A1:A4 gives 131.
                const double column[] = {1, 10, 20, 100};
                for (int row = 1; row <= 4; ++row)
                    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(column[row - 1]), row, 1, 0, false),
                              TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("x")), 1, 2, 0, false), TableStatus::kOk);
            });
        EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsave\n").arg(report)), 0)
            << Shown().toStdString();
        EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("D1"), 1), formulaCase.expected) << Shown().toStdString();
        // The next case makes its report under the same name and must not meet this one.
        QFile::remove(report);
    }
}

TEST_F(AggregateRoadTest, RoundOfATextIsADataTypeError)
{
    const QString report = MakeReport(QStringLiteral("roundtext.rep"), 2, 2, 1, {{"B1", "round(A1, 2)"}},
                                      [](CTable& table) {
                                          // The cell must have the text type as well as a text
                                          // value, since round is to fail on the type of its
                                          // argument.
                                          EXPECT_EQ(table.File().SetCellType(1, 1, CellValue::Text), TableStatus::kOk);
                                      },
                                      [](CTable& table, quint32) {
                                          const CellValue text = CellValue::OfText(QStringLiteral("abc"));
                                          EXPECT_EQ(table.SetCellValue(text, 1, 1, 0, false), TableStatus::kOk);
                                      });
    // The return value is not looked at; the test rests on the data type message alone.
    RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsave\n").arg(report));
    EXPECT_TRUE(WasShown(QStringLiteral("数据类型错误！"))) << Shown().toStdString();
}

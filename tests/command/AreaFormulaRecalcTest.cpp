// Formulas stored on areas, and single-cell formulas in a row variable area, recalculated on the program's
// road: recal, pagerecal and let run every formula of a page cell by cell, once, in order.
#include "tests/command/ProgramRoadFixture.h"

namespace {

// A figure found in a formula cell after the run was put there by the batch, because the reports
// are built with formulas but not recalculated.
class AreaFormulaRecalcTest : public ProgramRoadTest
{
protected:
    // Items in A1:A3 (row x page), B1:B3 = A1:A3*2, C1:C3 = 7 and the total B4 = B1+B2+B3, on two pages.
    QString MakeAreaReport()
    {
        return MakeReport(QStringLiteral("area.rep"), 4, 3, 2,
                          {{"B1:B3", "A1:A3*2"}, {"C1:C3", "7"}, {"B4", "B1+B2+B3"}}, nullptr,
                          [](CTable& table, quint32 page) {
                              // Each item is row * page: page 1 holds 1, 2, 3 and page 2 holds 2,
                              // 4, 6, so a page calculated from the other page's items gives a
                              // wrong total.
                              for (int row = 1; row <= 3; ++row)
                                  EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(row * page), row, 1, 0, false),
                                            TableStatus::kOk);
                          });
    }
    // itemFactor is the page number for untouched items. The total is 2 * (1 + 2 + 3) *
    // itemFactor, so 12 on page 1 and 24 on page 2, while C stays 7 because its formula reads no
    // item.
    void ExpectPage(const QString& report, quint32 page, double itemFactor)
    {
        for (int row = 1; row <= 3; ++row) {
            EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B%1").arg(row), page), 2.0 * row * itemFactor)
                << "page " << page;
            EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("C%1").arg(row), page), 7) << "page " << page;
        }
        EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B4"), page), 12.0 * itemFactor) << "page " << page;
    }
    // Counts the completion text in the status history; a second recalculation would add another
    // one, which correct figures alone would not reveal.
    int CalculationsDone() const { return int(m_pHost->m_statusTexts.count(QStringLiteral("计算完毕！"))); }
};

} // namespace

TEST_F(AreaFormulaRecalcTest, RecalRunsEveryAreaFormulaOfEveryPageOnce)
{
    const QString report = MakeAreaReport();
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsave\n").arg(report)), 0) << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError());
    EXPECT_EQ(CalculationsDone(), 1);
    ExpectPage(report, 1, 1);
    ExpectPage(report, 2, 2);
}

TEST_F(AreaFormulaRecalcTest, PagerecalRunsThatPageOnce)
{
    const QString report = MakeAreaReport();
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\npagerecal 2\nsave\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_EQ(CalculationsDone(), 1);
    ExpectPage(report, 2, 2);
    // An empty cell, not a zero, shows that the formula was not run on page 1.
    EXPECT_TRUE(SavedCell(report, QStringLiteral("B4"), 1).IsEmpty()) << "page 1 was not asked for";
}

TEST_F(AreaFormulaRecalcTest, LetOnACellRecalculatesWhatReadsIt)
{
    const QString report = MakeAreaReport();
    // The recal first fills B2 and B3 with 4 and 6. The assignment then has to carry 5 through B1
    // = 10 into B4, which reads A1 only by way of B1.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsetpage 1\nlet A1 = 5\nsave\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B1"), 1), 10);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B4"), 1), 10 + 4 + 6);
}

TEST_F(AreaFormulaRecalcTest, LetOnAnAreaKeepsTheReportAndRecalculatesThePageOnce)
{
    const QString report = MakeAreaReport();
    // There is no recal here, so the area assignment alone must fill the formula cells: B1:B3
    // become 2, B4 becomes 6 and C1:C3 become 7, although C reads nothing that was assigned.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nlet A1:A3 = 1\nsave\nlet A1 = 3\nsave\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError());
    EXPECT_FALSE(WasShown(QStringLiteral("请先新建或打开一个报表再执行命令。"))) << Shown().toStdString();
    // The area assignment recalculated page 1 once; the cell assignment then recalculated what reads A1.
    EXPECT_EQ(CalculationsDone(), 1);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B1"), 1), 6);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B2"), 1), 2);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("C3"), 1), 7);
    // A1 = 3 changes B1 from 2 to 6, so the total goes from 6 to 6 + 2 + 2.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B4"), 1), 10);
}

TEST_F(AreaFormulaRecalcTest, SingleCellFormulasOfARowVariableAreaRunForEveryRecord)
{
    // Rows 2 to 4 are the variable area: the formula at C2 is the statement "let v_C = v_A+v_B".
    const QString report = MakeReport(
        QStringLiteral("records.rep"), 5, 3, 1, {{"C2", "v_A+v_B"}},
        [](CTable& table) {
            int kind = ReportLayout::VarArea::kRows, start = 2, count = 3;
            EXPECT_EQ(table.AccessVarArea(1, kind, start, count), 0);
        },
        [](CTable& table, quint32) {
            int used = 3;
            EXPECT_EQ(table.AccessVarAreaUsed(1, used), 0);
            // Record n holds n in column A and 10 * n in column B, so the three sums differ: 11,
            // 22 and 33.
            for (int record = 0; record < 3; ++record) {
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(record + 1), 2 + record, 1, 0, false),
                          TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(10 * (record + 1)), 2 + record, 2, 0, false),
                          TableStatus::kOk);
            }
        });
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nlet v_A3 = 100\nsave\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("C2"), 1), 11);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("C3"), 1), 22);
    // v_A3 is column A of the third record, which lies in row 4. The 100 replaces its 3, and 100 +
    // 30 gives 130 without another recal.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("C4"), 1), 130);
}

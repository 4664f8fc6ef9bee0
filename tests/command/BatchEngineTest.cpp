// Batch files run end to end as the headless program runs them: the real interpreter on the statement engine
// of the run context, the table's own recalculation of stored formulas, checks and text export.
#include "command/BatchFileText.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/model/OpenedTable.h"

#include <QFile>

namespace {

// Indexed by page - 1 and row - 1. Page 1 adds up to 60.25 and page 2 to 6; 30.25 has an exact
// binary form, so the sums carry no rounding error.
constexpr double kItems[2][3] = {{10, 20, 30.25}, {1, 2, 3}};

// A range of one cell with 1-based coordinates: Cell(4, 2) is B4.
CellRange Cell(int row, int column)
{
    CellRange cell;
    cell.first.row = cell.last.row = qint16(row);
    cell.first.col = cell.last.col = qint16(column);
    return cell;
}

} // namespace

// The headless program as the wiring root puts it together.
class BatchEngineTest : public ProgramRoadTest
{
protected:
    // Two pages of items in B1:B3 with the stored formulas B4 = B1+B2+B3 and B5 = B4*2.
    QString MakeItemsReport()
    {
        const QString path = m_dir.filePath(QStringLiteral("report.rep"));
        const std::unique_ptr<CTable> table = OpenedTable(path);
        // Formulas are set between entering and leaving format state; pages and items follow once
        // the table has left it. The second page must exist before it can be made current.
        EXPECT_EQ(table->EnterFormatState(), 0);
        EXPECT_EQ(table->SetAreaFormula(Cell(4, 2), QStringLiteral("B1+B2+B3")), 0);
        EXPECT_EQ(table->SetAreaFormula(Cell(5, 2), QStringLiteral("B4*2")), 0);
        EXPECT_EQ(table->LeaveFormatState(0), 0);
        EXPECT_EQ(table->File().SetPageCount(2), 0);
        for (quint32 page = 1; page <= 2; ++page) {
            EXPECT_EQ(table->SetCurrentPage(page), 0);
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(kItems[page - 1][row - 1]), row, 2, 0, false),
                          TableStatus::kOk);
        }
        // The batch run opens the report by its path, so the items have to be in the file before
        // this table goes out of scope.
        EXPECT_EQ(table->Flush(), 0);
        return path;
    }
};

TEST_F(BatchEngineTest, RecalculatesChecksExportsAndSaves)
{
    const QString report = MakeItemsReport();
    const QString text = m_dir.filePath(QStringLiteral("page1.txt"));
    // The check compares the stored B4 with the sum of the items, so it comes after recal. The
    // export follows setpage 1 and takes the figures of that page.
    const int result = RunBatch(QStringLiteral("set switch off\n"
                                               "open \"%1\"\n"
                                               "recal\n"
                                               "check b4 = b1 + b2 + b3\n"
                                               "let &total = 0\n"
                                               "setpage 1\n"
                                               "outtext \"%2\" B1:B5\n"
                                               "save\n")
                                .arg(report, text));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(m_commands.runner->StoppedOnError());
    EXPECT_TRUE(m_pHost->m_statusTexts.contains(QStringLiteral("计算完毕！")));
    EXPECT_TRUE(m_pHost->m_statusTexts.contains(QStringLiteral("完全正确！")));

    QFile exported(text);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // The column B1:B5 becomes one line with two decimals: B4 is 10 + 20 + 30.25 = 60.25 and B5 is
    // twice that.
    EXPECT_EQ(CBatchFileText::Decode(exported.readAll()),
              QStringLiteral("\"A\"\r\n10.00,20.00,30.25,60.25,120.50\r\n"));
    // The recalculated figures are in the file once the run has ended.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B4"), 2), 6);
    // Page 2 was recalculated too: 1 + 2 + 3 = 6, doubled to 12.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B5"), 2), 12);
}

TEST_F(BatchEngineTest, AssignmentsAndConditionsUseTheReport)
{
    const QString report = MakeItemsReport();
    // The loop leaves &n at 3, and B1 of page 1 is 10, so the branch is taken and C1 becomes 10 *
    // 3.
    const int result = RunBatch(QStringLiteral("open \"%1\"\n"
                                               "let &n = 0\n"
                                               "while &n < 3\n"
                                               "  let &n = &n + 1\n"
                                               "end\n"
                                               "if b1 > 5\n"
                                               "  let c1 = b1 * &n\n"
                                               "end\n"
                                               "save\n")
                                .arg(report));
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("C1"), 1), 30) << Shown().toStdString();
}

TEST_F(BatchEngineTest, ExitEndsTheRunAndWritesBack)
{
    const QString report = MakeItemsReport();
    // No save is given, so the 99 reaches the file through exit alone. A 1 in B1 would mean that
    // the line after exit had still been run.
    const int result = RunBatch(QStringLiteral("open \"%1\"\nlet b1 = 99\nexit\nlet b1 = 1\n").arg(report));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(m_commands.runner->ExitRequested());
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), nullptr);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B1"), 1), 99);
}

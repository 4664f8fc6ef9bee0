// Commands on report files run as `ZaqW -file.shl` runs them, with the saved files read back.
#include "tests/command/ProgramRoadFixture.h"
#include "tests/model/OpenedTable.h"

namespace {

// Adds a ready-made two-page report and a page count taken from the saved file, so that results
// are judged by what reached the disk.
class FileCommandRoadTest : public ProgramRoadTest
{
protected:
    // Two pages whose A1 holds the page number and B1 twice it.
    QString MakeTwoPages(const QString& name)
    {
        return MakeReport(name, 2, 2, 2, {}, nullptr, [](CTable& table, quint32 page) {
            // Page 0 addresses the current page, so the filler passes its own page number as a
            // value and not as a position.
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(page), 1, 1, 0, false), TableStatus::kOk);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(2 * page), 1, 2, 0, false), TableStatus::kOk);
        });
    }
    static quint32 SavedPageCount(const QString& path)
    {
        const std::unique_ptr<CTable> table = OpenedTable(path);
        return table->GetPageCount();
    }
};

} // namespace

TEST_F(FileCommandRoadTest, SaveOfANewReportWithoutANameFailsAloud)
{
    // Whether the run stops on it is the batch file's rule; the save itself must not claim success.
    RunBatch(QStringLiteral("new\nsave\n"));
    EXPECT_TRUE(WasShown(QStringLiteral("保存文件失败！"))) << Shown().toStdString();
}

TEST_F(FileCommandRoadTest, TotalIntoAnotherReportKeepsItsResultWithoutExit)
{
    const QString report = MakeTwoPages(QStringLiteral("pages.rep"));
    const QString sum = PathOf(QStringLiteral("sum.rep"));
    // The batch has neither `save` nor `exit`, so the target file must be written by `total`
    // itself or by the end of the run.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\ntotal to \"%2\"\n").arg(report, sum)), 0)
        << Shown().toStdString();
    ASSERT_TRUE(QFile::exists(sum));
    ASSERT_EQ(SavedPageCount(sum), 1u);
    // A1 holds 1 and 2 on the two pages, which add up to 3; B1 holds 2 and 4, which add up to 6.
    EXPECT_DOUBLE_EQ(SavedNumber(sum, QStringLiteral("A1"), 1), 3);
    EXPECT_DOUBLE_EQ(SavedNumber(sum, QStringLiteral("B1"), 1), 6);
}

TEST_F(FileCommandRoadTest, AppendFromTheCurrentReportWithAConditionTakesItsPagesOnce)
{
    const QString report = MakeTwoPages(QStringLiteral("pages.rep"));
    // Source and target are the same report, which grows while it is being read. Both pages meet
    // the condition, so exactly two are added; taking the new pages as source too would give more
    // than four.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nappend from \"%1\" for A1 > 0\nsave\n").arg(report)),
              0)
        << Shown().toStdString();
    ASSERT_EQ(SavedPageCount(report), 4u);
    // Pages 3 and 4 repeat pages 1 and 2, so A1 reads 1, 2, 1, 2 and the expected value is the
    // page number less 2 from page 3 on.
    for (quint32 page = 1; page <= 4; ++page)
        EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), page), page <= 2 ? page : page - 2);
}

TEST_F(FileCommandRoadTest, ADeclinedCopyIsToldAndTheBatchGoesOn)
{
    const QString report = MakeTwoPages(QStringLiteral("pages.rep"));
    const QString other = MakeTwoPages(QStringLiteral("other.rep"));
    // No one answers the overwrite question: it is declined.
    EXPECT_EQ(RunBatch(QStringLiteral("open \"%1\"\ncopy to \"%2\"\nlet A1 = 9\nsave\n").arg(report, other)), 0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError());
    EXPECT_TRUE(WasShown(QStringLiteral("拷贝失败！"))) << Shown().toStdString();
    // The 9 comes from the `let` after the failed copy and is on disk through the `save` after
    // that, so both later lines were run.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), 1), 9);
    EXPECT_DOUBLE_EQ(SavedNumber(other, QStringLiteral("A1"), 1), 1) << "the declined target is kept";
}

TEST_F(FileCommandRoadTest, OpencalAndClosecalReadNoOperand)
{
    const QString report = MakeTwoPages(QStringLiteral("pages.rep"));
    // The operands would be wrong if they were read. `closecal` comes second, so the switch must
    // end up off.
    EXPECT_EQ(RunBatch(QStringLiteral("open \"%1\"\nopencal xyz\nclosecal 1 2\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError());
    EXPECT_FALSE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::AutoCalc));
    // Without `closecal` the switch stays on after the run, which shows that `opencal` took effect
    // in spite of its operand.
    EXPECT_EQ(RunBatch(QStringLiteral("open \"%1\"\nopencal xyz\n").arg(report)), 0);
    EXPECT_TRUE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::AutoCalc));
    // The switch belongs to the global services and outlives this test, so it is put back to off
    // for the tests after it.
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::AutoCalc, false);
}

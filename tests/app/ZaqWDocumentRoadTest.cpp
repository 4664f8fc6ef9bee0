// The headless ZaqW keeps its reports as documents: working copies, saves that leave the old file as ".rbk",
// the in-use lock of reports another computer has open, and the changes of a run kept at its end.
#include "model/ReportFileService.h"
#include "tests/app/ZaqWRunFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

using ZaqWDocumentRoadTest = ZaqWRunFixture;

} // namespace

TEST_F(ZaqWDocumentRoadTest, ScheduledScriptRecalculatesAndSavesTheSample)
{
    ASSERT_TRUE(MakeSample());
    const QByteArray before = FileBytes(QStringLiteral("sample.rep"));
    WriteBatch(QStringLiteral("recalculation.shl"),
               QStringLiteral("SET SWITCH OFF\nopen \"sample.rep\"\nrecal\nsave\nExit\n"));
    const ProgramRun run = RunBatch(QStringLiteral("recalculation.shl"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("是否确定全表重算？")));
    // The old file stays beside the new one.
    EXPECT_EQ(FileBytes(QStringLiteral("sample.rbk")).size(), before.size());

    WriteBatch(QStringLiteral("show.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 2\nouttext \"page2.txt\" B3:B8\n"));
    const ProgramRun shown = RunBatch(QStringLiteral("show.shl"));
    EXPECT_EQ(shown.exitCode, 0) << shown.errors.toStdString();
    EXPECT_EQ(ExportedText(QStringLiteral("page2.txt")),
              QStringLiteral("\"A\"\r\n1310.75,790.00,402.50,120.10,2623.35,655.84\r\n"));
}

TEST_F(ZaqWDocumentRoadTest, ReportInUseElsewhereIsNotOverwritten)
{
    ASSERT_TRUE(MakeSample());
    CReportFileService otherComputer;
    otherComputer.m_Settings.computerName = QStringLiteral("OTHER-PC");
    ASSERT_EQ(otherComputer.LockReportFile(PathOf(QStringLiteral("sample.rep"))), 1);
    const QByteArray before = FileBytes(QStringLiteral("sample.rep"));

    WriteBatch(QStringLiteral("edit.shl"), QStringLiteral("open \"sample.rep\"\nlet b3 = 1\nsave\n"));
    const ProgramRun run = RunBatch(QStringLiteral("edit.shl"));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("保存文件失败！"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("sample-加锁"))) << run.errors.toStdString();
    // The save at the run's end fails as well: the run ends with 1, the file as it was.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(FileBytes(QStringLiteral("sample.rep")), before);
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("sample.rbk"))));
}

TEST_F(ZaqWDocumentRoadTest, ClosedReportLeavesNoReportForLaterCommands)
{
    ASSERT_TRUE(MakeSample());
    const QByteArray before = FileBytes(QStringLiteral("sample.rep"));
    WriteBatch(QStringLiteral("close.shl"),
               QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = 2\nclose\nlet A1 = 1\n"));
    const ProgramRun run = RunBatch(QStringLiteral("close.shl"));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("请先新建或打开一个报表再执行命令。"))) << run.errors.toStdString();
    // The changes were dropped: the file holds what it held (only its in-use mark was written meanwhile).
    EXPECT_EQ(FileBytes(QStringLiteral("sample.rep")).size(), before.size());
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("sample.rbk"))));
    WriteBatch(QStringLiteral("show.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nouttext \"page3.txt\" B3:B3\n"));
    EXPECT_EQ(RunBatch(QStringLiteral("show.shl")).exitCode, 0);
    EXPECT_EQ(ExportedText(QStringLiteral("page3.txt")), QStringLiteral("\"A\"\r\n1295.00\r\n"));
}

TEST_F(ZaqWDocumentRoadTest, RunEndCloseAllAndExitKeepTheChangesOfTheReports)
{
    ASSERT_TRUE(MakeSample());
    for (const char* ending : {"", "close all\n", "exit\n"}) {
        QFile::remove(PathOf(QStringLiteral("sample.rbk")));
        QFile::remove(PathOf(QStringLiteral("page3.txt")));
        const QString value = QString::number(qstrlen(ending) + 1);
        WriteBatch(QStringLiteral("edit.shl"),
                   QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = %1\n").arg(value) + QString::fromLatin1(ending));
        const ProgramRun run = RunBatch(QStringLiteral("edit.shl"));
        EXPECT_EQ(run.exitCode, 0) << ending << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("是否保存对sample的修改？"))) << ending << run.errors.toStdString();
        EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("sample.rbk")))) << ending;

        WriteBatch(QStringLiteral("show.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nouttext \"page3.txt\" B3:B3\n"));
        EXPECT_EQ(RunBatch(QStringLiteral("show.shl")).exitCode, 0);
        EXPECT_EQ(ExportedText(QStringLiteral("page3.txt")), QStringLiteral("\"A\"\r\n%1.00\r\n").arg(value)) << ending;
    }
}

TEST_F(ZaqWDocumentRoadTest, SaveOfANewReportHasNobodyToChooseItsName)
{
    WriteBatch(QStringLiteral("new.shl"), QStringLiteral("new\nsize 3, 2\nsave\n"));
    const ProgramRun run = RunBatch(QStringLiteral("new.shl"));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("无窗口运行：对话框ChooseFile按“取消”处理。"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("保存文件失败！")));
    // The untitled report is dropped at the run's end: nothing is written into the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("new.shl")});
}

// Runs the built ZaqW on batch files that open, change, close and save reports: what the end of a run writes back,
// what `close` drops, that a failed save never ends the run as a success, and that a report only read is never
// written.
#include "model/CellValue.h"
#include "model/ReportFileService.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "platform/CompoundStorage.h"
#include "tests/app/ZaqWRunFixture.h"
#include "tests/model/OldReportFixture.h"
#include "tests/model/OpenedTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ZaqWReportSafetyTest : public ZaqWRunFixture
{
protected:
    // Cell B3 of page 3 of the sample, as `outtext` writes it.
    QString PageThreeB3()
    {
        QFile::remove(PathOf(QStringLiteral("b3.txt")));
        WriteBatch(QStringLiteral("show.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nouttext \"b3.txt\" B3\n"));
        const ProgramRun run = RunBatch(QStringLiteral("show.shl"));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        return ExportedText(QStringLiteral("b3.txt")).section(QStringLiteral("\r\n"), 1, 1);
    }

    struct FileState
    {
        ino_t inode = 0;
        QByteArray bytes;
        bool operator==(const FileState&) const = default;
    };
    FileState StateOf(const QString& name) const
    {
        struct stat status{};
        ::stat(QFile::encodeName(PathOf(name)).constData(), &status);
        return {status.st_ino, FileBytes(name)};
    }

    // A run whose files may grow to `bytes` bytes at most: a disk that is full.
    ProgramRun RunOnAFullDisk(const QString& name, rlim_t bytes)
    {
        return RunBatch(name, [bytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
};

} // namespace

TEST_F(ZaqWReportSafetyTest, TheEndOfARunWritesBackWhatItOpenedAndCloseDropsWhatWasNotSaved)
{
    ASSERT_TRUE(MakeSample());
    ASSERT_EQ(PageThreeB3(), QStringLiteral("1295.00"));

    // The run ends without `exit`: its change is kept.
    WriteBatch(QStringLiteral("end.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = 6\n"));
    EXPECT_EQ(RunBatch(QStringLiteral("end.shl")).exitCode, 0);
    EXPECT_EQ(PageThreeB3(), QStringLiteral("6.00"));

    // `close` lets the report go without its unsaved change.
    WriteBatch(QStringLiteral("close.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = 2\nclose\nexit\n"));
    EXPECT_EQ(RunBatch(QStringLiteral("close.shl")).exitCode, 0);
    EXPECT_EQ(PageThreeB3(), QStringLiteral("6.00"));

    // What was saved before `close` stays.
    WriteBatch(QStringLiteral("saved.shl"),
               QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = 4\nsave\nlet b3 = 5\nclose\n"));
    EXPECT_EQ(RunBatch(QStringLiteral("saved.shl")).exitCode, 0);
    EXPECT_EQ(PageThreeB3(), QStringLiteral("4.00"));

    // A run that stops on an error keeps what it did up to there.
    WriteBatch(QStringLiteral("stop.shl"),
               QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = 3\nopen \"missing.rep\"\nlet b3 = 8\n"));
    const ProgramRun stopped = RunBatch(QStringLiteral("stop.shl"));
    EXPECT_EQ(stopped.exitCode, 1) << stopped.errors.toStdString();
    EXPECT_EQ(PageThreeB3(), QStringLiteral("3.00"));
}

TEST_F(ZaqWReportSafetyTest, AFailedSaveIsShownAndEndsTheRunWithAnError)
{
    ASSERT_TRUE(MakeSample());
    const QByteArray before = FileBytes(QStringLiteral("sample.rep"));
    // Room for a copy of the report as it is, not for the report grown by twenty pages.
    const rlim_t room = rlim_t(before.size() * 3 / 2);
    const QString failed = QStringLiteral("保存文件失败！");
    struct Case
    {
        const char* name;
        const char* lines;
    } cases[] = {
        {"save.shl", "open \"sample.rep\"\nsetpage 3\nlet b3 = 9\nappend 20\nsave\n"},
        {"exit.shl", "open \"sample.rep\"\nsetpage 3\nlet b3 = 9\nappend 20\nexit\n"},
        {"end.shl", "open \"sample.rep\"\nsetpage 3\nlet b3 = 9\nappend 20\n"},
    };
    for (const Case& c : cases) {
        WriteBatch(QString::fromLatin1(c.name), QString::fromLatin1(c.lines));
        const ProgramRun run = RunOnAFullDisk(QString::fromLatin1(c.name), room);
        EXPECT_EQ(run.exitCode, 1) << c.name << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(failed)) << c.name << run.errors.toStdString();
        EXPECT_EQ(PageThreeB3(), QStringLiteral("1295.00")) << c.name;
    }
    // Nothing of the failed saves is left beside the report.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("sample.rep.")),
              QStringList());
}

TEST_F(ZaqWReportSafetyTest, AReportOnlyReadIsNeverWritten)
{
    ASSERT_TRUE(MakeSample());
    ASSERT_TRUE(MakeSample(QStringLiteral("other.rep")));
    // Both reports were once locked and unlocked by this computer, which leaves its name in them.
    CReportFileService service;
    for (const QString& name : {QStringLiteral("sample.rep"), QStringLiteral("other.rep")}) {
        ASSERT_EQ(service.LockReportFile(PathOf(name)), 1);
        ASSERT_EQ(service.UnlockReportFile(PathOf(name)), 1);
    }
    const FileState sample = StateOf(QStringLiteral("sample.rep"));
    const FileState other = StateOf(QStringLiteral("other.rep"));

    WriteBatch(QStringLiteral("look.shl"), QStringLiteral("open \"sample.rep\"\nexit\n"));
    EXPECT_EQ(RunBatch(QStringLiteral("look.shl")).exitCode, 0);
    EXPECT_EQ(StateOf(QStringLiteral("sample.rep")), sample);

    WriteBatch(QStringLiteral("read.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet &v = \"%1\"->B3\n"
                                                          "display &v\nexit\n")
                                               .arg(PathOf(QStringLiteral("other.rep"))));
    const ProgramRun read = RunBatch(QStringLiteral("read.shl"));
    EXPECT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("1200.5"))) << read.errors.toStdString();
    EXPECT_EQ(StateOf(QStringLiteral("other.rep")), other);
}

TEST_F(ZaqWReportSafetyTest, AReportOfAnOlderVersionKeepsItsTextsThroughOpenRecalculationAndSave)
{
    // An older report with a text and a number on its page, made a compound file as the older program left it.
    OldReportDefinition definition;
    definition.cells[{2, 1}] = {2, {}, {}};
    definition.cells[{2, 2}] = {1, {}, {}};
    definition.cells[{3, 2}] = {1, {}, QStringLiteral("B2*2")};
    OldReportPage page;
    page.unitName = QStringLiteral("单位甲");
    page.texts[{2, 1}] = QStringLiteral("收入");
    page.numbers[{2, 2}] = 12.5;
    definition.pages = {page};
    const QString path = PathOf(QStringLiteral("old.rep"));
    WriteFlatReport(path, definition, true);
    ASSERT_EQ(CReportFileService().BackupReportFile(path), 1);

    WriteBatch(QStringLiteral("edit.shl"), QStringLiteral("open \"old.rep\"\nrecal\nsave\nexit\n"));
    const ProgramRun edited = RunBatch(QStringLiteral("edit.shl"));
    EXPECT_EQ(edited.exitCode, 0) << edited.errors.toStdString();

    WriteBatch(QStringLiteral("show.shl"), QStringLiteral("open \"old.rep\"\nouttext \"old.txt\" A2:B3\n"));
    const ProgramRun shown = RunBatch(QStringLiteral("show.shl"));
    EXPECT_EQ(shown.exitCode, 0) << shown.errors.toStdString();
    const QString text = ExportedText(QStringLiteral("old.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral("收入"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("25.00"))) << text.toStdString();
    auto table = OpenedTable(path);
    EXPECT_EQ(table->File().VersionText(), QByteArray("ZAQ8.61"));
    EXPECT_FALSE(table->File().IsOldVersion());
    CellValue value;
    ASSERT_EQ(table->GetCellValue(value, 2, 1, 1), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("收入"));
}

TEST_F(ZaqWReportSafetyTest, AReportThatAnotherProcessHoldsIsSaidToBeInUse)
{
    ASSERT_TRUE(MakeSample());
    ASSERT_TRUE(MakeSample(QStringLiteral("other.rep")));
    // This process holds the report as a second copy of the program would.
    auto held = CCompoundStorage::OpenFile(PathOf(QStringLiteral("sample.rep")), CCompoundStorage::OpenMode::ReadWrite);
    ASSERT_TRUE(held);
    WriteBatch(QStringLiteral("read.shl"), QStringLiteral("open \"other.rep\"\nlet &v = \"%1\"->B3\n")
                                               .arg(PathOf(QStringLiteral("sample.rep"))));
    const ProgramRun run = RunBatch(QStringLiteral("read.shl"));
    const QString inUse = QStringLiteral("本表为只读状态！可能是 %1 在使用！").arg(CReportFileService().ComputerName());
    EXPECT_TRUE(run.errors.contains(inUse)) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("打开报表错！"))) << run.errors.toStdString();
    EXPECT_TRUE(held->Release());
}

TEST_F(ZaqWReportSafetyTest, TheNextSaveRemovesWhatAKilledSaveLeftBesideTheReport)
{
    ASSERT_TRUE(MakeSample());
    // The temporary file of a save whose process was killed, and one of a process that still runs (process 1).
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const QString killed = QStringLiteral(".sample.rep.%1.AbCdEf").arg(gone);
    const QString running = QStringLiteral(".sample.rep.1.AbCdEf");
    WriteBytes(killed, QByteArray(6 * 1024, 'k'));
    WriteBytes(running, QByteArray("busy"));

    WriteBatch(QStringLiteral("save.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = 2\nsave\n"));
    const ProgramRun run = RunBatch(QStringLiteral("save.shl"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(PathOf(killed)));
    EXPECT_TRUE(QFileInfo::exists(PathOf(running)));
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral(".sample.rep.*")}, QDir::Files | QDir::Hidden),
              QStringList{running});
    EXPECT_EQ(PageThreeB3(), QStringLiteral("2.00"));
}

// Runs the built ZaqW on batch files typed as users type them, without a terminal: exit codes, the files and
// texts the batch leaves behind, and the questions answered as an unattended run answers them.
#include "model/CodePageConverter.h"
#include "tests/app/ZaqWRunFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

using ZaqWProgramTest = ZaqWRunFixture;

// Each test writes small batch files into the fixture's temporary folder, runs the program on them
// and compares exit code, standard error and exported text. In some tests a later run reopens a
// report that an earlier one left there, so the order of runs matters; separate tests share no
// files. Exit code 2 means the run could not start, 1 that it stopped on the way, 0 that it got
// through its file. The constant below is the go-on question with its unattended answer, appended
// to the error text that must stand directly before it.
const QString kGoOnAnsweredNo = QStringLiteral("\n\n继续执行此文件吗？（YES/NO） -> 否");

} // namespace

TEST_F(ZaqWProgramTest, RunThatCannotStartExitsWithTwo)
{
    // The file exists, so its refusal comes from the name not ending in .shl and not from a
    // missing file.
    WriteBatch(QStringLiteral("notes.txt"), QStringLiteral("new\n"));
    struct Case
    {
        // An argument without an extension gets .shl: `-absent` is reported as absent.shl, with
        // the full path of the folder the program was started in.
        QStringList arguments;
        QString error;
    } cases[] = {
        {{QStringLiteral("-notes.txt")}, QStringLiteral("用法: ZaqW -<批处理文件.shl>")},
        {{QStringLiteral("-absent")}, PathOf(QStringLiteral("absent.shl")) + QStringLiteral("文件不存在！")},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.toStdString();
    }
}

TEST_F(ZaqWProgramTest, NewReportIsSizedFilledPagedSavedExportedAndCheckedAgain)
{
    // The terms of one `let` take effect from left to right: a3 becomes 30 because a1 = 10 and a2
    // = 20 are already assigned. `append 1` leaves page 1 current, so these values land there and
    // the second `let` fills page 2. The two pages differ on purpose, so that an export from the
    // wrong page shows up.
    WriteBatch(QStringLiteral("make.shl"), QStringLiteral("// 新建月报：三行两列，两页\n"
                                                          "new\n"
                                                          "size 3, 2\n"
                                                          "data\n"
                                                          "append 1\n"
                                                          "let a1 = 10, a2 = 20, a3 = a1 + a2\n"
                                                          "setpage 2\n"
                                                          "let a1 = 1.5, b1 = 2.25\n"
                                                          "save as \"made.rep\"\n"
                                                          "setpage 2\n"
                                                          "outtext \"page2.txt\" A1:B1\n"
                                                          "exit\n"
                                                          "outtext \"late.txt\" A1:B1\n"));
    const ProgramRun made = RunBatch(QStringLiteral("make.shl"));
    EXPECT_EQ(made.exitCode, 0) << made.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("made.rep"))));
    // An export is a header line followed by the values with two decimals, so 2.25 stays as it is
    // and 1.5 becomes 1.50.
    EXPECT_EQ(ExportedText(QStringLiteral("page2.txt")), QStringLiteral("\"A\"\r\n1.50,2.25\r\n"));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("late.txt")))) << "a line after exit ran";

    // The saved report reads back: a passing and a failing check, neither of which stops the file.
    // A report opens on its last page; the checks are on the first.
    WriteBatch(QStringLiteral("check.shl"), QStringLiteral("open \"made.rep\"\n"
                                                           "setpage 1\n"
                                                           "check a3 = a1 + a2\n"
                                                           "check a3 = 31\n"
                                                           "outtext \"page1.txt\" A1:A3\n"));
    const ProgramRun checked = RunBatch(QStringLiteral("check.shl"));
    // The second check compares 30 with 31 and fails, but it only shows its message. The exit code
    // stays 0, and page1.txt, exported after it, proves that the file ran on.
    EXPECT_EQ(checked.exitCode, 0) << checked.errors.toStdString();
    EXPECT_TRUE(checked.errors.contains(QStringLiteral("完全正确！")));
    EXPECT_TRUE(checked.errors.contains(QStringLiteral("审核错误！")));
    // A1:A3 runs down a column, yet its three values come out on one line, just as the row A1:B1
    // did for page 2.
    EXPECT_EQ(ExportedText(QStringLiteral("page1.txt")), QStringLiteral("\"A\"\r\n10.00,20.00,30.00\r\n"));

    // Saving onto the file again asks first; the unattended answer keeps the file and stops the run.
    const QByteArray before = [this] {
        QFile file(PathOf(QStringLiteral("made.rep")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The same script now meets its own made.rep at `save as`. Overwriting is answered with no,
    // which ends the run with 1 instead of skipping the line.
    const ProgramRun again = RunBatch(QStringLiteral("make.shl"));
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(QStringLiteral("是否要覆盖文件%1? -> 否").arg(PathOf(QStringLiteral("made.rep")))))
        << again.errors.toStdString();
    QFile after(PathOf(QStringLiteral("made.rep")));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Comparing bytes and not cells also catches a rewrite that happens to store the same figures.
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(ZaqWProgramTest, SampleShowsItsRecalculatedFigures)
{
    ASSERT_TRUE(MakeSample());
    // QFile::copy does not replace an existing file; this works because the test's folder starts
    // out empty.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZAQ_SAMPLES_DIR "/sample.shl"), PathOf(QStringLiteral("sample.shl"))));

    // The expected export can be checked by hand: 1310.75 + 790.00 + 402.50 + 120.10 = 2623.35 is
    // the total in B7, and a quarter of it, 655.8375, is shown as 655.84 in B8. With the stored
    // zeros the last two values would be 0.00.
    const ProgramRun run = RunBatch(QStringLiteral("sample.shl"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("计算完毕！"))); // status texts arrive as UTF-8
    EXPECT_FALSE(run.errors.contains(QStringLiteral("审核错误")));
    // The tool stores the items with their totals at 0: only the recalculation gives B7 and B8.
    EXPECT_EQ(ExportedText(QStringLiteral("page2.txt")),
              QStringLiteral("\"A\"\r\n1310.75,790.00,402.50,120.10,2623.35,655.84\r\n"));
}

TEST_F(ZaqWProgramTest, ExitWritesBackWhatTheRunAssignedAndRecalculated)
{
    ASSERT_TRUE(MakeSample());
    // There is no `save` here, so the change can reach the disk only through `exit`. `pagerecal`
    // must come after the `let`, or the totals would still be those of the old B3.
    WriteBatch(QStringLiteral("edit.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nlet b3 = 1\npagerecal 3\nexit\n"));
    const ProgramRun edited = RunBatch(QStringLiteral("edit.shl"));
    EXPECT_EQ(edited.exitCode, 0) << edited.errors.toStdString();
    // Recalculating is answered with yes when unattended, unlike overwriting a file or going on
    // after an error, which are answered with no.
    EXPECT_TRUE(edited.errors.contains(QStringLiteral("是否重算第3页？ -> 是")));

    // A second process reads the report back, so the figures come from the file and not from the
    // memory of the run that changed them. The new total is 1.00 + 845.60 + 433.25 + 101.01 =
    // 1380.86, and a quarter of it gives 345.22.
    WriteBatch(QStringLiteral("show.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 3\nouttext \"page3.txt\" B3:B8\n"));
    EXPECT_EQ(RunBatch(QStringLiteral("show.shl")).exitCode, 0);
    EXPECT_EQ(ExportedText(QStringLiteral("page3.txt")),
              QStringLiteral("\"A\"\r\n1.00,845.60,433.25,101.01,1380.86,345.22\r\n"));
}

TEST_F(ZaqWProgramTest, FailingLinesAreSkippedOrAskWhetherToGoOn)
{
    struct Case
    {
        const char* what;
        QString text;
        int exitCode;
        QString shown;
    } cases[] = {
        {"an unknown command is skipped", QStringLiteral("nonsense words\ndisplay \"后面\"\n"), 0,
         QStringLiteral("错误命令！")},
        {"a failing line with a quoted operand asks", QStringLiteral("open \"none.rep\"\ndisplay \"后面\"\n"), 1,
         QStringLiteral("未找到文件：none.rep") + kGoOnAnsweredNo},
        {"a missing argument stops the file", QStringLiteral("do \"two\" 4\n"), 1, QString()},
    };
    // Only the last case calls this file. It passes 4 as $1 and nothing as $2, so the `let` fails;
    // the `display` after it would show that the nested file had gone on.
    WriteBatch(QStringLiteral("two.shl"), QStringLiteral("let &x = $1 + $2\ndisplay \"后面\"\n"));
    for (const Case& c : cases) {
        // Each round replaces fail.shl, since opening it for writing empties it first.
        WriteBatch(QStringLiteral("fail.shl"), c.text);
        const ProgramRun run = RunBatch(QStringLiteral("fail.shl"));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_TRUE(run.errors.contains(c.shown)) << c.what << "\n" << run.errors.toStdString();
        // One check covers both outcomes: the text of the later `display` must appear when the
        // exit code is 0 and must be absent otherwise. The title in front of it, which `display`
        // adds to a single operand, tells the shown message from a mere echo of the batch line.
        EXPECT_EQ(run.errors.contains(QStringLiteral("提示信息: 后面")), c.exitCode == 0) << c.what;
    }
}

TEST_F(ZaqWProgramTest, NestedFilesTakeTheirArgumentsUpToTheNestingLimit)
{
    // The arguments of `do` are split at the tab: 7 becomes $1 and 8 becomes $2, which gives the
    // sum 15.
    WriteBatch(QStringLiteral("inner.shl"), QStringLiteral("let &sum = $1 + $2\ndisplay \"和\", &sum\n"));
    WriteBatch(QStringLiteral("outer.shl"), QStringLiteral("do \"inner\" 7\t8\n"
                                                           "let &pages = getint(\"页数\")\n"
                                                           "display \"页数\", &pages\n"
                                                           "let &depth = 0\n"
                                                           "do \"deeper\"\n"));
    // The file calls itself without an end condition, so only the nesting limit stops it. It
    // counts in the &depth that outer.shl set to 0, which works because nested files see the
    // variables of their caller.
    WriteBatch(QStringLiteral("deeper.shl"), QStringLiteral("let &depth = &depth + 1\n"
                                                            "display \"层\", &depth\n"
                                                            "do \"deeper\"\n"));
    const ProgramRun run = RunBatch(QStringLiteral("outer.shl"));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("和: 15.000000"))) << run.errors.toStdString();
    // Without a terminal the prompt is printed and the entry is empty: 0 for a number.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("页数 -> \n")));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("页数: 0.000000")));
    // outer is the first level: deeper runs on levels 2 to 5, the sixth `do` fails and the run stops.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("层: 4.000000")));
    EXPECT_FALSE(run.errors.contains(QStringLiteral("层: 5.000000")));
    // Reaching the limit is reported with the same text as a missing file, although deeper.shl
    // exists. The question after it is answered with no, and that ends the outer files too, hence
    // exit code 1.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("未找到文件：deeper") + kGoOnAnsweredNo));
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(ZaqWProgramTest, BatchFilesInEveryEncodingRun)
{
    const QString text = QStringLiteral("display \"计算\", \"完毕\"\n");
    // The length is given so that exactly the two bytes of the little-endian mark are taken.
    QByteArray utf16("\xFF\xFE", 2);
    // Each UTF-16 unit takes two bytes, so the byte count is twice the text's size. The units are
    // copied in the machine's own order, which agrees with the mark on a little-endian machine.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray gbk = CCodePageConverter::WideToAnsi(text);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        // True where the run must leave a .bak file beside the batch file; of the three encodings
        // only the GBK one does.
        bool rewritten;
    } cases[] = {
        {"utf8.shl", text.toUtf8(), false},
        {"utf16.shl", utf16, false},
        {"gbk.shl", gbk, true},
    };
    for (const Case& c : cases) {
        // The bytes are written as they are; WriteBatch would turn the text into UTF-8 and make
        // the three cases alike.
        WriteBytes(QString::fromLatin1(c.name), c.bytes);
        const ProgramRun run = RunBatch(QString::fromLatin1(c.name));
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.errors.contains(QStringLiteral("计算: 完毕"))) << c.name << "\n" << run.errors.toStdString();
        // The backup keeps the base name, so gbk.shl gives gbk.bak, and the three cases cannot
        // mistake each other's backup for their own.
        const QString backup = PathOf(QString::fromLatin1(c.name).replace(QStringLiteral(".shl"), QStringLiteral(".bak")));
        EXPECT_EQ(QFileInfo::exists(backup), c.rewritten) << c.name;
    }
}

// Batch files and names that are not what they seem, run through the built ZaqW: over-long lines, files that are
// no regular files, "//" inside quoted texts, an `else` of a loop, NUL characters and links in names, and the one
// rule for "\" in every name.
#include "tests/app/ZaqWRunFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

using ZaqWBatchInputTest = ZaqWRunFixture;

// The large file below is made one byte bigger than this, 33554433 bytes. The value has to keep
// step with the limit of the program under test, or that file is no longer refused for its size.
constexpr qint64 kMaxBatchFileBytes = 32 * 1024 * 1024;

} // namespace

TEST_F(ZaqWBatchInputTest, AnOverLongLineStopsTheRunAsAnError)
{
    // The long line stands between two display commands, so the output tells how far the run came.
    WriteBatch(QStringLiteral("long.shl"), QStringLiteral("display \"前面\"\n") + QStringLiteral("let &x = ") +
                                               QString(12000, u'1') + QStringLiteral("\ndisplay \"后面\"\n"));
    const ProgramRun run = RunBatch(QStringLiteral("long.shl"));
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("命令/批命令串太长！")));
    // The first display has already run when the long line is met: the file is not rejected as a
    // whole beforehand.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("提示信息: 前面")));
    EXPECT_FALSE(run.errors.contains(QStringLiteral("提示信息: 后面")));
}

TEST_F(ZaqWBatchInputTest, OnlyRegularFilesOfBoundedSizeAreRun)
{
    // Reading /dev/zero never reaches an end, so the file type has to be checked on the link's
    // target before any content is read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), PathOf(QStringLiteral("zero.shl"))));
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here; a
    // program that simply opened it would hang instead of reporting an error.
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(QStringLiteral("fifo.shl"))).constData(), 0600), 0);
    QFile large(PathOf(QStringLiteral("large.shl")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(kMaxBatchFileBytes + 1)); // sparse: nothing is written
    large.close();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.shl")));
    // All four names end in .shl and exist, so the refusal comes from what they are or how big
    // they are.
    for (const char* name : {"zero.shl", "fifo.shl", "large.shl", "folder.shl"}) {
        const ProgramRun run = RunBatch(QString::fromLatin1(name));
        EXPECT_EQ(run.exitCode, 1) << name << "\n" << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("批命令文件打开错误！"))) << name;
    }
    // A `do` of such a file fails its line; the file that called it goes on.
    WriteBatch(QStringLiteral("caller.shl"), QStringLiteral("do \"zero\"\ndisplay \"后面\"\n"));
    const ProgramRun caller = RunBatch(QStringLiteral("caller.shl"));
    EXPECT_TRUE(caller.errors.contains(QStringLiteral("批命令文件打开错误！"))) << caller.errors.toStdString();
}

TEST_F(ZaqWBatchInputTest, CommentsBeginOnlyOutsideQuotedTexts)
{
    // Line one has "//" inside the quotes and a real comment after them. Line two has a lone quote
    // mark inside its comment, which must not open a text that swallows the third line.
    WriteBatch(QStringLiteral("comments.shl"), QStringLiteral("display \"http://例子/a//b\" // 网址\n"
                                                              "let &n = 2 // \"一个引号\n"
                                                              "display \"n\", &n\n"));
    const ProgramRun run = RunBatch(QStringLiteral("comments.shl"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The line break at the end of the expected text proves that the comment after the closing
    // quote was cut off.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("提示信息: http://例子/a//b\n"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("n: 2.000000")));
}

TEST_F(ZaqWBatchInputTest, AnElseOfALoopStopsTheRunInsteadOfLoopingForEver)
{
    // If the loop took the `else` as its own, the increment behind it would never run: &i would
    // stay 0, the condition 0 < 3 would stay true and the run would not end.
    WriteBatch(QStringLiteral("loop.shl"), QStringLiteral("let &i = 0\n"
                                                          "while &i < 3\n"
                                                          "else\n"
                                                          "  let &i = &i + 1\n"
                                                          "end\n"
                                                          "display \"后面\"\n"));
    const ProgramRun run = RunBatch(QStringLiteral("loop.shl"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("错误命令！"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("提示信息: 后面")));

    // The `else` of an `if` inside a loop is the if's own.
    WriteBatch(QStringLiteral("nested.shl"), QStringLiteral("let &i = 0\n"
                                                            "while &i < 3\n"
                                                            "  if &i = 1\n"
                                                            "    let &one = 1\n"
                                                            "  else\n"
                                                            "    let &other = &i\n"
                                                            "  end\n"
                                                            "  let &i = &i + 1\n"
                                                            "end\n"
                                                            "display \"次数\", &i\n"
                                                            "display \"其他\", &other\n"));
    const ProgramRun nested = RunBatch(QStringLiteral("nested.shl"));
    EXPECT_EQ(nested.exitCode, 0) << nested.errors.toStdString();
    // Passes with &i = 0 and &i = 2 take the `else` and set &other, the pass with 1 takes the
    // `if`, and the loop ends at 3. So &i shows 3 and &other keeps the 2 of the last pass.
    EXPECT_TRUE(nested.errors.contains(QStringLiteral("次数: 3.000000"))) << nested.errors.toStdString();
    EXPECT_TRUE(nested.errors.contains(QStringLiteral("其他: 2.000000")));
}

TEST_F(ZaqWBatchInputTest, NamesHoldingANulAreRefused)
{
    ASSERT_TRUE(MakeSample());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    QByteArray exportText("open \"sample.rep\"\nset switch off\nouttext \"sub");
    // Appended as a single character, because a C string would end at the NUL and lose the rest of
    // the name.
    exportText += '\0';
    exportText += "/../x\" B3:B4\n";
    WriteBytes(QStringLiteral("export.shl"), exportText);
    const ProgramRun exported = RunBatch(QStringLiteral("export.shl"));
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_TRUE(exported.errors.contains(QStringLiteral("outtext文件名参数不合法!"))) << exported.errors.toStdString();

    // The file sample.rep does exist, so the "文件不存在!" below is the answer to the name and not to a
    // missing report.
    QByteArray openText("open \"sample");
    openText += '\0';
    openText += "/../sample.rep\"\n";
    WriteBytes(QStringLiteral("open.shl"), openText);
    const ProgramRun opened = RunBatch(QStringLiteral("open.shl"));
    EXPECT_EQ(opened.exitCode, 1);
    EXPECT_TRUE(opened.errors.contains(QStringLiteral("文件不存在!"))) << opened.errors.toStdString();
    // These are the places where the export could have landed: x.txt if the whole name were
    // resolved, sub.txt if it were cut at the NUL, and sub/x.txt if the ".." were dropped.
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("x.txt"))));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("sub/x.txt"))));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("sub.txt"))));
}

TEST_F(ZaqWBatchInputTest, OuttextReplacesALinkAndNeverWritesThroughIt)
{
    ASSERT_TRUE(MakeSample());
    WriteBytes(QStringLiteral("victim.txt"), "keep me");
    // The link target is relative and is resolved from the folder of the link, so it points to the
    // victim beside it.
    ASSERT_TRUE(QFile::link(QStringLiteral("victim.txt"), PathOf(QStringLiteral("page.txt"))));
    WriteBatch(QStringLiteral("export.shl"), QStringLiteral("open \"sample.rep\"\nset switch off\n"
                                                            "setpage 1\n"
                                                            "outtext \"page.txt\" B3:B4\n"));
    const ProgramRun run = RunBatch(QStringLiteral("export.shl"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // An untouched victim alone would also fit a run that wrote nothing; the next two checks show
    // that page.txt became a file of its own with the exported cells.
    EXPECT_EQ(FileBytes(QStringLiteral("victim.txt")), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(PathOf(QStringLiteral("page.txt"))).isSymLink());
    // The two cells of column B come out on one line, separated by a comma, with two decimals and
    // CR LF line ends.
    EXPECT_EQ(ExportedText(QStringLiteral("page.txt")), QStringLiteral("\"A\"\r\n1200.50,830.25\r\n"));
}

TEST_F(ZaqWBatchInputTest, BackslashSeparatesFoldersInEveryName)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(MakeSample(QStringLiteral("sub/sample.rep")));
    // Called below as sub\inner, without the extension, so `do` has to add .shl as well as convert
    // the separator.
    WriteBatch(QStringLiteral("sub/inner.shl"), QStringLiteral("display \"内层\"\n"));
    // The doubled backslashes are C++ escapes; the batch file holds single ones. The script uses
    // such a name in four places: open, a cell reference into another report, outtext and do.
    WriteBatch(QStringLiteral("slashes.shl"), QStringLiteral("open \"sub\\sample.rep\"\n"
                                                             "let &b3 = \"sub\\sample.rep\"->B3\n"
                                                             "display \"值\", &b3\n"
                                                             "outtext \"sub\\page.txt\" B3:B4\n"
                                                             "do \"sub\\inner\"\n"));
    const ProgramRun run = RunBatch(QStringLiteral("slashes.shl"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("值: 1200.500000"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("提示信息: 内层")));
    EXPECT_EQ(ExportedText(QStringLiteral("sub/page.txt")), QStringLiteral("\"A\"\r\n1200.50,830.25\r\n"));
    // On Linux a backslash is an ordinary character in file names. A name taken literally would
    // leave a file called sub\page.txt in the work folder, and this check would find it.
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("sub\\page.txt"))));
}

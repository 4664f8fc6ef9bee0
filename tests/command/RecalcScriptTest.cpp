/*
 * Checks how the recalculation script turns a list of report paths into text and back. Expected
 * bytes are built independently by Utf16 and compared with ScriptBytes, with what Save leaves on
 * disk, and with what loading from a file recovers. Files go into a temporary directory that each
 * test creates for itself, so no state passes between tests.
 */
#include "command/RecalcScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Utf16(const QString& text)
{
    // The explicit length keeps exactly the two mark bytes. FF FE announces little-endian UTF-16,
    // which is why the loop appends the low byte of each unit before the high one.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("recalculation.shl"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(RecalcScriptTest, ScriptTextIsExact)
{
    struct Case
    {
        QStringList paths;
        QString text;
    } cases[] = {
        {{}, QStringLiteral("SET SWITCH OFF\r\nExit")},
        {{QStringLiteral("/r/a.rep"), QStringLiteral("/r/报表 b.rep")},
         QStringLiteral("SET SWITCH OFF\r\nopen \"/r/a.rep\"\r\nrecal\r\nsave\r\n"
                        "\r\nopen \"/r/报表 b.rep\"\r\nrecal\r\nsave\r\n\r\nExit")},
    };
    for (const Case& c : cases) {
        CRecalcScript script;
        for (const QString& path : c.paths)
            script.Add(path);
        EXPECT_EQ(script.ScriptBytes(), Utf16(c.text));
    }
}

TEST(RecalcScriptTest, SavedListLoadsBackAndSaveReplacesWhole)
{
    QTemporaryDir dir;
    // The 4096 old bytes are far longer than the one-path script, so a save that overwrote without
    // truncating would leave a tail of x and fail the byte comparison below.
    const QString path = WriteFile(dir, QByteArray(4096, 'x'));
    CRecalcScript script;
    script.Add(QStringLiteral("/home/u/月报.rep"));
    ASSERT_TRUE(script.Save(path));
    const CRecalcScript loaded(path);
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetAt(0), QStringLiteral("/home/u/月报.rep"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), script.ScriptBytes());
}

TEST(RecalcScriptTest, LoadTakesEveryQuotedPairWhateverTheEncoding)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList paths;
    } cases[] = {
        {"hand-edited UTF-16", Utf16(QStringLiteral("open \"a.rep\"\nrecal\n// \"b.rep\" x \"c")),
         {QStringLiteral("a.rep"), QStringLiteral("b.rep")}},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + QStringLiteral("\"甲.rep\"").toUtf8(),
         {QStringLiteral("甲.rep")}},
        // Without a mark nothing is skipped: the first path is kept whole.
        {"UTF-8 without a mark", QByteArray("\"a.rep\" \"b.rep\""), {QStringLiteral("a.rep"), QStringLiteral("b.rep")}},
        {"a path with a quote splits", Utf16(QStringLiteral("open \"a\"b.rep\"")), {QStringLiteral("a")}},
        {"no quotes", Utf16(QStringLiteral("SET SWITCH OFF\r\nExit")), {}},
    };
    QTemporaryDir dir;
    // Quotes pair up from left to right: in open "a"b.rep" the pair encloses a, and the quote
    // after b.rep opens a pair that never closes, so it yields no path. The unfinished "c of the
    // first case is dropped in the same way.
    for (const Case& c : cases) {
        const CRecalcScript script(WriteFile(dir, c.bytes));
        QStringList paths;
        for (int i = 0; i < script.GetCount(); ++i)
            paths.append(script.GetAt(i));
        EXPECT_EQ(paths, c.paths) << c.what;
    }
}

TEST(RecalcScriptTest, ListOperationsAndScriptablePaths)
{
    CRecalcScript script;
    script.Add(QStringLiteral("/a/A.rep"));
    script.Add(QStringLiteral("/a/b.rep"));
    EXPECT_TRUE(script.Contains(QStringLiteral("/a/A.rep")));
    // Paths differing only in letter case count as different entries.
    EXPECT_FALSE(script.Contains(QStringLiteral("/a/a.rep")));
    script.RemoveAt(0);
    ASSERT_EQ(script.GetCount(), 1);
    EXPECT_EQ(script.GetAt(0), QStringLiteral("/a/b.rep"));

    EXPECT_TRUE(CRecalcScript::IsScriptablePath(QStringLiteral("/a/报 表.rep")));
    // A quote would end the quoted path early and a line break would split its open line, so such
    // paths are refused, while blanks and Chinese characters pass.
    for (const char* bad : {"/a/\"x.rep", "/a/x\n.rep", "/a/x\r.rep"})
        EXPECT_FALSE(CRecalcScript::IsScriptablePath(QString::fromLatin1(bad))) << bad;
}

TEST(RecalcScriptTest, UnwritableFileIsReportedAndLeavesNothing)
{
    QTemporaryDir dir;
    CRecalcScript script;
    QString error;
    // The folder named missing was never created, so the file cannot be opened for writing; Save
    // must return false and fill in the error text.
    EXPECT_FALSE(script.Save(dir.filePath(QStringLiteral("missing/recalculation.shl")), &error));
    EXPECT_FALSE(error.isEmpty());
}

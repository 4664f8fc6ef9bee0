/*
 * Takes batch files from raw bytes to executed lines. CBatchFileText tells the encodings apart and
 * rewrites an 8-bit file, CShlFileReader cuts a file into lines, and the runner behind the do
 * command handles loops, branches, arguments, prompts, nesting and the log. The runner tests write
 * a file, run it with RunBatch and read the variables, error numbers and messages that the test
 * engine and host collect. A result of 0 does not mean that the file ran to its end; a stop is
 * read from StoppedOnError.
 */
#include "command/BatchFileReader.h"
#include "command/BatchFileText.h"
#include "tests/command/BatchTestSupport.h"

#include <QFileInfo>

namespace {

QByteArray Utf16Marked(const QString& text)
{
    return CBatchFileText::EncodeMarked(text);
}

// The Chinese word is needed: pure ASCII text has the same bytes in UTF-8 and in code page 936,
// and the two could not be told apart.
const QString kChinese = QStringLiteral("let &x = \"计算\"\n");

} // namespace

TEST(BatchFileTextTest, EncodingsAreTellApartAndDecoded)
{
    const QByteArray gbk = CCodePageConverter::WideToAnsi(kChinese);
    struct Case
    {
        QByteArray bytes;
        CBatchFileText::Encoding encoding;
    } cases[] = {
        {Utf16Marked(kChinese), CBatchFileText::Encoding::Utf16Marked},
        {kChinese.toUtf8(), CBatchFileText::Encoding::Utf8},
        {gbk, CBatchFileText::Encoding::CodePage936},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CBatchFileText::DetectEncoding(c.bytes), c.encoding);
        EXPECT_EQ(CBatchFileText::Decode(c.bytes), kChinese);
    }
}

TEST_F(BatchTest, EightBitFileIsConvertedOnceAndKeepsItsOriginal)
{
    const QByteArray gbk = CCodePageConverter::WideToAnsi(QStringLiteral("let &x = 1 // 注释\n"));
    const QString path = WriteFile(QStringLiteral("old.shl"), gbk);
    QString text;
    ASSERT_TRUE(CBatchFileText::LoadForRun(path, text));
    QFile backup(m_dir.filePath(QStringLiteral("old.bak")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), gbk);
    QFile rewritten(path);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadOnly));
    const QByteArray now = rewritten.readAll();
    // FF FE is the little-endian UTF-16 mark, by which the next run recognises the file as
    // converted.
    EXPECT_TRUE(now.startsWith("\xFF\xFE"));
    EXPECT_EQ(CBatchFileText::Decode(now), text);

    // A second run reads the converted file and leaves the backup alone.
    backup.close();
    // With the backup gone, a second conversion would show by creating it again. It is closed
    // first because Windows does not remove an open file.
    QFile::remove(backup.fileName());
    ASSERT_TRUE(CBatchFileText::LoadForRun(path, text));
    EXPECT_FALSE(QFileInfo::exists(backup.fileName()));
}

TEST_F(BatchTest, Utf8FileIsLeftAsItIs)
{
    const QString path = WriteBatch(QStringLiteral("modern.shl"), kChinese);
    QString text;
    ASSERT_TRUE(CBatchFileText::LoadForRun(path, text));
    EXPECT_EQ(text, kChinese);
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("modern.bak"))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kChinese.toUtf8());
}

TEST_F(BatchTest, ReaderGivesLinesWithoutTheirEnds)
{
    // The first line ends with CRLF and the second with nothing, so both the removal of the CR and
    // an unfinished last line are covered.
    const QString path = WriteFile(QStringLiteral("two.shl"), Utf16Marked(QStringLiteral("first\r\nsecond")));
    CShlFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.FirstLine().value_or(QStringLiteral("?")), QStringLiteral("first"));
    EXPECT_EQ(reader.NextLine().value_or(QStringLiteral("?")), QStringLiteral("second"));
    // The end of the file is no value, which keeps it apart from an empty line.
    EXPECT_FALSE(reader.NextLine().has_value());
    EXPECT_FALSE(reader.Open(m_dir.filePath(QStringLiteral("missing.shl"))));
    EXPECT_EQ(reader.LastError(), QStringLiteral("文件打开失败！"));
}

TEST_F(BatchTest, FlowWordsLoopBranchAndBreak)
{
    // Rounds 1 and 2 take the else branch and set &other to 1 and 2. In round 3 the break inside
    // the if leaves the whole loop, so &n stays 3 and &other 2. The second loop is false at once,
    // and its body has to be skipped to the matching end: stopping at the end of the inner while
    // would run the line that sets &skipped to 2.
    const QString path = WriteBatch(QStringLiteral("flow.shl"),
                                    QStringLiteral("let &n = 0\n"
                                                   "let &skipped = 0\n"
                                                   "while &n < 10 // at most ten rounds\n"
                                                   "  let &n = &n + 1\n"
                                                   "  if &n = 3\n"
                                                   "    break\n"
                                                   "  else\n"
                                                   "    let &other = &n\n"
                                                   "  end\n"
                                                   "end\n"
                                                   "while &n > 100\n"
                                                   "  while &n > 200\n"
                                                   "    let &skipped = 1\n"
                                                   "  end\n"
                                                   "  let &skipped = 2\n"
                                                   "end\n"
                                                   "let &after = 1"));
    EXPECT_EQ(RunBatch(path), 0);
    EXPECT_EQ(Number(QStringLiteral("&n")), 3);
    EXPECT_EQ(Number(QStringLiteral("&other")), 2);
    EXPECT_EQ(Number(QStringLiteral("&skipped")), 0);
    EXPECT_EQ(Number(QStringLiteral("&after")), 1); // the last line has no LF
}

TEST_F(BatchTest, ReturnEndsEveryLevel)
{
    // The return leaves only the file it stands in: &b is not reached, but the outer file goes on
    // to set &c.
    const QString inner = WriteBatch(QStringLiteral("inner.shl"), QStringLiteral("let &a = 1\nreturn\nlet &b = 1\n"));
    const QString outer = WriteBatch(QStringLiteral("outer.shl"),
                                     QStringLiteral("do \"%1\"\nlet &c = 1\n").arg(inner));
    EXPECT_EQ(RunBatch(outer), 0);
    EXPECT_TRUE(HasVariable(QStringLiteral("&a")));
    EXPECT_FALSE(HasVariable(QStringLiteral("&b")));
    EXPECT_TRUE(HasVariable(QStringLiteral("&c")));
}

TEST_F(BatchTest, ArgumentsAreSubstitutedAndAMissingOneStopsTheFile)
{
    // A tab separates the arguments, so $1 + $2 is 4 + 5. The $5 inside quotes stays as text
    // although there is no fifth argument. The unquoted $3 has no argument either, and that ends
    // the file before &after is set.
    const QString path = WriteBatch(QStringLiteral("args.shl"),
                                    QStringLiteral("let &sum = $1 + $2\nlet &price = \"$5\"\nlet &third = $3\n"
                                                   "let &after = 1\n"));
    EXPECT_EQ(RunBatch(path, QStringLiteral("4\t5")), 0);
    EXPECT_EQ(Number(QStringLiteral("&sum")), 9);
    EXPECT_EQ(m_pEngine->environment.variables[QStringLiteral("&price")].text, QStringLiteral("$5"));
    EXPECT_FALSE(HasVariable(QStringLiteral("&third")));
    EXPECT_FALSE(HasVariable(QStringLiteral("&after")));
    EXPECT_TRUE(m_commands.runner->StoppedOnError());
}

TEST_F(BatchTest, FileOperandIsCheckedBeforeTheRun)
{
    const QString plain = WriteBatch(QStringLiteral("plain.shl"), QStringLiteral("let &ran = 1\n"));
    // Without an extension the name is completed with .shl.
    EXPECT_EQ(RunBatch(m_dir.filePath(QStringLiteral("plain"))), 0);
    EXPECT_TRUE(HasVariable(QStringLiteral("&ran")));

    WriteBatch(QStringLiteral("notes.txt"), QStringLiteral("let &wrong = 1\n"));
    // The file exists, so its extension is what gets it refused, with error 60.
    EXPECT_EQ(RunBatch(m_dir.filePath(QStringLiteral("notes.txt"))), -1);
    EXPECT_EQ(m_pEngine->shownErrors.back(), 60);

    // A dot in a folder name is no extension.
    QDir(m_dir.path()).mkdir(QStringLiteral("v1.2"));
    WriteBatch(QStringLiteral("v1.2/job.shl"), QStringLiteral("let &folder = 1\n"));
    EXPECT_EQ(RunBatch(m_dir.filePath(QStringLiteral("v1.2/job"))), 0);
    EXPECT_TRUE(HasVariable(QStringLiteral("&folder")));

    EXPECT_EQ(RunBatch(m_dir.filePath(QStringLiteral("absent.shl"))), -1);
    EXPECT_TRUE(StatusTexts().last().endsWith(QStringLiteral("absent.shl文件不存在！")));
    // Five arguments make the command fail with error 59.
    EXPECT_EQ(RunBatch(plain, QStringLiteral("1 2 3 4 5")), -1);
    EXPECT_EQ(m_pEngine->shownErrors.back(), 59);
}

TEST_F(BatchTest, SixthNestedLevelFailsAndAsksWhetherToGoOn)
{
    // The file calls itself. Each level adds 1 to &depth on the way in and 1 to &unwound once its
    // inner call is back; the sixth call fails at the fifth level, so &depth stops at 5.
    const QString path = m_dir.filePath(QStringLiteral("self.shl"));
    WriteBatch(QStringLiteral("self.shl"),
               QStringLiteral("let &depth = &depth + 1\ndo \"%1\"\nlet &unwound = &unwound + 1\n").arg(path));
    m_pEngine->environment.SetNumber(QStringLiteral("&depth"), 0);
    m_pEngine->environment.SetNumber(QStringLiteral("&unwound"), 0);
    EXPECT_EQ(RunBatch(path), 0);
    EXPECT_EQ(Number(QStringLiteral("&depth")), 5);
    EXPECT_NE(std::find(m_pEngine->shownErrors.begin(), m_pEngine->shownErrors.end(), 57),
              m_pEngine->shownErrors.end());
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages().first().startsWith(QStringLiteral("未找到文件：") + path));
    // The unattended answer stops the fifth level; the outer four finish their lines.
    EXPECT_EQ(Number(QStringLiteral("&unwound")), 4);
    // The count is asked of the class, not of one runner, so a level left behind would shorten the
    // nesting of later runs.
    EXPECT_EQ(CBatchFileRunner::NestingDepth(), 0);
}

TEST_F(BatchTest, FailingLineWithoutQuotedArgumentIsSkipped)
{
    // This failing line has no quoted argument, such as a file name, to ask about, so it is passed
    // over without a question and the next one runs.
    const QString path = WriteBatch(QStringLiteral("skip.shl"), QStringLiteral("nonsense words\nlet &after = 1\n"));
    EXPECT_EQ(RunBatch(path), 0);
    EXPECT_TRUE(HasVariable(QStringLiteral("&after")));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(m_commands.runner->StoppedOnError());
}

TEST_F(BatchTest, PromptCallsAreReplacedByTheEntry)
{
    // No entry is given for a number, and getint then counts as 0, so &count is 0 + 1. GETSTR
    // shows that case and inner spaces do not matter, and the getint( within quotes must not start
    // a prompt.
    m_commands.runner->SetPromptReader([](const QString& prompt, bool number) -> std::optional<QString> {
        if (number)
            return std::nullopt;
        return prompt == u"名称" ? std::optional<QString>(QStringLiteral("月报")) : std::nullopt;
    });
    const QString path = WriteBatch(QStringLiteral("prompt.shl"),
                                    QStringLiteral("let &count = getint(\"页数\") + 1\n"
                                                   "let &name = GETSTR( \"名称\" )\n"
                                                   "let &kept = \"getint(\"\n"));
    EXPECT_EQ(RunBatch(path), 0);
    EXPECT_EQ(Number(QStringLiteral("&count")), 1);
    EXPECT_EQ(m_pEngine->environment.variables[QStringLiteral("&name")].text, QStringLiteral("月报"));
    EXPECT_EQ(m_pEngine->environment.variables[QStringLiteral("&kept")].text, QStringLiteral("getint("));
}

TEST_F(BatchTest, PromptEntriesThatWouldChangeTheCommandAreRefused)
{
    struct Case
    {
        QString line;
        QString entry;
        QString message;
    };
    // 0x1A and inf are refused as numbers. A quotation mark would close the string the entry is
    // put into, and a line break would split the command, so neither may come in through getstr.
    const Case cases[] = {
        {QStringLiteral("let &v = getint(\"数量\")\n"), QStringLiteral("0x1A"), QStringLiteral("Getint函数参数错误！")},
        {QStringLiteral("let &v = getint(\"数量\")\n"), QStringLiteral("inf"), QStringLiteral("Getint函数参数错误！")},
        {QStringLiteral("let &v = getstr(\"名称\")\n"), QStringLiteral("a\"b"), QStringLiteral("Getstr函数参数错误！")},
        {QStringLiteral("let &v = getstr(\"名称\")\n"), QStringLiteral("a\nb"), QStringLiteral("Getstr函数参数错误！")},
    };
    for (const Case& c : cases) {
        // Holding c by reference is enough, because the reader is called only by the run in the
        // same round and is replaced before the next run.
        m_commands.runner->SetPromptReader([&c](const QString&, bool) { return std::optional<QString>(c.entry); });
        RunBatch(WriteBatch(QStringLiteral("refused.shl"), c.line));
        EXPECT_FALSE(HasVariable(QStringLiteral("&v"))) << c.entry.toStdString();
        EXPECT_TRUE(m_pHost->m_statusTexts.contains(c.message)) << c.entry.toStdString();
    }
    // Surrounding spaces are dropped and a fraction is accepted, even though the function is
    // called getint.
    m_commands.runner->SetPromptReader([](const QString&, bool) { return std::optional<QString>(QStringLiteral(" 2.5 ")); });
    RunBatch(WriteBatch(QStringLiteral("number.shl"), QStringLiteral("let &v = getint(\"数量\")\n")));
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("&v")), 2.5);
}

TEST_F(BatchTest, RunIsLoggedFromBeginToEnd)
{
    const QString path = WriteBatch(QStringLiteral("logged.shl"), QStringLiteral("let &x = 1\n"));
    EXPECT_EQ(RunBatch(path), 0);
    ASSERT_GE(m_pEngine->errorLog.size(), 2);
    EXPECT_EQ(m_pEngine->errorLog.first(), QStringLiteral("-------%1开始执行------------\r\n").arg(path));
    EXPECT_EQ(m_pEngine->errorLog.last(), QStringLiteral("-------%1执行结束------------\r\n").arg(path));
}

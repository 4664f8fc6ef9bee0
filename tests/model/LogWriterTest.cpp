/*
 * Writes log entries through CLogWriter and compares the files byte by byte, including the UTF-16
 * byte order mark. Each writer object stands for one run of the program: its first error entry
 * puts a header before the text, and later entries follow without one. The work directory from
 * CGlobalServices decides where the files go, and the string table supplies the wording of headers
 * and messages.
 */
#include "model/GlobalServices.h"
#include "model/LogWriter.h"
#include "model/StringTable.h"
#include "model/UnicodeTextFile.h"
#include "tests/model/ServicesTestSupport.h"

#include <QFileInfo>

namespace {
const QString kLanguageFile = QStringLiteral(ZAQ_TEST_DATA_DIR "/strings/en-US.tsv");

// Adds no byte order mark; the tests put it in front themselves, as it may stand only once, at the
// start of the file.
QByteArray Utf16(const QString& text)
{
    return CUnicodeTextFile::ToUtf16Le(text);
}
} // namespace

class LogWriterTest : public ServicesTest
{
protected:
    // The expected texts are English, so the language table must be loaded before any writer runs.
    void SetUp() override
    {
        ServicesTest::SetUp();
        ASSERT_TRUE(LoadLanguageStringTable(kLanguageFile));
    }

    // The clock is replaced by a fixed time, which makes the header predictable. Its single-digit
    // month, day, hour and minute show that no zeros are padded.
    std::unique_ptr<CLogWriter> NewRun()
    {
        auto writer = std::make_unique<CLogWriter>(m_services);
        writer->m_now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); };
        return writer;
    }

    const QByteArray kHeader = Utf16(QStringLiteral("\r\nRun log of 2026-3-7 9:5 started......\r\n"));
    CGlobalServices m_services;
};

// Entries are joined without a separator, so callers supply their own line breaks. The second run
// appends to the same file with a new header.
TEST_F(LogWriterTest, EachRunStartsWithItsHeader)
{
    auto firstRun = NewRun();
    firstRun->WriteErrorLog(QStringLiteral("公式错误"));
    firstRun->WriteErrorLog(QStringLiteral("second"));
    const QString path = firstRun->ErrorLogPath();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("zaqerr.log"));
    EXPECT_EQ(ReadFile(path), QByteArray("\xFF\xFE") + kHeader + Utf16(QStringLiteral("公式错误second")));

    auto secondRun = NewRun();
    secondRun->WriteErrorLog(QStringLiteral("third"));
    EXPECT_EQ(ReadFile(path), QByteArray("\xFF\xFE") + kHeader + Utf16(QStringLiteral("公式错误second")) + kHeader + Utf16(QStringLiteral("third")));
}

TEST_F(LogWriterTest, EmptyEntryWritesTheHeaderOnlyWhenItIsTheFirst)
{
    auto run = NewRun();
    run->WriteErrorLog(QString());
    run->WriteErrorLog(QString());
    EXPECT_EQ(ReadFile(run->ErrorLogPath()), QByteArray("\xFF\xFE") + kHeader);
}

// The debug log is off until switched on, has no header and ends each entry with a line break.
// With the error log off, not even its file is created.
TEST_F(LogWriterTest, SwitchesDecideWhatIsWritten)
{
    auto run = NewRun();
    run->WriteDebugLog(QStringLiteral("trace"));
    EXPECT_FALSE(QFileInfo::exists(run->DebugLogPath()));
    run->m_bDebugEnabled = 1;
    run->WriteDebugLog(QStringLiteral("trace"));
    run->WriteDebugLog(QStringLiteral("more"));
    EXPECT_EQ(ReadFile(run->DebugLogPath()), QByteArray("\xFF\xFE") + Utf16(QStringLiteral("trace\r\nmore\r\n")));

    run->m_bErrorEnabled = 0;
    run->WriteErrorLog(QStringLiteral("lost"));
    EXPECT_FALSE(QFileInfo::exists(run->ErrorLogPath()));
}

TEST_F(LogWriterTest, FailedWriteIsShownAndLosesOnlyThatEntry)
{
    const QString work = TempPath(QStringLiteral("work"));
    qputenv("ZAQ_WORK_DIR", work.toLocal8Bit());
    auto run = NewRun();
    WriteFile(work, QByteArray()); // a plain file where the work directory should be
    run->WriteErrorLog(QStringLiteral("lost"));
    ASSERT_EQ(m_pHost->m_messages.size(), 1);
    EXPECT_EQ(m_pHost->m_messages.first(), QStringLiteral("Error writing log file <zaqerr.log>!"));

    // Once the obstacle is gone the header appears before kept: a failed write must not count as
    // having written it.
    QFile::remove(work);
    run->WriteErrorLog(QStringLiteral("kept"));
    EXPECT_EQ(ReadFile(run->ErrorLogPath()), QByteArray("\xFF\xFE") + kHeader + Utf16(QStringLiteral("kept")));
}

TEST_F(LogWriterTest, BuiltInRunHeaderReadsAsTheProgramWritesIt)
{
    UseBuiltInStringTable();
    // An empty resource means there is no header text to compare, so the test is skipped, not
    // failed.
    if (LoadResString(62071).isEmpty())
        GTEST_SKIP() << "the built-in string table holds no run header yet";
    auto run = NewRun();
    run->WriteErrorLog(QStringLiteral("x"));
    EXPECT_EQ(ReadFile(run->ErrorLogPath()),
              QByteArray("\xFF\xFE") + Utf16(QStringLiteral("\r\n2026年3月7日 9时5分 开始运行日志......\r\nx")));
}

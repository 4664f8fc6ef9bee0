/*
 * Checks the questions and refusals between choosing a report and opening it.
 * CReportOpenGuard::Check works through a file probe and a user interface, both replaceable, so a
 * test can fail the folder and script the answers without a real faulty disk. Its result tells
 * whether to open, whether read-only, and whether the folder takes no files. PassOldVersion is a
 * separate step that needs no guard object: it looks at the file's format and may turn the
 * caller's read-only flag on.
 */
#include "app/startup/ReportOpenGuard.h"

#include "model/IAppDialogs.h"
#include "model/UiHost.h"
#include "platform/CompoundStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Answers Retry as told and keeps every text it was shown.
class CScriptedUi : public CHeadlessUiHost
{
public:
    void ShowMessage(const QString& text) override { shown.append(text); }
    bool AskRetry(const QString& text) override
    {
        asked.append(text);
        // An empty queue answers no, so a test that scripts too few answers ends the retry loop
        // instead of running for ever.
        const bool retry = !retries.empty() && retries.front();
        if (!retries.empty())
            retries.pop_front();
        return retry;
    }

    QStringList shown;
    QStringList asked;
    std::deque<bool> retries;
};

// Replaces the write probe alone; the checks on the report itself still run against the real disk.
class CFolderThatFails : public CDiskFileProbe
{
public:
    WriteFailure ProbeWrite(const QString&) override
    {
        ++probes;
        return failure;
    }
    // Open to the test, which changes the failure between two checks on the same folder.
    WriteFailure failure = WriteFailure::AccessDenied;
    int probes = 0;
};

class ReportOpenGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(Report());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte is enough for a file that exists, and it is no compound file, so the
        // old-version test takes it for a flat report.
        file.write("x");
    }
    QString Report() const { return QDir(m_dir.path()).filePath(QStringLiteral("a.rep")); }

    QTemporaryDir m_dir;
    CScriptedUi m_ui;
};

TEST_F(ReportOpenGuardTest, RefusalsComeBeforeAnyFileIsTouched)
{
    CDiskFileProbe disk;
    CReportOpenGuard guard(disk, m_ui);
    // The second argument is the number of reports already open: 20 is refused, while 19 below
    // still passes.
    EXPECT_FALSE(guard.Check(Report(), 20).open);
    // No such file exists, yet the message is the one about "$", so the name is judged before the
    // file is looked for.
    EXPECT_FALSE(guard.Check(QStringLiteral("$a.rep"), 0).open);
    EXPECT_FALSE(guard.Check(Report() + QStringLiteral("x"), 0).open);
    EXPECT_EQ(m_ui.shown, (QStringList {QStringLiteral("打开文件个数超过限制！"),
                                        QStringLiteral(" '$'打头的文件是ZAQ系统的临时文件,本系统拒绝打开此类文件。"),
                                        Report() + QStringLiteral("x该文件已不存在，请检查磁盘文件")}));
    const ReportOpenDecision decision = guard.Check(Report(), 19);
    EXPECT_TRUE(decision.open);
    EXPECT_FALSE(decision.readOnly);
    EXPECT_FALSE(decision.folderNotWritable);
}

TEST_F(ReportOpenGuardTest, TheProbeLeavesTheUsersFilesAlone)
{
    // A file of the user's own with this name must survive the write probe with its content.
    const QString check = QDir(m_dir.path()).filePath(QStringLiteral("check000.chk"));
    QFile mine(check);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    ASSERT_TRUE(QFile::setPermissions(Report(), QFileDevice::ReadOwner));
    CDiskFileProbe disk;
    const ReportOpenDecision decision = CReportOpenGuard(disk, m_ui).Check(Report(), 0);
    EXPECT_TRUE(decision.open);
    // A write-protected report is opened all the same; the user is told once and the result
    // carries the read-only mark.
    EXPECT_TRUE(decision.readOnly);
    EXPECT_EQ(m_ui.shown, QStringList {QStringLiteral("  文件有只读属性！")});
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("mine"));
    // The report and check000.chk are the two files. Hidden files are counted too, so a leftover
    // of the probe would show under a hidden name as well.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(ReportOpenGuardTest, RetryProbesAgainUntilCancelOpensReadOnly)
{
    CFolderThatFails folder;
    // Two retries and a cancel make three probes and three questions. The cancel does not stop the
    // opening; it is passed on as folderNotWritable.
    m_ui.retries = {true, true, false};
    const ReportOpenDecision decision = CReportOpenGuard(folder, m_ui).Check(Report(), 0);
    EXPECT_EQ(folder.probes, 3);
    EXPECT_TRUE(decision.open);
    EXPECT_TRUE(decision.folderNotWritable);
    ASSERT_EQ(m_ui.asked.size(), 3);
    EXPECT_TRUE(m_ui.asked.first().startsWith(QStringLiteral("    磁盘写保护或映射网络驱动器未以完全方式共享")));

    folder.failure = IFileProbe::WriteFailure::NotReady;
    // The three texts of the first check would otherwise still be in the list. The scripted
    // answers are used up by now, so the second check asks once and gets a no.
    m_ui.asked.clear();
    CReportOpenGuard(folder, m_ui).Check(Report(), 0);
    EXPECT_EQ(m_ui.asked, QStringList {QStringLiteral("    磁盘驱动器没有准备好！")});
}

} // namespace

namespace {

// Answers the old-version question as scripted (none: Cancel) and counts the questions.
class COldVersionAnswers : public IAppDialogs
{
public:
    std::optional<OldVersionFields> AskOldVersion(const OldVersionFields& fields) override
    {
        ++asked;
        // The choice handed in is the one the dialog shows first, and 0 stands for converting.
        EXPECT_EQ(fields.choice, 0) << "the question starts at converting";
        return answer;
    }
    std::optional<OldVersionFields> answer;
    int asked = 0;
};

} // namespace

// Runs the same flat report through each way the question can go. It is skipped when the report is
// already read-only or the program runs in GDP launch mode, and then the report passes as
// read-only. Cancel is the one case that does not pass.
TEST_F(ReportOpenGuardTest, AFlatReportAsksWhetherToConvertOrOpenReadOnly)
{
    constexpr int kConvert = 0;
    constexpr int kReadOnly = 1;
    const struct
    {
        const char* what;
        bool gdpMode;
        bool readOnlyBefore;
        std::optional<int> choice; // none: Cancel
        bool passes;
        bool readOnly;
        int asked;
    } cases[] = {
        {"convert", false, false, kConvert, true, false, 1},
        {"read-only", false, false, kReadOnly, true, true, 1},
        {"cancel", false, false, std::nullopt, false, false, 1},
        {"already read-only", false, true, std::nullopt, true, true, 0},
        {"GDP launch mode", true, false, std::nullopt, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COldVersionAnswers dialogs;
        if (c.choice)
            dialogs.answer = OldVersionFields{*c.choice};
        // The flag goes in with the state so far and comes back with the result, so it is set
        // afresh for each case. Cancel leaves it as it was.
        bool readOnly = c.readOnlyBefore;
        EXPECT_EQ(CReportOpenGuard::PassOldVersion(Report(), c.gdpMode, dialogs, readOnly), c.passes);
        EXPECT_EQ(readOnly, c.readOnly);
        EXPECT_EQ(dialogs.asked, c.asked);
    }

    // A report of the current, compound format is not asked about.
    const QString current = QDir(m_dir.path()).filePath(QStringLiteral("b.rep"));
    // The file holds the container and no report. That suffices, because the container format
    // decides whether the question comes up.
    ASSERT_TRUE(CCompoundStorage::CreateFile(current)->Release());
    COldVersionAnswers dialogs;
    bool readOnly = false;
    EXPECT_TRUE(CReportOpenGuard::PassOldVersion(current, false, dialogs, readOnly));
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(dialogs.asked, 0);
}

// The forms of the small information dialogs (log viewer, tip of the day, system information, notice, the
// embedded objects' look and properties), driven without any window.
#include "FakeDialogControls.h"

#include "dialogs/forms/DailyTipForm.h"
#include "dialogs/forms/LogFileForm.h"
#include "dialogs/forms/NoticeForm.h"
#include "dialogs/forms/ObjectPropForm.h"
#include "dialogs/forms/SysInfoForm.h"
#include "dialogs/forms/SystemProbe.h"
#include "model/UnicodeTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Puts the little-endian byte order mark before the text. The log form depends on it: without the
// mark, the same bytes would be read as code page 936.
QByteArray Utf16File(const QString& text)
{
    return QByteArray("\xFF\xFE", 2) + CUnicodeTextFile::ToUtf16Le(text);
}

// A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
// recorded. The file is closed on return, so the bytes can be read back at once.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so tests that care
// about existence check it separately.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The members depend on their order: m_path needs m_dir, and m_form is built from m_path, the
// counting callback and m_files. The temporary folder goes away with the fixture, so no log is
// carried over to the next test.
class LogFileFormTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("zaqerr.log"));
    // Counts the calls of the callback that the form makes when the log is cleared.
    int m_cleared = 0;
    CScriptedFileChoices m_files;
    CLogFileForm m_form{m_path, [this] { ++m_cleared; }, &m_files};
    CFakeDialogControls m_controls;
};

TEST_F(LogFileFormTest, SaveCopiesTheLogOverTheChosenFile)
{
    const QByteArray log = Utf16File(QStringLiteral("\r\n开始运行日志\r\nC5: 语法错误"));
    WriteBytes(m_path, log);
    const QString target = m_dir.filePath(QStringLiteral("copy.txt"));
    // The target already exists, so the test also shows that the old contents are replaced without
    // a message.
    WriteBytes(target, "older copy");
    m_files.m_answer = target;
    m_form.Start(m_controls);
    m_controls.Click(m_form, CLogFileForm::kSaveId);

    ASSERT_EQ(m_files.m_requests.size(), 1u);
    const FileChoiceRequest& asked = m_files.m_requests.front();
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.mode, 3);
    EXPECT_EQ(asked.fileName, QStringLiteral("新文件"));
    EXPECT_EQ(asked.filter, QStringLiteral("文本文件(*.txt)|*.txt||"));
    EXPECT_EQ(asked.defaultExtension, QStringLiteral("*.txt"));
    EXPECT_EQ(asked.title, QStringLiteral("保存为"));
    // The copy is compared byte for byte, mark included, so saving must not pass the text through
    // another encoding.
    EXPECT_EQ(ReadBytes(target), log);
    EXPECT_EQ(ReadBytes(m_path), log);
    EXPECT_TRUE(m_controls.m_messages.Texts().isEmpty());
}

// Runs the save button through its failures and its harmless exits. Whatever happens to the
// target, an existing log must keep its bytes.
TEST_F(LogFileFormTest, SaveLeavesTheLogAsItIsInEveryCase)
{
    const QByteArray log = Utf16File(QStringLiteral("日志"));
    struct Case
    {
        const char* name;
        bool logExists;
        QString target;
        // Tells whether the path exists afterwards, not whether the save worked: the folder and
        // the log itself are there beforehand.
        bool targetAppears;
        // Empty where the save is expected to end silently, as with a missing log or a cancelled
        // choice.
        QString message;
    };
    const QString folder = m_dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const Case cases[] = {
        {"no log", false, m_dir.filePath(QStringLiteral("none.txt")), false, QString()},
        {"cancelled", true, QString(), false, QString()},
        {"onto the log itself", true, m_path, true, QString()},
        {"a folder in the way", true, folder, true, QStringLiteral("保存文件失败！")},
        {"no such folder", true, m_dir.filePath(QStringLiteral("missing/copy.txt")), false,
         QStringLiteral("保存文件失败！")},
    };
    for (const Case& c : cases) {
        // Starts from no log at all, so the file written for one case cannot leak into a case that
        // wants none.
        QFile::remove(m_path);
        if (c.logExists)
            WriteBytes(m_path, log);
        // Without this, Last() could still return the message of the case before.
        m_controls.m_messages.Clear();
        m_files.m_answer = c.target;
        // Start is not called in this test, so saving has to work from the file and not from text
        // already loaded into the dialog.
        m_controls.Click(m_form, CLogFileForm::kSaveId);
        if (c.logExists) {
            EXPECT_EQ(ReadBytes(m_path), log) << c.name;
        }
        // A cancelled choice has no path to look for.
        if (!c.target.isEmpty()) {
            EXPECT_EQ(QFileInfo::exists(c.target), c.targetAppears) << c.name;
        }
        EXPECT_EQ(m_controls.m_messages.Last(), c.message) << c.name;
    }
}

TEST_F(LogFileFormTest, ShowsAUnicodeLogAndClearsIt)
{
    WriteBytes(m_path, Utf16File(QStringLiteral("\r\n开始运行日志\r\nC5: 语法错误")));
    m_form.Start(m_controls);
    EXPECT_EQ(m_controls.Text(CLogFileForm::kTextId), QStringLiteral("\r\n开始运行日志\r\nC5: 语法错误"));

    m_controls.Click(m_form, CLogFileForm::kClearId);
    EXPECT_FALSE(QFile::exists(m_path));
    // Clearing deletes the file and calls back once; the owner of the log learns of it through
    // that call.
    EXPECT_EQ(m_cleared, 1);
    EXPECT_TRUE(m_controls.Text(CLogFileForm::kTextId).isEmpty());
    EXPECT_TRUE(m_controls.m_messages.Texts().isEmpty());
}

TEST_F(LogFileFormTest, ALogWithoutTheMarkIsShownAsCodePage936AndKeepsItsBytes)
{
    // Two characters of two bytes each, a blank, "A" and "1" make 4 + 3 = 7 bytes. The blank also
    // ends the escape \xF3, which would otherwise swallow the hex digits "A1".
    const QByteArray bytes("\xB4\xED\xCE\xF3 A1", 7); // "错误 A1" in code page 936
    WriteBytes(m_path, bytes);
    m_form.Start(m_controls);
    EXPECT_EQ(m_controls.Text(CLogFileForm::kTextId), QStringLiteral("错误 A1"));
    EXPECT_EQ(ReadBytes(m_path), bytes);
}

TEST_F(LogFileFormTest, NoLogShowsNothingAndClearingStillStartsANewLog)
{
    m_form.Start(m_controls);
    EXPECT_TRUE(m_controls.Text(CLogFileForm::kTextId).isEmpty());
    // With no file to delete, clearing still counts as done: the callback runs and no error is
    // shown.
    m_controls.Click(m_form, CLogFileForm::kClearId);
    EXPECT_EQ(m_cleared, 1);
    EXPECT_TRUE(m_controls.m_messages.Texts().isEmpty());
}

TEST_F(LogFileFormTest, AnUnreadableLogIsReported)
{
    ASSERT_TRUE(QDir().mkpath(m_path)); // a folder where the log should be
    m_form.Start(m_controls);
    // The message names the file without its folder.
    EXPECT_EQ(m_controls.m_messages.Texts(), QStringList{QStringLiteral("读日志文件<zaqerr.log>错误！")});
}

// m_form is built before SetUp fills in the path, so it has to work on m_fields by reference and
// read the path no earlier than Start. The tests read the stored position and choices back from
// the same m_fields.
class DailyTipFormTest : public ::testing::Test
{
protected:
    void SetUp() override { m_fields.tipsPath = m_dir.filePath(QStringLiteral("zaqw.txt")); }
    void WriteTips(const QString& text) { WriteBytes(m_fields.tipsPath, Utf16File(text)); }
    // Opens the dialog on the stored settings of a file already seen.
    void Open()
    {
        // A stamp equal to the file's own keeps the stored position, while a different one sends
        // the form back to the first tip. The tips must therefore be written before this call.
        m_fields.timeStamp = CDailyTipForm::CreationText(m_fields.tipsPath);
        m_form.Start(m_controls);
    }
    QString Tip() const { return m_controls.Text(CDailyTipForm::kTipId); }
    void Next() { m_controls.Click(m_form, CDailyTipForm::kNextId); }

    QTemporaryDir m_dir;
    DailyTipFields m_fields;
    CDailyTipForm m_form{m_fields};
    CFakeDialogControls m_controls;
};

TEST_F(DailyTipFormTest, SkipsCommentsBlankAndIndentedLinesAndWrapsAround)
{
    // Of the five lines, the comment, the empty one and the one starting with a tab are skipped,
    // so the third Next-or-open step is back at "Tip one".
    WriteTips(QStringLiteral("; c\r\n\r\nTip one\r\n\tx\r\nTip two\r\n"));
    Open();
    EXPECT_EQ(Tip(), QStringLiteral("Tip one"));
    Next();
    EXPECT_EQ(Tip(), QStringLiteral("Tip two"));
    Next();
    EXPECT_EQ(Tip(), QStringLiteral("Tip one"));
    EXPECT_TRUE(m_controls.IsEnabled(CDailyTipForm::kNextId));
}

TEST_F(DailyTipFormTest, AFileWithoutTipsStopsAfterOnePass)
{
    // Nothing here qualifies as a tip, so a search that wraps around without a limit would not
    // return.
    WriteTips(QStringLiteral("; only comments\r\n \r\n\tindented\r\n"));
    Open();
    EXPECT_TRUE(Tip().isEmpty());
    Next();
    EXPECT_TRUE(Tip().isEmpty());
}

TEST_F(DailyTipFormTest, ClosingKeepsThePositionAndTheStartUpChoice)
{
    WriteTips(QStringLiteral("Tip one\r\nTip two\r\n"));
    Open();
    EXPECT_EQ(m_controls.Value(CDailyTipForm::kStartUpId), 1); // StartUp 0: the box is ticked
    // Unticks the box without sending a click, so the form has to read the value when it closes.
    // The stored number is the opposite of the tick: an empty box is saved as 1.
    m_controls.m_controls[CDailyTipForm::kStartUpId].value = 0;
    EXPECT_EQ(m_form.Ok(m_controls), DialogResult::kOk);
    m_form.Close();
    EXPECT_EQ(m_fields.startUp, 1);
    // The position is a byte offset: 2 for the mark plus 2 * 9 for "Tip one" and its line end
    // makes 20, where the second tip starts.
    EXPECT_EQ(m_fields.filePos, 2 + 2 * qint64(QStringLiteral("Tip one\r\n").size()));

    CFakeDialogControls again;
    // Works on the same fields with an unchanged stamp, so it goes on from byte 20 instead of
    // starting over.
    CDailyTipForm reopened(m_fields);
    reopened.Start(again);
    EXPECT_EQ(again.Text(CDailyTipForm::kTipId), QStringLiteral("Tip two"));
    EXPECT_EQ(again.Value(CDailyTipForm::kStartUpId), 0);
}

TEST_F(DailyTipFormTest, AnOddOrTooLargePositionIsMadeEvenAndKeptWithinTheFile)
{
    WriteTips(QStringLiteral("Tip one\r\nTip two\r\n"));
    // The file has 2 + 2 * 18 = 38 bytes. Position 19 would cut a two-byte character in half; its
    // even neighbours are the line feed at 18 and the start of the second tip at 20. The values -5
    // and 100000 lie outside the file, and both lead to the first tip.
    for (const qint64 position : {qint64(19), qint64(-5), qint64(100000)}) {
        m_fields.filePos = position;
        CFakeDialogControls controls;
        CDailyTipForm form(m_fields);
        // The stamp has to match before Start, or the position would be dropped and 19 would show
        // the first tip.
        m_fields.timeStamp = CDailyTipForm::CreationText(m_fields.tipsPath);
        form.Start(controls);
        const QString expected = position == 19 ? QStringLiteral("Tip two") : QStringLiteral("Tip one");
        EXPECT_EQ(controls.Text(CDailyTipForm::kTipId), expected) << position;
    }
}

TEST_F(DailyTipFormTest, ANewTipsFileStartsFromItsFirstTip)
{
    WriteTips(QStringLiteral("Tip one\r\nTip two\r\n"));
    // Byte 20 is the start of the second tip, so getting the first one proves that the old stamp
    // made the form ignore the position.
    m_fields.filePos = 20;
    m_fields.timeStamp = QStringLiteral("Mon Jan  1 00:00:00 2001");
    m_form.Start(m_controls);
    EXPECT_EQ(Tip(), QStringLiteral("Tip one"));
    // The new stamp is stored, so the next opening counts this file as seen.
    EXPECT_EQ(m_fields.timeStamp, CDailyTipForm::CreationText(m_fields.tipsPath));
}

TEST_F(DailyTipFormTest, AMissingFileSaysSoAndOffersNoNextTip)
{
    m_form.Start(m_controls);
    EXPECT_EQ(Tip(), QStringLiteral("日积月累文件不存在或目录错误！"));
    EXPECT_FALSE(m_controls.IsEnabled(CDailyTipForm::kNextId));
    // Closing after a failed opening must leave the stored position alone.
    m_form.Close();
    EXPECT_EQ(m_fields.filePos, 0);
}

TEST(DailyTipForm, TimesAreTheCLibrarysText)
{
    // A one-digit day is padded with a blank and the time with zeros, as in the C library's text,
    // but without its final line feed.
    EXPECT_EQ(CDailyTipForm::CTimeText(QDateTime(QDate(2024, 12, 5), QTime(9, 3, 7))),
              QStringLiteral("Thu Dec  5 09:03:07 2024"));
    EXPECT_EQ(CDailyTipForm::CTimeText(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 0))),
              QStringLiteral("Sat Jan 31 23:59:00 2026"));
    EXPECT_EQ(CDailyTipForm::TipsPath(QStringLiteral("/work"), QStringLiteral("ZH-CN")),
              QStringLiteral("/work/ZH-CN/zaqw.txt"));
}

TEST(SysInfoForm, GroupsDigitsFromTheRight)
{
    const std::pair<quint64, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(CSysInfoForm::GroupDigits(number), QString::fromLatin1(text)) << number;
    EXPECT_EQ(CSysInfoForm::MemoryText(123456), QStringLiteral("123,456Bytes"));
    // Whole megabytes are shown and the 10 bytes left over are dropped. The next value is below
    // one megabyte, so it is shown in kilobytes. The odd capitals in the units are part of the
    // expected text.
    EXPECT_EQ(CSysInfoForm::DiskText(5000ULL * 1024 * 1024 + 10), QStringLiteral("5,000M Bytes"));
    EXPECT_EQ(CSysInfoForm::DiskText(1023 * 1024), QStringLiteral("1,023K BYtes"));
}

TEST(SysInfoForm, ShowsWhatTheProbeFoundAndUnknownForTheRest)
{
    SystemInformation information;
    information.screenWidth = 1920;
    information.screenHeight = 1080;
    information.totalMemory = 8 * 1024;
    CSysInfoForm form(information);
    CFakeDialogControls controls;
    form.Start(controls);
    // The computer name falls back to "Unknown" and the two below it to "UnKnown"; the spellings
    // differ and are compared exactly.
    EXPECT_EQ(controls.Text(CSysInfoForm::kComputerNameId), QStringLiteral("Unknown"));
    EXPECT_EQ(controls.Text(CSysInfoForm::kOperatingSystemId), QStringLiteral("UnKnown"));
    EXPECT_EQ(controls.Text(CSysInfoForm::kProcessorId), QStringLiteral("UnKnown"));
    EXPECT_EQ(controls.Text(CSysInfoForm::kMemoryId), QStringLiteral("8,192Bytes"));
    EXPECT_EQ(controls.Text(CSysInfoForm::kDisplayId), QStringLiteral("1920×1080"));
    // A disk size that was not found has no word of its own and appears as zero kilobytes.
    EXPECT_EQ(controls.Text(CSysInfoForm::kDiskId), QStringLiteral("0K BYtes"));
}

TEST(SystemProbe, ReadsTheCpuModelAndTheMemoryOfProcFiles)
{
    // Two processors repeat the model name, and the result must hold it once, without the tab,
    // colon and blank before it.
    const QByteArray cpuInfo = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU\n"
                               "processor\t: 1\nmodel name\t: Intel(R) Xeon(R) CPU\n";
    EXPECT_EQ(CSystemProbe::CpuModel(cpuInfo), QStringLiteral("Intel(R) Xeon(R) CPU"));
    EXPECT_TRUE(CSystemProbe::CpuModel("processor\t: 0\nfeatures\t: neon\n").isEmpty());
    const QByteArray memInfo = "MemTotal:       16318420 kB\nMemFree:  1000 kB\nMemAvailable:   9000000 kB\n";
    // The file counts in kB, so the number is multiplied by 1024. A name that is not listed gives
    // 0 instead of an error.
    EXPECT_EQ(CSystemProbe::MemInfoBytes(memInfo, "MemTotal"), 16318420ULL * 1024);
    EXPECT_EQ(CSystemProbe::MemInfoBytes(memInfo, "MemAvailable"), 9000000ULL * 1024);
    EXPECT_EQ(CSystemProbe::MemInfoBytes(memInfo, "SwapTotal"), 0U);
}

TEST(NoticeForm, EitherAnswerKeepsTheBox)
{
    for (const int button : {CNoticeForm::kYesId, CNoticeForm::kNoId}) {
        NoticeFields fields;
        fields.text = QStringLiteral("是否继续？");
        CNoticeForm form(fields);
        CFakeDialogControls controls;
        form.Start(controls);
        EXPECT_EQ(controls.Text(CNoticeForm::kTextId), QStringLiteral("是否继续？"));
        // Set before the click, because either button ends the dialog at once and the box has to
        // be stored along with the answer.
        controls.m_controls[CNoticeForm::kKeepAnswerId].value = 1;
        controls.Click(form, button);
        EXPECT_EQ(fields.yes, button == CNoticeForm::kYesId ? 1 : 0);
        EXPECT_EQ(fields.keepAnswer, 1);
        EXPECT_EQ(controls.m_ended, button);
    }
}

TEST(ObjectPropForm, StepsTypingAndTheBoxMarkAChange)
{
    ObjectPropFields fields;
    fields.scale = 1000;
    {
        CObjectPropForm form(fields);
        CFakeDialogControls controls;
        form.Start(controls);
        // Start puts the stored scale into its box, and that must not count as a change by the
        // user.
        EXPECT_EQ(fields.changed, 0);
        // The scale is already at its upper limit, so the step leaves the text at 1000 but still
        // marks a change.
        form.OnSpin(controls, CObjectPropForm::kScaleId, +1);
        EXPECT_EQ(controls.Text(CObjectPropForm::kScaleId), QStringLiteral("1000"));
        EXPECT_EQ(fields.changed, 1);
    }
    for (const int id : {CObjectPropForm::kScaleId, CObjectPropForm::kRelativeId}) {
        // The flag is reset and the form rebuilt for each control, so that typing and clicking are
        // proved separately.
        fields.changed = 0;
        CObjectPropForm form(fields);
        CFakeDialogControls controls;
        form.Start(controls);
        if (id == CObjectPropForm::kScaleId)
            controls.Type(form, id, QStringLiteral("1001"));
        else
            controls.Click(form, id);
        EXPECT_EQ(fields.changed, 1) << id;
    }
    CObjectPropForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    controls.Type(form, CObjectPropForm::kScaleId, QStringLiteral("1001"));
    // An empty result keeps the dialog open: 1001 is over the limit of 1000. Zero, tried next, is
    // accepted and stored.
    EXPECT_FALSE(form.Ok(controls));
    controls.Type(form, CObjectPropForm::kScaleId, QStringLiteral("0"));
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.scale, 0);
}

} // namespace

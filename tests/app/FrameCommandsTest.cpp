// The frame's own commands without a window: what the execute command does with the chosen file, how a file
// handed over by the file manager is dispatched by its extension, the start-up batch file that runs once, the
// HTML conversion of chosen reports, the currency symbol kept in the profile and the account functions' help.
#include "app/FrameCommands.h"
#include "document/ZaqsDoc.h"
#include "model/ConfigProfile.h"
#include "model/UiHost.h"
#include "tests/fakes/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CRecordingUi : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return status; }
    void SetStatusText(const QString& text) override { status = text; }
    void ShowMessage(const QString& text) override { messages.push_back(text); }
    Answer AskYesNo(const QString&, Answer unattended) override { return unattended; }
    bool PollEscape() override { return false; }

    QString status;
    QStringList messages;
};

// The frame's side, recorded: what was asked of it, and the chosen files it answers.
class CFakeFrame : public IFrameCommandHost
{
public:
    QString ChooseFile(const QString& title, const QString& defaultExtension, const QString& filter,
                       int helpCommand) override
    {
        calls.push_back(QStringLiteral("choose %1 %2 %3 %4").arg(title, defaultExtension, filter).arg(helpCommand));
        return chosen;
    }
    QStringList ChooseFiles(const QString& filter) override
    {
        calls.push_back(QStringLiteral("choose files ") + filter);
        return chosenFiles;
    }
    int RunCommandText(const QString& command) override
    {
        calls.push_back(QStringLiteral("run ") + command);
        return 0;
    }
    bool LoadMenuFile(const QString& path) override
    {
        calls.push_back(QStringLiteral("menu ") + path);
        return true;
    }
    void OpenReport(const QString& path) override { calls.push_back(QStringLiteral("open ") + path); }
    void ShowFileManagerMenu(int kind) override { calls.push_back(QStringLiteral("context menu %1").arg(kind)); }
    void FocusCommandWindow() override { calls.push_back(QStringLiteral("focus command window")); }
    void ShowHelpFolder(const QString& folder) override { calls.push_back(QStringLiteral("help ") + folder); }

    QString chosen;
    QStringList chosenFiles;
    QStringList calls;
};

class FrameCommandsTest : public ::testing::Test
{
protected:
    void TearDown() override { QDir::setCurrent(m_savedCurrent); }

    CFakeFrame frame;
    CRecordingUi ui;
    CFrameCommands commands{frame, &ui};
    QTemporaryDir folder;
    QString m_savedCurrent = QDir::currentPath();
};

} // namespace

TEST_F(FrameCommandsTest, ExecuteRunsBatchFilesAndLoadsMenuFiles)
{
    const QString dir = QDir(folder.path()).canonicalPath();
    const QString longName = QString(260, u'x') + u".shl"_qs;
    const struct
    {
        QString chosen;
        QString frameCall; // after the dialog; empty: nothing
        QString status;
    } cases[] = {
        {dir + u"/month.shl"_qs, u"run do \""_qs + dir + u"/month.shl\""_qs, QString()},
        {dir + u"/Month.SHL"_qs, u"run do \""_qs + dir + u"/Month.SHL\""_qs, QString()},
        {dir + u"/my.mnu"_qs, u"menu "_qs + dir + u"/my.mnu"_qs, QString()},
        {dir + u"/notes.txt"_qs, QString(), QString()},
        {dir + u"/menu.menu"_qs, QString(), u"此文件不是用户菜单文件"_qs},
        {dir + u"/"_qs + longName, QString(), u"此文件不是用户菜单文件"_qs},
        {QString(), QString(), QString()}, // Cancel
    };
    for (const auto& c : cases) {
        frame.calls.clear();
        ui.status.clear();
        frame.chosen = c.chosen;
        commands.Execute();
        ASSERT_FALSE(frame.calls.isEmpty());
        EXPECT_EQ(frame.calls.front(), u"choose 执行 *.shl 批命令文件(*.shl)|*.shl|菜单文件(*.mnu)|*.mnu|| 33078"_qs);
        EXPECT_EQ(frame.calls.value(1), c.frameCall) << c.chosen.toStdString();
        EXPECT_EQ(frame.calls.size(), c.frameCall.isEmpty() ? 1 : 2);
        EXPECT_EQ(ui.status, c.status) << c.chosen.toStdString();
    }
    // A file that ran makes its folder the current directory.
    frame.chosen = dir + u"/month.shl"_qs;
    QDir::setCurrent(QDir::rootPath());
    commands.Execute();
    EXPECT_EQ(QDir::currentPath(), dir);
}

TEST_F(FrameCommandsTest, PathsThatWouldBreakTheCommandAreRefused)
{
    for (const QString& path : {u"/d/a\".shl"_qs, u"/d/a\r.shl"_qs, u"/d/a\n.shl"_qs}) {
        frame.calls.clear();
        ui.messages.clear();
        EXPECT_FALSE(commands.RunBatchFile(path));
        EXPECT_TRUE(frame.calls.isEmpty());
        EXPECT_EQ(ui.messages, QStringList{u"无效的路径或文件名!"_qs});
    }
    EXPECT_TRUE(commands.RunBatchFile(u"/d/a b.shl"_qs));
    EXPECT_EQ(frame.calls, QStringList{u"run do \"/d/a b.shl\""_qs});
}

TEST_F(FrameCommandsTest, HandedOverFilesGoByTheirExtension)
{
    const struct
    {
        QString path;
        int kind;
        QString frameCall;
    } cases[] = {
        {u"context.pop"_qs, 3, u"context menu 3"_qs},
        {u"/w/a.rep"_qs, 0, u"open /w/a.rep"_qs},
        {u"/w/B.REP"_qs, 0, u"open /w/B.REP"_qs},
        {u"/w/run.shl"_qs, 0, u"run do \"/w/run.shl\""_qs},
        {u"/w/my.mnu"_qs, 0, u"menu /w/my.mnu"_qs},
        {u"/w/book.xls"_qs, 0, QString()},
        {u"/w/readme"_qs, 0, QString()},
    };
    for (const auto& c : cases) {
        frame.calls.clear();
        commands.HandOverFile(c.path, c.kind);
        EXPECT_EQ(frame.calls, c.frameCall.isEmpty() ? QStringList() : QStringList{c.frameCall})
            << c.path.toStdString();
    }
}

TEST_F(FrameCommandsTest, StartupBatchFileRunsOnce)
{
    commands.RunStartupBatch();
    EXPECT_EQ(frame.calls, QStringList{u"focus command window"_qs});
    frame.calls.clear();
    commands.SetStartupBatchFile(u"/w/task.shl"_qs);
    commands.RunStartupBatch();
    EXPECT_EQ(frame.calls, (QStringList{u"focus command window"_qs, u"run do \"/w/task.shl\""_qs}));
    EXPECT_TRUE(commands.StartupBatchFile().isEmpty());
    frame.calls.clear();
    commands.RunStartupBatch();
    EXPECT_EQ(frame.calls, QStringList{u"focus command window"_qs});
}

TEST_F(FrameCommandsTest, ChosenReportsAreConvertedToHtml)
{
    QStringList reports;
    for (const QString& name : {u"a.rep"_qs, u"b.rep"_qs}) {
        CZaqsDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_TRUE(document.OnSaveDocument(folder.filePath(name)));
        reports.push_back(folder.filePath(name));
    }
    frame.chosenFiles = reports;
    EXPECT_EQ(commands.ConvertToHtml(), 2);
    EXPECT_EQ(frame.calls.value(0), u"choose files (*.rep)|*.rep||"_qs);
    EXPECT_EQ(ui.messages, QStringList{u"文件转换完成"_qs});
    EXPECT_FALSE(QDir(folder.filePath(u"html"_qs)).entryList({u"*.htm*"_qs}, QDir::Files).isEmpty());

    // Cancel converts nothing and says nothing.
    ui.messages.clear();
    frame.chosenFiles.clear();
    EXPECT_EQ(commands.ConvertToHtml(), 0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(FrameCommandsTest, CurrencySymbolIsKeptInTheProfile)
{
    CConfigProfile profile(folder.filePath(u"zaq.ini"_qs));
    CFakeAppDialogs dialogs;
    // A stored value outside 0..4 starts the dialog at 0; OK writes the choice back.
    profile.SetProfileInt(u"SQF"_qs, u"Money"_qs, 7);
    dialogs.Script("AskCurrencySymbol", CurrencySymbolFields{3});
    EXPECT_TRUE(CFrameCommands::ChooseCurrencySymbol(profile, dialogs));
    EXPECT_EQ(dialogs.RequestOf<CurrencySymbolFields>(0).choice, 0);
    EXPECT_EQ(profile.GetProfileInt(u"SQF"_qs, u"Money"_qs, 0), 3);
    // Cancel changes nothing.
    dialogs.ScriptCancel("AskCurrencySymbol");
    EXPECT_FALSE(CFrameCommands::ChooseCurrencySymbol(profile, dialogs));
    EXPECT_EQ(dialogs.RequestOf<CurrencySymbolFields>(1).choice, 3);
    EXPECT_EQ(profile.GetProfileInt(u"SQF"_qs, u"Money"_qs, 0), 3);
}

TEST(FrameCommandsHelpTest, AccountFunctionsHaveTheirOwnHelpFolder)
{
    EXPECT_EQ(CFrameCommands::AccountHelpFolder(u"/opt/zaq/help/ZAQ_zh-CN"_qs), u"/opt/zaq/help/TkSvr_zh-CN"_qs);
    EXPECT_EQ(CFrameCommands::AccountHelpFolder(u"/opt/zaq/help/other"_qs), u"/opt/zaq/help/other"_qs);
}

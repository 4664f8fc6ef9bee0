// The frame's own commands without a window: what the execute command does with the chosen file, how a file
// handed over by the file manager is dispatched by its extension, the start-up batch file that runs once, the
// imports into new reports, the HTML and PDF conversions, the consolidated-statements client, the currency
// symbol kept in the profile and the account functions' help.
#include "app/AppBatchRunner.h"
#include "app/FrameCommands.h"
#include "document/ZaqsDoc.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/UiHost.h"
#include "tests/fakes/FakeDialogs.h"
#include "tests/app/ScriptedUi.h"
#include "tests/model/ServiceScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The frame's side, recorded: what was asked of it, and the chosen files it answers.
class CFakeFrame : public IFrameCommandHost
{
public:
    // Records the four arguments as one line, so a test can compare title, extension, filter and
    // help number at once. The answer is whatever the test put in chosen; an empty string stands
    // for Cancel.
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
    // Writes the same "run " prefix as RunCommandText, so the call list alone doesn't tell the two
    // apart. The mode bit is kept separately for tests that care which way the command came.
    int RunComposedCommand(const QString& command, quint8 modeBit) override
    {
        calls.push_back(QStringLiteral("run ") + command);
        lastModeBit = modeBit;
        return 0;
    }
    // Reports success without looking at the path, so the menu files named in the tests need not
    // exist.
    bool LoadMenuFile(const QString& path) override
    {
        calls.push_back(QStringLiteral("menu ") + path);
        return true;
    }
    void OpenReport(const QString& path) override { calls.push_back(QStringLiteral("open ") + path); }
    void OpenConsClientReport(const QString& reportPath) override
    {
        calls.push_back(QStringLiteral("client report ") + reportPath);
    }
    void ShowFileManagerMenu(int kind) override { calls.push_back(QStringLiteral("context menu %1").arg(kind)); }
    void FocusCommandWindow() override { calls.push_back(QStringLiteral("focus command window")); }
    void ShowHelpFolder(const QString& folder) override { calls.push_back(QStringLiteral("help ") + folder); }
    // The names are joined with commas into the recorded line. With the default listChoice of -1
    // the answer is no valid index into them.
    int ChooseFromList(const QString& title, const QStringList& names) override
    {
        calls.push_back(QStringLiteral("list %1: %2").arg(title, names.join(u',')));
        return listChoice;
    }
    // The factory records the request and returns no table, so a test can see that an import got
    // as far as asking for a new report without a real one being made. The lambda captures this,
    // so the fake must outlive the returned object.
    ExchangeMenuCommands::NewReport NewReport() override
    {
        return {[this]() -> CTable* {
                    calls.push_back(QStringLiteral("new report"));
                    return nullptr;
                },
                {}};
    }
    bool HasActiveReport() const override { return activeReport; }
    QString ChoosePdfTarget() override
    {
        calls.push_back(QStringLiteral("choose pdf"));
        return pdfTarget;
    }
    // The result comes from pdfWritten and no file is written, which lets a test play a failed
    // conversion without touching the disk.
    bool WriteActiveReportPdf(const QString& target) override
    {
        calls.push_back(QStringLiteral("pdf ") + target);
        return pdfWritten;
    }

    QString chosen;
    int listChoice = -1;
    bool activeReport = true;
    QString pdfTarget;
    bool pdfWritten = true;
    QStringList chosenFiles;
    QStringList calls;
    // Stays 0 until RunComposedCommand is called; no other method of the fake writes it.
    quint8 lastModeBit = 0;
};

// The recording message seam is the program's for each test: the exchange commands speak through it too.
class FrameCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ownership of the scripted host is handed over with the unique_ptr. m_pUi only keeps its
        // address, so that tests can read the messages and the status text.
        m_pUi = &m_services.UseUiHost(std::make_unique<CScriptedUi>());
    }
    // The current directory belongs to the whole process and several commands change it. It is put
    // back here, before the fixture's members are destroyed, so the process no longer stands in
    // the temporary folder when that is removed.
    void TearDown() override { QDir::setCurrent(m_savedCurrent); }
    // Creates a file in the temporary folder and returns its path. The bytes are on disk once the
    // call returns, because the local QFile closes in its destructor. EXPECT is used since the
    // ASSERT macros can't be used in a function that returns a value.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    ServiceScope m_services;
    CScriptedUi* m_pUi = nullptr;
    // Must be declared before commands, which is constructed from it: members are initialized in
    // declaration order and destroyed in reverse.
    CFakeFrame frame;
    CFrameCommands commands{frame};
    QTemporaryDir folder;
    // Taken while the fixture is constructed, before SetUp and the test body can change the
    // directory.
    QString m_savedCurrent = QDir::currentPath();
};

} // namespace

TEST_F(FrameCommandsTest, ExecuteRunsBatchFilesAndLoadsMenuFiles)
{
    // The canonical path has symbolic links resolved. The current directory is reported in that
    // form too, so the comparison at the end of the test also holds where the temporary folder
    // lies behind a link.
    const QString dir = QDir(folder.path()).canonicalPath();
    // 260 letters plus ".shl" make a name of 264 characters. It is refused with the menu file text
    // in spite of its extension, and no such file is created.
    const QString longName = QString(260, u'x') + u".shl"_qs;
    Write(u"month.shl"_qs, "display 1\n");
    Write(u"Month.SHL"_qs, "display 2\n");
    const QString done = u"批命令执行完毕"_qs;
    // Each row is one choice in the dialog. Two kinds of refusal differ: notes.txt is passed over
    // without a word, while menu.menu, whose extension merely begins like a known one, leaves a
    // status text.
    const struct
    {
        QString chosen;
        QString frameCall; // after the dialog; empty: nothing
        QString status;
    } cases[] = {
        {dir + u"/month.shl"_qs, u"run do \""_qs + dir + u"/month.shl\""_qs, done},
        {dir + u"/Month.SHL"_qs, u"run do \""_qs + dir + u"/Month.SHL\""_qs, done},
        {dir + u"/my.mnu"_qs, u"menu "_qs + dir + u"/my.mnu"_qs, QString()},
        {dir + u"/notes.txt"_qs, QString(), QString()},
        {dir + u"/menu.menu"_qs, QString(), u"此文件不是用户菜单文件"_qs},
        {dir + u"/"_qs + longName, QString(), u"此文件不是用户菜单文件"_qs},
        {QString(), QString(), QString()}, // Cancel
    };
    for (const auto& c : cases) {
        // One frame and one UI host serve all rows, so the calls and the status of the previous
        // row must go first.
        frame.calls.clear();
        m_pUi->status.clear();
        frame.chosen = c.chosen;
        commands.Execute();
        // Stops the test here if nothing was recorded, because front() must not be called on an
        // empty list.
        ASSERT_FALSE(frame.calls.isEmpty());
        EXPECT_EQ(frame.calls.front(), u"choose 执行 *.shl 批命令文件(*.shl)|*.shl|菜单文件(*.mnu)|*.mnu|| 33078"_qs);
        // value(1) gives an empty string when there is no second call, so rows without a frame
        // call compare without an index check.
        EXPECT_EQ(frame.calls.value(1), c.frameCall) << c.chosen.toStdString();
        EXPECT_EQ(frame.calls.size(), c.frameCall.isEmpty() ? 1 : 2);
        EXPECT_EQ(m_pUi->status, c.status) << c.chosen.toStdString();
    }
    // A file that ran makes its folder the current directory.
    frame.chosen = dir + u"/month.shl"_qs;
    // Starting from the root directory makes the check meaningful: the current directory can equal
    // dir afterwards only if Execute changed it.
    QDir::setCurrent(QDir::rootPath());
    commands.Execute();
    EXPECT_EQ(QDir::currentPath(), dir);
}

TEST_F(FrameCommandsTest, PathsThatWouldBreakTheCommandAreRefused)
{
    // The path is put between double quotes in the composed command, where a quote or a line break
    // of its own would cut it short. The files are really created, so the refusal is due to the
    // name and not to a missing file.
    for (const QString& name : {u"a\".shl"_qs, u"a\r.shl"_qs, u"a\n.shl"_qs}) {
        const QString path = Write(name, "display 1\n");
        frame.calls.clear();
        m_pUi->messages.clear();
        EXPECT_FALSE(commands.RunBatchFile(path));
        EXPECT_TRUE(frame.calls.isEmpty());
        EXPECT_EQ(m_pUi->messages, QStringList{u"无效的路径或文件名!"_qs});
    }
    // A blank is harmless, since the quotes keep the path together as one argument.
    const QString spaced = Write(u"a b.shl"_qs, "display 1\n");
    EXPECT_TRUE(commands.RunBatchFile(spaced));
    EXPECT_EQ(frame.calls, QStringList{u"run do \""_qs + spaced + u"\""_qs});
    EXPECT_EQ(frame.lastModeBit, CAppBatchRunner::kBatchModeBit);
}

TEST_F(FrameCommandsTest, TheChosenFrequentBatchFileRunsFromItsFolder)
{
    const QString dir = QDir(folder.path()).canonicalPath();
    Write(u"月报.shl"_qs, "display 1\n");
    CFakeAppDialogs dialogs;
    // The answer is filed under the name of the dialog method, so the string must match that name
    // exactly.
    dialogs.Script("AskCommonBatchFile", dir + u"/月报.shl"_qs);
    QDir::setCurrent(QDir::rootPath());
    EXPECT_TRUE(commands.RunCommonBatchFile(dialogs));
    EXPECT_EQ(frame.calls, QStringList{u"run do \""_qs + dir + u"/月报.shl\""_qs});
    EXPECT_EQ(QDir::currentPath(), dir);

    frame.calls.clear();
    // The slash and 469 letters make 470 characters, one more than the longest path that runs.
    dialogs.Script("AskCommonBatchFile", u"/"_qs + QString(469, u'a'));
    EXPECT_FALSE(commands.RunCommonBatchFile(dialogs));
    EXPECT_TRUE(frame.calls.isEmpty()) << "only paths of at most 469 characters run";
    dialogs.ScriptCancel("AskCommonBatchFile");
    EXPECT_FALSE(commands.RunCommonBatchFile(dialogs));
    EXPECT_TRUE(frame.calls.isEmpty());
}

TEST_F(FrameCommandsTest, HandedOverFilesGoByTheirExtension)
{
    struct Case
    {
        QString path;
        int kind;
        QString frameCall;
    };
    // The batch row names a file that exists. The report and menu rows use paths that this test
    // doesn't create, so they are dispatched by their text alone.
    const QString batch = Write(u"run.shl"_qs, "display 1\n");
    // Kind 3 asks for a context menu, while the rows with kind 0 go by the end of the path. An
    // unknown ending is treated as a client report by replacing the last three characters with
    // "rep": "/w/readme" loses "dme" and becomes "/w/rearep". The two characters of "ab" are too
    // few for that, so nothing is called.
    const Case cases[] = {
        {u"context.pop"_qs, 3, u"context menu 3"_qs},
        {u"/w/a.rep"_qs, 0, u"open /w/a.rep"_qs},
        {u"/w/B.REP"_qs, 0, u"open /w/B.REP"_qs},
        {batch, 0, u"run do \""_qs + batch + u"\""_qs},
        {u"/w/my.mnu"_qs, 0, u"menu /w/my.mnu"_qs},
        {u"/w/hbbb/北厂(0301)/2024/资产负债表.xls"_qs, 0, u"client report /w/hbbb/北厂(0301)/2024/资产负债表.rep"_qs},
        {u"/w/readme"_qs, 0, u"client report /w/rearep"_qs},
        {u"ab"_qs, 0, QString()},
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
    // Without a start-up file the command window still gets the focus, and nothing is run.
    commands.RunStartupBatch();
    EXPECT_EQ(frame.calls, QStringList{u"focus command window"_qs});
    frame.calls.clear();
    const QString task = Write(u"task.shl"_qs, "display 1\n");
    commands.SetStartupBatchFile(task);
    commands.RunStartupBatch();
    EXPECT_EQ(frame.calls, (QStringList{u"focus command window"_qs, u"run do \""_qs + task + u"\""_qs}));
    // Running the file also clears its name; this is what keeps the next call from running it
    // again.
    EXPECT_TRUE(commands.StartupBatchFile().isEmpty());
    frame.calls.clear();
    commands.RunStartupBatch();
    EXPECT_EQ(frame.calls, QStringList{u"focus command window"_qs});
}

TEST_F(FrameCommandsTest, ChosenReportsAreConvertedToHtml)
{
    QStringList reports;
    for (const QString& name : {u"a.rep"_qs, u"b.rep"_qs}) {
        // The document lives for one turn of the loop, so each report is saved and its document
        // gone before the conversion opens the files.
        CZaqsDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_TRUE(document.OnSaveDocument(folder.filePath(name)));
        reports.push_back(folder.filePath(name));
    }
    frame.chosenFiles = reports;
    EXPECT_TRUE(commands.ConvertToHtml());
    EXPECT_EQ(frame.calls.value(0), u"choose files (*.rep)|*.rep||"_qs);
    // Two reports were converted but there is a single message, so completion is announced once
    // for the whole choice.
    EXPECT_EQ(m_pUi->messages, QStringList{u"文件转换完成"_qs});
    // The pages go to an html folder beside the reports. The pattern accepts both .htm and .html.
    EXPECT_FALSE(QDir(folder.filePath(u"html"_qs)).entryList({u"*.htm*"_qs}, QDir::Files).isEmpty());

    // Cancel converts nothing and says nothing.
    m_pUi->messages.clear();
    frame.chosenFiles.clear();
    EXPECT_FALSE(commands.ConvertToHtml());
    EXPECT_TRUE(m_pUi->messages.isEmpty());
}

TEST_F(FrameCommandsTest, CurrencySymbolIsKeptInTheProfile)
{
    CConfigProfile profile(folder.filePath(u"zaq.ini"_qs));
    CFakeAppDialogs dialogs;
    // A stored value outside 0..4 starts the dialog at 0; OK writes the choice back.
    profile.SetProfileInt(u"SQF"_qs, u"Money"_qs, 7);
    dialogs.Script("AskCurrencySymbol", CurrencySymbolFields{3});
    EXPECT_TRUE(CFrameCommands::ChooseCurrencySymbol(profile, dialogs));
    // The index counts the dialog's requests in order: 0 is the first call, where the stored 7 was
    // replaced by 0, and 1 is the cancelled call below, which starts from the saved 3.
    EXPECT_EQ(dialogs.RequestOf<CurrencySymbolFields>(0).choice, 0);
    EXPECT_EQ(profile.GetProfileInt(u"SQF"_qs, u"Money"_qs, 0), 3);
    // Cancel changes nothing.
    dialogs.ScriptCancel("AskCurrencySymbol");
    EXPECT_FALSE(CFrameCommands::ChooseCurrencySymbol(profile, dialogs));
    EXPECT_EQ(dialogs.RequestOf<CurrencySymbolFields>(1).choice, 3);
    EXPECT_EQ(profile.GetProfileInt(u"SQF"_qs, u"Money"_qs, 0), 3);
}

TEST_F(FrameCommandsTest, TheCustomMenuDialogRemembersTheChosenFileAndLoadsIt)
{
    CFakeAppDialogs dialogs;
    QStringList loaded;
    // Takes the place of the real menu loader: it notes the path and reports success, so my.mnu
    // need not exist on disk.
    const auto load = [&loaded](const QString& path) {
        loaded << path;
        return true;
    };
    QString remembered;
    const QString menu = folder.filePath(u"my.mnu"_qs);
    const QString workingFolder = QDir::currentPath();
    // Nothing remembered: the dialog starts on the standard menu; a chosen file is remembered and loaded.
    dialogs.Script("AskCustomMenu", CustomMenuFields{0, menu});
    EXPECT_TRUE(CFrameCommands::ChooseCustomMenu(dialogs, remembered, load));
    // Choice 1 is the standard menu and choice 0 a file of the user's own, as the next request
    // shows once a file is remembered.
    EXPECT_EQ(dialogs.RequestOf<CustomMenuFields>(0).choice, 1);
    EXPECT_EQ(remembered, menu);
    EXPECT_EQ(loaded, QStringList{menu});
    // Choosing a file also makes its folder the current directory.
    EXPECT_EQ(QDir::current().absolutePath(), QFileInfo(menu).absolutePath());
    // The next time it starts with that file; Cancel changes nothing.
    dialogs.ScriptCancel("AskCustomMenu");
    EXPECT_FALSE(CFrameCommands::ChooseCustomMenu(dialogs, remembered, load));
    EXPECT_EQ(dialogs.RequestOf<CustomMenuFields>(1).fileName, menu);
    EXPECT_EQ(dialogs.RequestOf<CustomMenuFields>(1).choice, 0);
    EXPECT_EQ(remembered, menu);
    // The standard menu forgets the file and loads nothing.
    dialogs.Script("AskCustomMenu", CustomMenuFields{1, menu});
    EXPECT_TRUE(CFrameCommands::ChooseCustomMenu(dialogs, remembered, load));
    EXPECT_TRUE(remembered.isEmpty());
    // Still the one load from the first call: neither the cancel nor the return to the standard
    // menu called the loader.
    EXPECT_EQ(loaded.size(), 1);
    QDir::setCurrent(workingFolder);
}

TEST(FrameCommandsHelpTest, AccountFunctionsHaveTheirOwnHelpFolder)
{
    // The part before the language suffix in the last folder name is exchanged and the suffix
    // kept: ZAQ_zh-CN becomes TkSvr_zh-CN. A folder name without that form comes back unchanged.
    EXPECT_EQ(CFrameCommands::AccountHelpFolder(u"/opt/zaq/help/ZAQ_zh-CN"_qs), u"/opt/zaq/help/TkSvr_zh-CN"_qs);
    EXPECT_EQ(CFrameCommands::AccountHelpFolder(u"/opt/zaq/help/other"_qs), u"/opt/zaq/help/other"_qs);
}

TEST_F(FrameCommandsTest, ImportsMakeANewReportOnlyForAFileOfTheirKind)
{
    // The three files share the extension .xml and differ in their content: one root element for
    // each import, and one text that breaks off inside its tag and so is not well-formed XML.
    const QString exchange = Write(u"report.xml"_qs, "<izaq_export/>");
    const QString workbook = Write(u"book.xml"_qs, "<Workbook/>");
    const QString broken = Write(u"broken.xml"_qs, "<izaq_export");
    const struct
    {
        // A pointer to the member function, so that one loop can drive both import commands.
        int (CFrameCommands::*command)();
        QString chosen;
        bool newReport;
    } cases[] = {
        {&CFrameCommands::ImportXml, exchange, true},
        {&CFrameCommands::ImportXml, workbook, false},
        {&CFrameCommands::ImportXml, broken, false},
        {&CFrameCommands::ImportXml, QString(), false}, // Cancel
        {&CFrameCommands::ImportXmlSpreadsheet, workbook, true},
        {&CFrameCommands::ImportXmlSpreadsheet, broken, false},
    };
    for (const auto& c : cases) {
        frame.calls.clear();
        m_pUi->messages.clear();
        frame.chosen = c.chosen;
        (commands.*c.command)();
        ASSERT_FALSE(frame.calls.isEmpty());
        // Just the beginning is compared, because the recorded line ends with the help number,
        // which this test leaves open.
        EXPECT_TRUE(frame.calls.front().startsWith(u"choose 打开 *.XML (*.xml)|*.xml||"_qs));
        EXPECT_EQ(frame.calls.contains(u"new report"_qs), c.newReport) << c.chosen.toStdString();
        // A refusal needs a chosen file: after Cancel no report is made either, but there must be
        // no message.
        const bool refused = !c.chosen.isEmpty() && !c.newReport;
        EXPECT_EQ(m_pUi->messages, refused ? QStringList{u"不支持该格式的XML文件"_qs} : QStringList())
            << c.chosen.toStdString();
    }
}

TEST_F(FrameCommandsTest, ASetWithoutReportsImportsNothing)
{
    // An empty ini file names no reports, so the import stops before the list of names is offered
    // and returns 0.
    frame.chosen = Write(u"empty.ini"_qs, "");
    EXPECT_EQ(commands.ImportFinanceSet(), 0);
    EXPECT_EQ(frame.calls.value(0), u"choose 报表导入 *.ini 初始化文件 (*.ini)|*.ini|| 33257"_qs);
    EXPECT_EQ(frame.calls.size(), 1) << "no list, no new report";
    EXPECT_EQ(m_pUi->messages, QStringList{u"无可导入报表"_qs});
}

TEST_F(FrameCommandsTest, PdfConversionSaysWhatHappened)
{
    // The rows follow the order of the steps: an active report is required before a target is
    // asked for, and a target before anything is written. Without a report window not even the
    // file dialog appears, and only an attempted conversion ends in a message.
    const struct
    {
        bool activeReport;
        QString target;
        bool written;
        QStringList calls;
        QStringList messages;
        bool result;
    } cases[] = {
        {true, u"/d/a.pdf"_qs, true, {u"choose pdf"_qs, u"pdf /d/a.pdf"_qs}, {u"PDF转换完成！"_qs}, true},
        {true, u"/d/a.pdf"_qs, false, {u"choose pdf"_qs, u"pdf /d/a.pdf"_qs}, {u"PDF转换失败!"_qs}, false},
        {true, QString(), true, {u"choose pdf"_qs}, {}, false}, // Cancel says nothing
        {false, u"/d/a.pdf"_qs, true, {}, {}, false},          // no report window
    };
    for (const auto& c : cases) {
        frame.calls.clear();
        m_pUi->messages.clear();
        frame.activeReport = c.activeReport;
        frame.pdfTarget = c.target;
        frame.pdfWritten = c.written;
        EXPECT_EQ(commands.ConvertToPdf(), c.result);
        EXPECT_EQ(frame.calls, c.calls);
        EXPECT_EQ(m_pUi->messages, c.messages);
    }
}

TEST_F(FrameCommandsTest, TheConsolidationClientIsNotOnThisPlatform)
{
    // The command reports a failed login to the client, and the message is its one checked effect.
    commands.RunConsolidationClient();
    EXPECT_EQ(m_pUi->messages, QStringList{u"登陆合并报表客户端失败!"_qs});
}

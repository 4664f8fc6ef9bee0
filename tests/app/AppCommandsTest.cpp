// The application's own commands: which program a tool or the editor starts and with what, what a program
// that cannot start says, that the current folder is never searched, the home page's address from the
// profile, and the tip of the day and the log through the dialog seam.
#include "app/AppCommands.h"
#include "app/ProgramStarter.h"
#include "dialogs/forms/DailyTipForm.h"
#include "model/ConfigProfile.h"
#include "tests/fakes/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CRecordingLauncher : public IProgramLauncher
{
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override
    {
        started.push_back(program + u' ' + arguments.join(u'|'));
        return starts;
    }
    QStringList started;
    bool starts = true;
};

class ProgramFolderTest : public ::testing::Test
{
protected:
    QString Make(const QString& folderName, const QString& name, bool executable)
    {
        QDir(root.path()).mkpath(folderName);
        QFile file(QDir(root.path()).filePath(folderName + u'/' + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return QFileInfo(file).absoluteFilePath();
    }
    void TearDown() override { QDir::setCurrent(m_savedCurrent); }

    QTemporaryDir root;
    CRecordingLauncher launcher;
    QString m_savedCurrent = QDir::currentPath();
};

using Result = CProgramStarter::Result;

} // namespace

TEST_F(ProgramFolderTest, ProgramsStartWithoutAShellAndNeverFromTheCurrentFolder)
{
    const QString tool = Make(u"bin"_qs, u"calc"_qs, true);
    const QString plain = Make(u"bin"_qs, u"notes"_qs, false);
    Make(u"here"_qs, u"stray"_qs, true);
    QDir::setCurrent(QDir(root.path()).filePath(u"here"_qs));
    const CProgramStarter starter(launcher, {QDir(root.path()).filePath(u"bin"_qs)});
    const struct
    {
        QString commandText;
        Result result;
        QString started; // empty: nothing started
    } cases[] = {
        {u"calc"_qs, Result::Started, tool + u' '},
        {u"calc -x \"a b\" ;rm"_qs, Result::Started, tool + u" -x|a b|;rm"_qs},
        {tool, Result::Started, tool + u' '},
        {u"stray"_qs, Result::FileNotFound, QString()},
        {u"./stray"_qs, Result::PathNotFound, QString()},
        {u"bin/calc"_qs, Result::PathNotFound, QString()},
        {root.path() + u"/none/calc"_qs, Result::PathNotFound, QString()},
        {root.path() + u"/bin/gone"_qs, Result::FileNotFound, QString()},
        {plain, Result::BadProgram, QString()},
        {root.path() + u"/bin"_qs, Result::BadProgram, QString()},
        {QString(), Result::FileNotFound, QString()},
    };
    for (const auto& c : cases) {
        launcher.started.clear();
        EXPECT_EQ(starter.Start(c.commandText), c.result) << c.commandText.toStdString();
        EXPECT_EQ(launcher.started, c.started.isEmpty() ? QStringList() : QStringList{c.started})
            << c.commandText.toStdString();
    }
    launcher.starts = false;
    EXPECT_EQ(starter.Start(u"calc"_qs), Result::BadProgram);
}

TEST(ProgramStarterTest, OnlyAbsoluteFoldersOfThePathAreSearched)
{
    EXPECT_EQ(CProgramStarter::SearchFoldersOf(u"/usr/bin::.:bin:/opt/x/:"_qs),
              (QStringList{u"/usr/bin"_qs, u"/opt/x/"_qs}));
}

TEST_F(ProgramFolderTest, ToolsAndTheEditorStartTheirProgramsOrSayWhyNot)
{
    const QString bin = QDir(root.path()).filePath(u"bin"_qs);
    const QString calculator = Make(u"bin"_qs, u"Calc"_qs, true);
    const QString writer = Make(u"bin"_qs, u"mywriter"_qs, true);
    CConfigProfile profile(QDir(root.path()).filePath(u"system.xml"_qs));
    profile.SetProfileString(u"Tools"_qs, u"Write"_qs, u"mywriter --new"_qs);
    CFakeAppDialogs dialogs;
    QStringList boxes;
    CAppCommands::Environment environment{CProgramStarter(launcher, {bin}), dialogs, &profile, bin, root.path(),
                                          u"EN"_qs, QString(), [&](const QString& text) { boxes.push_back(text); },
                                          {}};
    CAppCommands commands(std::move(environment));

    EXPECT_TRUE(commands.StartTool(33077));
    EXPECT_TRUE(commands.StartTool(33091));
    EXPECT_EQ(launcher.started, (QStringList{calculator + u' ', writer + u" --new"_qs}));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(commands.StartTool(33090));
    EXPECT_FALSE(commands.StartTool(57664)) << "not a tool";
    EXPECT_EQ(boxes, QStringList{u"没有发现该文件"_qs});

    // The editor beside the program, given the interface language; missing, the path is wrong.
    launcher.started.clear();
    boxes.clear();
    EXPECT_FALSE(commands.StartEditor());
    EXPECT_EQ(boxes, QStringList{u"文件路径名不正确"_qs});
    const QString editor = Make(u"bin"_qs, u"zaqedit"_qs, true);
    EXPECT_TRUE(commands.StartEditor());
    EXPECT_EQ(launcher.started, QStringList{editor + u" EN"_qs});
}

TEST(AppCommandsTest, TheHomePageTipAndLogGoThroughTheirSeams)
{
    QTemporaryDir root;
    CConfigProfile profile(QDir(root.path()).filePath(u"system.xml"_qs));
    CRecordingLauncher launcher;
    CFakeAppDialogs dialogs;
    QList<QUrl> opened;
    CAppCommands commands({CProgramStarter(launcher, {}), dialogs, &profile, root.path(), root.path(), u"ZH-CN"_qs,
                           root.path() + u"/zaqerr.log"_qs, [](const QString&) {},
                           [&](const QUrl& address) { opened.push_back(address); }});

    EXPECT_FALSE(commands.OpenHomePage()) << "no address set";
    profile.SetProfileString(u"Tools"_qs, u"HomePage"_qs, u"https://example.com/zaq"_qs);
    EXPECT_TRUE(commands.OpenHomePage());
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://example.com/zaq"_qs)});

    DailyTipFields kept;
    kept.filePos = 42;
    kept.startUp = 1;
    dialogs.Script("ShowDailyTip", kept);
    commands.ShowDailyTip();
    commands.ShowLog();
    ASSERT_EQ(dialogs.CallNames(), (QStringList{u"ShowDailyTip"_qs, u"ShowLogFile"_qs}));
    DailyTipFields stored;
    CDailyTipForm::LoadSettings(profile, stored);
    EXPECT_EQ(stored.filePos, 42);
    EXPECT_EQ(stored.startUp, 1);
    EXPECT_EQ(dialogs.RequestOf<LogFileRequest>(1).path, root.path() + u"/zaqerr.log"_qs);
}

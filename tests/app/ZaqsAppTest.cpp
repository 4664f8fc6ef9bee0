// The application object's start-up in this process: the login against the local store, the status panes and
// the report the launch string names.
#include "app/AboutDlg.h"
#include "app/LoginDlg.h"
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "app/ZaqsApp.h"
#include "app/startup/LocalLoginStore.h"
#include "document/DocumentBase.h"
#include "document/DocumentEnvironment.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QThread>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Goes into the store as well as the launch strings; the logins below succeed because the two
// agree.
const QString kPassword = QStringLiteral("pw-zaqs");

// Runs the application object inside the test process. The temporary folder is new for each test,
// but GlobalServices() is shared by the process, so a test has to undo what it changes there.
class ZaqsAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first: Application() below dereferences the instance that this call
        // provides.
        EnsureApplication();
        // The program's one-instance channel lives in this test's own folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
        CLocalLoginStore store(CLocalLoginStore::PathIn(GlobalServices().GetConfigDir()));
        QString error;
        ASSERT_TRUE(store.Open(&error)) << error.toStdString();
        ASSERT_TRUE(store.AddUser(QStringLiteral("张三"), kPassword, true, {QStringLiteral("MR0151")}, &error));
        ASSERT_TRUE(store.AddAccountSet(QStringLiteral("001"), QStringLiteral("测试"), 2024, &error));
    }

    QApplication& Application() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }
    QTemporaryDir m_dir;
};

TEST_F(ZaqsAppTest, LoginFillsThePanesAndTheNamedReportOpens)
{
    QProcess tool;
    const QString report = QDir(m_dir.path()).filePath(QStringLiteral("fixture.rep"));
    // The sample comes from a separate tool, which gets up to 120 seconds. The exit code is looked
    // at only once the tool has finished.
    tool.start(QStringLiteral(ZAQ_MAKE_SAMPLE), {report});
    ASSERT_TRUE(tool.waitForFinished(120000) && tool.exitCode() == 0);

    // The report is the eighth field, after the language. Both values go into one arg() call, so a
    // percent sign in the first is not taken for a placeholder of the second.
    const QString launch = QStringLiteral("-L{001\t2024\t张三\t%1\t2024-05-31\tsrv\tZH-CN\t%2}").arg(kPassword, report);
    CZaqsApp app(Application(), launch, QString(), true);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.m_bLoggedIn);
    CMainFrame& frame = app.Session()->Frame();
    EXPECT_EQ(frame.StatusPane(2)->text(), QStringLiteral("操作员:张三(账套主管)"));
    EXPECT_EQ(frame.StatusPane(1)->text(), QStringLiteral("账套:[001]测试"));
    // Exactly one document: the one the launch string names, opened during the start without any
    // command from the test.
    ASSERT_EQ(app.Session()->Documents().Documents().size(), 1u);
    EXPECT_EQ(QFileInfo(app.Session()->Documents().Documents().front()->GetPathName()).fileName(),
              QStringLiteral("fixture.rep"));
    EXPECT_EQ(GlobalServices().GetLoginService()->GetLoginProperty(QStringLiteral("CAcc_Id")), QStringLiteral("001"));
    // The frame's opens by name go through the guarded open: a temporary file is refused, the open report is
    // activated, not opened twice.
    frame.OpenReport(QStringLiteral("$fixture.rep"));
    frame.OpenReport(report);
    // One count checks both calls above. It would be 2 if the temporary file had been opened or
    // the report opened again.
    EXPECT_EQ(app.Session()->Documents().Documents().size(), 1u);
    // A fresh login before account functions: another service, logged in as the first was.
    const ILoginService* first = GlobalServices().GetLoginService();
    CDocumentEnvironment::Instance().settings.renewErpLogin();
    // Only the addresses are compared. The first service may be gone by now, so its pointer must
    // not be followed.
    EXPECT_NE(GlobalServices().GetLoginService(), first);
    EXPECT_EQ(GlobalServices().GetLoginService()->GetLoginProperty(QStringLiteral("CUserName")), QStringLiteral("张三"));
    // Asks for the named exit code, then for an empty account set, which shows that the login was
    // taken back and not merely left unused.
    EXPECT_EQ(app.ExitInstance(), CZaqsApp::kExitDone);
    // The login went with the program's end.
    EXPECT_TRUE(GlobalServices().GetLoginService()->GetLoginProperty(QStringLiteral("CAcc_Id")).isEmpty());
}

TEST_F(ZaqsAppTest, APathThatWouldAddCommandsIsRefused)
{
    // The plain form: the named file goes by its extension. A language that is no tag names no folder.
    const QString launch = QStringLiteral("|GL|001|2024|张三|%1|2024-05-31|srv|../..|x.shl\"\nquit").arg(kPassword);
    // The file field holds a quote and a line break. Put into a quoted batch command, it would end
    // the path early and make "quit" a command line of its own. The language field "../.." would
    // climb out of a folder if used as a folder name.
    CZaqsApp app(Application(), launch, QString(), true);
    ASSERT_TRUE(app.InitInstance());
    // The start itself succeeds. Only the file is dropped, so there is no batch to run.
    EXPECT_TRUE(app.m_strStartupBatch.isEmpty());
    EXPECT_FALSE(app.m_strLanguageCode.contains(u'.'));
    app.ExitInstance();
}

// The tools menu's programs come from the profile's tool table: the clock entry pointed at a program of the
// test starts it, detached.
TEST_F(ZaqsAppTest, AToolCommandStartsTheProgramOfItsProfileEntry)
{
    const QString marker = QDir(m_dir.path()).filePath(QStringLiteral("started"));
    const QString program = QDir(m_dir.path()).filePath(QStringLiteral("clock tool"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Writes its first argument into the file named by its second, so the marker proves the start
    // and shows how the arguments arrived.
    script.write("#!/bin/sh\necho \"$1\" > \"$2\"\n");
    script.close();
    // Without the execute permission the system would refuse to start the script.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    // The program's name contains a space and needs its quotes. The quoted "a;b" must arrive as
    // one argument, with the semicolon not read as a separator.
    GlobalServices().GetSystemProfile()->SetProfileString(
        QStringLiteral("Tools"), QStringLiteral("Clock"), QStringLiteral("\"%1\" \"a;b\" \"%2\"").arg(program, marker));

    const QString launch = QStringLiteral("-L{001\t2024\t张三\t%1\t2024-05-31\tsrv\tZH-CN\t}").arg(kPassword);
    CZaqsApp app(Application(), launch, QString(), true);
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = app.Session()->Frame();
    // Menu actions are found by an object name made of "cmd" and the command number.
    const QAction* calculator = frame.findChild<QAction*>(QStringLiteral("cmd33077"));
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(frame.ExecuteCommand(33090));
    // A detached program leaves no process to wait for, so the test looks for its file, at most
    // 100 times 50 ms, or about 5 seconds.
    for (int tries = 0; tries < 100 && !QFileInfo::exists(marker); ++tries)
        QThread::msleep(50);
    QFile written(marker);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The line break is added by echo; the argument itself is "a;b".
    EXPECT_EQ(written.readAll(), QByteArray("a;b\n"));
    app.ExitInstance();
    // The profile belongs to the shared services and would carry this entry into later tests,
    // pointing at a deleted folder.
    GlobalServices().GetSystemProfile()->SetProfileString(QStringLiteral("Tools"), QStringLiteral("Clock"), QString());
}

TEST_F(ZaqsAppTest, TheLoginDialogGivesTheFormAndRefusesWhatWouldBreakTheLaunchString)
{
    // The form below picks EN, the second language offered, so the check would notice a dialog
    // that just returns its first entry.
    CLoginDlg dialog({{QStringLiteral("001"), QStringLiteral("测试"), 2024}}, {QStringLiteral("ZH-CN"), QStringLiteral("EN")});
    CLoginForm form;
    form.accountSet = QStringLiteral("001");
    form.user = QStringLiteral("张三");
    form.password = QStringLiteral("x");
    form.language = QStringLiteral("EN");
    form.fileToOpen = QStringLiteral("/r/a.rep");
    dialog.SetForm(form);
    const CLoginForm back = dialog.Form();
    EXPECT_EQ(back.accountSet, QStringLiteral("001"));
    EXPECT_EQ(back.language, QStringLiteral("EN"));
    EXPECT_EQ(back.fileToOpen, QStringLiteral("/r/a.rep"));
    // Comparing the composed strings also covers fields not compared one by one, as far as they
    // enter the string.
    EXPECT_EQ(back.ComposeLaunchString(), form.ComposeLaunchString());

    // A tab separates the fields of the launch string. This user name would split in two and shift
    // the password and all that follows by one place.
    form.user = QStringLiteral("a\tb");
    dialog.SetForm(form);
    dialog.accept();
    // Rejected is also the result of a dialog not yet closed, so this shows that accept() did not
    // go through; the label then has to give the reason.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("problem"))->text().isEmpty());
}

TEST_F(ZaqsAppTest, TheAboutBoxSaysTheVersionOfTheSuiteGeneration)
{
    EXPECT_EQ(CAboutDlg::VersionText(0), QStringLiteral("ZAQ报表 V13.0"));
    EXPECT_EQ(CAboutDlg::VersionText(1), QStringLiteral("ZAQ报表 V8.21"));
    // A generation without a known version gives an empty text, not a guess.
    EXPECT_TRUE(CAboutDlg::VersionText(2).isEmpty());
    CAboutDlg about(CAboutDlg::VersionText(0));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("关于 ZAQ报表"));
    EXPECT_EQ(about.findChild<QLineEdit*>(QStringLiteral("edit1000"))->text(), QStringLiteral("ZAQ报表 V13.0"));
}

} // namespace

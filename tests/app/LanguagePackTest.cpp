// A language pack is data: <work>/<LANG>/zaq<LANG>.rcc replaces the string table while the program runs.
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "app/ZaqsApp.h"
#include "app/startup/LocalLoginStore.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a binary Qt resource pack with the rcc tool, starts the application object with a launch
// argument whose last field is the language, and reads the frame's title to see which string table
// is in force. String 62541 is the probe: the pack gives it another text, and the built-in one
// must be back after ExitInstance. The user and the pack have to be in place before InitInstance,
// and the password stored here must match the one in the argument.
const QString kPassword = QStringLiteral("pw-pack");

// Builds the pack of `code` whose table names the frame in that language.
bool MakePack(const QString& code, const QString& frameTitle)
{
    const QDir folder(QDir(GlobalServices().GetWorkDir()).filePath(code));
    if (!QDir().mkpath(folder.path()))
        return false;
    QFile table(folder.filePath(QStringLiteral("strings.tsv")));
    if (!table.open(QIODevice::WriteOnly))
        return false;
    // One entry of the table: the string's number, a tab, the text and a line end, in UTF-8.
    table.write((QStringLiteral("62541\t") + frameTitle + u'\n').toUtf8());
    // Closing flushes the buffered text, so that the separate rcc process reads the whole file.
    table.close();
    QFile collection(folder.filePath(QStringLiteral("pack.qrc")));
    if (!collection.open(QIODevice::WriteOnly))
        return false;
    collection.write("<RCC><qresource prefix=\"/zaq\"><file>strings.tsv</file></qresource></RCC>\n");
    collection.close();
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
    QProcess tool;
    // The names in the collection and the output file are relative, so rcc has to run inside the
    // pack's folder.
    tool.setWorkingDirectory(folder.path());
    tool.start(rcc, {QStringLiteral("-binary"), QStringLiteral("pack.qrc"), QStringLiteral("-o"),
                     QStringLiteral("zaq") + code + QStringLiteral(".rcc")});
    // False if the tool couldn't be started, ran longer than 60 seconds or ended with an error
    // code.
    return tool.waitForFinished(60000) && tool.exitCode() == 0;
}

TEST(LanguagePackTest, ThePackOfTheLaunchLanguageSpeaksWhileTheProgramRuns)
{
    EnsureApplication();
    QTemporaryDir runtime;
    // Set before the application object exists, so that anything it keeps in the runtime directory
    // goes to this test's own folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    CLocalLoginStore store(CLocalLoginStore::PathIn(GlobalServices().GetConfigDir()));
    QString error;
    ASSERT_TRUE(store.Open(&error) && store.AddUser(QStringLiteral("p1"), kPassword, false, {QStringLiteral("MR0151")}, &error));
    ASSERT_TRUE(MakePack(QStringLiteral("EN"), QStringLiteral("ZAQ Report")));

    auto& application = *qobject_cast<QApplication*>(QCoreApplication::instance());
    {
        CZaqsApp app(application, QStringLiteral("-L{001\t2024\tp1\t%1\t2024-05-31\tsrv\tEN}").arg(kPassword), QString(), true);
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(app.Session()->Frame().windowTitle(), QStringLiteral("ZAQ Report"));
        app.ExitInstance();
    }
    // Checked after the block, when the first application has been shut down and destroyed: the
    // text of the pack must not outlast it.
    EXPECT_EQ(LoadResString(62541), QStringLiteral("ZAQ报表"));

    // Simplified Chinese loads no pack, even one that lies there.
    ASSERT_TRUE(MakePack(QStringLiteral("ZH-CN"), QStringLiteral("wrong")));
    // The launch language is in lower case while the pack's folder is ZH-CN. If that pack were
    // loaded, the title would read "wrong".
    CZaqsApp chinese(application, QStringLiteral("-L{001\t2024\tp1\t%1\t2024-05-31\tsrv\tzh-cn}").arg(kPassword), QString(), true);
    ASSERT_TRUE(chinese.InitInstance());
    EXPECT_EQ(chinese.Session()->Frame().windowTitle(), QStringLiteral("ZAQ报表"));
    chinese.ExitInstance();
}

} // namespace

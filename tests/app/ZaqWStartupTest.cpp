// The program started with a launch string: the login against the local store, the refusals and their exit
// statuses, and the PDF batch.
#include "ZaqWRunFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// These tests start the program with its login on standard input and judge it by exit status,
// output and the files it writes. Users are first added through the program itself, then a launch
// line logs one of them in. Runs that should end go through a helper that waits for them, while a
// program meant to stay open is started directly and killed by the test. Status 2 stands for a
// start without a usable login, 3 for a refused one, 4 for a second copy and 5 for a PDF batch
// whose report is missing.
const QString kPassword = QStringLiteral("pw-Geheim7");

class ZaqWStartupTest : public ZaqWRunFixture
{
protected:
    // Settings, login store and runtime files are all directed into the test's own folder, so a
    // run neither reads nor changes those of the person running the tests. The offscreen platform
    // lets the windows work without a display.
    void SetUp() override
    {
        m_environment.insert(QStringLiteral("ZAQ_WORK_DIR"), PathOf(QStringLiteral("work")));
        m_environment.insert(QStringLiteral("ZAQ_INSTALL_DIR"), PathOf(QStringLiteral("install")));
        m_environment.insert(QStringLiteral("ZAQ_REGISTRY_FILE"), PathOf(QStringLiteral("registry.conf")));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The program's socket lies below this folder. With a private one, a copy started by
        // another test or by the user is not taken for a first copy.
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), PathOf(QStringLiteral("runtime")));
    }

    // Starts ZaqW in the test's folder with `input` as all of its standard input.
    void Start(QProcess& process, const QStringList& arguments, const QByteArray& input)
    {
        process.setWorkingDirectory(m_dir.path());
        process.setProcessEnvironment(m_environment);
        process.start(QStringLiteral(ZAQW_PROGRAM), arguments);
        process.write(input);
        // The channel closes once the buffered input has been written, so the program reads all of
        // it and then meets the end of its input.
        process.closeWriteChannel();
    }

    ProgramRun RunWithInput(const QStringList& arguments, const QByteArray& input)
    {
        QProcess process;
        Start(process, arguments, input);
        EXPECT_TRUE(process.waitForFinished(120000)) << "ZaqW did not end";
        // Still running here means that the wait timed out. Killing the program makes its exit
        // status a crash, so the result below is -1 and matches no expected code.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        // Both output channels are joined, so a search for the password covers whatever the
        // program printed on either.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput())};
    }

    void AddUser(const QString& name, const QStringList& options = {})
    {
        // The password goes in as a line on standard input and not as an argument.
        const ProgramRun run = RunWithInput(QStringList {QStringLiteral("--add-user"), name} + options, kPassword.toUtf8() + '\n');
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }

    static QByteArray Launch(const QString& user, const QString& password, const QString& tail = {})
    {
        return QStringLiteral("-L{001\t2024\t%1\t%2\t2024-05-31\tsrv\tZH-CN}%3\n").arg(user, password, tail).toUtf8();
    }

    // Every file the program wrote under its work folder, as text.
    QString AllWrittenFiles() const
    {
        QString all;
        QDirIterator files(PathOf(QStringLiteral("work")), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                all += QString::fromUtf8(bytes);
                // Files with a UTF-16 mark are added a second time in that reading. As UTF-8,
                // their letters would be split by zero characters and a search for the password
                // would miss them.
                if (bytes.startsWith("\xFF\xFE"))
                    all += QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
            }
        }
        return all;
    }
};

TEST_F(ZaqWStartupTest, RefusedLoginsEndWithThreeAndShowNoPassword)
{
    AddUser(QStringLiteral("张三"), {QStringLiteral("--admin")});
    AddUser(QStringLiteral("u1"));
    ASSERT_EQ(RunWithInput({QStringLiteral("--add-account-set"), QStringLiteral("001"), QStringLiteral("测试"),
                            QStringLiteral("2024")}, {}).exitCode, 0);

    // The wrong password shares a part with the right one, so a single search for that part finds
    // either of them in the output and the files, the login store included.
    const ProgramRun wrong = RunWithInput({QStringLiteral("--launch-stdin")}, Launch(QStringLiteral("张三"), QStringLiteral("wrong-Geheim")));
    EXPECT_EQ(wrong.exitCode, 3);
    EXPECT_TRUE(wrong.errors.contains(QStringLiteral("用户名或口令错误"))) << wrong.errors.toStdString();
    EXPECT_FALSE(wrong.errors.contains(QStringLiteral("Geheim")));
    EXPECT_FALSE(AllWrittenFiles().contains(QStringLiteral("Geheim")));

    // The store grants "MR0151" to every user it adds: take it away from u1.
    {
        const QString store = PathOf(QStringLiteral("work/config/login.db"));
        const QString name = QStringLiteral("drop-right");
        // A named connection leaves Qt's default one alone. The block around it ends the life of
        // the database object before removeDatabase is called, as Qt requires of a connection that
        // is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(store);
        ASSERT_TRUE(database.open());
        QSqlQuery(database).exec(QStringLiteral("delete from zaq_right where user_id = 'u1'"));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop-right"));
    // The password is correct this time, so the refusal can only come from the right that was just
    // deleted.
    const ProgramRun noRight = RunWithInput({QStringLiteral("--launch-stdin")}, Launch(QStringLiteral("u1"), kPassword));
    EXPECT_EQ(noRight.exitCode, 3);
    EXPECT_TRUE(noRight.errors.contains(QStringLiteral("用户u1没有ZAQ报表的登录权限"))) << noRight.errors.toStdString();

    // Two fields instead of seven make the launch string unusable, which ends with 2 and not with
    // the 3 of a refused login.
    const ProgramRun tooShort = RunWithInput({QStringLiteral("--launch-stdin")}, "-L{a\tb}\n");
    EXPECT_EQ(tooShort.exitCode, 2);
    EXPECT_TRUE(tooShort.errors.contains(QStringLiteral("ZAQ电子报表本产品不能单独运行")));
    EXPECT_FALSE(AllWrittenFiles().contains(kPassword));
}

TEST_F(ZaqWStartupTest, ADesktopStartNobodyLogsInToEndsWithTwo)
{
    // Neither a launch string nor any input is given, so no login can take place.
    const ProgramRun desktop = RunWithInput({QStringLiteral("--unattended")}, {});
    EXPECT_EQ(desktop.exitCode, 2) << desktop.errors.toStdString();
}

TEST_F(ZaqWStartupTest, PdfBatchWritesItsPdfAndEnds)
{
    AddUser(QStringLiteral("u2"));
    ASSERT_TRUE(MakeSample(QStringLiteral("a.rep")));
    // The tail holds numbered parts: 1 the report, 2 the PDF to write and 3 a date. The file names
    // are relative and are found in the test's folder, where the program is started.
    const ProgramRun batch = RunWithInput({QStringLiteral("--launch-stdin")},
                                          Launch(QStringLiteral("u2"), kPassword, QStringLiteral("@1@a.rep@2@o.pdf@3@2024-05-31")));
    EXPECT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
    EXPECT_TRUE(FileBytes(QStringLiteral("o.pdf")).startsWith("%PDF-"));

    // Login and tail have the same form as before and only the report is absent, so status 5 is
    // due to the report, and no PDF may be left behind.
    const ProgramRun missing = RunWithInput({QStringLiteral("--launch-stdin")},
                                            Launch(QStringLiteral("u2"), kPassword, QStringLiteral("@1@none.rep@2@n.pdf@3@2024-05-31")));
    EXPECT_EQ(missing.exitCode, 5);
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("n.pdf"))));
}

TEST_F(ZaqWStartupTest, ASecondStartHandsItsFileOverOrEnds)
{
    AddUser(QStringLiteral("u2"));
    ASSERT_TRUE(MakeSample(QStringLiteral("a.rep")));
    QProcess first;
    Start(first, {QStringLiteral("--launch-stdin")}, Launch(QStringLiteral("u2"), kPassword));
    const QString socket = PathOf(QStringLiteral("runtime/zaq/ZaqW.sock"));
    // Waits up to 30 seconds (600 times 50 ms) for the socket, which shows that the first copy is
    // ready for others. The short waits also let QProcess pass on the buffered launch line, as no
    // event loop runs here, and the loop ends early if the program does.
    for (int i = 0; i < 600 && !QFileInfo::exists(socket) && first.state() != QProcess::NotRunning; ++i)
        first.waitForFinished(50);
    ASSERT_TRUE(QFileInfo::exists(socket)) << first.exitCode() << first.readAllStandardError().toStdString();

    // The leading tab makes the path an eighth field inside the braces. Launch puts its tail after
    // the closing brace, so this line is put together by hand.
    const QString withFile = QStringLiteral("\t") + PathOf(QStringLiteral("a.rep"));
    const ProgramRun handed = RunWithInput({QStringLiteral("--launch-stdin")},
                                           QStringLiteral("-L{001\t2024\tu2\t\t2024-05-31\tsrv\tZH-CN%1}\n").arg(withFile).toUtf8());
    // The password field is empty and the start still ends with 0, because it only hands its file
    // to the copy that is already logged in.
    EXPECT_EQ(handed.exitCode, 0) << handed.errors.toStdString();
    // Without a file there is nothing to hand over, so even a correct login ends with 4.
    const ProgramRun alone = RunWithInput({QStringLiteral("--launch-stdin")}, Launch(QStringLiteral("u2"), kPassword));
    EXPECT_EQ(alone.exitCode, 4);
    EXPECT_TRUE(alone.errors.contains(QStringLiteral("您的机器上已经运行了ZAQ报表"))) << alone.errors.toStdString();

    // A program that was killed leaves its lock and socket; the next start runs all the same.
    first.kill();
    first.waitForFinished();
    QProcess next;
    Start(next, {QStringLiteral("--launch-stdin")}, Launch(QStringLiteral("u2"), kPassword));
    // Running on is the success here: a start refused because of the leftovers would have ended
    // within the three seconds.
    EXPECT_FALSE(next.waitForFinished(3000)) << next.readAllStandardError().toStdString();
    next.kill();
    next.waitForFinished();
}

} // namespace

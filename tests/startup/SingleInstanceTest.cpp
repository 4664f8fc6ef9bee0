/*
 * Checks that a second start finds the running program and hands its file over through a local
 * socket. An instance first claims the lock in its folder, and the one that gets it then listens;
 * a later one learns that the program is running and calls HandOver. The listener is served by the
 * Qt event loop of the test's thread, so the client side has to run on another thread or in a
 * child process. The remaining tests cover a lock left by a dead process and a client of another
 * user.
 */
#include "app/startup/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Qt allows one application object per process, so the tests share it and it is never deleted.
void EnsureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps a reference to argc and uses argv later, so both must live as long as
    // the object.
    static int argc = 1;
    static char name[] = "zaq_tests_startup";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// Runs `work` on another thread while this one serves the channel.
template <typename Work>
auto WhileServing(Work work)
{
    auto result = std::async(std::launch::async, work);
    // The work may block until the listener answers, and the listener answers only while events
    // are processed here; waiting without them would hang both sides.
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    // One more round delivers what arrived just as the work ended.
    QCoreApplication::processEvents();
    return result.get();
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureCoreApplication(); }
    // A subfolder that does not exist yet, so the claim has to create it, and its permissions can
    // be checked.
    QString Folder() const { return m_dir.filePath(QStringLiteral("zaq")); }
    QTemporaryDir m_dir;
};

TEST_F(SingleInstanceTest, ASecondStartHandsItsFileToTheFirst)
{
    CSingleInstance first(Folder());
    ASSERT_EQ(first.TryClaim(), CSingleInstance::Claim::First);
    QStringList opened;
    ASSERT_TRUE(first.Listen([&opened](const QString& path) { opened.append(path); }));

    CSingleInstance second(Folder());
    EXPECT_EQ(second.TryClaim(), CSingleInstance::Claim::Running);
    EXPECT_TRUE(WhileServing([&second] { return second.HandOver(QStringLiteral("/data/月报.rep")); }));
    EXPECT_EQ(opened, QStringList {QStringLiteral("/data/月报.rep")});

    // Only plain absolute paths: nothing else is ever asked of the running program.
    EXPECT_FALSE(WhileServing([&second] { return second.HandOver(QStringLiteral("relative.rep")); }));
    // A request is one line, as in "open TAB /x.rep", so a line break in the path would begin a
    // second request reading "do x".
    EXPECT_FALSE(WhileServing([&second] { return second.HandOver(QStringLiteral("/a.rep\"\ndo x")); }));
    EXPECT_EQ(opened.size(), 1);
    // The mask keeps the bits for user, group and others and drops Qt's separate owner bits. What
    // remains must be 0700.
    EXPECT_EQ(QFile::permissions(Folder()) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

TEST_F(SingleInstanceTest, TheLockOfAProgramThatDiedIsTakenOver)
{
    CSingleInstance probe(Folder());
    const QString lockPath = probe.LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));

    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1); // ends like `kill -9`: the lock file stays
    }
    int status = 0;
    // The child must be reaped before the claim: until then its process number still exists, and
    // the lock would look held.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(lockPath));
    EXPECT_EQ(probe.TryClaim(), CSingleInstance::Claim::First);
    EXPECT_TRUE(probe.Listen({}));
}

TEST_F(SingleInstanceTest, AnotherUsersClientIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    CSingleInstance first(Folder());
    ASSERT_EQ(first.TryClaim(), CSingleInstance::Claim::First);
    bool opened = false;
    ASSERT_TRUE(first.Listen([&opened](const QString&) { opened = true; }));
    // Opened wide on purpose, so that only the peer check stands between the other user and the program.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(first.SocketPath()).constData(), 0777), 0);

    const QByteArray socketPath = QFile::encodeName(first.SocketPath());
    const int answered = WhileServing([socketPath] {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setuid(65534) != 0)
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            // The structure starts zeroed and one byte is spared, so the path always ends in a
            // null.
            std::strncpy(address.sun_path, socketPath.constData(), sizeof(address.sun_path) - 1);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
                ::_exit(4);
            const char request[] = "open\t/x.rep\n";
            (void)!::write(fd, request, sizeof(request) - 1);
            // The exit code tells the outcome: 0 for a connection closed without an answer, 1 for
            // an answer, 3 if the user could not be changed, 4 if the connection failed. The
            // expected 0 therefore proves that the client did connect.
            char reply[16] = {};
            ::_exit(::read(fd, reply, sizeof(reply)) > 0 ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WEXITSTATUS(status);
    });
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(opened);
}

} // namespace

#include "app/startup/LaunchHandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kLaunch = QStringLiteral("-L{ds\t2024\t张三\tGeheim!9\t2024-05-31\tsrv\tZH-CN}");

unsigned Mode(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : ~0u;
}

class LaunchHandOverTest : public ::testing::Test
{
protected:
    QString TaskFile(const QString& name) const { return QDir(m_dir.path()).filePath(QStringLiteral("task/t/") + name); }

    QTemporaryDir m_dir;
    CLaunchHandOver m_handOver {CLaunchHandOver::KeyPathIn(m_dir.path() + QStringLiteral("/config"))};
};

TEST_F(LaunchHandOverTest, RoundTripKeepsTheLayoutAndHidesThePassword)
{
    const QString path = TaskFile(QStringLiteral("J4Login.log"));
    QString error;
    ASSERT_TRUE(m_handOver.Write(path, kLaunch, &error)) << error.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 2 + 2 * kLaunch.size());
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE", 2)));
    EXPECT_FALSE(bytes.contains(QStringLiteral("Geheim").toUtf8()));
    EXPECT_FALSE(bytes.contains(QByteArray("G\0e\0h\0e\0i\0m", 11)));
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Mode(QFileInfo(path).absolutePath()), 0700u);
    EXPECT_EQ(Mode(CLaunchHandOver::KeyPathIn(m_dir.path() + QStringLiteral("/config"))), 0600u);

    EXPECT_EQ(m_handOver.Read(path), kLaunch);
    // A second write replaces the file whole, under the same key.
    ASSERT_TRUE(m_handOver.Write(path, QStringLiteral("-L{x}"), &error));
    EXPECT_EQ(m_handOver.Read(path), QStringLiteral("-L{x}"));
}

TEST_F(LaunchHandOverTest, UnsafeOrForeignFilesReadAsMissing)
{
    const QString path = TaskFile(QStringLiteral("J4Login.log"));
    QString error;
    ASSERT_TRUE(m_handOver.Write(path, kLaunch, &error));

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    EXPECT_TRUE(m_handOver.Read(path).isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);

    const QString link = TaskFile(QStringLiteral("link.log"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_TRUE(m_handOver.Read(link).isEmpty());
    EXPECT_FALSE(m_handOver.Write(link, kLaunch, &error));
    EXPECT_EQ(m_handOver.Read(path), kLaunch);

    // Without the byte-order mark, or missing.
    QFile plain(TaskFile(QStringLiteral("plain.log")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("ab");
    plain.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    plain.close();
    EXPECT_TRUE(m_handOver.Read(plain.fileName()).isEmpty());
    EXPECT_TRUE(m_handOver.Read(TaskFile(QStringLiteral("none.log"))).isEmpty());

    // Another key cannot read it.
    CLaunchHandOver other(QDir(m_dir.path()).filePath(QStringLiteral("other.key")));
    ASSERT_TRUE(other.Write(TaskFile(QStringLiteral("other.log")), QStringLiteral("-L{y}"), &error));
    EXPECT_NE(m_handOver.Read(TaskFile(QStringLiteral("other.log"))), QStringLiteral("-L{y}"));
}

TEST(LaunchHandOverScramble, IsItsOwnInverseOverEveryUnit)
{
    const QByteArray key(CLaunchHandOver::kKeyBytes, '\x5a');
    QString text;
    for (char16_t unit : {u'\0', u'A', u'\t', u'张', char16_t(0xD83D), char16_t(0xDE00), char16_t(0xFFFF)})
        text += QChar(unit);
    text = text.repeated(7); // past one keystream block
    const QString scrambled = CLaunchHandOver::Scramble(text, key);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(CLaunchHandOver::Unscramble(scrambled, key), text);
}

} // namespace

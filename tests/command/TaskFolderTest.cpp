/*
 * Checks how a task name becomes a folder on disk and how that folder is created, listed and
 * removed, as well as the argument by which a scheduled run finds its task. Names are first
 * checked as plain text; the folder tests then work on real temporary directories, with
 * permissions and symbolic links. Task folders live under one root, which is derived from a work
 * directory. Refusals are told through return values, in one case with an error text.
 */
#include "command/TaskFolder.h"
#include "command/TaskName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TaskNameTest, NamesAreCheckedAsFolderNames)
{
    // Two limits apply. 115 characters pass and 116 are too long; a name within that count can
    // still fail on its bytes, where 83 x 3 = 249 pass and 84 x 3 = 252 do not. The second failure
    // is reported as bad characters, not as too long.
    struct Case
    {
        QString name;
        CTaskName::Check check;
    } cases[] = {
        {QStringLiteral("月报 重算-1"), CTaskName::Check::Ok},
        {QString(115, QLatin1Char('n')), CTaskName::Check::Ok},
        {QString(), CTaskName::Check::Empty},
        {QString(116, QLatin1Char('n')), CTaskName::Check::TooLong},
        {QStringLiteral("a:b"), CTaskName::Check::BadCharacters},
        {QStringLiteral("a/b"), CTaskName::Check::BadCharacters},
        {QStringLiteral("a\\b"), CTaskName::Check::BadCharacters},
        {QStringLiteral("a|b"), CTaskName::Check::BadCharacters},
        {QStringLiteral("a\"b"), CTaskName::Check::BadCharacters},
        {QStringLiteral("a?b*"), CTaskName::Check::BadCharacters},
        {QStringLiteral("<a>"), CTaskName::Check::BadCharacters},
        {QStringLiteral("a\nb"), CTaskName::Check::BadCharacters},
        {QStringLiteral("."), CTaskName::Check::BadCharacters},
        {QStringLiteral(".."), CTaskName::Check::BadCharacters},
        {QStringLiteral(".hidden"), CTaskName::Check::BadCharacters},
        // 84 characters of three UTF-8 bytes each: 252 bytes.
        {QString(84, QChar(0x6708)), CTaskName::Check::BadCharacters},
        {QString(83, QChar(0x6708)), CTaskName::Check::Ok},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTaskName::Validate(c.name), c.check) << c.name.toStdString();
    // A name cut down this way lands exactly on the longest length that Validate accepts.
    EXPECT_EQ(CTaskName::Shortened(QString(116, QLatin1Char('n'))).size(), 115);
}

TEST(TaskFolderTest, CreatedPrivateAndOnlyOnce)
{
    QTemporaryDir work;
    const QString root = CTaskFolder::TaskRootOf(work.path());
    // The longest accepted name, so the path is tried at the limit.
    const QString name(115, QLatin1Char('t'));
    const CTaskFolder folder(root, name);
    EXPECT_EQ(folder.Path(), work.path() + QStringLiteral("/task/") + name);
    QString error;
    ASSERT_TRUE(folder.Create(&error)) << error.toStdString();
    // Both the root and the task folder come into being through Create, and neither may grant
    // group or others anything.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    for (const QString& path : {root, folder.Path()}) {
        const QFile::Permissions mode = QFileInfo(path).permissions();
        EXPECT_FALSE(mode & others) << path.toStdString();
        EXPECT_TRUE(mode & QFile::WriteOwner) << path.toStdString();
    }
    // An existing folder is not taken over: the second call fails with a message for the user, and
    // the task stays listed once.
    EXPECT_FALSE(folder.Create(&error));
    EXPECT_EQ(error, QStringLiteral("文件已存在，请更换文件名。"));
    EXPECT_EQ(CTaskFolder::ListNames(root), QStringList{name});
}

TEST(TaskFolderTest, RemoveNeverFollowsLinks)
{
    QTemporaryDir work;
    QTemporaryDir outside;
    QFile keep(outside.filePath(QStringLiteral("keep.rep")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    // Opening for writing has put an empty file on disk. It stands for data that a removal must
    // not reach.
    keep.close();
    const QString root = CTaskFolder::TaskRootOf(work.path());
    const CTaskFolder folder(root, QStringLiteral("t1"));
    QString error;
    ASSERT_TRUE(folder.Create(&error));
    // One link sits inside the task, where removal will meet it, and one sits in the root, where
    // it could pass for a task.
    ASSERT_TRUE(QFile::link(outside.path(), QDir(folder.Path()).filePath(QStringLiteral("linked"))));
    ASSERT_TRUE(QFile::link(outside.path(), QDir(root).filePath(QStringLiteral("alias"))));

    // A link in the task root is no task: it is neither listed nor removed through.
    EXPECT_EQ(CTaskFolder::ListNames(root), QStringList{QStringLiteral("t1")});
    EXPECT_FALSE(CTaskFolder(root, QStringLiteral("alias")).Remove(&error));
    // This name would lead to the parent of the task root, so it has to be refused as well.
    EXPECT_FALSE(CTaskFolder(root, QStringLiteral("..")).Remove(&error));
    ASSERT_TRUE(folder.Remove(&error)) << error.toStdString();
    EXPECT_FALSE(folder.Exists());
    // The folder went together with the link in it, yet the file behind the link is still there:
    // the link was deleted, not followed.
    EXPECT_TRUE(keep.exists());
}

TEST(TaskFolderTest, RunArgumentNamesItsTask)
{
    // The argument is a dash and a path with backslashes, whatever the separator of the platform.
    EXPECT_EQ(CTaskFolder::RunArgument(QStringLiteral("t1")), QStringLiteral("-\\t1\\recalculation.shl"));
    // An empty name means that the argument names no task. That is the answer for a name no folder
    // may have, for another script name, and for an ordinary file path.
    struct Case
    {
        QString argument;
        QString name;
    } cases[] = {
        {QStringLiteral("-\\月报 1\\recalculation.shl"), QStringLiteral("月报 1")},
        {QStringLiteral("-\\..\\recalculation.shl"), QString()},
        {QStringLiteral("-\\t1\\other.shl"), QString()},
        {QStringLiteral("/home/u/a.rep"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTaskFolder::NameFromRunArgument(c.argument), c.name) << c.argument.toStdString();
}

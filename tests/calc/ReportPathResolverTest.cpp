/*
 * Tests how a report name as written in a statement becomes a full path. The result depends on
 * three things: the active report's path and the drive folders, both held in environment, and for
 * names with relative folders the current directory of the process. Complete turns a thrown
 * CRunError into the text "error N", so that paths and refusals can stand in the same table.
 */
#include "CompileTestEnvironment.h"

#include "calc/ReportPathResolver.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ReportPathResolverTest : public ::testing::Test
{
protected:
    CompileTestEnvironment environment;

    std::string Complete(const QString& name)
    {
        try {
            return CReportPathResolver(environment).Complete(name, QStringLiteral("rep")).toStdString();
        } catch (const CRunError& error) {
            return "error " + std::to_string(error.Code());
        }
    }
};

TEST_F(ReportPathResolverTest, BareNamesLieBesideTheActiveReport)
{
    environment.activeReportPath = QStringLiteral("/data/rep/2008/a.rep");
    // The extension is added only where none is given, and its case is kept. The part after the
    // last dot counts: "a.b" has the wrong extension and is refused, while "a.b.rep" passes.
    // "/other/" names no file, and names with a colon fail here because no drive folder is mapped.
    const std::pair<const char*, const char*> cases[] = {
        {"sales", "/data/rep/2008/sales.rep"},
        {"sales.REP", "/data/rep/2008/sales.REP"},
        {"sales.xls", "error 69"},
        {"a.b", "error 69"},
        {"a.b.rep", "/data/rep/2008/a.b.rep"},
        {"/other/b", "/other/b.rep"},
        {"\\other\\b", "/other/b.rep"},
        {"/other/x/../b.Rep", "/other/b.Rep"},
        {"/other/", "error 69"},
        {"a:b", "error 69"},
        {"D:\\rep\\a", "error 69"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Complete(QString::fromLatin1(name)), expected) << name;
}

TEST_F(ReportPathResolverTest, ActiveReportGivenWithBackslashes)
{
    // The folder is taken from the active path with its backslashes turned into slashes.
    environment.activeReportPath = QStringLiteral("\\data\\rep\\a.rep");
    EXPECT_EQ(Complete(QStringLiteral("sales")), "/data/rep/sales.rep");
}

TEST_F(ReportPathResolverTest, WithoutAFolderABareNameStaysRelative)
{
    environment.activeReportPath = QString();
    EXPECT_EQ(Complete(QStringLiteral("sales")), "sales.rep");
    // An active report with an empty path and no active report at all are two states of this
    // optional, and both leave the name without a folder.
    environment.activeReportPath.reset();
    EXPECT_EQ(Complete(QStringLiteral("sales")), "sales.rep");
}

TEST_F(ReportPathResolverTest, NamesWithFoldersFollowTheCurrentDirectory)
{
    QTemporaryDir folder;
    // The current directory belongs to the whole process. Both results are fetched first and the
    // directory is put back before anything is checked, so later tests are not affected.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("rep/x")));
    QDir::setCurrent(folder.path() + QStringLiteral("/rep/x"));
    const std::string relative = Complete(QStringLiteral("..\\b"));
    const std::string nested = Complete(QStringLiteral("sub/c.rep"));
    QDir::setCurrent(saved);
    // The canonical path has symbolic links resolved; the temporary folder may be reached through
    // one, and the names completed from the current directory would then differ from
    // folder.path().
    const QString root = QDir(folder.path()).canonicalPath();
    EXPECT_EQ(relative, (root + QStringLiteral("/rep/b.rep")).toStdString());
    EXPECT_EQ(nested, (root + QStringLiteral("/rep/x/sub/c.rep")).toStdString());
}

TEST_F(ReportPathResolverTest, DriveLettersNeedAMappedFolder)
{
    // The folder is entered under the capital letter, and "d:" finds it as well.
    environment.driveFolders.insert(u'D', QStringLiteral("/mnt/d"));
    EXPECT_EQ(Complete(QStringLiteral("D:\\rep\\a")), "/mnt/d/rep/a.rep");
    EXPECT_EQ(Complete(QStringLiteral("d:/rep/a.rep")), "/mnt/d/rep/a.rep");
    EXPECT_EQ(Complete(QStringLiteral("E:\\rep\\a")), "error 69");
}

TEST_F(ReportPathResolverTest, OverlongPathsAreRefused)
{
    // With slash and ".rep" this makes 261 characters and is refused; the next has 1 + 250 + 4 =
    // 255 and passes.
    EXPECT_EQ(Complete(u'/' + QString(256, u'a')), "error 69");
    EXPECT_EQ(Complete(u'/' + QString(250, u'a')), '/' + std::string(250, 'a') + ".rep");
}

} // namespace

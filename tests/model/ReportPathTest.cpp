// The report-name rule: an existing file is found whatever the case of its name; a new one gets
// the lower-case report extension.
#include "model/ReportPath.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ReportPath, ExtensionIsReplacedAndExistingNamesFoundWithoutCase)
{
    QTemporaryDir dir;
    auto touch = [&](const char* name) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch("Sales.REP");
    touch("exact.rep");
    touch("EXACT.REP");
    touch("x.y");

    struct Case
    {
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {"sales.xls", "Sales.REP"}, {"SALES", "Sales.REP"},   {"exact.REP", "exact.rep"},
        {"new.txt", "new.rep"},     {"a.b.c", "a.b.rep"},     {"x.y", "x.rep"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportPath::WithReportExtension(dir.filePath(QString::fromLatin1(c.given))),
                  dir.filePath(QString::fromLatin1(c.expected)))
            << c.given;
    }
    EXPECT_EQ(ReportPath::ResolveExisting(dir.filePath(QStringLiteral("SALES.rep"))), dir.filePath(QStringLiteral("Sales.REP")));
    EXPECT_EQ(ReportPath::ResolveExisting(dir.filePath(QStringLiteral("none.rep"))), dir.filePath(QStringLiteral("none.rep")));
    EXPECT_TRUE(ReportPath::EndsWithNoCase(QStringLiteral("a.RbK"), QStringLiteral("rbk")));
    EXPECT_FALSE(ReportPath::EndsWithNoCase(QStringLiteral("ab"), QStringLiteral("rbk")));
}

} // namespace

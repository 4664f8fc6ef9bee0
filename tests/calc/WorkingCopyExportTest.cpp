/*
 * Runs CWorkingCopyExport against a scripted exchange, so that no real conversion takes place. The
 * exchange logs which conversion was asked for and returns a preset result, while a real file
 * stands in for the intermediate database. The tests then compare the log, the returned result and
 * what is left on disk. They cover the choice of conversion by extension, the removal of the
 * working copy after writing back, and the rule that tells a working copy from an ordinary report.
 */
#include "EvalTestFixture.h"

#include "calc/WorkingCopyExport.h"
#include "model/IDataExchange.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Records each conversion as "what:target file name" and answers with the result set for it; the database it
// is asked to write is made on disk, so that a test sees whether it is removed again.
class ScriptedExchange : public CBasicDataExchange
{
public:
    explicit ScriptedExchange(QString databasePath) : database(std::move(databasePath)) {}

    QString NewDatabasePath() override { return database; }
    int ConvertReportFileToMdb(const QString&, const QString& target) override
    {
        // Only the intermediate database becomes a file. An export straight to an .mdb source has
        // another target and is merely logged.
        if (target == database) {
            QFile file(database);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The file exists by now even if the preset result is 0, so a failed first step also
        // leaves something to be removed.
        return Record(QStringLiteral("mdb"), target, toDatabase);
    }
    int ConvertMdbToText(const QString&, const QString& target) override
    {
        return Record(QStringLiteral("text"), target, fromDatabase);
    }
    int ConvertMdbToDbf(const QString&, const QString& target) override
    {
        return Record(QStringLiteral("dbf"), target, fromDatabase);
    }
    int ConvertMdbToExcel(const QString&, const QString& target) override
    {
        return Record(QStringLiteral("excel"), target, fromDatabase);
    }
    int ConvertMdbToLotus(const QString&, const QString& target) override
    {
        return Record(QStringLiteral("lotus"), target, fromDatabase);
    }

    // An empty path plays the case in which no place for the intermediate database can be had.
    QString database;
    // Result of the conversion to an Access database, 1 for success and 0 for failure. It serves
    // both the intermediate database and an .mdb source; fromDatabase serves the four conversions
    // out of the database.
    int toDatabase = 1;
    int fromDatabase = 1;
    QStringList calls;

private:
    int Record(const QString& what, const QString& target, int result)
    {
        // The folder is dropped because the temporary directory has a different path on each run.
        calls << what + u':' + QFileInfo(target).fileName();
        return result;
    }
};

class WorkingCopyExportTest : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    // Removes itself and its contents when the test ends, so files a test leaves behind need no
    // clean-up.
    QTemporaryDir m_dir;
};

// The source file's extension chooses the conversion; every format but an Access database goes through a
// database of its own, which is removed whether or not the export succeeded.
TEST_F(WorkingCopyExportTest, TheSourceFormatChoosesTheConversion)
{
    struct Case
    {
        const char* source;
        int toDatabase;
        int fromDatabase;
        bool databaseFolder;
        int written;
        // The calls expected, in order. A failed first step ends the export, so {"a.txt", 0, 1}
        // logs only the database and never reaches the text conversion.
        QStringList calls;
    };
    const QString db = QStringLiteral("mdb:db.Mdb");
    const Case cases[] = {
        {"a.rep", 1, 1, true, 0, {}},
        {"a", 1, 1, true, 0, {}},
        {"a.csv", 1, 1, true, 0, {}},
        {"a.MDB", 1, 1, true, 1, {QStringLiteral("mdb:a.MDB")}},
        {"a.mdb", 0, 1, true, 0, {QStringLiteral("mdb:a.mdb")}},
        {"a.txt", 1, 1, true, 1, {db, QStringLiteral("text:a.txt")}},
        {"a.dbf", 1, 1, true, 1, {db, QStringLiteral("dbf:a.dbf")}},
        {"a.wk4", 1, 1, true, 1, {db, QStringLiteral("lotus:a.wk4")}},
        {"a.xls", 1, 1, true, 1, {db, QStringLiteral("excel:a.xls")}},
        {"a.XLSX", 1, 1, true, 1, {db, QStringLiteral("excel:a.XLSX")}},
        {"a.txt", 0, 1, true, 0, {db}},
        {"a.txt", 1, 0, true, 0, {db, QStringLiteral("text:a.txt")}},
        {"a.txt", 1, 1, false, 0, {}},
    };
    for (const Case& c : cases) {
        // A new exchange for each row starts with an empty log.
        ScriptedExchange exchange(c.databaseFolder ? PathOf(QStringLiteral("db.Mdb")) : QString());
        exchange.toDatabase = c.toDatabase;
        exchange.fromDatabase = c.fromDatabase;
        const QString source = PathOf(QString::fromLatin1(c.source));
        // The file w.rep is never created here; the scripted conversions ignore the path they read
        // from.
        EXPECT_EQ(CWorkingCopyExport(exchange).Export(PathOf(QStringLiteral("w.rep")), source), c.written) << c.source;
        EXPECT_EQ(exchange.calls, c.calls) << c.source;
        EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("db.Mdb")))) << c.source;
    }
}

// The working copy goes only once its contents are in the source file.
TEST_F(WorkingCopyExportTest, WriteBackRemovesTheWorkingCopyOnlyWhenExported)
{
    // Each round creates the working copy anew, since the successful round has removed it.
    for (const int converted : {1, 0}) {
        const QString working = PathOf(QStringLiteral("w.rep"));
        QFile file(working);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ScriptedExchange exchange(PathOf(QStringLiteral("db.Mdb")));
        // The first conversion still succeeds, so in the second round it is the step from database
        // to text that fails, and the working copy must stay as the only holder of its contents.
        exchange.fromDatabase = converted;
        CWorkingCopyExport(exchange).WriteBack(working, PathOf(QStringLiteral("a.txt")));
        EXPECT_EQ(QFileInfo::exists(working), converted == 0) << converted;
    }
}

// Being a working copy depends on the two paths alone: the source must be non-empty and differ
// from the report's path by more than letter case. None of these files needs to exist.
TEST_F(WorkingCopyExportTest, AReportMadeFromAnotherPathIsAWorkingCopy)
{
    struct Case { const char* path; const char* source; bool workingCopy; };
    const Case cases[] = {
        {"/t/a.rep", "/t/a.txt", true},
        {"/t/a.rep", "", false},
        {"/t/a.rep", "/t/a.rep", false},
        {"/t/a.rep", "/T/A.REP", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWorkingCopyExport::IsWorkingCopy(QString::fromLatin1(c.path), QString::fromLatin1(c.source)),
                  c.workingCopy) << c.path << " from " << c.source;
}

} // namespace

/*
 * Moves data between reports and foreign file types, choosing the steps by file extension in both
 * directions. Types without a direct conversion pass through an intermediate database that a scope
 * object owns, so its file goes on return and on exception alike. The conversions are chained so
 * that a step runs only when the one before it returned 1. An import returns a path only after its
 * last step succeeded, and that report file is then left to the caller.
 */
#include "command/ReportTypeConversions.h"

#include "command/FileCommandOperands.h"
#include "command/FileCommandsTempFolder.h"
#include "model/GlobalServices.h"
#include "model/IDataExchange.h"
#include "model/Table.h"

#include <QFile>

#include <optional>

namespace {

// Removes the intermediate database when the conversion is over, also when it throws.
class TemporaryDatabase
{
public:
    explicit TemporaryDatabase(IDataExchange& exchange) : m_strPath(exchange.NewDatabasePath()) {}
    ~TemporaryDatabase()
    {
        if (!m_strPath.isEmpty())
            QFile::remove(m_strPath);
    }
    // Copying is barred because each copy would delete the same file, the first one while the
    // other may still need it.
    TemporaryDatabase(const TemporaryDatabase&) = delete;
    TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;
    const QString& Path() const { return m_strPath; }

private:
    QString m_strPath;
};

IDataExchange& Exchange()
{
    // The data exchange must be registered before any conversion starts, as the pointer is
    // dereferenced directly.
    return *GlobalServices().GetDataExchange();
}

bool IsWorkbook(const QString& extension)
{
    return extension == u"XLS" || extension == u"XLSX";
}

using DatabaseConversion = int (IDataExchange::*)(const QString&, const QString&);

// The conversion from the intermediate database into a file of `extension`; none for the types written
// directly (workbooks, Access) and for unknown ones.
DatabaseConversion FromDatabaseTo(const QString& extension)
{
    if (extension == u"TXT")
        return &IDataExchange::ConvertMdbToText;
    if (extension == u"WK4")
        return &IDataExchange::ConvertMdbToLotus;
    if (extension == u"DBF")
        return &IDataExchange::ConvertMdbToDbf;
    return nullptr;
}

} // namespace

bool ReportTypeConversions::IsOtherType(const QString& extension)
{
    return extension == u"MDB" || extension == u"TXT" || IsWorkbook(extension) || extension == u"WK4" ||
           extension == u"DBF";
}

QString ReportTypeConversions::ToTemporaryReport(const QString& path, WorkbookRoad road)
{
    const QString extension = CommandOperands::ExtensionOf(path);
    if (!IsOtherType(extension))
        return QString();
    IDataExchange& exchange = Exchange();
    const QString report = FileCommandsTempFolder::NewFilePath(QStringLiteral("zaq"), QStringLiteral(".rep"));
    if (report.isEmpty())
        return QString();
    if (extension == u"MDB")
        return exchange.ConvertMdbToReportFile(path, report) == 1 ? report : QString();
    // A workbook on the default road does not stop here; it goes on to the database steps below.
    if (IsWorkbook(extension) && road == WorkbookRoad::WithFormats)
        return exchange.ImportWorkbookToReportFile(path, report) == 1 ? report : QString();
    TemporaryDatabase database(exchange);
    if (database.Path().isEmpty())
        return QString();
    // Stays 0, which counts as failure, until a conversion returns 1. The last branch can only be
    // DBF: other types were refused at the top and MDB has already returned.
    int converted = 0;
    if (extension == u"TXT")
        converted = exchange.ConvertTextToMdb(path, database.Path(), QStringLiteral("1"));
    else if (IsWorkbook(extension))
        converted = exchange.ConvertExcelToMdb(path, database.Path());
    else if (extension == u"WK4")
        converted = exchange.ConvertLotusToMdb(path, database.Path());
    else
        converted = exchange.ConvertDbfToMdb(path, database.Path(), QStringLiteral("1"));
    // The report is built only when the database was filled. Whichever step fails, the partial
    // report is removed, since the caller gets no path to delete it by.
    if (converted != 1 || exchange.ConvertMdbToReportFile(database.Path(), report) != 1) {
        QFile::remove(report);
        return QString();
    }
    return report;
}

namespace {

// Every page of `table` (no `page`) or one page into the file at `path` by its type.
bool WriteByType(CTable& table, const QString& path, std::optional<int> page)
{
    const QString extension = CommandOperands::ExtensionOf(path);
    IDataExchange& exchange = Exchange();
    // Serves both as the final export for MDB and as the first step for the types that need the
    // intermediate database.
    const auto exportTo = [&](const QString& database) {
        return (page ? exchange.ExportPageToMdb(&table, database, *page) : exchange.ExportPagesToMdb(&table, database)) == 1;
    };
    if (IsWorkbook(extension))
        return page ? exchange.SavePageToExcel(&table, path, *page) : exchange.SavePagesToExcel(&table, path);
    if (extension == u"MDB")
        return exportTo(path);
    // Looked up before the database is created, so an unknown extension is refused without
    // producing any file.
    const DatabaseConversion fromDatabase = FromDatabaseTo(extension);
    if (!fromDatabase)
        return false;
    TemporaryDatabase database(exchange);
    // Evaluated left to right: name, fill, convert. The database is deleted only after the last
    // conversion has read it.
    return !database.Path().isEmpty() && exportTo(database.Path()) && (exchange.*fromDatabase)(database.Path(), path) == 1;
}

} // namespace

bool ReportTypeConversions::WritePages(CTable& table, const QString& path)
{
    return WriteByType(table, path, std::nullopt);
}

bool ReportTypeConversions::WritePage(CTable& table, const QString& path, int page)
{
    return WriteByType(table, path, page);
}

#include "command/ReportTypeConversions.h"

#include "command/FileCommandOperands.h"
#include "command/FileCommandsTempFolder.h"
#include "model/GlobalServices.h"
#include "model/IDataExchange.h"
#include "model/Table.h"

#include <QFile>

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
    TemporaryDatabase(const TemporaryDatabase&) = delete;
    TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;
    const QString& Path() const { return m_strPath; }

private:
    QString m_strPath;
};

IDataExchange& Exchange()
{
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
    if (IsWorkbook(extension) && road == WorkbookRoad::WithFormats)
        return exchange.ImportWorkbookToReportFile(path, report) == 1 ? report : QString();
    TemporaryDatabase database(exchange);
    if (database.Path().isEmpty())
        return QString();
    int converted = 0;
    if (extension == u"TXT")
        converted = exchange.ConvertTextToMdb(path, database.Path(), QStringLiteral("1"));
    else if (IsWorkbook(extension))
        converted = exchange.ConvertExcelToMdb(path, database.Path());
    else if (extension == u"WK4")
        converted = exchange.ConvertLotusToMdb(path, database.Path());
    else
        converted = exchange.ConvertDbfToMdb(path, database.Path(), QStringLiteral("1"));
    if (converted != 1 || exchange.ConvertMdbToReportFile(database.Path(), report) != 1) {
        QFile::remove(report);
        return QString();
    }
    return report;
}

bool ReportTypeConversions::WritePages(CTable& table, const QString& path)
{
    const QString extension = CommandOperands::ExtensionOf(path);
    IDataExchange& exchange = Exchange();
    if (IsWorkbook(extension))
        return exchange.SavePagesToExcel(&table, path);
    if (extension == u"MDB")
        return exchange.ExportPagesToMdb(&table, path) == 1;
    const DatabaseConversion fromDatabase = FromDatabaseTo(extension);
    if (!fromDatabase)
        return false;
    TemporaryDatabase database(exchange);
    return !database.Path().isEmpty() && exchange.ExportPagesToMdb(&table, database.Path()) == 1 &&
           (exchange.*fromDatabase)(database.Path(), path) == 1;
}

bool ReportTypeConversions::WritePage(CTable& table, const QString& path, int page)
{
    const QString extension = CommandOperands::ExtensionOf(path);
    IDataExchange& exchange = Exchange();
    if (IsWorkbook(extension))
        return exchange.SavePageToExcel(&table, path, page);
    if (extension == u"MDB")
        return exchange.ExportPageToMdb(&table, path, page) == 1;
    const DatabaseConversion fromDatabase = FromDatabaseTo(extension);
    if (!fromDatabase)
        return false;
    TemporaryDatabase database(exchange);
    return !database.Path().isEmpty() && exchange.ExportPageToMdb(&table, database.Path(), page) == 1 &&
           (exchange.*fromDatabase)(database.Path(), path) == 1;
}

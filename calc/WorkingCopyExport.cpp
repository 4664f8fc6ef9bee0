/*
 * Writes a working copy's contents back to its source file, with the suffix of the source path
 * choosing the conversion. MDB is converted directly; TXT, WK4, DBF, XLS and XLSX go through a
 * temporary database; REP, a missing suffix and unknown ones convert nothing. WriteBack waits for
 * a result of 1 from Export before it deletes the working copy.
 */
#include "calc/WorkingCopyExport.h"

#include "model/IDataExchange.h"

#include <QFile>
#include <QFileInfo>

bool CWorkingCopyExport::IsWorkingCopy(const QString& path, const QString& sourcePath)
{
    return !sourcePath.isEmpty() && sourcePath.toUpper() != path.toUpper();
}

int CWorkingCopyExport::Export(const QString& workingPath, const QString& sourcePath) const
{
    QString extension = QFileInfo(sourcePath).suffix().toUpper();
    if (extension.isEmpty())
        extension = QStringLiteral("REP");
    if (extension == u"REP")
        return 0;
    if (extension == u"MDB")
        return m_exchange.ConvertReportFileToMdb(workingPath, sourcePath) == 1 ? 1 : 0;
    int (IDataExchange::*fromDatabase)(const QString&, const QString&) = nullptr;
    if (extension == u"TXT")
        fromDatabase = &IDataExchange::ConvertMdbToText;
    else if (extension == u"WK4")
        fromDatabase = &IDataExchange::ConvertMdbToLotus;
    else if (extension == u"DBF")
        fromDatabase = &IDataExchange::ConvertMdbToDbf;
    else if (extension == u"XLS" || extension == u"XLSX")
        fromDatabase = &IDataExchange::ConvertMdbToExcel;
    else
        return 0;
    const QString database = m_exchange.NewDatabasePath();
    if (database.isEmpty())
        return 0;
    // The second conversion runs only when the first returned 1, so a database that failed to fill
    // is not written to the source file. The database is removed in both cases.
    const bool written = m_exchange.ConvertReportFileToMdb(workingPath, database) == 1 &&
                         (m_exchange.*fromDatabase)(database, sourcePath) == 1;
    QFile::remove(database);
    return written ? 1 : 0;
}

void CWorkingCopyExport::WriteBack(const QString& workingPath, const QString& sourcePath) const
{
    if (Export(workingPath, sourcePath) == 1 && QFileInfo::exists(workingPath))
        QFile::remove(workingPath);
}

/*
 * Carries out the list, export and report-reading calls on one process-wide object. Building that
 * object first puts the audit settings, message host and rounding into the program's services, so
 * lists and reports must be reached through Instance(). The list queries build a fresh CAuditList
 * on each call, while the report calls share m_pReport, the current page and the public Pages,
 * Rows and Cols. The methods take no lock themselves; they rely on Serialised holding the mutex
 * around them.
 */
#include "audit/AuditLibrary.h"

#include "audit/AuditExporter.h"
#include "audit/AuditMessages.h"
#include "audit/AuditUtilities.h"
#include "audit/ErrorLogUiHost.h"
#include "audit/zaqaudit.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableRegistry.h"
#include "platform/FileLockRegistry.h"

#include <QDir>

namespace {

// The reader's audit profile over the program's services.
void InstallLibraryServices()
{
    CGlobalServices& services = GlobalServices();
    services.SetWritesProfiles(false);
    services.SetUiHost(std::make_unique<CErrorLogUiHost>());
    TableServices tables = services.ProgramTableServices();
    // The flag is set on a local copy at each request, so the program's own settings stay as they
    // are.
    tables.fileSettings = [&services] {
        TableFileSettings settings = services.GetTableFileSettings();
        settings.auditLibrary = true;
        return settings;
    };
    // RoundToDecimals changes its argument in place and returns the scaled fraction, so the lambda
    // hands back the changed value, not the call's result: 2.345 with 2 decimals gives 2.35, where
    // the call itself returns 35.
    tables.roundToDecimals = [](double value, int decimals) {
        AuditUtilities::RoundToDecimals(value, decimals);
        return value;
    };
    CTable::SetServices(std::move(tables));
    // Made before the library's state, so that they outlive a report left open when the library goes.
    CTableRegistry::Count();
    CFileLockRegistry::Instance();
}

} // namespace

std::mutex& CAuditLibrary::Mutex()
{
    static std::mutex mutex;
    return mutex;
}

CAuditLibrary& CAuditLibrary::Instance()
{
    // Built on the first call, which also installs the services, once. Serialised already holds
    // the mutex by then.
    static CAuditLibrary library;
    return library;
}

CAuditLibrary::CAuditLibrary()
{
    InstallLibraryServices();
}

QString CAuditLibrary::ConfigDir()
{
    return GlobalServices().GetConfigDir();
}

int CAuditLibrary::ListSum(int unitType)
{
    return CAuditList(AuditFlavour::Library, ConfigDir()).GetCount(unitType);
}

QString CAuditLibrary::ListName(int unitType, int index)
{
    return CAuditList(AuditFlavour::Library, ConfigDir()).GetListName(index, unitType);
}

QString CAuditLibrary::ListPathFromIndex(int unitType, int index)
{
    return CAuditList(AuditFlavour::Library, ConfigDir()).GetFilePath(index, unitType);
}

QString CAuditLibrary::ListPath(const QString& listName)
{
    return CAuditList(AuditFlavour::Library, ConfigDir()).FindFilePath(listName);
}

void CAuditLibrary::SetListPath(const QString& listName, const QString& path)
{
    CAuditList::Update(AuditFlavour::Library, ConfigDir(),
                       [&](CAuditList& list) { list.SetFilePath(listName, path); });
}

bool CAuditLibrary::Export(const QString& start, const QString& end, const QString& listName, bool xml,
                           QString& message)
{
    CGlobalServices& services = GlobalServices();
    services.m_strImportPath.clear(); // read anew for every export
    AuditExportPaths paths;
    paths.configDir = ConfigDir();
    paths.importPath = services.GetImportPath();
    CAuditExporter exporter(paths);
    // An exception is turned into a message here, because Serialised would only return its
    // fallback and the caller would get no text. The XML export names its output file, the text
    // export the list file.
    try {
        return xml ? exporter.ExportXml(listName, start, end, message) : exporter.ExportText(listName, start, end, message);
    } catch (...) {
        const QString file = xml ? QDir(paths.importPath).filePath(CAuditExporter::kXmlFile)
                                 : QDir(paths.configDir).filePath(CAuditList::kFileName);
        message = file + AuditMessages::kXmlError;
        return false;
    }
}

void CAuditLibrary::OpenReport(const QString& path)
{
    // The old report goes first, so after a failed opening there is no report and CellAt gives
    // empty values. That failure shows as 0 pages, while a normal close goes back to 1.
    CloseReport();
    m_pReport = CAuditReport::Open(path);
    m_nCurrentPage = 1;
    if (!m_pReport) {
        Pages = 0;
        return;
    }
    Pages = int(m_pReport->PageCount());
    Rows = int(quint16(m_pReport->RowCount()));
    Cols = int(quint16(m_pReport->ColumnCount()));
}

void CAuditLibrary::SetCurrentPage(int page)
{
    // Any number is stored; for a page past the last one ReadCell gives an empty value.
    m_nCurrentPage = page;
}

CellValue CAuditLibrary::CellAt(int row, int col) const
{
    // The page is tested while still signed, since -1 would become 4294967295 in the cast.
    if (!m_pReport || m_nCurrentPage < 1)
        return CellValue();
    return m_pReport->ReadCell(row, col, quint32(m_nCurrentPage));
}

void CAuditLibrary::CloseReport()
{
    // Without an open report the sizes stay as they are, so the 0 pages of a failed opening
    // survive a close.
    if (!m_pReport)
        return;
    m_pReport.reset();
    Pages = kClosedPages;
    Rows = kClosedRows;
    Cols = kClosedCols;
}

/*
 * Runs the exchange menu commands as plain functions that return 1 or 0, with the questions to the
 * user kept apart from the work. The Ask functions get a path from the program's dialogs and pass
 * it on; the others take paths and callbacks, so they also run without the open-file dialog. The
 * imports check their input files first and create the new report last, then hand its table to the
 * exchange code. HTML conversion and export to a set need no new report.
 */
#include "exchange/ExchangeMenuCommands.h"

#include "exchange/HtmlExporter.h"
#include "exchange/XmlExchange.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/StringTable.h"
#include "model/XmlDoc.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kUnsupportedXmlId = 62017; // "不支持该格式的XML文件"
constexpr int kNothingToImportId = 62561; // "无可导入报表"
constexpr int kConvertedId = 62564;       // "文件转换完成"
constexpr int kNoImportFileId = 62310;    // "找不到导入文件"
constexpr int kIndexFilterId = 62559;     // "初始化文件 (*.ini)|*.ini||"
constexpr int kImportSetTitleId = 62560;  // "报表导入"
const QString kExchangeRoot = QStringLiteral("izaq_export");

IAppDialogs& Dialogs()
{
    // The dialogs must be set in the services object before an Ask command runs, since the pointer
    // is used unchecked.
    return *GlobalServices().GetAppDialogs();
}

std::optional<QString> AskOpenFile(const QString& title, const QString& filter, const QString& defaultExtension)
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.title = title;
    request.filter = filter;
    request.defaultExtension = defaultExtension;
    return Dialogs().ChooseFile(request);
}

std::optional<QString> AskXmlFile()
{
    return AskOpenFile(QString(), QStringLiteral("(*.xml)|*.xml||"), QStringLiteral("*.XML"));
}

void Tell(int id)
{
    ShowMessageBox(LoadResString(id));
}

// The file loads as XML (and, with `root`, its document element is so named in any case).
bool LoadsAs(const QString& path, const QString& root)
{
    CXmlDoc document;
    if (!document.Load(path))
        return false;
    // Only the document's tag is lowercased, so `root` must be passed in lower case: "IZAQ_Export"
    // matches "izaq_export". An empty `root` accepts whatever loads.
    return root.isEmpty() || CXmlDoc::GetTagName(document.GetRootElement()).toLower() == root;
}

} // namespace

int ExchangeMenuCommands::ImportXmlFile(const QString& path, const NewReport& newReport)
{
    if (!LoadsAs(path, kExchangeRoot)) {
        Tell(kUnsupportedXmlId);
        return 0;
    }
    // Created only after the file passed the check, so a refused file leaves no empty report
    // behind.
    CTable* table = newReport.create ? newReport.create() : nullptr;
    if (!table)
        return 0;
    // The import call takes no path, so the path has to be set before it.
    XmlExchange::SetPendingImportPath(path);
    return XmlImportCommands::ImportReportXml(*table, newReport.refresh);
}

int ExchangeMenuCommands::ImportXmlSpreadsheetFile(const QString& path, const NewReport& newReport)
{
    if (!LoadsAs(path, QString())) {
        Tell(kUnsupportedXmlId);
        return 0;
    }
    CTable* table = newReport.create ? newReport.create() : nullptr;
    if (!table)
        return 0;
    XmlExchange::SetPendingImportPath(path);
    return XmlImportCommands::ImportSpreadsheetXml(*table, newReport.refresh);
}

int ExchangeMenuCommands::ConvertReportsToHtml(const QStringList& reportPaths)
{
    // With 130 reports, those at indexes 0 to 99 are converted and the last 30 are left out.
    for (const QString& report : reportPaths.mid(0, kMaxHtmlReports)) {
        QFileInfo(report).absoluteDir().mkpath(QStringLiteral("html"));
        // A new exporter for each report, so nothing carries over from the one before.
        CHtmlExporter exporter;
        // A page file that cannot be written has been shown; the other reports are still converted.
        if (exporter.SetSourceReport(report, 0))
            (void)exporter.ExportReportToHtml();
    }
    Tell(kConvertedId);
    return 1;
}

int ExchangeMenuCommands::ImportSet(const QString& indexPath, const SetChooser& choose, const NewReport& newReport)
{
    QStringList names, paths;
    if (FinanceExchange::ReadExchangeIndex(indexPath, names, paths) == 0 || names.isEmpty()) {
        Tell(kNothingToImportId);
        return 0;
    }
    // Without a chooser the answer is -1, the same as Cancel.
    const int chosen = choose ? choose(names, paths) : -1;
    // Guards the index used below: with three paths only 0 to 2 pass.
    if (chosen < 0 || chosen >= paths.size())
        return 0;
    FinanceExchange::FieldDefinitions fields;
    // A nonzero result is itself the string id of the message to show.
    if (const int refusal = FinanceExchange::ReadFieldDefinitions(indexPath, fields); refusal != 0) {
        Tell(refusal);
        return 0;
    }
    if (!QFileInfo::exists(paths[chosen])) {
        Tell(kNoImportFileId);
        return 0;
    }
    CTable* table = newReport.create ? newReport.create() : nullptr;
    // The refresh below runs only after a successful import.
    if (!table || !FinanceExchange::ImportExchangeDataFile(paths[chosen], *table, fields))
        return 0;
    if (newReport.refresh)
        newReport.refresh();
    return 1;
}

int ExchangeMenuCommands::ExportToSet(CTable& table, const QString& indexPath, const QString& dataFileName)
{
    // The index names the data file "<report>.txt"; a name typed without it gets it, so both agree.
    const QString reportName = FinanceExchange::ReportNameOfDataFile(dataFileName);
    if (!FinanceExchange::WriteExchangeIndex(indexPath, reportName))
        return 0;
    // The data file goes beside the index: /sets/a.ini with report q1 gives /sets/q1.txt.
    const QString dataPath = QFileInfo(indexPath).absoluteDir().filePath(reportName + QStringLiteral(".txt"));
    return FinanceExchange::ExportExchangeDataFile(dataPath, table, FinanceExchange::LoginYear()) ? 1 : 0;
}

int ExchangeMenuCommands::AskAndImportXmlFile(const NewReport& newReport)
{
    const std::optional<QString> path = AskXmlFile();
    return path ? ImportXmlFile(*path, newReport) : 0;
}

int ExchangeMenuCommands::AskAndImportXmlSpreadsheetFile(const NewReport& newReport)
{
    const std::optional<QString> path = AskXmlFile();
    return path ? ImportXmlSpreadsheetFile(*path, newReport) : 0;
}

int ExchangeMenuCommands::AskAndImportSet(const NewReport& newReport)
{
    const std::optional<QString> index =
        AskOpenFile(LoadResString(kImportSetTitleId), LoadResString(kIndexFilterId), QStringLiteral("ini"));
    if (!index)
        return 0;
    // Capturing `index` by reference works because ImportSet calls the chooser before it returns.
    const SetChooser chooser = [&index](const QStringList& names, const QStringList& paths) {
        return Dialogs().AskImportFromSet(ImportSetRequest{*index, names, paths}).value_or(-1);
    };
    return ImportSet(*index, chooser, newReport);
}

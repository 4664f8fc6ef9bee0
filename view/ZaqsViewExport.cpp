// The report view's exports: the report in the XML exchange format and its current page as an HTML page, each
// beside the report unless the file is there already (or the report's name has no ".rep" to replace).
#include "view/ZaqsView.h"

#include "document/CommandIds.h"
#include "exchange/HtmlExporter.h"
#include "exchange/XmlExchange.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/StringTable.h"

#include <QFileInfo>

namespace {
constexpr int kSaveBeforeExport = 62996;
constexpr int kSaveBeforeHtml = 62997;
constexpr int kHtmlFilter = 62998;
constexpr int kExportWarning = 63205;
} // namespace

CZaqsView::ExportTarget CZaqsView::ExportTargetOf(const QString& reportPath, const QString& extension)
{
    // The path keeps its case; ".rep" is matched in any case.
    ExportTarget target;
    if (reportPath.endsWith(QStringLiteral(".rep"), Qt::CaseInsensitive)) {
        target.path = reportPath.chopped(4) + extension;
        return target;
    }
    const QFileInfo info(reportPath);
    target.path = info.path() + QLatin1Char('/') + info.completeBaseName() + extension;
    target.askName = true;
    return target;
}

std::optional<QString> CZaqsView::ChooseExportPath(const ExportTarget& target, const QString& filter,
                                                   const QString& defaultExtension)
{
    if (!target.askName && !QFileInfo::exists(target.path))
        return target.path;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Export;
    request.proposedName = target.path;
    request.filter = filter;
    request.defaultExtension = defaultExtension;
    return GlobalServices().GetAppDialogs()->ChooseFile(request);
}

void CZaqsView::OnExportXml()
{
    const QString reportPath = m_model.GetReportPath();
    if (reportPath.isEmpty()) {
        ShowMessageBox(LoadResString(kSaveBeforeExport));
        return;
    }
    const ExportTarget target = ExportTargetOf(reportPath, QStringLiteral(".xml"));
    ShowMessageBox(LoadResString(kExportWarning));
    const std::optional<QString> path = ChooseExportPath(target, QStringLiteral("(*.xml)|*.xml||"),
                                                         QStringLiteral("*.XML"));
    // The export shows a file it cannot write; the view's report is open, so nothing else can fail here.
    if (path)
        (void)XmlExchange::ExportReportToXml(*path, reportPath);
}

void CZaqsView::OnExportHtml()
{
    if (!m_model.IsDataState())
        return;
    const QString reportPath = m_model.GetReportPath();
    if (reportPath.isEmpty()) {
        ShowMessageBox(LoadResString(kSaveBeforeHtml));
        return;
    }
    CHtmlExporter exporter;
    if (!exporter.SetSourceReport(reportPath, m_model.GetCurrentPage()))
        return;
    const ExportTarget target = ExportTargetOf(reportPath, QStringLiteral(".htm"));
    // A page file that cannot be written has been shown by the exporter.
    if (!target.askName && !QFileInfo::exists(target.path)) {
        (void)exporter.ExportReportToHtml();
        return;
    }
    const std::optional<QString> path =
        ChooseExportPath(target, LoadResString(kHtmlFilter), QStringLiteral("*.htm"));
    if (path && exporter.SetTargetPath(*path))
        (void)exporter.ExportReportToHtml();
}

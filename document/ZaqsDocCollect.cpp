// Data collection (the pages of another report, or of a dBASE or text table, appended to this report) and the
// custom-template wizard.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/PrivateTempFolder.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr int kCollectTitle = 62631;
constexpr int kCollectFilter = 62632;
constexpr int kConversionFailed = 63052;
constexpr int kForceAppendQuestion = 63159;
// The table every outside file becomes inside the intermediate database.
const QString kCollectedTable = QStringLiteral("1");

void ShowText(int textId) { ShowMessageBox(LoadResString(textId)); }

// The file the user chose, made absolute; a name without an extension is taken as a report.
QString CollectedPath(const QString& chosen)
{
    QString path = QFileInfo(chosen).absoluteFilePath();
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QStringLiteral(".rep");
    return path;
}

} // namespace

void CZaqsDoc::OnDataCollection()
{
    if (!m_pTable)
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::DataCollection;
    request.title = LoadResString(kCollectTitle);
    request.filter = LoadResString(kCollectFilter);
    request.defaultExtension = QStringLiteral("*.rep");
    const std::optional<QString> chosen = GlobalServices().GetAppDialogs()->ChooseFile(request);
    if (!chosen)
        return;
    // An empty answer: the dialog has collected by its condition itself.
    if (!chosen->isEmpty() && !CollectFrom(CollectedPath(*chosen)))
        return;
    TellPageTabs();
    SetModifiedFlag(true);
    NotifyServerItems();
}

bool CZaqsDoc::CollectFrom(const QString& path)
{
    CWaitCursor wait(DocumentMainFrame());
    const QString type = QFileInfo(path).suffix().toUpper();
    if (type == u"REP") {
        if (m_pTable->AppendFromReport(path) == 1)
            return true;
        // A refusal (password, no readable report) is the table's; only another format may be forced.
        if (m_pTable->AppendRefusal() != 0)
            return false;
        if (AskYesNo(LoadResString(kForceAppendQuestion), IUiHost::Answer::No) != IUiHost::Answer::Yes)
            return false;
        return m_pTable->ForceAppendFromReport(path) == 1;
    }
    if (type != u"DBF" && type != u"TXT")
        return false;
    IDataExchange* exchange = GlobalServices().GetDataExchange();
    const QString database = PrivateTempFolder::NewFilePath(QStringLiteral("zaq"), QStringLiteral(".Mdb"));
    const QString report = database.left(database.size() - 4) + QStringLiteral(".rep");
    const auto removeTemporaries = qScopeGuard([&] {
        QFile::remove(database);
        QFile::remove(report);
    });
    const bool converted =
        exchange && !database.isEmpty() &&
        (type == u"DBF" ? exchange->ConvertDbfToMdb(path, database, kCollectedTable)
                        : exchange->ConvertTextToMdb(path, database, kCollectedTable)) == 1 &&
        exchange->ConvertMdbToReportFile(database, report) == 1 && m_pTable->ForceAppendFromReport(report) == 1;
    if (!converted)
        ShowText(kConversionFailed);
    return converted;
}

void CZaqsDoc::InstallCollectCommands()
{
    namespace Id = CommandId;
    m_commands.Add(Id::DataCollection, [this] { OnDataCollection(); });
    m_commands.Add(Id::CustomTemplate, [] { DocumentDialogs().ShowCustomTemplateWizard(); });
}

// Data collection (the pages of another report, or of a dBASE or text table, appended to this report), the
// report's file password and the custom-template wizard.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/PasswordScrambler.h"
#include "model/PrivateTempFolder.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QCryptographicHash>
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
const QString kPasswordNotStorable = QStringLiteral("口令太长或含有不能保存的字符！");

void ShowText(int textId) { ShowMessageBox(LoadResString(textId)); }

// The file the user chose, made absolute; a name without an extension is taken as a report.
QString CollectedPath(const QString& chosen)
{
    QString path = QFileInfo(chosen).absoluteFilePath();
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QStringLiteral(".rep");
    return path;
}

// The scrambled form of a typed file password; empty for none.
QString Scrambled(const QString& typed)
{
    QString text = typed;
    if (!text.isEmpty())
        CPasswordScrambler::ScrambleFilePassword(text, 1);
    return text;
}

// Compares two stored forms in a time that does not tell how much of them agrees.
bool SameStoredForm(const QString& a, const QString& b)
{
    const QByteArray left = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray right = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
    char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference = char(difference | (left[i] ^ right[i]));
    return difference == 0;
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

void CZaqsDoc::OnFilePassword()
{
    if (!m_pTable)
        return;
    const QString stored = m_pTable->GetFilePassword();
    SetFilePasswordFields ask;
    ask.hasStored = !stored.isEmpty();
    ask.proves = [stored](const QString& typed) { return !typed.isEmpty() && SameStoredForm(Scrambled(typed), stored); };
    const std::optional<QString> typed = DocumentDialogs().AskSetFilePassword(ask);
    if (!typed)
        return;
    if (CPasswordScrambler::AsStored(*typed) != *typed) {
        ShowMessageBox(kPasswordNotStorable);
        return;
    }
    const QString scrambled = Scrambled(*typed);
    if (SameStoredForm(scrambled, stored))
        return;
    m_pTable->SetFilePassword(scrambled);
    SetModifiedFlag(true);
}

void CZaqsDoc::InstallCollectCommands()
{
    namespace Id = CommandId;
    m_commands.Add(Id::DataCollection, [this] { OnDataCollection(); });
    m_commands.Add(Id::FilePassword, [this] { OnFilePassword(); });
    m_commands.Add(Id::CustomTemplate, [] { DocumentDialogs().ShowCustomTemplateWizard(); });
}

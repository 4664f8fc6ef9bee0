// Report templates: the check of a template file and the application of its format to the report, whose
// data goes. The working copy is replaced only by a complete copy, and a failure leaves the report as it was.
#include "document/ZaqsDoc.h"

#include "command/ShlInterpreter.h"
#include "document/ComposedCommand.h"
#include "document/DocumentEnvironment.h"
#include "document/CommandIds.h"
#include "document/IReportView.h"
#include "document/ReportOpenCheck.h"
#include "document/SafeFileCopy.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"
#include "platform/CompoundStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr int kWrongTemplatePassword = 62715; // 口令错误！不能套用模板！
constexpr int kTemplateFailed = 62716;        // 设置模板格式出错！
constexpr int kTemplateVersion = 63158;       // 模板文件版本错误:请使用8.0以上版本文件
constexpr int kAskTemplateOverwrite = 63157;  // 模板格式将覆盖本表格式！是否继续？
const QString kTemplateMissing = QStringLiteral("模板文件不存在！");

// A file beside `target` that goes away with the object unless it was handed on.
class CScratchFile
{
public:
    explicit CScratchFile(const QString& target) : m_path(SafeFileCopy::NewFileBeside(target)) {}
    ~CScratchFile()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    CScratchFile(const CScratchFile&) = delete;
    CScratchFile& operator=(const CScratchFile&) = delete;

    const QString& Path() const { return m_path; }
    bool IsValid() const { return !m_path.isEmpty(); }
    // Renames the file over `target`; it is no longer this object's.
    bool RenameOver(const QString& target)
    {
        if (!SafeFileCopy::Rename(m_path, target))
            return false;
        m_path.clear();
        return true;
    }

private:
    QString m_path;
};

// Whether the template's format password, when it has one, is given (without regard to case).
bool TemplatePasswordGiven(const QString& path)
{
    const TableOpening opening = CTable::Open(path);
    if (!opening.table)
        throw CTableError(opening.status);
    CTable& templateTable = *opening.table;
    const QString password = templateTable.GetPassword(0);
    templateTable.CloseStreams();
    if (password.isEmpty())
        return true;
    const std::optional<QString> typed = DocumentDialogs().AskFormatPassword({});
    if (!typed)
        return false;
    if (typed->compare(password, Qt::CaseInsensitive) != 0) {
        ShowMessageBox(LoadResString(kWrongTemplatePassword));
        return false;
    }
    return true;
}

} // namespace

void CZaqsDoc::InstallTemplateCommands()
{
    m_commands.Add(CommandId::ReportTemplate, [this] { OnReportTemplate(); });
}

void CZaqsDoc::OnReportTemplate()
{
    if (!m_pTable)
        return;
    const std::optional<QString> path = DocumentDialogs().AskReportTemplate();
    if (!path || !ReportFilePasswordGiven(*path))
        return;
    if (AskYesNo(LoadResString(kAskTemplateOverwrite), IUiHost::Answer::No) != IUiHost::Answer::Yes)
        return;
    (void)ApplyTemplateAndRefresh(*path); // a template refused leaves the report as it was
}

int CZaqsDoc::CheckTemplateFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ShowMessageBox(path + kTemplateMissing);
        return 0;
    }
    if (!CCompoundStorage::IsCompoundFile(path)) {
        ShowMessageBox(LoadResString(kTemplateVersion));
        return 0;
    }
    return 1;
}

int CZaqsDoc::ApplyTemplate(const QString& path)
{
    if (!m_pTable || m_pTable->Flush() != 0)
        return 0;
    if (!CheckTemplateFile(path))
        return 0;
    try {
        switch (ReplaceWorkingCopyWith(path)) {
        case TemplateCopy::Replaced: return TakeTemplateFormat();
        case TemplateCopy::Refused: return 0;
        case TemplateCopy::Failed: break;
        }
        ShowMessageBox(LoadResString(kTemplateFailed));
        return 0;
    } catch (...) {
        ShowMessageBox(LoadResString(kTemplateFailed));
        return 0;
    }
}

CZaqsDoc::TemplateCopy CZaqsDoc::ReplaceWorkingCopyWith(const QString& templatePath)
{
    const QString copy = m_workingCopy.ReportPath();
    // The template, converted when it is older, and the present copy wait beside the working copy.
    CScratchFile staged(copy);
    CScratchFile kept(copy);
    if (!staged.IsValid() || !kept.IsValid() || !SafeFileCopy::CopyOver(templatePath, staged.Path()) ||
        !SafeFileCopy::CopyOver(copy, kept.Path()))
        return TemplateCopy::Failed;
    QFile::setPermissions(staged.Path(), QFile::ReadOwner | QFile::WriteOwner);
    if (GlobalServices().m_fileService.ConvertOldVersionFile(staged.Path()) == 0)
        return TemplateCopy::Failed;
    // The template is read from its copy only.
    if (!TemplatePasswordGiven(staged.Path()))
        return TemplateCopy::Refused;
    CloseTable();
    if (staged.RenameOver(copy) && BuildTable(copy))
        return TemplateCopy::Replaced;
    // The report reopens as it was.
    if (kept.RenameOver(copy))
        (void)BuildTable(copy); // a report that does not open again leaves no table, which is seen below
    if (m_pTable)
        m_pTable->SetOriginalPath(m_strReportFile);
    return TemplateCopy::Failed;
}

int CZaqsDoc::TakeTemplateFormat()
{
    m_selection = DocSelection::AtCell(0, 0);
    LoadFromStorage();
    for (const auto& item : m_archive.items)
        ForgetItem(*item);
    m_archive.items.clear();
    m_nCurrentChart = -1;
    m_pTable->SetOriginalPath(m_strReportFile);
    m_bDataState = true;
    BecomeCurrentDocument();
    const int pages = int(m_pTable->GetPageCount());
    if (pages > 1 && !CheckTableWrite(m_pTable->DeleteRowsColsPages(2, pages - 1, TableStructure::kPages)))
        return 0;
    if (m_pTable->GetPageCount() > 0) {
        if (!CheckTableWrite(m_pTable->SetCurrentPage(1)))
            return 0;
        CComposedCommand::Run(QStringLiteral("delete all"));
    }
    SyncPagesFromTable();
    if (EnterFormatDesign(false) == 0) {
        ShowMessageBox(LoadResString(kTemplateFailed));
        return 0;
    }
    m_nCurrentPage = 1;
    DocumentMainFrame().SetChildPageTabs(*this, int(m_pTable->GetPageCount()), m_nCurrentPage, m_bDataState);
    return 1;
}

int CZaqsDoc::ApplyTemplateAndRefresh(const QString& path)
{
    if (!ApplyTemplate(path))
        return 0;
    for (IReportView* view : Views()) {
        view->ResetScrollRanges();
        view->MoveToCell(m_selection.active.row, m_selection.active.col, m_selection.active.row, m_selection.active.col);
    }
    if (m_bPageBreaksShown) {
        if (IReportView* first = FirstView())
            RefreshShownBreaks(*first);
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
    return 1;
}

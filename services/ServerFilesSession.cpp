#include "services/ServerFilesSession.h"

#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "services/ReplacedFile.h"
#include "services/ServerFileLogin.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <algorithm>

namespace {

constexpr int kListFailedText = 63309;      // "读取服务器文件信息失败，请检查文件服务器配置！"
constexpr int kNoUploadRightText = 63302;   // "没有修改功能权限！"
constexpr int kOverwriteText = 63303;       // "您在本机上传过同名文件，是否覆盖？"
constexpr int kNoDeleteRightText = 63304;   // "没有删除功能权限！"
constexpr int kConfirmDeleteText = 63305;   // "确定要删除所选文件？"
constexpr int kNoDeleteChoiceText = 63306;  // "请选择要删除的文件！"
constexpr int kNoReadRightText = 63307;     // "没有读取功能权限！"
constexpr int kNoReadChoiceText = 63308;    // "请选择要读取的文件！"
constexpr int kHeadingTexts[] = {63298, 63299, 63300, 63301};  // 文件名称, 修改时间, 上传用户, 上传客户端

constexpr int kIdColumn = 4;

// Shared by every opening of the dialog for the life of the program.
struct SortState
{
    int column = 0;
    bool descending = false;
};
SortState& Sorting()
{
    static SortState state;
    return state;
}

} // namespace

CServerFilesSession::CServerFilesSession(IServerFileLogin& login, IServerFilesUi& ui,
                                         CFileServerClient::HostCheck hostAnswers)
    : m_login(login), m_ui(ui), m_hostAnswers(std::move(hostAnswers))
{
}

CServerFilesSession::~CServerFilesSession() = default;

QStringList CServerFilesSession::ColumnHeadings()
{
    QStringList headings;
    for (int id : kHeadingTexts)
        headings << LoadResString(id);
    return headings << QStringLiteral("ID");
}

void CServerFilesSession::ResetSortState()
{
    Sorting() = SortState();
}

QString CServerFilesSession::DownloadFolder()
{
    return QDir(GlobalServices().GetWorkDir()).filePath(QStringLiteral("Rep"));
}

bool CServerFilesSession::RefreshList()
{
    m_items.clear();
    m_table.reset();
    m_client = std::make_unique<CFileServerClient>(m_login, m_hostAnswers);
    if (!m_client->IsReady())
        return false;
    m_table = std::make_unique<CServerFileTable>(m_login);
    if (!m_table->ListFiles(m_client->FileServerName())) {
        ShowMessageBox(LoadResString(kListFailedText));
        return false;
    }
    ShowItems();
    return true;
}

void CServerFilesSession::ShowItems()
{
    m_items.clear();
    const std::vector<ServerFileRow>& rows = m_table->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        m_items << QStringList{rows[i].fileName, rows[i].lastEditTime, rows[i].userName, rows[i].computerName,
                               QString::number(i)};
}

void CServerFilesSession::SortBy(int column)
{
    if (column < 0 || column >= kColumnCount)
        return;
    SortState& state = Sorting();
    if (column == state.column) {
        state.descending = !state.descending;
    } else {
        state.column = column;
        state.descending = true;
    }
    ApplySort();
}

void CServerFilesSession::ApplySort()
{
    const SortState state = Sorting();
    std::stable_sort(m_items.begin(), m_items.end(), [&state](const QStringList& left, const QStringList& right) {
        const int order = left[state.column].compare(right[state.column]);
        return state.descending ? order > 0 : order < 0;
    });
}

const ServerFileRow* CServerFilesSession::RowOfItem(int position) const
{
    if (!m_table || position < 0 || position >= m_items.size())
        return nullptr;
    const size_t index = m_items[position][kIdColumn].toULongLong();
    return index < m_table->Rows().size() ? &m_table->Rows()[index] : nullptr;
}

bool CServerFilesSession::DeleteCopy(const ServerFileRow& row)
{
    return m_client->DeleteFile(row.serverName) && m_table->DeleteRecord(row.serverName, m_client->FileServerName());
}

void CServerFilesSession::Upload()
{
    if (!m_client || !m_table)
        return;
    if (!m_login.HasRight(QString::fromLatin1(IServerFileLogin::kUploadRight))) {
        ShowMessageBox(LoadResString(kNoUploadRightText));
        return;
    }
    const QString path = m_ui.ChooseReportToUpload();
    if (path.isEmpty())
        return;
    const QString fileName = CServerFileTable::FileNameOf(path);
    const QString userName = m_login.UserName();
    const QString computer = QSysInfo::machineHostName();
    for (int position = 0; position < m_items.size(); ++position) {
        const ServerFileRow* row = RowOfItem(position);
        if (!row || row->fileName != fileName || row->userName != userName || row->computerName != computer)
            continue;
        const IServerFilesUi::Overwrite answer = m_ui.AskOverwrite(LoadResString(kOverwriteText));
        if (answer == IServerFilesUi::Overwrite::Cancel)
            return;
        if (answer == IServerFilesUi::Overwrite::Yes)
            (void)DeleteCopy(*row); // a copy not deleted stays in the list shown after the upload
        break;
    }
    QString serverName;
    if (m_client->AddFile(path, serverName) && !m_table->InsertRecord(path, serverName, m_client->FileServerName()))
        (void)m_client->WithdrawFile(serverName); // a copy not taken back shows in the refreshed list
    // The refreshed list, or the reason it could not be read, is what the user sees next.
    (void)RefreshList();
}

QString CServerFilesSession::DownloadTarget(const QString& baseName)
{
    const int earlier = m_downloads.value(baseName, 0);
    m_downloads[baseName] = earlier + 1;
    const QString name = earlier == 0 ? baseName + u".rep"_qs : QStringLiteral("%1_(%2).rep").arg(baseName).arg(earlier);
    return QDir(DownloadFolder()).filePath(name);
}

void CServerFilesSession::Download(const QList<int>& selected)
{
    if (!m_client || !m_table)
        return;
    if (!m_login.HasRight(QString::fromLatin1(IServerFileLogin::kReadRight))) {
        ShowMessageBox(LoadResString(kNoReadRightText));
        return;
    }
    if (selected.isEmpty()) {
        ShowMessageBox(LoadResString(kNoReadChoiceText));
        return;
    }
    QList<int> inListOrder = selected;
    std::sort(inListOrder.begin(), inListOrder.end());
    for (int position : inListOrder) {
        const ServerFileRow* row = RowOfItem(position);
        // A name from the store is only ever a base name inside the download folder.
        const std::optional<QString> name = row ? ReplacedFile::BaseNameOf(row->fileName) : std::nullopt;
        const QString baseName = name ? name->left(name->indexOf(u'.')) : QString();
        if (baseName.isEmpty() || !QDir().mkpath(DownloadFolder()))
            continue;
        const QString target = DownloadTarget(baseName);
        if (!m_client->ReadFile(row->serverName, target))
            continue;
        m_ui.OpenReport(target);
        if (QFile::exists(target)) {
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
            QFile::remove(target);
        }
    }
}

void CServerFilesSession::Delete(const QList<int>& selected)
{
    if (!m_client || !m_table)
        return;
    if (!m_login.HasRight(QString::fromLatin1(IServerFileLogin::kDeleteRight))) {
        ShowMessageBox(LoadResString(kNoDeleteRightText));
        return;
    }
    if (selected.isEmpty()) {
        ShowMessageBox(LoadResString(kNoDeleteChoiceText));
        return;
    }
    if (!m_ui.ConfirmDelete(LoadResString(kConfirmDeleteText)))
        return;
    for (int position : selected) {
        if (const ServerFileRow* row = RowOfItem(position))
            (void)DeleteCopy(*row); // a copy not deleted stays in the refreshed list
    }
    // The refreshed list, or the reason it could not be read, is what the user sees next.
    (void)RefreshList();
}

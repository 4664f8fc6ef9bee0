#include "services/FileServerClient.h"

#include "exchange/AdoCommand.h"
#include "exchange/AdoException.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "services/ReplacedFile.h"
#include "services/ServerFileLogin.h"
#include "services/ServerFileSql.h"

#include <QFile>
#include <QUuid>

namespace {

constexpr int kNoFileServerText = 63311;    // "请在服务器上配置正确的文件服务器！"
constexpr int kConnectFailedText = 63310;   // "文件服务器连接失败！"
constexpr int kNoUploadRightText = 63302;   // "没有修改功能权限！"
constexpr int kNoDeleteRightText = 63304;   // "没有删除功能权限！"
constexpr int kNoReadRightText = 63307;     // "没有读取功能权限！"

constexpr qsizetype kNamePosition = 22;
constexpr qsizetype kMaxNameLength = 29;

} // namespace

CFileServerClient::CFileServerClient(IServerFileLogin& login, const HostCheck& hostAnswers) : m_login(login)
{
    m_bReady = SetUp(hostAnswers);
}

CFileServerClient::~CFileServerClient() = default;

std::optional<QString> CFileServerClient::FileServerNameOf(const QString& info)
{
    if (info.size() <= kNamePosition || (info[kNamePosition - 1] == u'"' && info[kNamePosition] == u'"'))
        return std::nullopt;
    const qsizetype end = info.indexOf(u'"', kNamePosition);
    return info.mid(kNamePosition, std::min(end < 0 ? info.size() - kNamePosition : end - kNamePosition, kMaxNameLength));
}

bool CFileServerClient::SetUp(const HostCheck& hostAnswers)
{
    const std::optional<QString> info = m_login.FileServerInfo();
    const std::optional<QString> name = info ? FileServerNameOf(*info) : std::nullopt;
    if (!name || name->isEmpty() || !hostAnswers || !hostAnswers(*name)) {
        ShowMessageBox(LoadResString(kNoFileServerText));
        return false;
    }
    m_strFileServer = *name;
    try {
        const QString connectionText = m_login.ConnectionText();
        m_connection.Open(connectionText);
        const QSqlDatabase database = m_connection.Database();
        m_sql = std::make_unique<CServerFileSql>(
            CServerFileSql::DialectOf(database, CConnectionText::Parse(connectionText).OdbcDriver()), database);
        // The store is there when its table answers.
        CAdoCommand probe(m_connection);
        probe.Create(QStringLiteral("SELECT FileNameOnSvr FROM %1 WHERE 1 = 0").arg(m_sql->Table(CServerFileSql::kContentTable)));
        probe.Execute();
        return true;
    } catch (const CAdoException&) {
        // Never the exception's text: it may name the connection.
        m_connection.Close();
        ShowMessageBox(LoadResString(kConnectFailedText));
        return false;
    }
}

bool CFileServerClient::Allowed(const char* taskId, int refusalText)
{
    if (m_login.HasRight(QString::fromLatin1(taskId)))
        return true;
    ShowMessageBox(LoadResString(refusalText));
    return false;
}

bool CFileServerClient::AddFile(const QString& localPath, QString& serverName)
{
    if (!m_bReady || !Allowed(IServerFileLogin::kUploadRight, kNoUploadRightText))
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + u".rep"_qs;
    try {
        CAdoCommand command(m_connection);
        command.Create(QStringLiteral("INSERT INTO %1 (FileSvrName, FileNameOnSvr, FileBytes, SaveTime) VALUES (?, ?, ?, %2)")
                           .arg(m_sql->Table(CServerFileSql::kContentTable), m_sql->Now()));
        command.SetParameters({m_strFileServer, name, bytes});
        command.Execute();
    } catch (const CAdoException&) {
        return false;
    }
    m_added.insert(name);
    serverName = name;
    return true;
}

bool CFileServerClient::ReadFile(const QString& serverName, const QString& localTarget)
{
    if (!m_bReady || !Allowed(IServerFileLogin::kReadRight, kNoReadRightText))
        return false;
    QByteArray bytes;
    try {
        CAdoCommand command(m_connection);
        command.Create(QStringLiteral("SELECT FileBytes FROM %1 WHERE FileSvrName = ? AND FileNameOnSvr = ?")
                           .arg(m_sql->Table(CServerFileSql::kContentTable)));
        command.SetParameters({m_strFileServer, serverName});
        command.Execute();
        CAdoRecordset& records = command.Result();
        records.MoveFirst();
        if (records.IsEOF())
            return false;
        bytes = records.GetFieldValue(0).toByteArray();
    } catch (const CAdoException&) {
        return false;
    }
    return ReplacedFile::Write(localTarget, bytes);
}

bool CFileServerClient::DeleteFile(const QString& serverName)
{
    if (!m_bReady || !Allowed(IServerFileLogin::kDeleteRight, kNoDeleteRightText))
        return false;
    try {
        if (!Exists(serverName))
            return false;
        Remove(serverName);
        return true;
    } catch (const CAdoException&) {
        return false;
    }
}

bool CFileServerClient::WithdrawFile(const QString& serverName)
{
    if (!m_bReady || !m_added.contains(serverName))
        return false;
    try {
        Remove(serverName);
        m_added.remove(serverName);
        return true;
    } catch (const CAdoException&) {
        return false;
    }
}

bool CFileServerClient::Exists(const QString& serverName)
{
    CAdoCommand find(m_connection);
    find.Create(QStringLiteral("SELECT FileNameOnSvr FROM %1 WHERE FileSvrName = ? AND FileNameOnSvr = ?")
                    .arg(m_sql->Table(CServerFileSql::kContentTable)));
    find.SetParameters({m_strFileServer, serverName});
    find.Execute();
    return find.Result().GetRecordCount() > 0;
}

void CFileServerClient::Remove(const QString& serverName)
{
    CAdoCommand command(m_connection);
    command.Create(QStringLiteral("DELETE FROM %1 WHERE FileSvrName = ? AND FileNameOnSvr = ?")
                       .arg(m_sql->Table(CServerFileSql::kContentTable)));
    command.SetParameters({m_strFileServer, serverName});
    command.Execute();
}

#include "services/ServerFileTable.h"

#include "exchange/AdoCommand.h"
#include "exchange/AdoException.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "services/ServerFileLogin.h"

#include <QFileInfo>
#include <QSysInfo>

namespace {

constexpr int kCheckSqlText = 62061;       // "请检查SQL语句"
constexpr int kNoEditTimeText = 63312;     // "未获得文件修改时间信息！"
constexpr int kNoFileSizeText = 63313;     // "未获得文件文件大小信息！"
constexpr int kNoComputerNameText = 63314; // "获取计算机名失败！"

const QString kEditTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString Text(const CAdoRecordset& records, int field)
{
    return records.GetFieldValue(field).toString();
}

} // namespace

CServerFileTable::CServerFileTable(IServerFileLogin& login) : m_login(login)
{
    try {
        const QString connectionText = login.ConnectionText();
        m_connection.Open(connectionText);
        const CConnectionText text = CConnectionText::Parse(connectionText);
        const QSqlDatabase database = m_connection.Database();
        m_sql = std::make_unique<CServerFileSql>(CServerFileSql::DialectOf(database, text.OdbcDriver()), database);
    } catch (const CAdoException&) {
        // The connection text may hold credentials: the failure is told by IsOpen(), never by its text.
        m_connection.Close();
    }
}

CServerFileTable::~CServerFileTable() = default;

QString CServerFileTable::FileNameOf(const QString& localPath)
{
    const qsizetype cut = std::max(localPath.lastIndexOf(u'/'), localPath.lastIndexOf(u'\\'));
    return localPath.mid(cut + 1);
}

bool CServerFileTable::ListFiles(const QString& fileServer)
{
    m_rows.clear();
    if (!IsOpen())
        return false;
    try {
        CAdoCommand command(m_connection);
        command.Create(QStringLiteral("SELECT ZaqFileName, FileNameOnSvr, FLastEditTime, SaveUserName, SaveUserID, "
                                      "ClientPCName FROM %1 WHERE FileSvrName = ? ORDER BY ZaqFileName ASC, "
                                      "FLastEditTime DESC")
                           .arg(m_sql->Table(CServerFileSql::kInfoTable)));
        command.SetParameters({fileServer});
        command.Execute();
        CAdoRecordset& records = command.Result();
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
            m_rows.push_back({Text(records, 0), Text(records, 1), Text(records, 2), Text(records, 3),
                              Text(records, 4), Text(records, 5)});
        return true;
    } catch (const CAdoException&) {
        m_rows.clear();
        return false;
    }
}

bool CServerFileTable::InsertRecord(const QString& localPath, const QString& serverName, const QString& fileServer)
{
    if (!m_login.HasRight(QString::fromLatin1(IServerFileLogin::kUploadRight)))
        return false;
    const QFileInfo file(localPath);
    qint64 size = 0;
    QString editTime;
    if (!file.exists()) {
        ShowMessageBox(LoadResString(kNoFileSizeText));
        ShowMessageBox(LoadResString(kNoEditTimeText));
    } else {
        size = file.size() & 0xFFFFFFFF;  // the low 32 bits, as the record has always held
        editTime = file.lastModified().toString(kEditTimeFormat);
    }
    const QString computer = QSysInfo::machineHostName();
    if (computer.isEmpty())
        ShowMessageBox(LoadResString(kNoComputerNameText));
    if (!IsOpen())
        return Change(QString(), {});
    return Change(QStringLiteral("INSERT INTO %1 (GUID, ZaqFileName, FileNameOnSvr, FileSize, FLastEditTime, SaveTime, "
                                 "SaveUserName, SaveUserID, ClientPCName, FileSvrName) VALUES (%2, ?, ?, ?, ?, %3, ?, ?, "
                                 "?, ?)")
                      .arg(m_sql->Table(CServerFileSql::kInfoTable), m_sql->NewGuid(), m_sql->Now()),
                  {FileNameOf(localPath), serverName, size, editTime, m_login.UserName(), m_login.UserId(), computer,
                   fileServer});
}

bool CServerFileTable::DeleteRecord(const QString& serverName, const QString& fileServer)
{
    if (!m_login.HasRight(QString::fromLatin1(IServerFileLogin::kDeleteRight)))
        return false;
    if (!IsOpen())
        return Change(QString(), {});
    return Change(QStringLiteral("DELETE FROM %1 WHERE FileNameOnSvr = ? AND FileSvrName = ?")
                      .arg(m_sql->Table(CServerFileSql::kInfoTable)),
                  {serverName, fileServer});
}

bool CServerFileTable::Change(const QString& statement, const QVariantList& values)
{
    try {
        if (!IsOpen())
            throw CAdoException(QString());
        CAdoCommand command(m_connection);
        command.Create(statement);
        command.SetParameters(values);
        command.Execute();
        return true;
    } catch (const CAdoException&) {
        ShowMessageBox(LoadResString(kCheckSqlText));
        return false;
    }
}

QString CServerFileTable::FindLatestServerName(const QString& localPath, const QString& fileServer,
                                               const QString& userId)
{
    if (!IsOpen())
        return QString();
    QString statement = QStringLiteral("SELECT FileNameOnSvr FROM %1 WHERE FileSvrName = ? AND ZaqFileName = ?")
                            .arg(m_sql->Table(CServerFileSql::kInfoTable));
    QVariantList values{fileServer, FileNameOf(localPath)};
    if (!userId.isEmpty()) {
        statement += QStringLiteral(" AND SaveUserID = ?");
        values << userId;
    }
    statement += QStringLiteral(" ORDER BY FLastEditTime DESC, SaveTime DESC");
    try {
        CAdoCommand command(m_connection);
        command.Create(statement);
        command.SetParameters(values);
        command.Execute();
        CAdoRecordset& records = command.Result();
        records.MoveFirst();
        return records.IsEOF() ? QString() : Text(records, 0);
    } catch (const CAdoException&) {
        return QString();
    }
}

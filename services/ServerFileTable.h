#pragma once
// The bookkeeping of the report copies kept on the file server: one row per uploaded copy in the table
// Zaq_FileOnServerInfo of the ERP account database. Made for one task; the connection closes with it.
#include "exchange/AdoConnection.h"
#include "services/ServerFileSql.h"

class IServerFileLogin;

#include <QString>

#include <memory>
#include <vector>

// One listed copy.
struct ServerFileRow
{
    QString fileName;      // ZaqFileName
    QString serverName;    // FileNameOnSvr
    QString lastEditTime;  // FLastEditTime, "yyyy-MM-dd HH:mm:ss"
    QString userName;      // SaveUserName
    QString userId;        // SaveUserID
    QString computerName;  // ClientPCName
};

class CServerFileTable
{
public:
    // Opens the login's account database; IsOpen() tells whether that worked.
    explicit CServerFileTable(IServerFileLogin& login);
    ~CServerFileTable();
    bool IsOpen() const { return m_connection.IsOpen(); }

    // The copies of `fileServer`, by file name ascending and then newest first; false on a database error.
    [[nodiscard]] bool ListFiles(const QString& fileServer);
    const std::vector<ServerFileRow>& Rows() const { return m_rows; }

    // Records the operator's upload of `localPath` as `serverName`; false after 62061, and false without a
    // word when the operator may not upload (the upload itself has said so).
    [[nodiscard]] bool InsertRecord(const QString& localPath, const QString& serverName, const QString& fileServer);
    // Forgets the rows of one copy; false after 62061, false without a word when the operator may not delete.
    [[nodiscard]] bool DeleteRecord(const QString& serverName, const QString& fileServer);
    // The server name of the newest copy of the local path's file name (of `userId` only when it is not
    // empty); empty when there is none or the query fails.
    QString FindLatestServerName(const QString& localPath, const QString& fileServer, const QString& userId);

    // The file name of a path: the text after its last "/" or "\".
    static QString FileNameOf(const QString& localPath);
    const CServerFileSql& Sql() const { return *m_sql; }
    CAdoConnection& Connection() { return m_connection; }

private:
    [[nodiscard]] bool Change(const QString& statement, const QVariantList& values);

    IServerFileLogin& m_login;
    CAdoConnection m_connection;
    std::unique_ptr<CServerFileSql> m_sql;
    std::vector<ServerFileRow> m_rows;
};

#pragma once
// The file server of the ERP suite as this program keeps it: the bytes of each uploaded report copy in the
// table Zaq_FileOnServerContent of the account database, under a server name the store makes and the name of
// the file server the login configures. Made for one task; each call checks the operator's right first.
#include "exchange/AdoConnection.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CServerFileSql;
class IServerFileLogin;

class CFileServerClient
{
public:
    // True when the host answers; the store asks it before it uses a file server.
    using HostCheck = std::function<bool(const QString& host)>;

    // Sets up: the file server named by the login's file-server text must answer `hostAnswers` and the
    // store must be reachable; otherwise the reason is shown and the client is not ready.
    CFileServerClient(IServerFileLogin& login, const HostCheck& hostAnswers);
    ~CFileServerClient();
    bool IsReady() const { return m_bReady; }
    const QString& FileServerName() const { return m_strFileServer; }

    // Stores the bytes of `localPath`; true with the copy's server name.
    [[nodiscard]] bool AddFile(const QString& localPath, QString& serverName);
    // Writes the copy to `localTarget` (through a temporary file and a rename); true when it was written.
    [[nodiscard]] bool ReadFile(const QString& serverName, const QString& localTarget);
    [[nodiscard]] bool DeleteFile(const QString& serverName);
    // Takes back a copy this client added (its record could not be written); no right is asked.
    [[nodiscard]] bool WithdrawFile(const QString& serverName);

    // The file server's name in a file-server text: from position 22 up to the next double quote (at most
    // 29 characters); none when the text is shorter than 23 characters or positions 21 and 22 are both
    // double quotes.
    static std::optional<QString> FileServerNameOf(const QString& info);

private:
    [[nodiscard]] bool SetUp(const HostCheck& hostAnswers);
    [[nodiscard]] bool Allowed(const char* taskId, int refusalText);
    [[nodiscard]] bool Exists(const QString& serverName);
    void Remove(const QString& serverName);

    IServerFileLogin& m_login;
    CAdoConnection m_connection;
    std::unique_ptr<CServerFileSql> m_sql;
    QString m_strFileServer;
    QSet<QString> m_added;  // the copies this client stored
    bool m_bReady = false;
};

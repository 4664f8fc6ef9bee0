#pragma once
// One running program a user: the first start holds "<folder>/ZaqW.lock" (QLockFile; a lock whose process
// died is taken over) and listens on "<folder>/ZaqW.sock"; a later start hands its file to it and ends.
// The folder is the user's runtime folder + "/zaq", mode 0700.
//
// The channel takes one request a connection, "open" TAB an absolute path LF (UTF-8), and answers "ok" LF or
// "refused" LF. A client of another user is dropped unheard.
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

class CSingleInstance : public QObject
{
public:
    enum class Claim { First, Running, Failed };
    using OpenFile = std::function<void(const QString& path)>;

    static constexpr int kHandOverTimeoutMs = 5000;
    static constexpr int kMaxRequestBytes = 8192;

    explicit CSingleInstance(QString folder);
    ~CSingleInstance() override;

    static QString DefaultFolder();

    Claim TryClaim();
    // Listens for the hand-overs of later starts; `openFile` gets each handed path. Needs the claim.
    bool Listen(OpenFile openFile);
    // Asks the running program to open `path`: false when nobody answered or it refused.
    bool HandOver(const QString& path) const;

    QString LockPath() const;
    QString SocketPath() const;

    // The uid of the process at the other end of a local socket; -1 when it cannot be told.
    static qint64 PeerUid(const QLocalSocket& socket);

private:
    void Accept();
    void Serve(QLocalSocket* socket);

    QString m_folder;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
    OpenFile m_openFile;
};

/*
 * Lets one program run per folder and has a later start hand its file to the first. The lock file
 * decides: the start that gets it listens on a socket in the same folder, and one that finds it
 * taken connects there and waits for the answer. A request is one line, "open", a tab and the
 * path; the reply is one line too, after which the listening side disconnects. Listening needs the
 * lock to be held.
 */
#include "app/startup/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray kOpenRequest("open\t");
const QByteArray kAccepted("ok\n");
const QByteArray kRefused("refused\n");

bool IsPlainAbsolutePath(const QString& path)
{
    // The path must be absolute because the two processes may have different current folders,
    // where a bare file name would mean different files.
    return QDir::isAbsolutePath(path) && !path.contains(u'\n') && !path.contains(u'\r') && !path.contains(u'"');
}

} // namespace

CSingleInstance::CSingleInstance(QString folder)
    : m_folder(std::move(folder))
{
}

CSingleInstance::~CSingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

QString CSingleInstance::DefaultFolder()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(QStringLiteral("zaq"));
}

QString CSingleInstance::LockPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("ZaqW.lock"));
}

QString CSingleInstance::SocketPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("ZaqW.sock"));
}

CSingleInstance::Claim CSingleInstance::TryClaim()
{
    // The folder has to exist before the lock file can be made in it.
    if (!QFileInfo::exists(m_folder) &&
        (!QDir().mkpath(m_folder) ||
         !QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)))
        return Claim::Failed;
    m_pLock = std::make_unique<QLockFile>(LockPath());
    if (m_pLock->tryLock(0))
        return Claim::First;
    // The error is read before the lock object goes. Without that object, a later call to Listen
    // is refused. Only a lock held elsewhere means Running; trouble such as a missing permission
    // is Failed.
    const QLockFile::LockError error = m_pLock->error();
    m_pLock.reset();
    return error == QLockFile::LockFailedError ? Claim::Running : Claim::Failed;
}

bool CSingleInstance::Listen(OpenFile openFile)
{
    if (!m_pLock || !m_pLock->isLocked())
        return false;
    // Set before listening starts, so that the first request already finds its handler.
    m_openFile = std::move(openFile);
    // A socket left by a program that died: we hold the lock, so it is nobody's.
    QLocalServer::removeServer(SocketPath());
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstance::Accept);
    return m_pServer->listen(SocketPath());
}

qint64 CSingleInstance::PeerUid(const QLocalSocket& socket)
{
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    // A failure gives -1, which equals no real user id because those are unsigned, so the caller
    // drops the connection.
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return -1;
    return qint64(credentials.uid);
}

void CSingleInstance::Accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (PeerUid(*socket) != qint64(::geteuid())) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Serve(socket); });
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // served at once.
        if (socket->bytesAvailable() > 0)
            Serve(socket);
    }
}

void CSingleInstance::Serve(QLocalSocket* socket)
{
    // A request may arrive in pieces: without a line end the method returns and the next readyRead
    // tries again, unless the bytes waiting already exceed the limit.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestBytes)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequestBytes).chopped(1);
    // A line without the "open" prefix leaves the path empty, which is not absolute and is
    // therefore refused.
    const QString path = line.startsWith(kOpenRequest) ? QString::fromUtf8(line.mid(kOpenRequest.size())) : QString();
    const bool accepted = IsPlainAbsolutePath(path);
    socket->write(accepted ? kAccepted : kRefused);
    socket->flush();
    socket->disconnectFromServer();
    // The reply is sent first, so the other start does not wait while the file opens; "ok" means
    // the path was accepted, not that the report opened.
    if (accepted && m_openFile)
        m_openFile(path);
}

bool CSingleInstance::HandOver(const QString& path) const
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(kHandOverTimeoutMs))
        return false;
    socket.write(kOpenRequest + path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kHandOverTimeoutMs))
        return false;
    // The timeout applies to each wait and not to the whole exchange, so a reply arriving in
    // pieces can take longer in total.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kHandOverTimeoutMs))
            return false;
    }
    return socket.readLine() == kAccepted;
}

/*
 * Runs external programs to their end and probes TCP ports on the loopback address, so that a test
 * can choose a port, start a server on it and poll until it answers. FreePort gives the number and
 * Accepts tells whether something listens there. MakeCertificate goes through RunTool to have the
 * openssl tool write a certificate and its key.
 */
#pragma once
// What the mail tests share: running a tool, a free port on 127.0.0.1 and waiting for a server there.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

inline bool RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, or still runs after 30 seconds, already fails at the first
    // condition; a crash fails at the second.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

inline int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, so bind lets the kernel choose one and getsockname reads it back.
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

inline bool Accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // One attempt without a retry: waiting for a server means calling this repeatedly.
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// A self-signed certificate for 127.0.0.1 and its key.
inline bool MakeCertificate(const QString& certificate, const QString& key, const QString& name = QStringLiteral("127.0.0.1"))
{
    // -nodes leaves the key without a passphrase. `name` changes only the CN; the alternative name
    // stays 127.0.0.1.
    return RunTool(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                    QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=") + name, QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                    QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
}

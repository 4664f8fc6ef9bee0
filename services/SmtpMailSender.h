#pragma once
// Sends report files as the attachments of one mail over SMTP. The connection must switch to TLS (STARTTLS)
// and the server's certificate must check out; file names go as UTF-8. The password comes from the caller and
// is handed to the connection only.
#include <QString>
#include <QStringList>

struct SmtpSettings
{
    QString url;          // "smtp://host:port"
    QString sender;       // the envelope and From address
    QString user;         // empty: no login
    QString password;
    QString caFile;       // the authorities the server's certificate is checked against; empty: the system's
    int timeoutSeconds = 30;
};

class CSmtpMailSender
{
public:
    enum class Result
    {
        Sent,
        BadAddress,    // refused before any connection
        BadFile,       // a file could not be read: nothing sent
        Failed,        // the server or the connection failed
    };

    explicit CSmtpMailSender(SmtpSettings settings) : m_settings(std::move(settings)) {}

    // One mail to the mailboxes of `addresses` (";"-separated) with every file of `paths` attached.
    Result Send(const QString& addresses, const QStringList& paths);

    // The mail as it is sent (for the tests and the log of the size): headers, then the MIME parts.
    static QByteArray Compose(const QString& sender, const QStringList& recipients, const QStringList& paths,
                              bool* complete);

private:
    SmtpSettings m_settings;
};

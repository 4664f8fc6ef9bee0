#pragma once
// Receives report files from the unread mails of an IMAP inbox: only mails whose sender is on the allow-list
// count, and their attachments are saved (never opened) into one folder under their base names. The
// connection must switch to TLS (STARTTLS) and the server's certificate must check out.
#include <QString>
#include <QStringList>

#include <functional>

struct ImapSettings
{
    QString url;                 // "imap://host:port"
    QString user;
    QString password;
    QString caFile;              // empty: the system's authorities
    QStringList allowedSenders;  // mailboxes; empty: no mail is taken
    int timeoutSeconds = 30;
};

class CImapMailReceiver
{
public:
    enum class Result
    {
        Received,
        NothingToReceive,  // no unread mail from an allowed sender (62328)
        Failed,            // the server or the connection failed
    };

    // Asked when a received file's name exists in the folder already: true replaces it, false skips the file.
    using OverwriteQuestion = std::function<bool(const QString& target)>;

    explicit CImapMailReceiver(ImapSettings settings) : m_settings(std::move(settings)) {}

    // Fetches the unread mails (they become read) and saves the attachments of the allowed ones into `folder`;
    // `saved` receives the paths written.
    Result Receive(const QString& folder, const OverwriteQuestion& mayOverwrite, QStringList& saved);

    // The sender's mailbox and the attachments (base name, bytes) of a mail; attachments whose names are not
    // a usable base name are left out.
    struct Mail
    {
        QString sender;
        QList<QPair<QString, QByteArray>> attachments;
    };
    static Mail Parse(const QByteArray& message);

private:
    bool Fetch(const QString& path, QByteArray& answer) const;
    bool IsAllowed(const QString& sender) const;

    ImapSettings m_settings;
};

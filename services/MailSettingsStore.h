#pragma once
// The mail settings in the system profile, section "Mail". The password is never kept there: the settings
// name a file of the user's own that holds it (readable by its owner only), or it is asked for each run.
#include "services/MailTransfer.h"

#include <optional>

class CConfigProfile;

struct MailAccountSettings
{
    QString smtpUrl;         // "smtp://host:587"
    QString imapUrl;         // "imap://host:143"
    QString sender;          // the From mailbox of what is sent
    QString user;            // the login of both servers; empty: none
    QString passwordFile;    // empty: the password is asked for
    QString caFile;          // empty: the system's authorities
    QString allowedSenders;  // mailboxes joined by ";"; empty: no mail is taken
    QString diskFolder;      // the folder of the disk-file transfer
};

namespace MailSettingsStore {

inline const QString kSection = QStringLiteral("Mail");

MailAccountSettings Read(const CConfigProfile& profile);
void Write(CConfigProfile& profile, const MailAccountSettings& settings);

// The first line of `path` when the file is a plain file that only its owner may read or write; none
// otherwise (a file others can read holds no secret any more).
std::optional<QString> ReadPasswordFile(const QString& path);

// What the transfer gets: the account with `password` handed to both connections.
MailTransferSettings TransferSettings(const MailAccountSettings& account, const QString& password);

} // namespace MailSettingsStore

/*
 * Moves the mail account settings between the profile and memory and turns them into what the
 * transfers take. Read and Write walk one table that pairs each entry name with a member of
 * MailAccountSettings, so the two cannot drift apart. The password travels separately:
 * ReadPasswordFile fetches it from a file, and TransferSettings puts it into both connections.
 */
#include "services/MailSettingsStore.h"

#include "model/ConfigProfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct Entry
{
    const char* name;
    // A pointer to member: settings.*entry.field picks this text out of the MailAccountSettings at
    // hand.
    QString MailAccountSettings::*field;
};

// A new setting needs a line here to be read and written. The names are the keys in the profile,
// so renaming one loses sight of the value stored under the old name.
const Entry kEntries[] = {
    {"SmtpUrl", &MailAccountSettings::smtpUrl},   {"ImapUrl", &MailAccountSettings::imapUrl},
    {"Sender", &MailAccountSettings::sender},     {"User", &MailAccountSettings::user},
    {"PasswordFile", &MailAccountSettings::passwordFile}, {"CaFile", &MailAccountSettings::caFile},
    {"AllowedSenders", &MailAccountSettings::allowedSenders}, {"DiskFolder", &MailAccountSettings::diskFolder},
};

} // namespace

MailAccountSettings MailSettingsStore::Read(const CConfigProfile& profile)
{
    MailAccountSettings settings;
    for (const Entry& entry : kEntries)
        settings.*entry.field = profile.GetProfileString(kSection, QString::fromLatin1(entry.name));
    return settings;
}

void MailSettingsStore::Write(CConfigProfile& profile, const MailAccountSettings& settings)
{
    for (const Entry& entry : kEntries)
        profile.SetProfileString(kSection, QString::fromLatin1(entry.name), settings.*entry.field);
}

std::optional<QString> MailSettingsStore::ReadPasswordFile(const QString& path)
{
    const QFileInfo info(path);
    // One read or write bit for group or others is enough to refuse the file: mode 0600 passes,
    // 0640 does not.
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther;
    // isFile() follows links and is true for a link to a file, so links need their own test.
    if (path.isEmpty() || !info.isFile() || info.isSymLink() || (info.permissions() & kOthers))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the line-ending characters go; blanks stay part of the password. An empty file gives an
    // empty text, not none.
    return QString::fromUtf8(file.readLine()).remove(u'\r').remove(u'\n');
}

MailTransferSettings MailSettingsStore::TransferSettings(const MailAccountSettings& account, const QString& password)
{
    MailTransferSettings settings;
    settings.smtp.url = account.smtpUrl;
    settings.smtp.sender = account.sender;
    settings.smtp.user = account.user;
    settings.smtp.password = password;
    settings.smtp.caFile = account.caFile;
    settings.imap.url = account.imapUrl;
    settings.imap.user = account.user;
    settings.imap.password = password;
    settings.imap.caFile = account.caFile;
    // "a@b;; c@d" loses its empty piece here, and the trimming below takes the blank off " c@d".
    settings.imap.allowedSenders = account.allowedSenders.split(u';', Qt::SkipEmptyParts);
    for (QString& sender : settings.imap.allowedSenders)
        sender = sender.trimmed();
    settings.diskFolder = account.diskFolder;
    return settings;
}

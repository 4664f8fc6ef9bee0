#include "services/ImapMailReceiver.h"

#include "services/MailConnection.h"
#include "services/ReplacedFile.h"

#include <QDir>
#include <QFile>

#include <curl/curl.h>
#include <gmime/gmime.h>


namespace {

size_t Collect(char* data, size_t size, size_t count, void* context)
{
    static_cast<QByteArray*>(context)->append(data, qsizetype(size * count));
    return size * count;
}

QByteArray ContentOf(GMimePart* part)
{
    GMimeStream* memory = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(g_mime_part_get_content(part), memory);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memory));
    QByteArray content(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
    g_object_unref(memory);
    return content;
}

QString SenderOf(GMimeMessage* message)
{
    InternetAddressList* from = g_mime_message_get_from(message);
    if (!from || internet_address_list_length(from) != 1)
        return QString();
    InternetAddress* address = internet_address_list_get_address(from, 0);
    return INTERNET_ADDRESS_IS_MAILBOX(address)
               ? QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)))
               : QString();
}

// The numbers of a "* SEARCH 3 5 8" answer.
QStringList SearchNumbers(const QByteArray& answer)
{
    QStringList numbers;
    for (const QByteArray& line : answer.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("* SEARCH"))
            numbers << QString::fromLatin1(trimmed.mid(8)).split(u' ', Qt::SkipEmptyParts);
    }
    return numbers;
}

} // namespace

CImapMailReceiver::Mail CImapMailReceiver::Parse(const QByteArray& bytes)
{
    MailConnection::InitialiseLibraries();
    Mail mail;
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size()));
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    if (message) {
        mail.sender = SenderOf(message);
        GMimePartIter* iter = g_mime_part_iter_new(GMIME_OBJECT(message));
        for (bool more = g_mime_part_iter_is_valid(iter); more; more = g_mime_part_iter_next(iter)) {
            GMimeObject* current = g_mime_part_iter_get_current(iter);
            const char* name = GMIME_IS_PART(current) ? g_mime_part_get_filename(GMIME_PART(current)) : nullptr;
            const std::optional<QString> base = name ? ReplacedFile::BaseNameOf(QString::fromUtf8(name)) : std::nullopt;
            if (base)
                mail.attachments.append({*base, ContentOf(GMIME_PART(current))});
        }
        g_mime_part_iter_free(iter);
        g_object_unref(message);
    }
    g_object_unref(parser);
    g_object_unref(stream);
    return mail;
}

bool CImapMailReceiver::Fetch(const QString& path, QByteArray& answer) const
{
    MailConnection::Handle curl = MailConnection::Open(m_settings.url + path, "imap", m_settings.user,
                                                       m_settings.password, m_settings.caFile, m_settings.timeoutSeconds);
    if (!curl)
        return false;
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

bool CImapMailReceiver::IsAllowed(const QString& sender) const
{
    return !sender.isEmpty() && m_settings.allowedSenders.contains(sender, Qt::CaseInsensitive);
}

CImapMailReceiver::Result CImapMailReceiver::Receive(const QString& folder, const OverwriteQuestion& mayOverwrite,
                                                     QStringList& saved)
{
    saved.clear();
    if (m_settings.allowedSenders.isEmpty())
        return Result::NothingToReceive;
    QByteArray answer;
    if (!Fetch(u"/INBOX?UNSEEN"_qs, answer))
        return Result::Failed;
    bool anyAllowed = false;
    for (const QString& index : SearchNumbers(answer)) {
        QByteArray message;
        if (!Fetch(u"/INBOX/;MAILINDEX="_qs + index, message))
            return Result::Failed;
        const Mail mail = Parse(message);
        if (!IsAllowed(mail.sender))
            continue;
        anyAllowed = true;
        for (const auto& [name, content] : mail.attachments) {
            const QString target = QDir(folder).filePath(name);
            if (QFile::exists(target) && !(mayOverwrite && mayOverwrite(target)))
                continue;
            if (ReplacedFile::Write(target, content))
                saved << target;
        }
    }
    return anyAllowed ? Result::Received : Result::NothingToReceive;
}

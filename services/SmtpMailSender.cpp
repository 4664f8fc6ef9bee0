#include "services/SmtpMailSender.h"

#include "services/MailAddressList.h"
#include "services/MailConnection.h"

#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>
#include <gmime/gmime.h>

#include <cstring>
#include <memory>

namespace {

struct SlistDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct ObjectDeleter
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, ObjectDeleter>;

// The bytes still to upload.
struct Upload
{
    QByteArray bytes;
    qsizetype sent = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* context)
{
    auto* upload = static_cast<Upload*>(context);
    const size_t left = size_t(upload->bytes.size() - upload->sent);
    const size_t chunk = std::min(left, size * count);
    std::memcpy(buffer, upload->bytes.constData() + upload->sent, chunk);
    upload->sent += qsizetype(chunk);
    return chunk;
}

GMimePart* AttachmentOf(const QString& path, bool& read)
{
    QFile file(path);
    read = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? file.readAll() : QByteArray();
    GMimePart* part = g_mime_part_new_with_type("application", "octet-stream");
    g_mime_part_set_filename(part, QFileInfo(path).fileName().toUtf8().constData());
    g_mime_object_set_disposition(GMIME_OBJECT(part), "attachment");
    GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    GObjectPtr<GMimeDataWrapper> content(g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part, content.get());
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    return part;
}

} // namespace

QByteArray CSmtpMailSender::Compose(const QString& sender, const QStringList& recipients, const QStringList& paths,
                                    bool* complete)
{
    MailConnection::InitialiseLibraries();
    GObjectPtr<GMimeMessage> message(g_mime_message_new(TRUE));
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_FROM, nullptr, sender.toUtf8().constData());
    for (const QString& recipient : recipients)
        g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_TO, nullptr, recipient.toUtf8().constData());
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    g_mime_message_set_subject(message.get(), names.join(u", "_qs).toUtf8().constData(), "utf-8");
    GDateTime* now = g_date_time_new_now_local();
    g_mime_message_set_date(message.get(), now);
    g_date_time_unref(now);

    GObjectPtr<GMimeMultipart> body(g_mime_multipart_new_with_subtype("mixed"));
    bool allRead = true;
    for (const QString& path : paths) {
        bool read = false;
        GObjectPtr<GMimePart> part(AttachmentOf(path, read));
        allRead = allRead && read;
        g_mime_multipart_add(body.get(), GMIME_OBJECT(part.get()));
    }
    g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(body.get()));
    if (complete)
        *complete = allRead;

    GMimeFormatOptions* options = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    gchar* text = g_mime_object_to_string(GMIME_OBJECT(message.get()), options);
    g_mime_format_options_free(options);
    const QByteArray bytes(text);
    g_free(text);
    return bytes;
}

CSmtpMailSender::Result CSmtpMailSender::Send(const QString& addresses, const QStringList& paths)
{
    const std::optional<QStringList> recipients = MailAddressList::Parse(addresses);
    const std::optional<QStringList> sender = MailAddressList::Parse(m_settings.sender);
    if (!recipients || !sender || sender->size() != 1)
        return Result::BadAddress;
    bool complete = false;
    Upload upload{Compose(m_settings.sender, *recipients, paths, &complete)};
    if (!complete)
        return Result::BadFile;

    MailConnection::Handle curl = MailConnection::Open(m_settings.url, "smtp", m_settings.user, m_settings.password,
                                                       m_settings.caFile, m_settings.timeoutSeconds);
    if (!curl)
        return Result::Failed;
    std::unique_ptr<curl_slist, SlistDeleter> to;
    for (const QString& recipient : *recipients)
        to.reset(curl_slist_append(to.release(), ("<" + recipient.toUtf8() + ">").constData()));
    const QByteArray from = "<" + m_settings.sender.toUtf8() + ">";
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, to.get());
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    return curl_easy_perform(handle) == CURLE_OK ? Result::Sent : Result::Failed;
}

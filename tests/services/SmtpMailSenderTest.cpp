// Mail out: the address check, and sending through a local SMTP server of the test (aiosmtpd with STARTTLS
// and a certificate made by openssl), skipped when those tools are missing.
#include "services/MailAddressList.h"
#include "services/SmtpMailSender.h"

#include "tests/services/MailTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gmime/gmime.h>

#include <unistd.h>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// An SMTP server on 127.0.0.1 that requires STARTTLS and keeps what it receives in a Maildir.
class LocalSmtpServer
{
public:
    bool Start(QString& why)
    {
        if (!RunTool(kPython, {u"-c"_qs, u"import aiosmtpd"_qs})) {
            why = u"aiosmtpd is missing"_qs;
            return false;
        }
        m_cert = m_dir.filePath(u"cert.pem"_qs);
        const QString key = m_dir.filePath(u"key.pem"_qs);
        if (!MakeCertificate(m_cert, key)) {
            why = u"openssl cannot make a certificate"_qs;
            return false;
        }
        m_port = FreePort();
        m_server.start(kPython, {u"-m"_qs, u"aiosmtpd"_qs, u"-n"_qs, u"-c"_qs, u"aiosmtpd.handlers.Mailbox"_qs,
                                 u"-l"_qs, QStringLiteral("127.0.0.1:%1").arg(m_port), u"--tlscert"_qs, m_cert,
                                 u"--tlskey"_qs, key, MailDir()});
        for (int tries = 0; tries < 100 && !Accepts(m_port); ++tries)
            QThread::msleep(50);
        if (!Accepts(m_port)) {
            why = u"the server did not start"_qs;
            return false;
        }
        return true;
    }
    ~LocalSmtpServer()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    QString Url() const { return QStringLiteral("smtp://127.0.0.1:%1").arg(m_port); }
    QString Certificate() const { return m_cert; }
    QString MailDir() const { return m_dir.filePath(u"mail"_qs); }
    QStringList Received() const
    {
        QStringList paths;
        for (const QString& name : QDir(MailDir() + u"/new"_qs).entryList(QDir::Files))
            paths << MailDir() + u"/new/"_qs + name;
        return paths;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_cert;
    int m_port = 0;
};

// The attachments of a received mail: file name and bytes.
QList<QPair<QString, QByteArray>> AttachmentsOf(const QString& path)
{
    QList<QPair<QString, QByteArray>> attachments;
    GMimeStream* stream = g_mime_stream_file_open(QFile::encodeName(path).constData(), "r", nullptr);
    if (!stream)
        return attachments;
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    GMimePartIter* iter = message ? g_mime_part_iter_new(GMIME_OBJECT(message)) : nullptr;
    for (bool more = iter && g_mime_part_iter_is_valid(iter); more; more = g_mime_part_iter_next(iter)) {
        GMimeObject* current = g_mime_part_iter_get_current(iter);
        if (!GMIME_IS_PART(current))
            continue;
        GMimePart* part = GMIME_PART(current);
        GMimeStream* memory = g_mime_stream_mem_new();
        g_mime_data_wrapper_write_to_stream(g_mime_part_get_content(part), memory);
        GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memory));
        attachments.append({QString::fromUtf8(g_mime_part_get_filename(part)),
                            QByteArray(reinterpret_cast<const char*>(bytes->data), int(bytes->len))});
        g_object_unref(memory);
    }
    if (iter)
        g_mime_part_iter_free(iter);
    if (message)
        g_object_unref(message);
    g_object_unref(parser);
    g_object_unref(stream);
    return attachments;
}

} // namespace

TEST(MailAddressListTest, OnlyPlainMailboxesPass)
{
    EXPECT_EQ(MailAddressList::Parse(u"zhang@example.com"_qs), QStringList({u"zhang@example.com"_qs}));
    EXPECT_EQ(MailAddressList::Parse(u"a@b.cn;c@d.cn"_qs), QStringList({u"a@b.cn"_qs, u"c@d.cn"_qs}));
    const QString refused[] = {QString(),
                               u"zhang"_qs,
                               u"@example.com"_qs,
                               u"zhang@"_qs,
                               u"a@b@c"_qs,
                               u"a@b.cn;"_qs,
                               u"a@b.cn\r\nRCPT TO:<x@y.cn>"_qs,
                               u"a b@c.cn"_qs,
                               u"<a@b.cn>"_qs,
                               u"a@b.cn,c@d.cn"_qs,
                               u"a@b.cn;c@d\u0001.cn"_qs};
    for (const QString& text : refused)
        EXPECT_EQ(MailAddressList::Parse(text), std::nullopt) << text.toStdString();
}

TEST(SmtpMailSenderTest, MailReachesTheLocalServerWithItsAttachmentsAndNothingLeavesForABadAddress)
{
    LocalSmtpServer server;
    QString why;
    if (!server.Start(why))
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir files;
    const QString profit = files.filePath(u"利润表.rep"_qs);
    const QString binary = files.filePath(u"data.bin"_qs);
    QByteArray bytes(3000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13);
    for (const auto& [path, content] : {std::pair{profit, QByteArray("profit report")}, std::pair{binary, bytes}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    SmtpSettings settings;
    settings.url = server.Url();
    settings.sender = u"zaq@example.com"_qs;
    settings.caFile = server.Certificate();
    CSmtpMailSender sender(settings);
    EXPECT_EQ(sender.Send(u"a@b.cn\r\nRCPT TO:<x@y.cn>"_qs, {profit}), CSmtpMailSender::Result::BadAddress);
    EXPECT_EQ(sender.Send(u"li@example.com"_qs, {files.filePath(u"missing.rep"_qs)}), CSmtpMailSender::Result::BadFile);
    EXPECT_TRUE(server.Received().isEmpty());

    ASSERT_EQ(sender.Send(u"li@example.com;wang@example.com"_qs, {profit, binary}), CSmtpMailSender::Result::Sent);
    const QStringList received = server.Received();
    ASSERT_EQ(received.size(), 1);
    const QList<QPair<QString, QByteArray>> attachments = AttachmentsOf(received[0]);
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0].first, u"利润表.rep"_qs);
    EXPECT_EQ(attachments[0].second, QByteArray("profit report"));
    EXPECT_EQ(attachments[1].first, u"data.bin"_qs);
    EXPECT_EQ(attachments[1].second, bytes);

    // A certificate that the given authority did not sign is refused.
    QTemporaryDir other;
    const QString otherCert = other.filePath(u"other.pem"_qs);
    ASSERT_TRUE(MakeCertificate(otherCert, other.filePath(u"k.pem"_qs), u"other"_qs));
    settings.caFile = otherCert;
    EXPECT_EQ(CSmtpMailSender(settings).Send(u"li@example.com"_qs, {profit}), CSmtpMailSender::Result::Failed);
    EXPECT_EQ(server.Received().size(), 1);
}

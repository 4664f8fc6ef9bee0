// Mail in: the unread mails of a local IMAP server of the test (dovecot with STARTTLS required, run as root on
// 127.0.0.1), skipped when dovecot or openssl is missing or the test is not root.
#include "services/ImapMailReceiver.h"
#include "services/SmtpMailSender.h"

#include "tests/services/MailTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

// Dovecot serving the Maildir of the user "li" (password "secret"), files owned by nobody.
class LocalImapServer
{
public:
    bool Start(QString& why)
    {
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || !nobody || !QFile::exists(u"/usr/sbin/dovecot"_qs)) {
            why = u"needs root and dovecot"_qs;
            return false;
        }
        m_uid = nobody->pw_uid;
        m_gid = nobody->pw_gid;
        const QString root = m_dir.path();
        QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        for (const char* sub : {"run", "home/li/Maildir/new", "home/li/Maildir/cur", "home/li/Maildir/tmp"})
            QDir().mkpath(m_dir.filePath(QString::fromLatin1(sub)));
        for (const char* owned : {"home", "home/li", "home/li/Maildir", "home/li/Maildir/new", "home/li/Maildir/cur",
                                  "home/li/Maildir/tmp"})
            ChownToNobody(m_dir.filePath(QString::fromLatin1(owned)));
        m_cert = m_dir.filePath(u"cert.pem"_qs);
        if (!MakeCertificate(m_cert, m_dir.filePath(u"key.pem"_qs))) {
            why = u"openssl cannot make a certificate"_qs;
            return false;
        }
        QFile users(m_dir.filePath(u"users"_qs));
        users.open(QIODevice::WriteOnly);
        users.write("li:{PLAIN}secret::::::\n");
        users.close();
        m_port = FreePort();
        QFile config(m_dir.filePath(u"dovecot.conf"_qs));
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral(
                         "base_dir = %1/run\nlog_path = %1/log\nprotocols = imap\nlisten = 127.0.0.1\n"
                         "ssl = required\nssl_cert = <%1/cert.pem\nssl_key = <%1/key.pem\n"
                         "auth_mechanisms = plain\ndisable_plaintext_auth = yes\nfirst_valid_uid = 1\n"
                         "passdb {\n  driver = passwd-file\n  args = %1/users\n}\n"
                         "userdb {\n  driver = static\n  args = uid=%2 gid=%3 home=%1/home/%u\n}\n"
                         "mail_location = maildir:~/Maildir\n"
                         "service imap-login {\n  chroot =\n  inet_listener imap {\n    address = 127.0.0.1\n"
                         "    port = %4\n  }\n  inet_listener imaps {\n    port = 0\n  }\n}\n"
                         "service anvil {\n  chroot =\n}\n")
                         .arg(root)
                         .arg(m_uid)
                         .arg(m_gid)
                         .arg(m_port)
                         .toUtf8());
        config.close();
        if (!RunTool(u"/usr/sbin/dovecot"_qs, {u"-c"_qs, config.fileName()})) {
            why = u"dovecot did not start"_qs;
            return false;
        }
        m_bRunning = true;
        for (int tries = 0; tries < 100 && !Accepts(m_port); ++tries)
            QThread::msleep(50);
        return Accepts(m_port) || (why = u"dovecot does not listen"_qs, false);
    }
    ~LocalImapServer()
    {
        if (m_bRunning)
            RunTool(u"/usr/sbin/dovecot"_qs, {u"-c"_qs, m_dir.filePath(u"dovecot.conf"_qs), u"stop"_qs});
    }
    void Deliver(const QByteArray& message)
    {
        const QString path = m_dir.filePath(QStringLiteral("home/li/Maildir/new/%1.test").arg(++m_delivered));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(message);
        file.close();
        ChownToNobody(path);
    }
    ImapSettings Settings() const
    {
        ImapSettings settings;
        settings.url = QStringLiteral("imap://127.0.0.1:%1").arg(m_port);
        settings.user = u"li"_qs;
        settings.password = u"secret"_qs;
        settings.caFile = m_cert;
        return settings;
    }

private:
    void ChownToNobody(const QString& path) const
    {
        if (::chown(QFile::encodeName(path).constData(), m_uid, m_gid) != 0)
            ADD_FAILURE() << "chown " << path.toStdString();
    }

    QTemporaryDir m_dir;
    QString m_cert;
    int m_port = 0;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    int m_delivered = 0;
    bool m_bRunning = false;
};

// A mail from `sender` with one attachment under the raw name `fileName`.
QByteArray MailWithName(const QString& sender, const QByteArray& fileName, const QByteArray& content)
{
    return "From: " + sender.toUtf8() + "\r\nTo: li@example.com\r\nSubject: x\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n"
           "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"" +
           fileName + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + content.toBase64() + "\r\n--b--\r\n";
}

} // namespace

TEST(ImapMailReceiverTest, OnlyMailsOfAllowedSendersAreSavedAndNamesStayInTheFolder)
{
    LocalImapServer server;
    QString why;
    if (!server.Start(why))
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir files;
    const QString profit = files.filePath(u"利润表.rep"_qs);
    QFile file(profit);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("profit report");
    file.close();
    bool complete = false;
    server.Deliver(CSmtpMailSender::Compose(u"zhang@example.com"_qs, {u"li@example.com"_qs}, {profit}, &complete));
    server.Deliver(MailWithName(u"zhang@example.com"_qs, "../../escape.rep", "escape"));
    server.Deliver(MailWithName(u"stranger@example.com"_qs, "stranger.rep", "stranger"));

    QTemporaryDir target;
    const QString folder = target.filePath(u"in"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    ImapSettings settings = server.Settings();
    QStringList saved;
    EXPECT_EQ(CImapMailReceiver(settings).Receive(folder, {}, saved), CImapMailReceiver::Result::NothingToReceive);

    settings.allowedSenders = {u"Zhang@Example.com"_qs};
    ASSERT_EQ(CImapMailReceiver(settings).Receive(folder, {}, saved), CImapMailReceiver::Result::Received);
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    EXPECT_EQ(names, QStringList({u"escape.rep"_qs, u"利润表.rep"_qs}));
    QFile received(QDir(folder).filePath(u"利润表.rep"_qs));
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    EXPECT_EQ(received.readAll(), QByteArray("profit report"));
    EXPECT_FALSE(QFile::exists(target.filePath(u"escape.rep"_qs)));

    // The mails are read now; a new one with a name already there is saved only when the answer allows.
    EXPECT_EQ(CImapMailReceiver(settings).Receive(folder, {}, saved), CImapMailReceiver::Result::NothingToReceive);
    server.Deliver(MailWithName(u"zhang@example.com"_qs, "escape.rep", "second"));
    QStringList asked;
    EXPECT_EQ(CImapMailReceiver(settings).Receive(
                  folder, [&asked](const QString& path) { return asked << path, false; }, saved),
              CImapMailReceiver::Result::Received);
    EXPECT_EQ(asked, QStringList({QDir(folder).filePath(u"escape.rep"_qs)}));
    EXPECT_TRUE(saved.isEmpty());

    // A server whose certificate the given authority did not sign is not read.
    settings.caFile = QString();
    EXPECT_EQ(CImapMailReceiver(settings).Receive(folder, {}, saved), CImapMailReceiver::Result::Failed);
}

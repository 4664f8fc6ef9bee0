// The transfer's entry points over the disk-file folder and the modes without a transport, and the gate that
// counts running transfers.
#include "services/MailTransfer.h"
#include "services/TransferGate.h"
#include "services/MailSettingsStore.h"
#include "model/ConfigProfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

// Returns the full path. The file is closed when `file` goes out of scope, so the bytes are
// written out before the caller uses the path. EXPECT is used because ASSERT cannot stand in a
// function that returns a value.
QString WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// A file that cannot be opened, also one with an empty path, reads as no bytes, so a comparison
// with expected content fails instead of stopping the test.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The member order matters: m_outbox is built from m_dir, and m_transfer is destroyed before the
// temporary folder is removed.
class MailTransferTest : public ::testing::Test
{
protected:
    MailTransferTest() : m_outbox(m_dir.filePath(u"out"_qs))
    {
        QDir().mkpath(m_outbox.path());
        MailTransferSettings settings;
        // Only named here, not created, unlike the outbox.
        settings.diskFolder = m_dir.filePath(u"shared"_qs);
        // No mail server is expected on port 1, so an e-mail that gets as far as connecting ends
        // as Failed.
        settings.smtp.url = u"smtp://127.0.0.1:1"_qs;
        settings.smtp.sender = u"zhang@example.com"_qs;
        settings.smtp.timeoutSeconds = 5;
        m_transfer = std::make_unique<CMailTransfer>(settings);
    }

    QTemporaryDir m_dir;
    QDir m_outbox;
    std::unique_ptr<CMailTransfer> m_transfer;
};

TEST_F(MailTransferTest, DiskFileSendingIsReceivedFileByFile)
{
    const QString profit = WriteFile(m_outbox, u"利润表.rep"_qs, "profit");
    const QString balance = WriteFile(m_outbox, u"balance.rep"_qs, "balance");
    m_transfer->IniSend();
    m_transfer->SetUser(u"DZBB"_qs);
    m_transfer->AddFile(profit, profit);
    m_transfer->AddFile(balance, balance);
    // The same file a second time: two files, not three, are expected on the receiving side.
    m_transfer->AddFile(profit, profit);
    // SendFile takes the mode as the enumerator plus one, here and in the other tests.
    EXPECT_EQ(m_transfer->SendFile(IMailTransfer::DiskFile + 1, QString()), IMailTransfer::SendResult::Sent);
    m_transfer->CloseSend();

    m_transfer->IniAccept();
    // An ASSERT, because the numbered lookups below mean something only with two files there.
    ASSERT_EQ(m_transfer->AcceptFile(), 2);
    // Accept counts from 1, and not in the order of sending: balance.rep was added second and
    // comes first.
    EXPECT_EQ(Read(m_transfer->Accept(1)), "balance");
    EXPECT_EQ(QFileInfo(m_transfer->Accept(2)).fileName(), u"利润表.rep"_qs);
    EXPECT_EQ(Read(m_transfer->Accept(2)), "profit");
    // With two files the valid numbers are 1 and 2; the neighbours 0 and 3 give an empty path.
    EXPECT_TRUE(m_transfer->Accept(0).isEmpty());
    EXPECT_TRUE(m_transfer->Accept(3).isEmpty());
    m_transfer->CloseAccept();
}

TEST_F(MailTransferTest, AFileThatCannotBeReadSendsNothing)
{
    const QString profit = WriteFile(m_outbox, u"profit.rep"_qs, "profit");
    m_transfer->IniSend();
    m_transfer->AddFile(profit, profit);
    // The unreadable file comes after a readable one, so a transfer that copied file by file until
    // the first error would leave profit.rep in the shared folder. The count of 0 below rules that
    // out.
    m_transfer->AddFile(m_outbox.filePath(u"missing.rep"_qs), m_outbox.filePath(u"missing.rep"_qs));
    EXPECT_EQ(m_transfer->SendFile(IMailTransfer::DiskFile + 1, QString()), IMailTransfer::SendResult::Failed);
    m_transfer->IniAccept();
    EXPECT_EQ(m_transfer->AcceptFile(), 0);
}

TEST_F(MailTransferTest, ModesWithoutATransportSendAndReceiveNothing)
{
    const QString profit = WriteFile(m_outbox, u"profit.rep"_qs, "profit");
    m_transfer->IniSend();
    m_transfer->AddFile(profit, profit);
    for (const int mode : {IMailTransfer::PeerToPeer, IMailTransfer::PostOfficeBox})
        EXPECT_EQ(m_transfer->SendFile(mode + 1, u"li@example.com"_qs), IMailTransfer::SendResult::Failed);
    m_transfer->IniAccept();
    // A negative result sets a mode without a transport apart from 0, which AcceptFile gives when
    // nothing has arrived.
    EXPECT_LT(m_transfer->AcceptMode(), 0);
    EXPECT_LT(m_transfer->AcceptPost(), 0);
}

TEST_F(MailTransferTest, AnEmailAddressWithALineBreakIsRefusedBeforeAnyConnection)
{
    const QString profit = WriteFile(m_outbox, u"profit.rep"_qs, "profit");
    m_transfer->IniSend();
    m_transfer->AddFile(profit, profit);
    // CR LF ends a command in SMTP, so the rest of this address would reach the server as a
    // command of its own.
    EXPECT_EQ(m_transfer->SendFile(IMailTransfer::Email + 1, u"li@example.com\r\nRCPT TO:<x@y>"_qs),
              IMailTransfer::SendResult::BadAddress);
    // The same file to a plain address gets past the address check and fails later, which shows
    // that BadAddress above came from the address alone.
    EXPECT_EQ(m_transfer->SendFile(IMailTransfer::Email + 1, u"li@example.com"_qs), IMailTransfer::SendResult::Failed);
}

TEST(TransferGateTest, ShutDownWaitsForEveryRunningTransfer)
{
    CTransferGate gate;
    EXPECT_TRUE(gate.IsIdle());
    // Held in optionals so that reset() can end each pass at a chosen moment.
    std::optional<CTransferGate::Pass> first(gate.Enter());
    std::optional<CTransferGate::Pass> second(gate.Enter());
    EXPECT_FALSE(gate.IsIdle());

    std::atomic<bool> waited = false;
    std::thread shutDown([&] {
        gate.WaitUntilIdle();
        waited = true;
    });
    first.reset();
    // One of two passes is left, so the gate still counts as busy.
    EXPECT_FALSE(gate.IsIdle());
    second.reset();
    // `waited` is read only after the join, so the result does not depend on when the thread
    // started; a wait that never ended would hang here.
    shutDown.join();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(gate.IsIdle());
}

} // namespace

namespace {

TEST(MailSettingsStoreTest, SettingsRoundTripWithoutThePassword)
{
    QTemporaryDir dir;
    CConfigProfile profile(dir.filePath(u"zaq.ini"_qs));
    MailAccountSettings account;
    account.smtpUrl = u"smtp://mail.example.com:587"_qs;
    account.imapUrl = u"imap://mail.example.com:143"_qs;
    account.sender = u"zhang@example.com"_qs;
    account.user = u"zhang"_qs;
    account.passwordFile = dir.filePath(u"mail-password"_qs);
    account.allowedSenders = u"li@example.com; wang@example.com"_qs;
    account.diskFolder = u"/srv/reports"_qs;
    MailSettingsStore::Write(profile, account);
    const MailAccountSettings read = MailSettingsStore::Read(profile);
    EXPECT_EQ(read.smtpUrl, account.smtpUrl);
    EXPECT_EQ(read.passwordFile, account.passwordFile);
    EXPECT_EQ(read.allowedSenders, account.allowedSenders);

    // The profile keeps only the path of the password file; the password itself is handed over
    // separately.
    const MailTransferSettings settings = MailSettingsStore::TransferSettings(read, u"secret"_qs);
    // The list is split at the semicolon and the blank after it is dropped. The outer parentheses
    // keep the macro from splitting the braces at the comma.
    EXPECT_EQ(settings.imap.allowedSenders, (QStringList{u"li@example.com"_qs, u"wang@example.com"_qs}));
    EXPECT_EQ(settings.smtp.password, u"secret"_qs);
    EXPECT_EQ(settings.diskFolder, u"/srv/reports"_qs);
}

TEST(MailSettingsStoreTest, ThePasswordFileMustBeTheOwnersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"mail-password"_qs);
    {
        // The block closes the file, so its bytes are on disk before it is read back.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("secret\n");
    }
    // Set explicitly, since the mode of a new file depends on the umask. The line break at the end
    // of the file is not part of the password.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(MailSettingsStore::ReadPasswordFile(path), u"secret"_qs);

    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_FALSE(MailSettingsStore::ReadPasswordFile(path));
    // Back to the accepted mode, so that the next refusal can only come from the link.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString link = dir.filePath(u"link"_qs);
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_FALSE(MailSettingsStore::ReadPasswordFile(link));
    EXPECT_FALSE(MailSettingsStore::ReadPasswordFile(QString()));
}

} // namespace

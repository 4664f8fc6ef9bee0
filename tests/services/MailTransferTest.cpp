// The transfer's entry points over the disk-file folder and the modes without a transport, and the gate that
// counts running transfers.
#include "services/MailTransfer.h"
#include "services/TransferGate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

QString WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MailTransferTest : public ::testing::Test
{
protected:
    MailTransferTest() : m_outbox(m_dir.filePath(u"out"_qs))
    {
        QDir().mkpath(m_outbox.path());
        MailTransferSettings settings;
        settings.diskFolder = m_dir.filePath(u"shared"_qs);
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
    m_transfer->AddFile(profit, profit);
    EXPECT_EQ(m_transfer->SendFile(IMailTransfer::DiskFile + 1, QString()), IMailTransfer::SendResult::Sent);
    m_transfer->CloseSend();

    m_transfer->IniAccept();
    ASSERT_EQ(m_transfer->AcceptFile(), 2);
    EXPECT_EQ(Read(m_transfer->Accept(1)), "balance");
    EXPECT_EQ(QFileInfo(m_transfer->Accept(2)).fileName(), u"利润表.rep"_qs);
    EXPECT_EQ(Read(m_transfer->Accept(2)), "profit");
    EXPECT_TRUE(m_transfer->Accept(0).isEmpty());
    EXPECT_TRUE(m_transfer->Accept(3).isEmpty());
    m_transfer->CloseAccept();
}

TEST_F(MailTransferTest, AFileThatCannotBeReadSendsNothing)
{
    const QString profit = WriteFile(m_outbox, u"profit.rep"_qs, "profit");
    m_transfer->IniSend();
    m_transfer->AddFile(profit, profit);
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
    EXPECT_LT(m_transfer->AcceptMode(), 0);
    EXPECT_LT(m_transfer->AcceptPost(), 0);
}

TEST_F(MailTransferTest, AnEmailAddressWithALineBreakIsRefusedBeforeAnyConnection)
{
    const QString profit = WriteFile(m_outbox, u"profit.rep"_qs, "profit");
    m_transfer->IniSend();
    m_transfer->AddFile(profit, profit);
    EXPECT_EQ(m_transfer->SendFile(IMailTransfer::Email + 1, u"li@example.com\r\nRCPT TO:<x@y>"_qs),
              IMailTransfer::SendResult::BadAddress);
    EXPECT_EQ(m_transfer->SendFile(IMailTransfer::Email + 1, u"li@example.com"_qs), IMailTransfer::SendResult::Failed);
}

TEST(TransferGateTest, ShutDownWaitsForEveryRunningTransfer)
{
    CTransferGate gate;
    EXPECT_TRUE(gate.IsIdle());
    std::optional<CTransferGate::Pass> first(gate.Enter());
    std::optional<CTransferGate::Pass> second(gate.Enter());
    EXPECT_FALSE(gate.IsIdle());

    std::atomic<bool> waited = false;
    std::thread shutDown([&] {
        gate.WaitUntilIdle();
        waited = true;
    });
    first.reset();
    EXPECT_FALSE(gate.IsIdle());
    second.reset();
    shutDown.join();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(gate.IsIdle());
}

} // namespace

/*
 * Drives the password check of the report file service against real report files, with a scripted
 * host in place of the user. A test creates a report, usually writes a scrambled password into its
 * Others stream, queues the answers and then compares the result, the prompts and the messages.
 * The service answers 1 when the report may be opened and 0 when it may not. The remaining tests
 * cover reports that are held elsewhere, already open as a table, flat, or checked with nobody to
 * ask.
 */
#include "model/GlobalServices.h"
#include "model/OthersStream.h"
#include "model/PasswordScrambler.h"
#include "model/ReportFileService.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "platform/CompoundStorage.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace {

// Answers the prompts from a script: each entry is a typed password, or none for Cancel; each
// Retry question takes the next of the retry answers.
class ScriptedHost : public CHeadlessUiHost
{
public:
    bool AskFilePassword(const QString& fileName, QString& password, WindowHandle owner) override
    {
        // Counted before the script is looked at, so a prompt that no test expected still shows.
        ++prompts;
        promptedFile = fileName;
        lastOwner = owner;
        // A script that has run out acts as Cancel, so a check that asks too often ends instead of
        // looping.
        if (typed.empty())
            return false;
        const std::optional<QString> next = typed.front();
        typed.pop_front();
        if (!next)
            return false;
        password = *next;
        return true;
    }
    bool AskRetry(const QString& text) override
    {
        // Retry questions and plain messages go into the same list, so a test can count a text
        // without knowing which of the two calls brought it.
        messages.append(text);
        if (retries.empty())
            return false;
        const bool retry = retries.front();
        retries.pop_front();
        return retry;
    }
    void ShowMessage(const QString& text) override { messages.append(text); }

    std::deque<std::optional<QString>> typed;
    std::deque<bool> retries;
    int prompts = 0;
    QString promptedFile;
    WindowHandle lastOwner = nullptr;
    QStringList messages;
};

// Compared as a whole string, so any change to the wording in the service has to be made here too.
const QString kWrongPassword = QStringLiteral("警告！您输入的口令不正确，请输入正确的口令。");

class PasswordCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.UseTableServices();
        // The service scope takes ownership of the host. The pointer is only borrowed, to fill the
        // script and read the records.
        m_pHost = &m_services.UseUiHost(std::make_unique<ScriptedHost>());
    }

    // The table is destroyed on return, which frees the file for the service. Such a report has no
    // Others stream yet.
    QString NewReport(const QString& name)
    {
        const QString path = m_Dir.filePath(name);
        const std::unique_ptr<CTable> table = OpenedTable(path);
        EXPECT_EQ(table->Flush(), TableStatus::kOk);
        return path;
    }

    // Stores the password through the service itself, with no table open on the file. The password
    // is scrambled in a copy, since the scrambler works in place.
    QString ProtectedReport(const QString& name, const QString& password)
    {
        const QString path = NewReport(name);
        QString scrambled = password;
        CPasswordScrambler::ScrambleFilePassword(scrambled, 1);
        EXPECT_EQ(m_Service.WriteOthersStream(path, CPasswordScrambler::FilePasswordField(scrambled)), 1);
        return path;
    }

    ServiceScope m_services;
    QTemporaryDir m_Dir;
    CReportFileService m_Service;
    ScriptedHost* m_pHost = nullptr;
};

TEST_F(PasswordCheckTest, AReportWithoutOthersOpensWithoutAPrompt)
{
    const QString path = NewReport(QStringLiteral("plain.rep"));
    EXPECT_EQ(m_Service.CheckFilePassword(path), 1);
    EXPECT_EQ(m_pHost->prompts, 0);

    // Filled beforehand to show that a report without a password clears the variable, where a flat
    // file leaves it alone.
    QString password = QStringLiteral("untouched");
    QByteArray version;
    EXPECT_EQ(m_Service.ReadFileHeaderAndPassword(path, password, version), 1);
    EXPECT_TRUE(password.isEmpty());
    EXPECT_EQ(version, QByteArray("ZAQ8.61"));
}

TEST_F(PasswordCheckTest, OnlyTheExactPasswordIsAccepted)
{
    const QString path = ProtectedReport(QStringLiteral("abc.rep"), QStringLiteral("abc"));
    using Typed = std::deque<std::optional<QString>>;
    // The near misses are a prefix, a longer text and another case. In the fifth row "ab" and
    // "abcd" each bring one wrong-password message and use up one Retry, then "abc" is accepted:
    // result 1, two messages. A Cancel in the prompt gives 0 and adds no message.
    const struct { Typed typed; std::deque<bool> retries; int result; int wrongMessages; } cases[] = {
        {{QStringLiteral("abc")}, {}, 1, 0},
        {{QStringLiteral("ab")}, {false}, 0, 1},
        {{QStringLiteral("abcd")}, {false}, 0, 1},
        {{QStringLiteral("ABC")}, {false}, 0, 1},
        {{QStringLiteral("ab"), QStringLiteral("abcd"), QStringLiteral("abc")}, {true, true}, 1, 2},
        {{QStringLiteral("x"), std::nullopt}, {true}, 0, 1}, // Retry, then Cancel in the prompt
        {{std::nullopt}, {}, 0, 0},
    };
    for (const auto& c : cases)
    {
        m_pHost->typed = c.typed;
        m_pHost->retries = c.retries;
        // The host is shared by all rows, so its messages are cleared to count those of one row
        // only.
        m_pHost->messages.clear();
        EXPECT_EQ(m_Service.CheckFilePassword(path), c.result);
        EXPECT_EQ(m_pHost->messages.count(kWrongPassword), c.wrongMessages);
        // Leftover entries would mean that the check gave up before asking as often as the row
        // expects.
        EXPECT_TRUE(m_pHost->typed.empty());
    }
    EXPECT_EQ(m_pHost->promptedFile, path);
}

TEST_F(PasswordCheckTest, APasswordSetIsAPasswordThatVerifies)
{
    // The texts cover mixed and single characters, a long password, and one with a character that
    // the code page cannot hold.
    const QString passwords[] = {QStringLiteral("口令123"), QStringLiteral("一"), QString(49, QLatin1Char('z')),
                                 QStringLiteral("pass😀"), QString(30, QChar(0x53E3))}; // beyond the code page; 60 bytes
    int n = 0;
    for (const QString& password : passwords)
    {
        const QString path = ProtectedReport(QStringLiteral("set%1.rep").arg(++n), password);
        QString read;
        QByteArray version;
        ASSERT_EQ(m_Service.ReadFileHeaderAndPassword(path, read, version), 1);
        // The stored form may differ from what was typed, so the expected value goes through
        // AsStored.
        EXPECT_EQ(read, CPasswordScrambler::AsStored(password));
        // The user types the original text, not the stored form. The check therefore has to put
        // the typed text through the same conversion before it compares, or such a password could
        // be set but never entered.
        m_pHost->typed = {password};
        EXPECT_EQ(m_Service.CheckFilePassword(path), 1);
    }
}

// This variant also returns the password, still scrambled, and passes the owner window on to the
// prompt.
TEST_F(PasswordCheckTest, TheVariantWithAnOwnerLeavesTheStoredForm)
{
    const QString path = ProtectedReport(QStringLiteral("owner.rep"), QStringLiteral("pw"));
    // Only the address matters: it stands in for a window handle and is compared, never used as a
    // window.
    int owner = 0;
    QString stored = QStringLiteral("old");
    m_pHost->typed = {QStringLiteral("pw")};
    EXPECT_EQ(m_Service.CheckFilePasswordWithParent(path, stored, &owner), 1);
    EXPECT_EQ(m_pHost->lastOwner, &owner);
    QString expected = QStringLiteral("pw");
    CPasswordScrambler::ScrambleFilePassword(expected, 1);
    EXPECT_EQ(stored, expected);

    const QString plain = NewReport(QStringLiteral("none.rep"));
    // The variable still holds the password of the first report here, so the empty result shows
    // that it was cleared.
    EXPECT_EQ(m_Service.CheckFilePasswordWithParent(plain, stored, &owner), 1);
    EXPECT_TRUE(stored.isEmpty());
}

TEST_F(PasswordCheckTest, AReportHeldElsewhereIsRefusedWithoutAPrompt)
{
    const QString path = ProtectedReport(QStringLiteral("held.rep"), QStringLiteral("pw"));
    // A read-write storage opened outside any table keeps the service from opening the file, so
    // reading, checking and writing all have to fail while it is held.
    std::unique_ptr<CCompoundStorage> holder =
        CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite);
    ASSERT_TRUE(holder);
    QString read;
    QByteArray version;
    EXPECT_EQ(m_Service.ReadFileHeaderAndPassword(path, read, version), 0);
    EXPECT_EQ(m_Service.CheckFilePassword(path), 0);
    EXPECT_EQ(m_pHost->prompts, 0);
    // The list must match exactly: one message in all from reading and checking, and no question
    // about a password.
    EXPECT_EQ(m_pHost->messages, QStringList{QStringLiteral("无法打开报表！")});
    EXPECT_EQ(m_Service.WriteOthersStream(path, QByteArray(100, '\0')), 0);
    EXPECT_TRUE(holder->Release());
}

TEST_F(PasswordCheckTest, TheTableOfAnOpenReportLendsItsStorage)
{
    const QString path = ProtectedReport(QStringLiteral("open.rep"), QStringLiteral("pw"));
    // The file is in use here too, but by a table, and the service can read through that table's
    // storage. The table must stay alive until the read is done.
    const std::unique_ptr<CTable> table = OpenedTable(path);
    QString read;
    QByteArray version;
    EXPECT_EQ(m_Service.ReadFileHeaderAndPassword(path, read, version), 1);
    EXPECT_EQ(read, QStringLiteral("pw"));
    EXPECT_EQ(version, QByteArray("ZAQ8.61"));
}

TEST_F(PasswordCheckTest, AFlatFileHasNoPasswordToAskFor)
{
    const QString path = m_Dir.filePath(QStringLiteral("flat.rep"));
    QFile flat(path);
    ASSERT_TRUE(flat.open(QIODevice::WriteOnly));
    // Bytes that form no compound storage. The read still succeeds, and both variables keep their
    // old values because there was nothing to fill them from.
    flat.write(QByteArray(5000, 'x'));
    flat.close();
    QString read = QStringLiteral("kept");
    QByteArray version = "kept";
    EXPECT_EQ(m_Service.ReadFileHeaderAndPassword(path, read, version), 1);
    EXPECT_EQ(read, QStringLiteral("kept"));
    EXPECT_EQ(version, QByteArray("kept"));
}

} // namespace

namespace {

TEST_F(PasswordCheckTest, WithoutAnybodyToAskAProtectedReportStaysShut)
{
    const QString path = ProtectedReport(QStringLiteral("batch.rep"), QStringLiteral("pw"));
    // Replaces the scripted host with the plain headless one, which supplies no password, so the
    // protected report gives 0 while one without a password still opens. The borrowed host pointer
    // is not used after this.
    m_services.UseUiHost(std::make_unique<CHeadlessUiHost>());
    EXPECT_EQ(m_Service.CheckFilePassword(path), 0);
    EXPECT_EQ(m_Service.CheckFilePassword(NewReport(QStringLiteral("open-batch.rep"))), 1);
}

} // namespace

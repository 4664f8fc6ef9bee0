// The sending and receiving dialogs' work over a recording transfer: what is called in which mode, the
// messages, and the overwrite questions of a reception.
#include "services/FileAcceptSession.h"
#include "services/FileSendSession.h"

#include "model/ReportFileService.h"
#include "tests/model/TableFileFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Writes the session's calls into `calls` as text, in order, so a whole exchange can be compared
// with one list. Results come from sendResult and waiting, which a test sets before it runs the
// session. Accept() is the one call that leaves no entry.
class RecordingTransfer : public IMailTransfer
{
public:
    void IniSend() override { calls << u"IniSend"_qs; }
    void SetUser(const QString& user) override { calls << u"SetUser "_qs + user; }
    void AddFile(const QString& path, const QString&) override { calls << u"AddFile "_qs + path; }
    SendResult SendFile(int mode, const QString& address) override
    {
        // An empty address leaves the space before it in place, so a disk send is recorded as
        // "SendFile 4 " with a trailing blank.
        calls << QStringLiteral("SendFile %1 %2").arg(mode).arg(address);
        return sendResult;
    }
    void CloseSend() override { calls << u"CloseSend"_qs; }
    void IniAccept() override { calls << u"IniAccept"_qs; }
    int AcceptMode() override { return Waiting(u"AcceptMode"_qs); }
    int AcceptPost() override { return Waiting(u"AcceptPost"_qs); }
    int AcceptMail() override { return Waiting(u"AcceptMail"_qs); }
    int AcceptFile() override { return Waiting(u"AcceptFile"_qs); }
    // Numbers start at 1, so Accept(1) returns waiting[0]. QList::value gives an empty string for
    // a number out of range instead of failing.
    QString Accept(int number) override { return waiting.value(number - 1); }
    void CloseAccept() override { calls << u"CloseAccept"_qs; }

    QStringList calls;
    SendResult sendResult = SendResult::Sent;
    QStringList waiting;

private:
    // Shared by the four accept calls: each records its own name and reports how many files are
    // waiting.
    int Waiting(const QString& call)
    {
        calls << call;
        return int(waiting.size());
    }
};

// Replaces existing content and returns the path so that calls can be nested. The folder must
// already exist, hence the mkpath calls in the tests. The bytes are flushed when `file` goes out
// of scope.
QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A file that can't be opened reads as an empty array, the same as an empty file.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileSendSessionTest, TheModeDecidesWhetherAnAddressIsNeeded)
{
    RecordingTransfer transfer;
    CReportFileService reports;
    CFileSendSession session(transfer, reports);
    EXPECT_EQ(session.Send(), CFileSendSession::kNoFileChosen);

    session.AddFiles({u"/r/a.rep"_qs, u"/r/b.rep"_qs});
    // Adding a path a second time must not list it twice.
    session.AddFiles({u"/r/a.rep"_qs});
    EXPECT_EQ(session.Files(), (QStringList{u"/r/a.rep"_qs, u"/r/b.rep"_qs}));

    session.SetMode(IMailTransfer::Email);
    EXPECT_EQ(session.Send(), CFileSendSession::kNoAddress);
    // Covers both refused sends above: with no file or no address the transfer is not even
    // initialised.
    EXPECT_TRUE(transfer.calls.isEmpty());

    session.SetMode(IMailTransfer::DiskFile);
    EXPECT_FALSE(session.AddressEnabled());
    EXPECT_EQ(session.Send(), 0);
    // Fixes the full order of a send: initialise, user, files in the order they were added, the
    // send itself, close.
    EXPECT_EQ(transfer.calls, (QStringList{u"IniSend"_qs, u"SetUser DZBB"_qs, u"AddFile /r/a.rep"_qs,
                                           u"AddFile /r/b.rep"_qs, u"SendFile 4 "_qs, u"CloseSend"_qs}));

    const struct
    {
        IMailTransfer::SendResult result;
        int message;
    } outcomes[] = {{IMailTransfer::SendResult::BadAddress, CFileSendSession::kNoAddress},
                    {IMailTransfer::SendResult::Failed, CFileSendSession::kTransferFailed}};
    session.SetMode(IMailTransfer::Email);
    session.SetAddress(u"li@example.com"_qs);
    for (const auto& outcome : outcomes) {
        transfer.sendResult = outcome.result;
        EXPECT_EQ(session.Send(), outcome.message);
        // The transfer has to be closed after a failed send as well.
        EXPECT_EQ(transfer.calls.last(), u"CloseSend"_qs);
    }

    // The repeated and unsorted indexes are deliberate input: removing them one by one as given
    // would reach index 1 when the list is already empty.
    session.RemoveFiles({1, 0, 1});
    EXPECT_FALSE(session.CanSend());
}

// A transfer that keeps what each added file held when it was added.
class CopyingTransfer : public RecordingTransfer
{
public:
    // Reads the content at once, since the file at this path may be gone or changed by the time
    // Send() returns.
    void AddFile(const QString& path, const QString& same) override
    {
        RecordingTransfer::AddFile(path, same);
        copies << Read(path);
        // Only the name is kept because the session may hand over a file from another folder; the
        // receiver must still see the report's own name.
        names << QFileInfo(path).fileName();
    }
    QList<QByteArray> copies;
    QStringList names;
};

class InUseSendingTest : public TableFileFixture
{
};

TEST_F(InUseSendingTest, AReportInUseElsewhereGoesWithoutTheMarkAndKeepsItsOwn)
{
    const QString path = PathOf(u"利润表.rep"_qs);
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    StoreAndClose();
    CReportFileService otherComputer;
    // Two services with different computer names play two machines, as the lock reports its holder
    // by that name.
    otherComputer.m_Settings.computerName = u"PC-TWO"_qs;
    CReportFileService here;
    here.m_Settings.computerName = u"PC-ONE"_qs;
    ASSERT_EQ(otherComputer.LockReportFile(path), 1);
    // Read after locking, so these bytes include the other machine's mark and the last check
    // proves that Send() left it in place.
    const QByteArray before = Read(path);

    CopyingTransfer transfer;
    CFileSendSession session(transfer, here);
    session.AddFiles({path});
    session.SetMode(IMailTransfer::DiskFile);
    ASSERT_EQ(session.Send(), 0);

    ASSERT_EQ(transfer.names, QStringList{u"利润表.rep"_qs});
    QTemporaryDir sent;
    const QString sentPath = sent.filePath(u"sent.rep"_qs);
    // The captured bytes go back to disk because the lock query works on a path. It returns 0 for
    // a free report and 1 for a held one, with the holder's name filled in.
    WriteFile(sentPath, transfer.copies.front());
    QString holder;
    EXPECT_EQ(here.QueryReportFileLock(sentPath, holder), 0);
    EXPECT_EQ(here.QueryReportFileLock(path, holder), 1);
    EXPECT_EQ(holder, u"PC-TWO"_qs);
    EXPECT_EQ(Read(path), before);
}

class FileAcceptSessionTest : public ::testing::Test
{
protected:
    FileAcceptSessionTest()
    {
        // The callbacks read the members when they are called, so a test can change its answers
        // between two receptions. The defaults mean No to overwriting and Cancel when asked for
        // another name.
        m_answers.mayOverwrite = [this](const QString& target) {
            m_questions << target;
            return m_overwrite;
        };
        m_answers.otherName = [this](const QString&) { return m_otherName; };
        m_answers.showMessage = [this](const QString& text) { m_messages << text; };
        m_session.SetSaveFolder(m_dir.filePath(u"save"_qs));
    }

    QTemporaryDir m_dir;
    RecordingTransfer m_transfer;
    // Has to stay declared after m_transfer, which it is constructed from: members are initialised
    // in declaration order and destroyed in reverse.
    CFileAcceptSession m_session{m_transfer};
    CFileAcceptSession::Answers m_answers;
    bool m_overwrite = false;
    std::optional<QString> m_otherName;
    QStringList m_questions;
    QStringList m_messages;
};

TEST_F(FileAcceptSessionTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    QDir().mkpath(m_dir.filePath(u"in"_qs));
    QDir().mkpath(m_dir.filePath(u"save"_qs));
    const QString received = WriteFile(m_dir.filePath(u"in/利润表.rep"_qs), "new");
    m_transfer.waiting = {received};
    const QString target = WriteFile(m_dir.filePath(u"save"_qs) + u"/利润表.rep"_qs, "old");

    EXPECT_TRUE(m_session.Receive(m_answers).isEmpty());  // No, then Cancel in the file dialog
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(m_questions, QStringList{target});

    // Only the file name of the answer counts: C:\reports\copy.rep ends up as copy.rep in the save
    // folder.
    m_otherName = u"C:\\reports\\copy.rep"_qs;  // No, then another name
    const QString other = m_dir.filePath(u"save/copy.rep"_qs);
    EXPECT_EQ(m_session.Receive(m_answers), QStringList{other});
    EXPECT_EQ(Read(other), "new");
    EXPECT_EQ(Read(target), "old");

    // The other name is still set, but a Yes must win over it and the original target is written.
    m_overwrite = true;
    EXPECT_EQ(m_session.Receive(m_answers), QStringList{target});
    EXPECT_EQ(Read(target), "new");
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(FileAcceptSessionTest, MessagesOfAReceptionAndItsClose)
{
    m_session.SetMode(IMailTransfer::DiskFile);
    m_session.SetFileSource(1);
    EXPECT_TRUE(m_session.Receive(m_answers).isEmpty());
    // With nothing waiting, the reception is still closed after the count of 0 comes back.
    EXPECT_EQ(m_transfer.calls, (QStringList{u"IniAccept"_qs, u"SetUser cwfx"_qs, u"AcceptFile"_qs, u"CloseAccept"_qs}));
    EXPECT_EQ(m_messages, QStringList{u"没有可接收的文件。"_qs});

    m_messages.clear();
    // The transfer announces a file that isn't on disk, which must give a message and no saved
    // path.
    m_transfer.waiting = {m_dir.filePath(u"gone.rep"_qs)};
    EXPECT_TRUE(m_session.Receive(m_answers).isEmpty());
    EXPECT_EQ(m_messages, QStringList{m_dir.filePath(u"gone.rep"_qs) + u"不存在!"_qs});

    m_messages.clear();
    // A plain file stands where a parent folder is needed, so the save folder can't be created.
    // The missing file is still waiting, yet only the folder message may appear.
    const QString blocked = WriteFile(m_dir.filePath(u"plain"_qs), "x");
    m_session.SetSaveFolder(blocked + u"/save"_qs);
    EXPECT_TRUE(m_session.Receive(m_answers).isEmpty());
    EXPECT_EQ(m_messages, QStringList{u"无法创建"_qs + blocked + u"/save目录！"_qs});
    EXPECT_EQ(m_transfer.calls.last(), u"CloseAccept"_qs);
}

TEST_F(FileAcceptSessionTest, EachSavedFileIsHandedOnAfterTheReceptionClosed)
{
    QDir().mkpath(m_dir.filePath(u"in"_qs));
    QDir().mkpath(m_dir.filePath(u"save"_qs));
    const QString first = WriteFile(m_dir.filePath(u"in/月报#001.xls"_qs), "one");
    const QString second = WriteFile(m_dir.filePath(u"in/利润表.rep"_qs), "two");
    WriteFile(m_dir.filePath(u"save/利润表.rep"_qs), "kept"); // the overwrite question says No, then Cancel
    // Three outcomes in one run: the first file is saved, the second doesn't exist, the third is
    // refused because its target is there. The failures must not stop the rest or reach the
    // handler.
    m_transfer.waiting = {first, m_dir.filePath(u"in/gone.rep"_qs), second};
    QStringList handed;
    m_session.SetReceivedHandler([&](const QString& target) {
        handed << target;
        // Checked inside the handler because after Receive() the last call would be CloseAccept
        // whichever came first.
        EXPECT_EQ(m_transfer.calls.last(), u"CloseAccept"_qs) << "handed on after the close";
    });

    const QStringList saved = m_session.Receive(m_answers);
    EXPECT_EQ(saved, QStringList{m_dir.filePath(u"save/月报#001.xls"_qs)});
    EXPECT_EQ(handed, saved) << "a skipped or missing file is not handed on";
}

} // namespace

// The compound-file layer: contents survive a commit and a reopen, element names ignore case,
// openers exclude each other inside and across processes, and a failed or killed commit leaves
// the previous file as it was.
#include "platform/CompoundStorage.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using OpenMode = CCompoundStorage::OpenMode;

// Gives repeatable bytes from 0 to 250. With seed 1 the first ones are 7, 38 and 69, and position
// 8 gives 255 % 251 = 4. The pattern repeats after 251 bytes, which does not divide the usual
// sector sizes, so a sector stored in the wrong place shows up in a comparison.
QByteArray Pattern(qint64 size, int seed)
{
    QByteArray bytes(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 7) % 251);
    return bytes;
}

// Reads the stream from its start, whatever its current position. A short read is reported as a
// test failure, and the bytes that were not read stay zero.
QByteArray ReadAll(CCompoundStream& stream)
{
    QByteArray bytes(stream.Size(), '\0');
    EXPECT_EQ(stream.ReadAt(0, bytes.data(), bytes.size()), bytes.size());
    return bytes;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `body` in a child process and gives back how the child ended (wait status).
template <typename Body>
int InChild(Body body)
{
    // The child works on a copy of this process's memory, so a failed EXPECT in it would never
    // reach the parent; the body reports through its return value, which becomes the exit code.
    // Leaving with _exit runs no destructors, so the child's copy of the fixture does not delete
    // the shared temporary directory.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    // The parent waits here until the child has ended, so the checks that follow see the files in
    // their final state.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Each test gets a temporary directory of its own, so a listing of it shows just the files that
// the test made.
class CompoundStorageTest : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return m_Dir.filePath(name); }

    // A file with a stream "Data" holding `content`, committed and closed.
    QString MakeFile(const QString& name, const QByteArray& content)
    {
        const QString path = PathOf(name);
        auto storage = CCompoundStorage::CreateFile(path);
        EXPECT_TRUE(storage);
        auto stream = storage->CreateStream(QStringLiteral("Data"));
        EXPECT_TRUE(stream->Write(content.constData(), content.size()));
        // The stream is let go before the storage is released; the result of Release tells whether
        // the content reached the file.
        stream.reset();
        EXPECT_TRUE(storage->Release());
        return path;
    }

    // Removes the directory with its content when the test is over.
    QTemporaryDir m_Dir;
};

TEST_F(CompoundStorageTest, StreamsAndSubStoragesSurviveReopen)
{
    const QString path = PathOf(QStringLiteral("r.rep"));
    // The compound format keeps streams below 4096 bytes in a shared area of small sectors and
    // larger ones in normal sectors. With 300000, 13, 3 and 0 bytes the test goes through both
    // kinds and the empty case.
    const QByteArray big = Pattern(300000, 1);
    {
        auto storage = CCompoundStorage::CreateFile(path);
        ASSERT_TRUE(storage);
        auto first = storage->CreateStream(QStringLiteral("ZAQ~REP"));
        auto second = storage->CreateStream(QStringLiteral("PAGEEX"));
        auto empty = storage->CreateStream(QStringLiteral("ZAQ~VEP"));
        ASSERT_TRUE(first && second && empty);
        ASSERT_TRUE(first->Write(big.constData(), big.size()));
        // Writing at position 10 of an empty stream makes it 13 bytes long; the gap is read back
        // below as ten zeros.
        ASSERT_TRUE(second->WriteAt(10, "abc", 3));
        auto sub = storage->CreateStorage(QStringLiteral("Embedded"));
        ASSERT_TRUE(sub);
        // Nothing commits explicitly in this block. At its end the handles are destroyed in
        // reverse order, the streams and the sub-storage before the file, and the content must
        // still be on disk afterwards.
        auto inner = sub->CreateStream(QStringLiteral("Inner"));
        ASSERT_TRUE(inner->Write("xyz", 3));
    }
    EXPECT_TRUE(CCompoundStorage::IsCompoundFile(path));
    auto storage = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite);
    ASSERT_TRUE(storage);
    EXPECT_FALSE(storage->IsReadOnly());
    auto first = storage->OpenStream(QStringLiteral("zaq~rep"), StorageAccess::ReadOnly);
    ASSERT_TRUE(first);
    EXPECT_EQ(ReadAll(*first), big);
    auto second = storage->OpenStream(QStringLiteral("PageEx"), StorageAccess::ReadWrite);
    ASSERT_TRUE(second);
    EXPECT_EQ(ReadAll(*second), QByteArray(10, '\0') + "abc");
    auto empty = storage->OpenStream(QStringLiteral("ZAQ~VEP"), StorageAccess::ReadWrite);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Size(), 0);
    auto sub = storage->OpenStorage(QStringLiteral("EMBEDDED"), StorageAccess::ReadOnly);
    ASSERT_TRUE(sub);
    auto inner = sub->OpenStream(QStringLiteral("inner"), StorageAccess::ReadOnly);
    ASSERT_TRUE(inner);
    EXPECT_EQ(ReadAll(*inner), QByteArray("xyz"));
    // Opening elements for writing does not count as a change as long as nothing is written.
    EXPECT_FALSE(storage->IsChanged());
}

TEST_F(CompoundStorageTest, ElementOperations)
{
    const QString path = MakeFile(QStringLiteral("e.rep"), "payload");
    auto storage = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite);
    ASSERT_TRUE(storage);
    {
        auto open = storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadWrite);
        ASSERT_TRUE(open);
        // An open stream can be neither opened twice, nor destroyed, nor renamed.
        EXPECT_FALSE(storage->OpenStream(QStringLiteral("DATA"), StorageAccess::ReadOnly));
        EXPECT_FALSE(storage->DestroyElement(QStringLiteral("Data")));
        EXPECT_FALSE(storage->RenameElement(QStringLiteral("Data"), QStringLiteral("Other")));
    }
    // These steps replace a stream by way of a temporary one: write the new content under another
    // name, destroy the old stream, then rename.
    auto temp = storage->CreateStream(QStringLiteral("$$ZAQ~VEP"));
    ASSERT_TRUE(temp->Write("new", 3));
    // The handle has to go first, because a stream that is open cannot be renamed.
    temp.reset();
    EXPECT_FALSE(storage->RenameElement(QStringLiteral("$$ZAQ~VEP"), QStringLiteral("data"))); // name taken
    // The old stream must be destroyed before the rename, which was refused above while the name
    // was taken, even in other case.
    EXPECT_TRUE(storage->DestroyElement(QStringLiteral("DATA")));
    EXPECT_TRUE(storage->RenameElement(QStringLiteral("$$zaq~vep"), QStringLiteral("Data")));
    EXPECT_FALSE(storage->HasElement(QStringLiteral("$$ZAQ~VEP")));
    EXPECT_FALSE(storage->DestroyElement(QStringLiteral("Missing")));
    ASSERT_TRUE(storage->Release());

    CompoundError error = CompoundError::None;
    // The old object still lives in `storage` while this call runs, so the open can succeed only
    // because Release has already given up the file.
    storage = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite, &error);
    ASSERT_TRUE(storage) << int(error);
    EXPECT_EQ(storage->ElementNames(), QStringList{QStringLiteral("Data")});
    auto data = storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadOnly);
    EXPECT_EQ(ReadAll(*data), QByteArray("new"));
}

TEST_F(CompoundStorageTest, RefusesFilesThatAreNotCompound)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        CompoundError expected;
    };
    // This content begins with the signature of a compound file, but no valid header follows, so a
    // check of the first eight bytes alone would accept it.
    const QByteArray damaged = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x7f');
    const Case cases[] = {
        {"plain.rep", "just some text, no compound file", CompoundError::NotCompound},
        {"empty.rep", "", CompoundError::NotCompound},
        {"damaged.rep", damaged, CompoundError::NotCompound},
    };
    for (const Case& c : cases) {
        const QString path = PathOf(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        CompoundError error = CompoundError::None;
        EXPECT_FALSE(CCompoundStorage::OpenFile(path, OpenMode::ReadWriteElseReadOnly, &error)) << c.name;
        EXPECT_EQ(error, c.expected) << c.name;
        // A refused file must keep its bytes, even though write access was asked for.
        EXPECT_EQ(FileBytes(path), c.content) << c.name;
    }
    CompoundError error = CompoundError::None;
    // A missing file has an error of its own, and the attempt to open it for writing must not
    // create it.
    EXPECT_FALSE(CCompoundStorage::OpenFile(PathOf(QStringLiteral("missing.rep")), OpenMode::ReadWriteElseReadOnly, &error));
    EXPECT_EQ(error, CompoundError::NotFound);
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("missing.rep"))));
}

TEST_F(CompoundStorageTest, SecondOpenerIsRefusedInThisAndOtherProcesses)
{
    const QString path = MakeFile(QStringLiteral("held.rep"), "held");
    auto holder = CCompoundStorage::OpenFile(path, OpenMode::ReadWriteElseReadOnly);
    ASSERT_TRUE(holder);

    CompoundError error = CompoundError::None;
    EXPECT_FALSE(CCompoundStorage::OpenFile(path, OpenMode::ReadWriteElseReadOnly, &error));
    EXPECT_EQ(error, CompoundError::InUse);
    // The same file under another spelling of its path is the same file.
    EXPECT_FALSE(CCompoundStorage::OpenFile(m_Dir.path() + QStringLiteral("/./held.rep"), OpenMode::ReadWriteElseReadOnly));

    // The exit code tells the cases apart: 0 for opened, 7 for refused as in use, 1 for another
    // error. A refusal for the wrong reason therefore does not pass. The storage is a temporary
    // and is closed again before the child ends.
    auto otherProcessOpens = [&] {
        CompoundError childError = CompoundError::None;
        const bool opened = bool(CCompoundStorage::OpenFile(path, OpenMode::ReadWriteElseReadOnly, &childError));
        return opened ? 0 : (childError == CompoundError::InUse ? 7 : 1);
    };
    int status = InChild(otherProcessOpens);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);

    // After a commit the report is a new file; the lock went with it.
    auto stream = holder->OpenStream(QStringLiteral("Data"), StorageAccess::ReadWrite);
    ASSERT_TRUE(stream->WriteAt(0, "HELD", 4));
    ASSERT_TRUE(holder->Commit());
    // The holder is still open after its commit, so another process must be refused just as
    // before.
    status = InChild(otherProcessOpens);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);

    // Once the stream and the storage are gone, the file must be free again, first for another
    // process and then for this one.
    stream.reset();
    holder.reset();
    status = InChild(otherProcessOpens);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(CCompoundStorage::OpenFile(path, OpenMode::ReadWriteElseReadOnly));
}

// A commit puts a new file in place of the old one. Done on the link's own path, that would turn
// the link into a plain file and leave the target with its old content; both are checked here.
TEST_F(CompoundStorageTest, CommitThroughALinkReplacesTheFileBehindIt)
{
    const QString target = MakeFile(QStringLiteral("target.rep"), "old");
    const QString link = PathOf(QStringLiteral("link.rep"));
    ASSERT_TRUE(QFile::link(target, link));
    auto storage = CCompoundStorage::OpenFile(link, OpenMode::ReadWrite);
    ASSERT_TRUE(storage);
    EXPECT_FALSE(CCompoundStorage::OpenFile(target, OpenMode::ReadWrite)); // the same file
    auto stream = storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadWrite);
    ASSERT_TRUE(stream->WriteAt(0, "new", 3));
    stream.reset();
    ASSERT_TRUE(storage->Release());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    auto reopened = CCompoundStorage::OpenFile(target, OpenMode::ReadOnly);
    auto data = reopened->OpenStream(QStringLiteral("Data"), StorageAccess::ReadOnly);
    EXPECT_EQ(ReadAll(*data), QByteArray("new"));
}

TEST_F(CompoundStorageTest, ReadOnlyOpenWritesNothing)
{
    const QString path = MakeFile(QStringLiteral("ro.rep"), "fixed");
    const QByteArray before = FileBytes(path);
    // Without write permission the fall-back opens read-only; the super-user is not bound by the
    // permission and is asked for read-only access instead.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    // The super-user may write in spite of the file permission, so the refusal and the fall-back
    // can be tested only for other users.
    const bool privileged = ::geteuid() == 0;
    if (!privileged) {
        EXPECT_FALSE(CCompoundStorage::OpenFile(path, OpenMode::ReadWrite));
    }
    auto storage = CCompoundStorage::OpenFile(path, privileged ? OpenMode::ReadOnly : OpenMode::ReadWriteElseReadOnly);
    ASSERT_TRUE(storage);
    EXPECT_TRUE(storage->IsReadOnly());
    // A read-only storage refuses writable streams and new ones at the call itself, not later at
    // the commit.
    EXPECT_FALSE(storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadWrite));
    EXPECT_FALSE(storage->CreateStream(QStringLiteral("New")));
    auto stream = storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadOnly);
    EXPECT_FALSE(stream->WriteAt(0, "x", 1));
    stream.reset();
    // With nothing to write, Release still counts as a success.
    EXPECT_TRUE(storage->Release());
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(CompoundStorageTest, FullDiskLeavesThePreviousFile)
{
    const QByteArray original = Pattern(20000, 2);
    const QString path = MakeFile(QStringLiteral("full.rep"), original);
    const QByteArray before = FileBytes(path);
    // The limit is set in a child because it stays in force for the rest of a process and would
    // hit the later tests.
    const int status = InChild([&] {
        // With the signal ignored, a write past the limit fails with an error instead of ending
        // the process, and this stands in for a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit lies between the two sizes: the present file with its 20000 bytes fits, one
        // with 1000000 bytes does not.
        const rlimit limit{200000, 200000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto storage = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite);
        auto stream = storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadWrite);
        const QByteArray large = Pattern(1000000, 3);
        // Writing the large content must succeed under the limit; the failure is expected at the
        // commit and not before.
        if (!stream->WriteAt(0, large.constData(), large.size()))
            return 3;
        CompoundError error = CompoundError::None;
        const bool committed = storage->Commit(&error);
        // Exit code 0 means the commit failed with DiskFull, 1 that it went through, 2 that it
        // failed with another error, and 3 above that the test never got as far as the commit.
        return committed ? 1 : (error == CompoundError::DiskFull ? 0 : 2);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileBytes(path), before);
    // Hidden files are listed too, because the temporary files of a commit begin with a dot; after
    // a failed commit none may be left.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("full.rep")});
}

TEST_F(CompoundStorageTest, ProcessKilledDuringCommitLeavesThePreviousFile)
{
    const QByteArray original = Pattern(20000, 4);
    const QString path = MakeFile(QStringLiteral("killed.rep"), original);
    const int status = InChild([&] {
        // Passing the file-size limit kills the process in the middle of writing the new file.
        std::signal(SIGXFSZ, SIG_DFL);
        // The default action of this signal may also write a core file; a limit of 0 prevents
        // that.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{200000, 200000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto storage = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite);
        auto stream = storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadWrite);
        const QByteArray large = Pattern(1000000, 5);
        if (!stream->WriteAt(0, large.constData(), large.size()))
            return 3;
        (void)storage->Commit(); // the process is killed inside it
        // Reached only if the limit did not strike; the child then ends normally and the
        // WIFSIGNALED check fails.
        return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // The dead process had the file open for writing, and this must not keep the next opener out.
    auto storage = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite);
    ASSERT_TRUE(storage);
    auto stream = storage->OpenStream(QStringLiteral("Data"), StorageAccess::ReadOnly);
    EXPECT_EQ(ReadAll(*stream), original);
    stream.reset();

    // The killed writer left its temporary file; the next commit of the report removes it, and only it: the
    // temporary file of a writer that still runs (process 1 always does) stays.
    const QStringList hidden = QDir(m_Dir.path()).entryList({QStringLiteral(".killed.rep.*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(hidden.size(), 1);
    // The name has the same form as a real temporary file; the 1 after the report's name is the
    // process number by which its owner is recognised.
    const QString running = m_Dir.filePath(QStringLiteral(".killed.rep.1.ABCDEF"));
    {
        QFile busy(running);
        ASSERT_TRUE(busy.open(QIODevice::WriteOnly));
        busy.write("busy");
    }
    // Gives the commit a real change to write.
    auto changed = storage->CreateStream(QStringLiteral("More"));
    ASSERT_TRUE(changed->WriteAt(0, "x", 1));
    changed.reset();
    ASSERT_TRUE(storage->Commit());
    EXPECT_EQ(QDir(m_Dir.path()).entryList({QStringLiteral(".killed.rep.*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral(".killed.rep.1.ABCDEF")});
    EXPECT_TRUE(QFile::exists(running));
}

} // namespace

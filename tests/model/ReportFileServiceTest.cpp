// The report-file container: the cooperative lock in the header, opening and creating report
// storages, chunked transfers and the small file helpers.
#include "model/ReportFileService.h"
#include "tests/model/TableFileFixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using OpenMode = CCompoundStorage::OpenMode;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t InodeOf(const QString& path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QString NameField(const QByteArray& rep)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(rep.constData() + 1624), 15).section(QChar(0), 0, 0);
}

class ReportFileServiceTest : public TableFileFixture
{
protected:
    void SetUp() override
    {
        m_Service.m_Settings.computerName = QStringLiteral("PC-ONE");
        m_Other.m_Settings.computerName = QStringLiteral("PC-TWO");
    }

    // A report with a written header, under `name`.
    QString MakeReport(const QString& name)
    {
        const QString path = PathOf(name);
        EXPECT_EQ(OpenTable(path), TableStatus::kOk);
        StoreAndClose();
        return path;
    }

    CReportFileService m_Service;
    CReportFileService m_Other;
};

TEST_F(ReportFileServiceTest, LockWritesTheMarkAndKeepsTheTime)
{
    const QString path = MakeReport(QStringLiteral("locked.rep"));
    const QDateTime before = QFileInfo(path).lastModified();
    ASSERT_EQ(m_Service.LockReportFile(path), 1);
    QByteArray rep = StreamBytes(path, QStringLiteral("ZAQ~REP"));
    EXPECT_EQ(rep.at(0), 1);
    EXPECT_EQ(NameField(rep), QStringLiteral("PC-ONE"));
    EXPECT_EQ(QFileInfo(path).lastModified(), before);

    QString holder;
    EXPECT_EQ(m_Service.QueryReportFileLock(path, holder), 0); // this computer's own lock
    EXPECT_EQ(holder, QStringLiteral("PC-ONE"));
    EXPECT_EQ(m_Other.QueryReportFileLock(path, holder), 1);
    EXPECT_EQ(holder, QStringLiteral("PC-ONE"));
    m_Service.m_Settings.startingUp = true; // while starting up even an own lock counts
    EXPECT_EQ(m_Service.QueryReportFileLock(path, holder), 1);
    m_Service.m_Settings.startingUp = false;
    m_Other.m_Settings.openingWithoutWriteAccess = true;
    EXPECT_EQ(m_Other.QueryReportFileLock(path, holder), 0);

    ASSERT_EQ(m_Service.UnlockReportFile(path), 1);
    rep = StreamBytes(path, QStringLiteral("ZAQ~REP"));
    EXPECT_EQ(rep.at(0), 0);
    EXPECT_EQ(NameField(rep), QStringLiteral("PC-ONE")); // the last locker stays in the file
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    m_Other.m_Settings.openingWithoutWriteAccess = false;
    EXPECT_EQ(m_Other.QueryReportFileLock(path, holder), 0);

    // The table still reads the locked report.
    ASSERT_EQ(m_Service.LockReportFile(path), 1);
    EXPECT_EQ(OpenTable(path), TableStatus::kOk);
}

TEST_F(ReportFileServiceTest, TheMarkIsWrittenInPlaceAndReadWhileAnotherProcessHoldsTheReport)
{
    // A report of many pages: locking and unlocking touch its header bytes alone, in the file as it is.
    const QString path = PathOf(QStringLiteral("large.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    ASSERT_EQ(m_File->SetPageCount(2000), TableStatus::kOk);
    StoreAndClose();
    const ino_t inode = InodeOf(path);
    QByteArray expected = FileBytes(path);
    ASSERT_EQ(m_Service.LockReportFile(path), 1);
    EXPECT_EQ(InodeOf(path), inode);
    const QByteArray locked = FileBytes(path);
    ASSERT_EQ(locked.size(), expected.size());
    qsizetype changed = 0;
    for (qsizetype i = 0; i < locked.size(); ++i)
        changed += locked[i] != expected[i] ? 1 : 0;
    EXPECT_GE(changed, 1);
    EXPECT_LE(changed, 1 + 30);
    EXPECT_EQ(StreamBytes(path, QStringLiteral("ZAQ~REP")).at(0), 1);

    // Another process holds the report (as a second copy of the program would): the query still reads the mark.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        auto held = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite);
        char byte = held ? 1 : 0;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        ::_exit(0);
    }
    char opened = 0;
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    EXPECT_EQ(opened, 1);
    QString holder;
    EXPECT_EQ(m_Other.QueryReportFileLock(path, holder), 1);
    EXPECT_EQ(holder, QStringLiteral("PC-ONE"));
    EXPECT_EQ(m_Service.UnlockReportFile(path), 0); // held: nothing is written
    EXPECT_EQ(FileBytes(path), locked);
    (void)!::write(done[1], &opened, 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);

    ASSERT_EQ(m_Service.UnlockReportFile(path), 1);
    EXPECT_EQ(InodeOf(path), inode);
    expected = FileBytes(path);
    // A mark that is already clear writes nothing at all.
    struct stat before{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    ASSERT_EQ(m_Service.UnlockReportFile(path), 1);
    struct stat after{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(FileBytes(path), expected);
    EXPECT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_EQ(m_File->GetPageCount(), 2000u);
}

TEST_F(ReportFileServiceTest, OnlyReportAndBackupNamesAreLocked)
{
    const QString report = MakeReport(QStringLiteral("source.rep"));
    struct Case
    {
        const char* name;
        int expected;
    };
    const Case cases[] = {{"a.REP", 1}, {"b.Rbk", 1}, {"c.rep", 1}, {"d.xls", 0}, {"noextension", 0}};
    for (const Case& c : cases) {
        const QString path = PathOf(QString::fromLatin1(c.name));
        ASSERT_TRUE(QFile::copy(report, path));
        const QByteArray before = FileBytes(path);
        EXPECT_EQ(m_Service.LockReportFile(path), c.expected) << c.name;
        if (c.expected == 0) {
            EXPECT_EQ(FileBytes(path), before) << c.name;
            EXPECT_EQ(m_Service.UnlockReportFile(path), 0) << c.name;
        }
    }
}

TEST_F(ReportFileServiceTest, FilesThatCannotBeLockedAreLeftAlone)
{
    // A plain file, a missing one, a report held by an opener, a report too short to hold a
    // header, and a new report whose header was never written.
    const QString plain = PathOf(QStringLiteral("plain.rep"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a compound file");
    file.close();
    const QString missing = PathOf(QStringLiteral("missing.rep"));
    const QString held = MakeReport(QStringLiteral("held.rep"));
    const QString shortReport = MakeReport(QStringLiteral("short.rep"));
    ReplaceStream(shortReport, QStringLiteral("ZAQ~REP"), QByteArray(1816, '\1'));
    const QString fresh = PathOf(QStringLiteral("fresh.rep"));
    ASSERT_EQ(OpenTable(fresh), TableStatus::kOk);
    m_File.reset();
    ASSERT_TRUE(m_Storage->Release());
    m_Storage.reset();

    auto holder = CCompoundStorage::OpenFile(held, OpenMode::ReadWrite);
    ASSERT_TRUE(holder);
    for (const QString& path : {plain, missing, held, shortReport, fresh}) {
        const QByteArray before = FileBytes(path);
        QString name = QStringLiteral("unchanged");
        EXPECT_EQ(m_Service.LockReportFile(path), 0) << path.toStdString();
        EXPECT_EQ(m_Service.UnlockReportFile(path), 0) << path.toStdString();
        EXPECT_EQ(m_Other.QueryReportFileLock(path, name), 0) << path.toStdString();
        EXPECT_TRUE(name.isEmpty()) << path.toStdString();
        EXPECT_EQ(FileBytes(path), before) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(missing));

    std::unique_ptr<CCompoundStorage> storage;
    EXPECT_EQ(m_Service.OpenReportStorage(plain, storage), 0);
    EXPECT_FALSE(storage);
    EXPECT_EQ(m_Service.OpenReportStorage(held, storage), 0);
    EXPECT_EQ(m_Service.OpenReportStorage(missing, storage), 1);
    EXPECT_TRUE(CCompoundStorage::IsCompoundFile(missing));
    EXPECT_TRUE(m_Service.ReleaseStorage(storage));
    EXPECT_FALSE(storage);
}

TEST_F(ReportFileServiceTest, OlderFilesHoldTheNameInTheirCodePage)
{
    const QString path = MakeReport(QStringLiteral("old.rep"));
    QByteArray rep = StreamBytes(path, QStringLiteral("ZAQ~REP"));
    std::memcpy(rep.data() + 1, "ZAQ8.00", 7);
    rep[0] = 1;
    const QByteArray name("\xB2\xC6\xCE\xF1", 4); // "财务" in code page 936
    rep.replace(1624, 30, name + QByteArray(26, '\0'));
    ReplaceStream(path, QStringLiteral("ZAQ~REP"), rep);
    QString holder;
    EXPECT_EQ(m_Service.QueryReportFileLock(path, holder), 1);
    EXPECT_EQ(holder, QStringLiteral("财务"));
}

// Records the pieces a transfer asks for.
class RecordingFile : public ISequentialFile
{
public:
    qint64 Read(char*, qint64 size) override
    {
        pieces.push_back(size);
        return fail ? -1 : size;
    }
    bool Write(const char*, qint64 size) override
    {
        pieces.push_back(size);
        return !fail;
    }
    std::vector<qint64> pieces;
    bool fail = false;
};

TEST(ReportFileServiceTransfer, PiecesOfAtMost65535Bytes)
{
    struct Case
    {
        qint64 length;
        std::vector<qint64> pieces;
    };
    const Case cases[] = {{0, {}}, {1, {1}}, {65535, {65535}}, {65536, {65535, 1}}, {200000, {65535, 65535, 65535, 3395}}};
    QByteArray buffer(200000, '\0');
    for (const Case& c : cases) {
        RecordingFile writer;
        EXPECT_EQ(CReportFileService::WriteStreamChunked(writer, buffer.constData(), c.length), 1);
        EXPECT_EQ(writer.pieces, c.pieces) << c.length;
        RecordingFile reader;
        EXPECT_EQ(CReportFileService::ReadStreamChunked(reader, buffer.data(), c.length), 1);
        EXPECT_EQ(reader.pieces, c.pieces) << c.length;
    }
    RecordingFile failing;
    failing.fail = true;
    EXPECT_EQ(CReportFileService::WriteStreamChunked(failing, buffer.constData(), 70000), 0);
    EXPECT_EQ(failing.pieces.size(), 1u);
    EXPECT_EQ(CReportFileService::ReadStreamChunked(failing, buffer.data(), 70000), 0);
}

TEST(ReportFileServiceHelpers, ColumnLetters)
{
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"}, {52, "AZ"},
                                                 {53, "BA"}, {255, "IU"}, {0, "A"},   {-4, "A"}};
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(CReportFileService::ColumnLetters(column), QString::fromLatin1(letters)) << column;
}

TEST(ReportFileServiceHelpers, CutExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a.b.rep", "a.b"}, {".rep", ".rep"}, {"report", "report"}, {"/data/x.y/report", "/data/x.y/report"},
        {"/data/x.y/r.rep", "/data/x.y/r"}, {"/data/.hidden", "/data/.hidden"}};
    for (const auto& [path, cut] : cases) {
        QString text = QString::fromLatin1(path);
        EXPECT_EQ(CReportFileService::CutExtension(text), int(qstrlen(cut))) << path;
        EXPECT_EQ(text, QString::fromLatin1(cut)) << path;
    }
}

TEST_F(ReportFileServiceTest, FreeDiskSpaceAndDeletion)
{
    EXPECT_EQ(CReportFileService::FreeDiskSpace(QStringLiteral("\\\\server\\share\\a.rep")), 1000000000.0);
    EXPECT_GT(CReportFileService::FreeDiskSpace(PathOf(QStringLiteral("not/yet/there.rep"))), 0.0);

    const QString path = MakeReport(QStringLiteral("gone.rep"));
    EXPECT_EQ(CReportFileService::DeleteFileIfExists(path), 1);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(CReportFileService::DeleteFileIfExists(path), 1);
}

} // namespace

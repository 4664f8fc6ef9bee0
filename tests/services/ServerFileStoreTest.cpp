// The server file store on SQLite files, SQLite through its ODBC driver and a private PostgreSQL server: the
// copies a save leaves under each setting, the bytes read back, the rights, the file-server text.
#include "services/FileServerClient.h"
#include "services/ReplacedFile.h"
#include "services/ServerCopyOnSave.h"
#include "tests/exchange/ErpTestDatabases.h"
#include "tests/services/ServerFileFixture.h"
#include "tests/model/ServicesTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSet>

using ErpTestDatabases::Backend;

namespace {

const QString kFileServerInfo = kTestFileServerInfo;


// Runs each TEST_P once per backend. SetUp makes the database, puts its connection text into
// `login` and has the store's tables created through that login. Copies and ServerNames open a new
// CServerFileTable on every call, so they report what the database holds at that moment and not an
// earlier listing.
class ServerFileStoreTest : public ServicesTest, public ::testing::WithParamInterface<Backend>
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        QString why;
        CPrivatePostgres* server = nullptr;
        // A server is asked for only with the PostgreSQL backend; the others pass a null pointer
        // on to Make. Without a server the test is skipped, not failed.
        if (GetParam() == Backend::Postgres && (server = ErpTestDatabases::SharedServer(why)) == nullptr)
            GTEST_SKIP() << "no private PostgreSQL server: " << why.toStdString();
        const std::optional<QString> text = ErpTestDatabases::Make(GetParam(), m_dir.path(), server, why);
        // The ODBC driver or the server may be absent on a machine, so those backends skip. Plain
        // SQLite has no such excuse and fails at the ASSERT below.
        if (!text && GetParam() != Backend::Sqlite)
            GTEST_SKIP() << "the databases cannot be made: " << why.toStdString();
        ASSERT_TRUE(text) << why.toStdString();
        // Must be set before the tables are made, since MakeServerFileStore connects through this
        // login.
        login.connectionText = *text;
        MakeServerFileStore(login);
        report = TempPath(u"利润表.rep"_qs);
        WriteFile(report, "report bytes \x01\x02");
    }

    // Saves `report` as the given operator. The user id stays in `login` after the call, and the
    // check for a reachable host answers yes, so no real file server is needed.
    bool Save(int mode, const QString& userId)
    {
        login.userId = userId;
        return ServerCopyOnSave::SaveServerCopy(report, mode, login, [](const QString&) { return true; });
    }

    // The listed copies as "file name/user id", in the listing's order.
    QStringList Copies()
    {
        CServerFileTable table(login);
        EXPECT_TRUE(table.ListFiles(u"fs01"_qs));
        QStringList copies;
        for (const ServerFileRow& row : table.Rows())
            copies << row.fileName + u'/' + row.userId;
        return copies;
    }
    // The names the store gave the copies. They tell two copies apart even when file name and
    // operator are the same.
    QStringList ServerNames()
    {
        CServerFileTable table(login);
        EXPECT_TRUE(table.ListFiles(u"fs01"_qs));
        QStringList names;
        for (const ServerFileRow& row : table.Rows())
            names << row.serverName;
        return names;
    }

    FakeServerFileLogin login;
    QString report;
};

} // namespace

TEST_P(ServerFileStoreTest, SavesByTwoOperatorsLeaveTheCopiesTheSettingAsks)
{
    // A local save succeeds without leaving a copy in the store.
    EXPECT_TRUE(Save(ServerCopyOnSave::kLocalOnly, u"u01"_qs));
    EXPECT_TRUE(Copies().isEmpty());

    // Replacing without an earlier copy uploads and deletes nothing.
    EXPECT_TRUE(Save(ServerCopyOnSave::kReplaceLatest, u"u01"_qs));
    EXPECT_EQ(Copies(), QStringList({u"利润表.rep/u01"_qs}));
    EXPECT_TRUE(Save(ServerCopyOnSave::kUpload, u"u02"_qs));
    EXPECT_EQ(Copies().size(), 2);

    // The operator's own latest copy is replaced; the other operator's stays.
    const QStringList before = ServerNames();
    // One copy is added and one removed, so the count stays at 2 and the listing reads the same as
    // before. Only the server names can show that u01's copy is a new one.
    EXPECT_TRUE(Save(ServerCopyOnSave::kReplaceOperatorsLatest, u"u01"_qs));
    QStringList copies = Copies();
    copies.sort();
    EXPECT_EQ(copies, QStringList({u"利润表.rep/u01"_qs, u"利润表.rep/u02"_qs}));
    EXPECT_EQ(ServerNames().size(), 2);
    const QStringList after = ServerNames();
    // Compared as sets, so that a mere change of order does not pass for a replacement.
    EXPECT_NE(QSet<QString>(before.begin(), before.end()), QSet<QString>(after.begin(), after.end()));

    // Another operator's save with setting 3 replaces only that operator's copy; setting 2 the newest of all.
    EXPECT_TRUE(Save(ServerCopyOnSave::kReplaceOperatorsLatest, u"u03"_qs));
    // u03 had no copy to replace, so the upload raises the count from 2 to 3.
    EXPECT_EQ(Copies().size(), 3);
    EXPECT_TRUE(Save(ServerCopyOnSave::kReplaceLatest, u"u04"_qs));
    // u04 had none either, but this setting looks at all operators: one copy is added, the newest
    // earlier one goes, and 3 remain.
    EXPECT_EQ(Copies().size(), 3);
    EXPECT_TRUE(Copies().contains(u"利润表.rep/u04"_qs));
}

TEST_P(ServerFileStoreTest, BytesReadBackAreEqualAndAReplacedLinkIsNotFollowed)
{
    // The check accepts only fs01, so being ready also shows that the host name was taken
    // correctly from the login's text.
    CFileServerClient client(login, [](const QString& host) { return host == u"fs01"; });
    ASSERT_TRUE(client.IsReady());
    EXPECT_EQ(client.FileServerName(), u"fs01"_qs);
    // Longer than a 16-bit length can express. As 7 and 256 have no common factor, i * 7 runs
    // through all byte values, zero included, so treating the content as text would damage it.
    QByteArray bytes(70000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    WriteFile(report, bytes);
    QString serverName;
    ASSERT_TRUE(client.AddFile(report, serverName));

    const QString outside = TempPath(u"outside.rep"_qs);
    WriteFile(outside, "keep");
    const QString target = TempPath(u"copy.rep"_qs);
    // The target is a link to another file. Writing through it would change outside.rep; instead
    // the link itself must give way to a regular file.
    ASSERT_TRUE(QFile::link(outside, target));
    ASSERT_TRUE(client.ReadFile(serverName, target));
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(ReadFile(outside), QByteArray("keep"));

    EXPECT_FALSE(client.ReadFile(u"none.rep"_qs, target));
    EXPECT_TRUE(client.DeleteFile(serverName));
    // Deleting a name that is already gone counts as a failure, not as done.
    EXPECT_FALSE(client.DeleteFile(serverName));
    EXPECT_FALSE(client.ReadFile(serverName, TempPath(u"gone.rep"_qs)));
    // A failed read must not leave an empty or partial file at the target.
    EXPECT_FALSE(QFile::exists(TempPath(u"gone.rep"_qs)));
}

TEST_P(ServerFileStoreTest, ARefusedRightChangesNothing)
{
    ASSERT_TRUE(Save(ServerCopyOnSave::kUpload, u"u01"_qs));
    const QStringList kept = ServerNames();

    // Without the upload right the save ends before the older copy is touched, so the names stay
    // exactly as they were.
    login.rights.remove(QString::fromLatin1(IServerFileLogin::kUploadRight));
    EXPECT_FALSE(Save(ServerCopyOnSave::kReplaceLatest, u"u01"_qs));
    EXPECT_EQ(ServerNames(), kept);
    EXPECT_TRUE(m_pHost->m_messages.contains(u"没有修改功能权限！"_qs));

    // Now the upload succeeds and the second step is refused. Because the upload comes before the
    // deletion, the result is one copy too many, 1 + 1 = 2, and the save still reports failure.
    login.rights.insert(QString::fromLatin1(IServerFileLogin::kUploadRight));
    login.rights.remove(QString::fromLatin1(IServerFileLogin::kDeleteRight));
    EXPECT_FALSE(Save(ServerCopyOnSave::kReplaceLatest, u"u01"_qs));  // uploaded, the older copy stays
    EXPECT_EQ(ServerNames().size(), 2);
    EXPECT_TRUE(ServerNames().contains(kept[0]));
    EXPECT_TRUE(m_pHost->m_messages.contains(u"没有删除功能权限！"_qs));

    login.rights.remove(QString::fromLatin1(IServerFileLogin::kReadRight));
    CFileServerClient client(login, [](const QString&) { return true; });
    // The refusal comes before the target is created.
    EXPECT_FALSE(client.ReadFile(kept[0], TempPath(u"read.rep"_qs)));
    EXPECT_FALSE(QFile::exists(TempPath(u"read.rep"_qs)));
    EXPECT_TRUE(m_pHost->m_messages.contains(u"没有读取功能权限！"_qs));
}

TEST_P(ServerFileStoreTest, AQuoteInTheFileNameIsStoredAndFoundLikeAnyOther)
{
    // The quote would end a string literal if the name were pasted into the SQL text. The user id
    // below carries one as well, so both columns are covered.
    report = TempPath(u"O'Brien'; DROP TABLE x.rep"_qs);
    WriteFile(report, "quoted");
    ASSERT_TRUE(Save(ServerCopyOnSave::kUpload, u"u'01"_qs));
    EXPECT_EQ(Copies(), QStringList({u"O'Brien'; DROP TABLE x.rep/u'01"_qs}));
    CServerFileTable table(login);
    // The lookup is given the full path, while the listing shows just the file name.
    EXPECT_EQ(table.FindLatestServerName(report, u"fs01"_qs, u"u'01"_qs), ServerNames().value(0));
    // u01 and u'01 are different operators; dropping the quote must not make them match.
    EXPECT_TRUE(table.FindLatestServerName(report, u"fs01"_qs, u"u01"_qs).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerFileStoreTest,
                         ::testing::Values(Backend::Sqlite, Backend::OdbcSqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             // These names become part of the test names, where GoogleTest allows
                             // no blanks or punctuation. Postgres leaves the switch for the return
                             // after it, so every path returns a value.
                             switch (info.param) {
                             case Backend::Sqlite: return std::string("Sqlite");
                             case Backend::OdbcSqlite: return std::string("OdbcSqlite");
                             case Backend::Postgres: break;
                             }
                             return std::string("Postgres");
                         });

// Plain text functions that need no database, hence a TEST that runs once and not per backend.
TEST(ServerFileNamesTest, FileServerTextsAndNamesFromOutside)
{
    EXPECT_EQ(CFileServerClient::FileServerNameOf(kFileServerInfo), u"fs01"_qs);
    EXPECT_EQ(CFileServerClient::FileServerNameOf(u"<FileServer HostName=\"\" Port=\"1\"/>"_qs), std::nullopt);
    // The fixed part with its opening quote is 22 characters long, so nothing is left for a name.
    // One character more, as in the next line, is enough, even without a closing quote.
    EXPECT_EQ(CFileServerClient::FileServerNameOf(u"<FileServer HostName=\""_qs), std::nullopt);  // 22 characters
    EXPECT_EQ(CFileServerClient::FileServerNameOf(u"<FileServer HostName=\"a"_qs), u"a"_qs);
    // A host name of 40 characters is cut to its first 29.
    EXPECT_EQ(CFileServerClient::FileServerNameOf(u"<FileServer HostName=\""_qs + QString(40, u'h') + u"\""_qs),
              QString(29, u'h'));

    // Both kinds of separator count on every platform, as a path may come from a Windows machine.
    EXPECT_EQ(CServerFileTable::FileNameOf(u"D:\\Rep\\利润表.rep"_qs), u"利润表.rep"_qs);
    EXPECT_EQ(CServerFileTable::FileNameOf(u"/home/u/Rep/利润表.rep"_qs), u"利润表.rep"_qs);

    EXPECT_EQ(ReplacedFile::BaseNameOf(u"../../x.rep"_qs), u"x.rep"_qs);
    EXPECT_EQ(ReplacedFile::BaseNameOf(u"a\\..\\b.rep"_qs), u"b.rep"_qs);
    // Refused are names whose last part is empty, a dot or two dots, and names with control
    // characters. "a/.." shows that the check applies to the last part, not to the whole text.
    for (const QString& refused : {QString(), u"."_qs, u".."_qs, u"dir/"_qs, u"a/.."_qs, u"x\r\n.rep"_qs, u"x\u0001"_qs})
        EXPECT_EQ(ReplacedFile::BaseNameOf(refused), std::nullopt) << refused.toStdString();
}

TEST_P(ServerFileStoreTest, WithoutAFileServerOrItsDatabaseNothingIsUploaded)
{
    const auto reachable = [](const QString&) { return true; };
    struct Case
    {
        std::optional<QString> info;
        // What the check for a reachable host returns.
        bool answers;
        const char16_t* message;
    };
    // The first three texts yield no host name; the last one does, but its host does not answer.
    // The operator sees the same message for all of them.
    const Case cases[] = {
        {std::nullopt, true, u"请在服务器上配置正确的文件服务器！"},
        {u"<FileServer HostName=\"\"/>"_qs, true, u"请在服务器上配置正确的文件服务器！"},
        {u"short"_qs, true, u"请在服务器上配置正确的文件服务器！"},
        {kFileServerInfo, false, u"请在服务器上配置正确的文件服务器！"},
    };
    for (const Case& c : cases) {
        login.info = c.info;
        // Cleared each round, so the comparison proves exactly one message per case.
        m_pHost->m_messages.clear();
        CFileServerClient client(login, [&c](const QString&) { return c.answers; });
        EXPECT_FALSE(client.IsReady());
        EXPECT_EQ(m_pHost->m_messages, QStringList({QString::fromUtf16(c.message)}));
    }
    login.info = kFileServerInfo;
    const QString kept = login.connectionText;
    // SQLite creates a missing file but not a missing folder, so opening fails. The message is
    // compared whole, which also shows that nothing of the connection text, such as its password,
    // reaches the operator.
    login.connectionText = u"Driver=QSQLITE;Database="_qs + TempPath(u"missing/none.db"_qs) + u";Password=hidden"_qs;
    m_pHost->m_messages.clear();
    EXPECT_FALSE(ServerCopyOnSave::SaveServerCopy(report, ServerCopyOnSave::kUpload, login, reachable));
    EXPECT_EQ(m_pHost->m_messages, QStringList({u"文件服务器连接失败！"_qs}));
    // Copies connects through the login too, so the working database has to be back before it can
    // show that nothing was stored.
    login.connectionText = kept;
    EXPECT_TRUE(Copies().isEmpty());
}

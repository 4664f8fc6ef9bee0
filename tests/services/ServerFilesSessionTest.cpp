// The server files dialog's work without its window, on an SQLite account database: listing and sorting,
// the overwrite question of an upload, downloads into the Rep folder, deletions and their refusals.
#include "model/GlobalServices.h"
#include "services/ServerFilesSession.h"
#include "tests/exchange/ErpTestDatabases.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/services/ServerFileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ScriptedServerFilesUi : public IServerFilesUi
{
public:
    QString chosen;
    Overwrite overwrite = Overwrite::Cancel;
    bool confirm = true;
    QStringList questions;
    QStringList opened;  // the path of each opened report, with whether it existed then
    QList<QByteArray> openedBytes;

    QString ChooseReportToUpload() override { return chosen; }
    Overwrite AskOverwrite(const QString& question) override
    {
        questions << question;
        return overwrite;
    }
    bool ConfirmDelete(const QString& question) override
    {
        questions << question;
        return confirm;
    }
    void OpenReport(const QString& path) override
    {
        opened << QDir(CServerFilesSession::DownloadFolder()).relativeFilePath(path);
        QFile file(path);
        openedBytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
};

class ServerFilesSessionTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        CServerFilesSession::ResetSortState();
        QString why;
        const std::optional<QString> text =
            ErpTestDatabases::Make(ErpTestDatabases::Backend::Sqlite, m_dir.path(), nullptr, why);
        ASSERT_TRUE(text) << why.toStdString();
        login.connectionText = *text;
        MakeServerFileStore(login);
    }

    QString Report(const QString& name, const QByteArray& bytes)
    {
        const QString path = TempPath(name);
        WriteFile(path, bytes);
        return path;
    }
    void Upload(const QString& path)
    {
        ui.chosen = path;
        session.Upload();
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (const QStringList& item : session.Items())
            texts << item[column];
        return texts;
    }

    FakeServerFileLogin login;
    ScriptedServerFilesUi ui;
    CServerFilesSession session{login, ui, [](const QString&) { return true; }};
};

} // namespace

TEST_F(ServerFilesSessionTest, ListsUploadsAndSortsByAColumn)
{
    ASSERT_TRUE(session.RefreshList());
    EXPECT_TRUE(session.Items().isEmpty());
    EXPECT_EQ(CServerFilesSession::ColumnHeadings(),
              QStringList({u"文件名称"_qs, u"修改时间"_qs, u"上传用户"_qs, u"上传客户端"_qs, u"ID"_qs}));
    Upload(Report(u"b.rep"_qs, "b"));
    login.userName = u"李四"_qs;
    Upload(Report(u"a.rep"_qs, "a"));
    Upload(Report(u"c.rep"_qs, "c"));
    EXPECT_EQ(Column(0), QStringList({u"a.rep"_qs, u"b.rep"_qs, u"c.rep"_qs}));
    EXPECT_EQ(Column(2), QStringList({u"李四"_qs, u"张三"_qs, u"李四"_qs}));

    session.SortBy(0);  // the sorted column again: the other way
    EXPECT_EQ(Column(0), QStringList({u"c.rep"_qs, u"b.rep"_qs, u"a.rep"_qs}));
    session.SortBy(0);
    EXPECT_EQ(Column(0), QStringList({u"a.rep"_qs, u"b.rep"_qs, u"c.rep"_qs}));
    session.SortBy(2);  // a new column: descending first
    EXPECT_EQ(Column(2).first(), u"李四"_qs);
    EXPECT_EQ(Column(2).last(), u"张三"_qs);
}

TEST_F(ServerFilesSessionTest, AnUploadOfTheOperatorsOwnFileAsksFirst)
{
    ASSERT_TRUE(session.RefreshList());
    const QString report = Report(u"利润表.rep"_qs, "one");
    Upload(report);
    ASSERT_EQ(session.Items().size(), 1);
    const QString firstEdit = session.Items()[0][1];

    ui.overwrite = IServerFilesUi::Overwrite::Cancel;
    Upload(report);
    EXPECT_EQ(ui.questions, QStringList({u"您在本机上传过同名文件，是否覆盖？"_qs}));
    EXPECT_EQ(session.Items().size(), 1);

    ui.overwrite = IServerFilesUi::Overwrite::No;
    Upload(report);
    EXPECT_EQ(session.Items().size(), 2);
    ui.overwrite = IServerFilesUi::Overwrite::Yes;
    Upload(report);
    EXPECT_EQ(session.Items().size(), 2);

    // Another operator's copy of the same name is not asked about.
    ui.questions.clear();
    login.userName = u"李四"_qs;
    ASSERT_TRUE(session.RefreshList());
    Upload(report);
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_EQ(session.Items().size(), 3);
    EXPECT_FALSE(firstEdit.isEmpty());
}

TEST_F(ServerFilesSessionTest, DownloadsLandInsideRepUnderNumberedNamesAndAreRemovedAfterOpening)
{
    ASSERT_TRUE(session.RefreshList());
    Upload(Report(u"利润表.rep"_qs, "profit"));
    // A name in the store that climbs out of its folder.
    Upload(Report(u"escape.rep"_qs, "escape"));
    {
        CServerFileTable table(login);
        CAdoCommand command(table.Connection());
        command.Create(u"UPDATE Zaq_FileOnServerInfo SET ZaqFileName = ? WHERE ZaqFileName = ?"_qs);
        command.SetParameters({u"../../x.rep"_qs, u"escape.rep"_qs});
        ASSERT_NO_THROW(command.Execute());
    }
    ASSERT_TRUE(session.RefreshList());
    ASSERT_EQ(Column(0), QStringList({u"../../x.rep"_qs, u"利润表.rep"_qs}));

    session.Download({1});
    session.Download({1});
    session.Download({1, 0});
    EXPECT_EQ(ui.opened, QStringList({u"利润表.rep"_qs, u"利润表_(1).rep"_qs, u"x.rep"_qs, u"利润表_(2).rep"_qs}));
    EXPECT_EQ(ui.openedBytes[0], QByteArray("profit"));
    EXPECT_EQ(ui.openedBytes[2], QByteArray("escape"));
    EXPECT_TRUE(QDir(CServerFilesSession::DownloadFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(GlobalServices().GetWorkDir()).filePath(u"../x.rep"_qs)));
}

TEST_F(ServerFilesSessionTest, DeletionsAskForASelectionTheRightAndConfirmation)
{
    ASSERT_TRUE(session.RefreshList());
    Upload(Report(u"a.rep"_qs, "a"));
    Upload(Report(u"b.rep"_qs, "b"));

    session.Delete({});
    EXPECT_EQ(m_pHost->m_messages.last(), u"请选择要删除的文件！"_qs);
    session.Download({});
    EXPECT_EQ(m_pHost->m_messages.last(), u"请选择要读取的文件！"_qs);

    ui.confirm = false;
    session.Delete({0});
    EXPECT_EQ(ui.questions.last(), u"确定要删除所选文件？"_qs);
    EXPECT_EQ(session.Items().size(), 2);

    login.rights.remove(QString::fromLatin1(IServerFileLogin::kDeleteRight));
    ui.confirm = true;
    session.Delete({0});
    EXPECT_EQ(m_pHost->m_messages.last(), u"没有删除功能权限！"_qs);
    EXPECT_EQ(session.Items().size(), 2);

    login.rights.insert(QString::fromLatin1(IServerFileLogin::kDeleteRight));
    session.Delete({0});
    EXPECT_EQ(Column(0), QStringList({u"b.rep"_qs}));

    login.rights.clear();
    Upload(Report(u"c.rep"_qs, "c"));
    EXPECT_EQ(m_pHost->m_messages.last(), u"没有修改功能权限！"_qs);
    session.Download({0});
    EXPECT_EQ(m_pHost->m_messages.last(), u"没有读取功能权限！"_qs);
    EXPECT_TRUE(ui.opened.isEmpty());
}

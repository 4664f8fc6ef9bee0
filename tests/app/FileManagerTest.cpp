// The file manager: the entries each kind of context menu offers, the stand-in's work on the files (new folder,
// new report, delete after asking, properties), and the bar in the main frame: its control made when it first
// shows, a double-clicked report opened, a right-click's context menu running its command, and the control
// closed with the frame.
#include "app/FileManagerActions.h"
#include "app/FileManagerBar.h"
#include "app/FileManagerView.h"
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "document/DocTemplate.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/UiHost.h"
#include "tests/dialogs/WidgetTestSupport.h"
#include "tests/app/ScriptedUi.h"
#include "tests/model/ServiceScope.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMdiArea>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Installs a scripted message seam for one test and puts the headless one back afterwards.
class FileManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        ui = &m_services.UseUiHost(std::make_unique<CScriptedUi>());
    }

    QString Texts(const QList<CFileManagerActions::Entry>& entries)
    {
        QStringList texts;
        for (const auto& entry : entries)
            texts.push_back(QStringLiteral("%1:%2").arg(entry.command).arg(entry.text));
        return texts.join(u' ');
    }

    ServiceScope m_services;
    CScriptedUi* ui = nullptr;
    QTemporaryDir folder;
};

} // namespace

TEST_F(FileManagerTest, EachKindOffersItsEntries)
{
    const struct
    {
        int kind;
        QString entries;
    } kinds[] = {
        {1, u"1:新增目录 2:新增文件 5:收藏 9:属性 10:发送邮件"_qs},
        {2, u"3:新增自定义文件 4:刷新"_qs},
        {3, u"6:删除"_qs},
        {4, u"6:删除"_qs},
        {5, u"7:使用下载目录"_qs},
        {0, u"5:收藏 6:删除 9:属性 10:发送邮件"_qs},
        {9, u"5:收藏 6:删除 9:属性 10:发送邮件"_qs},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(Texts(CFileManagerActions::EntriesOf(k.kind)), k.entries) << k.kind;
    // Command n is menu id 48410 + n - 1, and back.
    EXPECT_EQ(CFileManagerActions::MenuIdOf(1), 48410);
    EXPECT_EQ(CFileManagerActions::MenuIdOf(10), 48419);
    EXPECT_EQ(CFileManagerActions::CommandOfMenuId(48415), 6);
}

TEST_F(FileManagerTest, NewFoldersAndReportsTakeFreeNames)
{
    const CFileManagerActions actions;
    const QString dir = folder.path();
    EXPECT_EQ(actions.NewFolder(dir), QDir(dir).filePath(u"新建目录"_qs));
    EXPECT_EQ(actions.NewFolder(dir), QDir(dir).filePath(u"新建目录(2)"_qs));
    // On a file, the new item goes into the file's folder.
    const QString report = actions.NewFile(dir + u"/新建目录"_qs);
    EXPECT_EQ(report, dir + u"/新建目录/新建报表.rep"_qs);
    EXPECT_EQ(actions.NewFile(report), dir + u"/新建目录/新建报表(2).rep"_qs);
    CZaqsDoc reopened;
    EXPECT_TRUE(reopened.OnOpenDocument(report)) << "the new file is a report";
    EXPECT_TRUE(ui->messages.isEmpty());

    // A report that cannot be written leaves no name behind and says so.
    const CFileManagerActions failing([](const QString&) { return false; });
    EXPECT_TRUE(failing.NewFile(dir).isEmpty());
    EXPECT_EQ(ui->messages, QStringList{u"新增文件失败！"_qs});
}

TEST_F(FileManagerTest, DeleteAsksFirst)
{
    const CFileManagerActions actions;
    const QString file = folder.filePath(u"old.rep"_qs);
    QFile(file).open(QIODevice::WriteOnly);
    ui->answer = IUiHost::Answer::No;
    EXPECT_FALSE(actions.Delete(file));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(ui->messages, QStringList{u"确实要删除“old.rep”吗？"_qs});
    ui->answer = IUiHost::Answer::Yes;
    EXPECT_TRUE(actions.Delete(file));
    EXPECT_FALSE(QFile::exists(file));
    // A folder goes with what it holds.
    QDir(folder.path()).mkpath(u"sub/deeper"_qs);
    EXPECT_TRUE(actions.Delete(folder.filePath(u"sub"_qs)));
    EXPECT_FALSE(QDir(folder.filePath(u"sub"_qs)).exists());
}

TEST_F(FileManagerTest, PropertiesTellNameKindAndSize)
{
    const QString file = folder.filePath(u"month.rep"_qs);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("12345");
    out.close();
    const QString text = CFileManagerActions::PropertiesText(file);
    EXPECT_TRUE(text.startsWith(u"名称: month.rep\n"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"类型: 报表文件"_qs));
    EXPECT_TRUE(text.contains(u"大小: 5 字节"_qs));
    EXPECT_TRUE(CFileManagerActions::PropertiesText(folder.path()).contains(u"类型: 目录"_qs));
}

TEST_F(FileManagerTest, BarInTheFrameOpensReportsAndRunsContextCommands)
{
    const QString report = folder.filePath(u"balance.rep"_qs);
    {
        CZaqsDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_TRUE(document.OnSaveDocument(report));
    }
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    // By hand, on purpose: the session installs the frame's own host when it is made, so the scripted host must
    // go in after it, in its place; the fixture's scope puts back the host of before the test.
    auto host = std::make_unique<CScriptedUi>();
    ui = host.get();
    GlobalServices().SetUiHost(std::move(host));
    CFileManagerBar* bar = frame.FileManagerBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame.DockBar(103), bar);
    frame.ShowControlBar(103, false);
    frame.show();
    EXPECT_FALSE(bar->IsCreated()) << "the control is made when the bar first shows";

    // The control lists the work folder.
    const QByteArray savedWorkDir = qgetenv("ZAQ_WORK_DIR");
    qputenv("ZAQ_WORK_DIR", folder.path().toLocal8Bit());
    ASSERT_TRUE(frame.ExecuteCommand(33340));
    QApplication::processEvents();
    ASSERT_TRUE(bar->IsCreated());
    auto* view = dynamic_cast<CFileManagerView*>(bar->Control());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->WorkDir(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(frame.PromptText(), u"准备"_qs);

    // A double-clicked report opens in a window of the frame.
    view->doubleClicked(view->FileModel()->index(report));
    ASSERT_EQ(session.Documents().Documents().size(), 1u);
    EXPECT_EQ(QFileInfo(session.Documents().Documents().front()->GetPathName()).fileName(), u"balance.rep"_qs);

    // A right-click on the empty area offers its entries; on a folder "新增目录" makes one inside it.
    view->AskContextMenu(QPoint(5, view->viewport()->height() - 2));
    ASSERT_NE(frame.FileManagerMenu(), nullptr);
    QStringList ids;
    for (QAction* action : frame.FileManagerMenu()->actions())
        ids.push_back(QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text()));
    EXPECT_EQ(ids, (QStringList{u"48412 新增自定义文件"_qs, u"48413 刷新"_qs}));
    frame.FileManagerMenu()->close();
    QApplication::processEvents();

    bar->RunContextCommand(1); // on the empty area: the work folder
    EXPECT_TRUE(QDir(folder.filePath(u"新建目录"_qs)).exists());

    // Favourites need a report window; without one the message says nothing is open.
    frame.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    ui->messages.clear();
    frame.AddFavourite(report);
    EXPECT_EQ(ui->messages, QStringList{u"当前没有打开的报表，无法进行收藏"_qs});

    // Closing the frame closes the control.
    frame.close();
    EXPECT_FALSE(bar->IsCreated());
    if (savedWorkDir.isEmpty())
        qunsetenv("ZAQ_WORK_DIR");
    else
        qputenv("ZAQ_WORK_DIR", savedWorkDir);
}

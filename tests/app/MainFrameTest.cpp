// The main frame off screen: its menus from the one table, its bars with their ids and titles, the commands
// that travel the route (a command nobody handles is disabled), the edit bar's input, and a session that opens
// a report in a window, takes typed text and saves it so that the file holds it when opened again.
#include "app/CommandEdit.h"
#include "app/DockButtonTips.h"
#include "app/EditToolBar.h"
#include "app/FileManagerBar.h"
#include "app/FontBoxChoice.h"
#include "app/FontToolBar.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/MenuTable.h"
#include "app/ReportWindow.h"
#include "app/WindowedSession.h"
#include "dialogs/forms/TemplateCatalogue.h"
#include "document/CommandIds.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/ILoginService.h"
#include "model/Table.h"
#include "tests/dialogs/WidgetTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reads the top level only, in table order, so comparing the result with a list checks which menus
// exist and also their order.
QStringList TopTitles(const std::vector<CMenuTable::Node>& menus)
{
    QStringList titles;
    for (const CMenuTable::Node& node : menus)
        titles.push_back(node.text);
    return titles;
}

// Walks depth first and puts a parent's id before its children's. It appends to the caller's list
// and never clears it, so the caller passes an empty list for each menu. A list, unlike a set,
// keeps repeated ids, which the uniqueness check needs.
void CollectIds(const std::vector<CMenuTable::Node>& nodes, QList<int>& ids)
{
    for (const CMenuTable::Node& node : nodes) {
        // Separators carry id 0, and many nodes may share it. Collected, they would look like
        // repeated commands.
        if (node.id != 0)
            ids.push_back(node.id);
        CollectIds(node.children, ids);
    }
}

} // namespace

TEST(MenuTableTest, BothMenusComeFromOneTable)
{
    EXPECT_EQ(TopTitles(CMenuTable::Build(CMenuTable::kNoReportMenu)),
              (QStringList{u"文件(&F)"_qs, u"查看(&V)"_qs, u"格式(&S)"_qs, u"工具(&T)"_qs, u"帮助(&H)"_qs}));
    // The report menu keeps the five menus of the other one in the same order and puts the edit,
    // data and window menus between them.
    EXPECT_EQ(TopTitles(CMenuTable::Build(CMenuTable::kReportMenu)),
              (QStringList{u"文件(&F)"_qs, u"编辑(&E)"_qs, u"查看(&V)"_qs, u"格式(&S)"_qs, u"数据(&D)"_qs,
                           u"工具(&T)"_qs, u"窗口(&W)"_qs, u"帮助(&H)"_qs}));
    for (int menu : {CMenuTable::kNoReportMenu, CMenuTable::kReportMenu}) {
        QList<int> ids;
        CollectIds(CMenuTable::Build(menu), ids);
        // A set drops repeats, so the sizes differ as soon as one id occurs twice: ids 5, 7, 5
        // would give a set of 2 against a list of 3.
        EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size()) << "an id twice in menu " << menu;
    }
    // A path joins the texts of all levels with "/", from the top menu down, and keeps the
    // mnemonics and the trailing dots.
    EXPECT_EQ(CMenuTable::PathOf(CMenuTable::kReportMenu, CommandId::InsertRows), u"编辑(&E)/插入(&I)/行(&R)..."_qs);
    EXPECT_EQ(CMenuTable::PathOf(CMenuTable::kReportMenu, CommandId::WindowSplit), u"窗口(&W)/拆分窗口"_qs);
    // An id that the given menu does not hold gives an empty path. The context menu test relies on
    // this to tell which entries the main menu has as well.
    EXPECT_TRUE(CMenuTable::PathOf(CMenuTable::kNoReportMenu, CommandId::InsertRows).isEmpty());
    EXPECT_EQ(CMenuTable::PathOf(CMenuTable::kNoReportMenu, CommandId::FileOpen), u"文件(&F)/打开(&O)..."_qs);
    // A "/" inside an item's text is no level of its own.
    const std::vector<CMenuTable::Node> report = CMenuTable::Build(CMenuTable::kReportMenu);
    // The view menu is third here. The assertion on its text stops the test if the order changes,
    // before another menu's children are searched.
    const CMenuTable::Node& view = report.at(2);
    ASSERT_EQ(view.text, u"查看(&V)"_qs);
    // The search goes by id among the direct children, because the item's own text contains the
    // "/" that a path uses between levels.
    const auto toggle = std::find_if(view.children.begin(), view.children.end(),
                                     [](const CMenuTable::Node& node) { return node.id == CommandId::ToggleState; });
    // This has to stop the test: the next check dereferences the iterator, which is undefined for
    // the end of the list.
    ASSERT_NE(toggle, view.children.end());
    EXPECT_EQ(toggle->text, u"格式/数据状态\tCtrl+D"_qs);
}

// The ids of a built context menu, 0 for a separator.
static std::vector<int> EntryIds(const std::vector<CMenuTable::Node>& nodes)
{
    std::vector<int> ids;
    // Only the top level is read, and separators stay in as 0, so the comparisons below also check
    // where each group begins and ends.
    for (const CMenuTable::Node& node : nodes)
        ids.push_back(node.id);
    return ids;
}

TEST(MenuTableTest, ContextMenusLeaveOutTheOtherStatesEntriesAndTakeTheMainMenusTexts)
{
    namespace Id = CommandId;
    // The second argument says whether the report is in data state: true builds the menu for data
    // state, false the one for format state.
    const std::vector<int> object = EntryIds(CMenuTable::BuildContextMenu(CMenuTable::kObjectContextMenu, true));
    EXPECT_EQ(object, (std::vector<int>{Id::EditCut, Id::EditCopy, Id::EditPaste, Id::EditClear, 0,
                                        Id::ObjectPrintPreview, Id::ObjectPrint, 0, 33241, 33243, 0, 57860, 33259}));
    EXPECT_EQ(EntryIds(CMenuTable::BuildContextMenu(CMenuTable::kObjectContextMenu, false)), object)
        << "no entry of the object menu depends on the state";

    const std::vector<int> dataState = EntryIds(CMenuTable::BuildContextMenu(CMenuTable::kReportContextMenu, true));
    EXPECT_EQ(dataState, (std::vector<int>{Id::EditCut, Id::EditCopy, Id::EditPaste, Id::EditClear, 0, Id::Find,
                                           Id::Locate, 0, Id::DrillToLedger, Id::InsertChartFromArea}));
    const std::vector<int> formatState =
        EntryIds(CMenuTable::BuildContextMenu(CMenuTable::kReportContextMenu, false));
    // Here the groups with find, locate, drill and chart are gone together with their separators.
    // Five format commands take their place after the one separator that remains.
    EXPECT_EQ(formatState, (std::vector<int>{Id::EditCut, Id::EditCopy, Id::EditPaste, Id::EditClear, 0,
                                             Id::RowHeight, Id::ColumnWidth, Id::CellAttributes, Id::CombineCells,
                                             Id::ApplyFormat}))
        << "a separator is never left at the end";

    for (int menu : {CMenuTable::kObjectContextMenu, CMenuTable::kReportContextMenu}) {
        for (bool data : {false, true}) {
            for (const CMenuTable::Node& node : CMenuTable::BuildContextMenu(menu, data)) {
                if (node.IsSeparator())
                    continue;
                EXPECT_FALSE(node.text.isEmpty()) << node.id;
                const QString mainPath = CMenuTable::PathOf(CMenuTable::kReportMenu, node.id);
                // Some context entries have no counterpart in the report menu. Their path is empty
                // and there is no text to compare.
                if (!mainPath.isEmpty()) {
                    // The shortcut after the tab is cut from the entry, and the path is reduced to
                    // what follows its last "/". An entry "剪切(&T)\tCtrl+X" is therefore compared
                    // as "剪切(&T)". The comparison suits entries whose own text has no "/", since
                    // such a text would itself be cut.
                    EXPECT_EQ(node.text.section(u'\t', 0, 0), mainPath.section(u'/', -1)) << node.id;
                }
            }
        }
    }
    EXPECT_EQ(CMenuTable::BuildContextMenu(CMenuTable::kReportContextMenu, false)[0].text,
              QStringLiteral("剪切(&T)\tCtrl+X"));
}

TEST(MenuTableTest, PromptsTooltipsAndChangingTexts)
{
    EXPECT_EQ(CMenuTable::PromptOf(CommandId::FileNew), u"建立新报表"_qs);
    EXPECT_EQ(CMenuTable::TooltipOf(CommandId::FileNew), u"新建"_qs);
    // An id without a table entry gives an empty text, not an error.
    EXPECT_TRUE(CMenuTable::TooltipOf(1).isEmpty());
    // The decimals of the selection join the decimals buttons' tooltips only when there are any.
    EXPECT_EQ(CMenuTable::DecimalsTooltip(CommandId::MoreDecimals, 0), u"增加小数位"_qs);
    EXPECT_EQ(CMenuTable::DecimalsTooltip(CommandId::MoreDecimals, 3), u"增加小数位(位数:3)"_qs);
    EXPECT_EQ(CMenuTable::DecimalsTooltip(CommandId::FewerDecimals, 2), u"减少小数位(位数:2)"_qs);
    // A command that is not one of the decimals buttons keeps its plain tooltip, whatever count is
    // passed.
    EXPECT_EQ(CMenuTable::DecimalsTooltip(CommandId::FileNew, 2), u"新建"_qs);
    // The flag tells whether a break is already there, so true gives the text that takes it away.
    EXPECT_EQ(CMenuTable::ForcedBreakText(true), u"撤消分页"_qs);
    EXPECT_EQ(CMenuTable::ForcedBreakText(false), u"强制分页"_qs);
    // This flag runs the other way from the one above: true gives the offer to split, false the
    // offer to undo the split.
    EXPECT_EQ(CMenuTable::SplitWindowText(true), u"拆分窗口"_qs);
    EXPECT_EQ(CMenuTable::SplitWindowText(false), u"撤消拆分窗口"_qs);
}

class MainFrameTest : public ::testing::Test
{
protected:
    // Qt needs its application object before the first widget is constructed, and nearly every
    // test here begins by making a frame or a session.
    void SetUp() override { EnsureApplication(); }

    // A new report in a window of the session's frame, shown: its document, or none.
    static CZaqsDoc* OpenNewReport(CWindowedSession& session)
    {
        session.Frame().show();
        // An empty path asks for a new report. The cast gives null both when opening fails and
        // when the document is of another type, so callers assert on the result before using it.
        auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
        // Lets the events posted by opening the window run, so that callers find it shown and
        // active.
        QApplication::processEvents();
        return document;
    }
};

TEST_F(MainFrameTest, BarsCarryTheirIdsAndTitles)
{
    CMainFrame frame;
    frame.show();
    EXPECT_EQ(frame.objectName(), u"ZAQ32"_qs);
    EXPECT_EQ(frame.windowTitle(), u"ZAQ报表"_qs);
    EXPECT_EQ(frame.MdiArea()->background().color(), QColor(Qt::white));
    const struct
    {
        int id;
        QString title;
    } bars[] = {{59392, u"常用工具条"_qs}, {59399, u"格式工具条"_qs}, {59397, u"编辑工具条"_qs}, {59398, u"图表工具条"_qs}};
    for (const auto& bar : bars) {
        QToolBar* toolBar = frame.ControlBar(bar.id);
        // Stops the whole test when a bar is missing, because the checks after it use the pointer.
        ASSERT_NE(toolBar, nullptr) << bar.id;
        EXPECT_EQ(toolBar->windowTitle(), bar.title);
        EXPECT_EQ(toolBar->property("barId").toInt(), bar.id);
        EXPECT_TRUE(frame.IsControlBarVisible(bar.id));
    }
    QToolBar* editBar = frame.ControlBar(59397);
    EXPECT_FALSE(editBar->isMovable());
    EXPECT_FALSE(editBar->isFloatable());
    EXPECT_EQ(frame.toolBarArea(editBar), Qt::TopToolBarArea);
    EXPECT_TRUE(frame.toolBarBreak(editBar)) << "the edit toolbar starts its own row";

    // 105 and 103 are dock widgets and are fetched with DockBar, while the four toolbars come from
    // ControlBar. IsControlBarVisible answers for both kinds.
    EXPECT_EQ(frame.DockBar(105)->windowTitle(), u"命令窗"_qs);
    EXPECT_FALSE(frame.IsControlBarVisible(105)) << "the command window starts hidden";
    EXPECT_EQ(frame.dockWidgetArea(frame.DockBar(105)), Qt::BottomDockWidgetArea);
    EXPECT_EQ(frame.DockBar(103)->windowTitle(), u"文件管理器"_qs);
    EXPECT_EQ(frame.dockWidgetArea(frame.DockBar(103)), Qt::LeftDockWidgetArea);

    // Each pane starts with its label alone. Setting a value writes it after the label and does
    // not replace the label.
    EXPECT_EQ(frame.StatusPane(1)->text(), u"账套:"_qs);
    EXPECT_EQ(frame.StatusPane(2)->text(), u"操作员:"_qs);
    frame.SetAccountSet(u"001"_qs);
    frame.SetOperator(u"demo"_qs);
    EXPECT_EQ(frame.StatusPane(1)->text(), u"账套:001"_qs);
    EXPECT_EQ(frame.StatusPane(2)->text(), u"操作员:demo"_qs);

    // The seam's show and hide reach the bars; the view menu's entries follow.
    frame.ShowControlBar(IMainFrameHost::FormatBar, false);
    EXPECT_FALSE(frame.IsControlBarVisible(59399));
    // The check mark is read only after this refresh, which brings the actions in line with what
    // the frame now shows.
    frame.UpdateCommands();
    EXPECT_FALSE(frame.Action(59399)->isChecked());
    // The window is hidden at this point, so running its command has to show it.
    EXPECT_TRUE(frame.ExecuteCommand(CommandId::CommandWindow));
    EXPECT_TRUE(frame.IsControlBarVisible(105));
}

// What the in-memory frame of the document's tests keeps, the real frame shows.
TEST_F(MainFrameTest, TheFrameShowsItsBoxesAndBarsAndRestoresTheCursor)
{
    CMainFrame frame;
    frame.show();
    // The calls below go through the interface, while the results are read from the frame's own
    // widgets. That shows that the interface reaches what the user sees.
    IMainFrameHost& host = frame;
    {
        // Qt keeps override cursors on a stack and needs one restore for each one set. With two
        // guards nested, a single missing restore would leave a wait cursor behind after the
        // block.
        CWaitCursor outer(host);
        CWaitCursor inner(host);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "every wait cursor is taken back";
    host.EndWaitCursor(); // one too many changes nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    host.SetNameBoxText(u"A1@1"_qs);
    EXPECT_EQ(frame.EditBar()->NameBox()->text(), u"A1@1"_qs);
    host.SetContentBoxText(u"12.5"_qs);
    EXPECT_EQ(frame.EditBar()->InputBox()->text(), u"12.5"_qs);
    host.ShowControlBar(IMainFrameHost::FormatBar, false);
    EXPECT_FALSE(host.IsControlBarVisible(IMainFrameHost::FormatBar));
}

TEST_F(MainFrameTest, FontBoxesStartDisabledAndOfferTheSixteenSizes)
{
    CMainFrame frame;
    // No report is open in this bare frame, so there is no current cell whose font the boxes could
    // show or change.
    QComboBox* sizes = frame.FontBar()->SizeBox();
    EXPECT_FALSE(sizes->isEnabled());
    EXPECT_FALSE(frame.FontBar()->NameBox()->isEnabled());
    QStringList offered;
    for (int i = 0; i < sizes->count(); ++i)
        offered.push_back(sizes->itemText(i));
    // The order matters as much as the values, because a cell's font stores a position in this
    // list: index 4 is size 14.
    EXPECT_EQ(offered, u"9 10 11 12 14 16 18 20 22 24 26 28 36 48 72 120"_qs.split(u' '));
    EXPECT_EQ(frame.FontBar()->NameBox()->count(), 16);
    EXPECT_EQ(sizes->width(), CFontToolBar::kSizeBoxWidth);
    EXPECT_EQ(frame.FontBar()->NameBox()->width(), CFontToolBar::kNameBoxWidth);
}

TEST_F(MainFrameTest, InputBoxCutsAt254Characters)
{
    CEditBarEdit edit;
    edit.show();
    // 300 keys are sent and the first 254 are kept; the remaining 46 have no effect.
    QTest::keyClicks(&edit, QString(300, u'x'));
    EXPECT_EQ(edit.text().size(), 254);
    // This judges a whole string and needs no edit box. A sign, a decimal point and an exponent
    // all count as numeric, while one stray letter makes the text fail.
    EXPECT_TRUE(CEditBarEdit::IsNumericInput(u"-12.5e3"_qs));
    EXPECT_FALSE(CEditBarEdit::IsNumericInput(u"12a"_qs));
    edit.clear();
    // With the filter on, unfit keys are dropped one by one while the rest go in: of "1a2.5b" the
    // "a" and the "b" are lost and "12.5" remains.
    edit.SetNumericFilter(true);
    QTest::keyClicks(&edit, u"1a2.5b"_qs);
    EXPECT_EQ(edit.text(), u"12.5"_qs);
}

TEST_F(MainFrameTest, CommandsNobodyHandlesAreDisabled)
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.show();
    frame.UpdateCommands();
    EXPECT_EQ(frame.CurrentMenu(), CMenuTable::kNoReportMenu);
    EXPECT_TRUE(frame.Action(CommandId::FileNew)->isEnabled());
    EXPECT_TRUE(frame.Action(CommandId::FileOpen)->isEnabled());
    EXPECT_TRUE(frame.Action(33352)->isEnabled()) << "options";
    EXPECT_TRUE(frame.Action(33354)->isEnabled()) << "scheduled tasks";
    {
        // Common reports follow the Chinese-only rule: the system's language and the program's.
        const QByteArray keptLocale = qgetenv("LC_ALL");
        // The variable is read again at each update, so changing it between two updates is enough
        // to switch the command off and on.
        for (const char* locale : {"C", "zh_CN.UTF-8"}) {
            qputenv("LC_ALL", locale);
            frame.UpdateCommands();
            // Only the second locale begins with "z", so the command has to be disabled for "C"
            // and enabled for the Chinese one.
            EXPECT_EQ(frame.Action(CommandId::CommonReports)->isEnabled(), locale[0] == 'z') << locale;
        }
        // The environment belongs to the whole process, so later tests would inherit a changed
        // value. An empty kept value stands for a variable that was not set, and it is removed
        // again, not set to an empty text.
        if (keptLocale.isEmpty())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", keptLocale);
        // Brings the actions back in line with the restored locale before the remaining checks.
        frame.UpdateCommands();
    }
    // These work without any report open, unlike the PDF conversion checked right after them.
    for (int frameCommand : {33324, 33332, 33257, 33325, 33078, 33334, 33265, 33266})
        EXPECT_TRUE(frame.Action(frameCommand)->isEnabled()) << frameCommand;
    EXPECT_FALSE(frame.Action(33357)->isEnabled()) << "PDF conversion needs a report";

    // A report window brings menu 129 and the document's commands.
    ASSERT_NE(session.Open(QString()), nullptr);
    // The window becomes active through events, and the frame changes its menu with it.
    QApplication::processEvents();
    EXPECT_EQ(frame.CurrentMenu(), CMenuTable::kReportMenu);
    EXPECT_NE(frame.TopMenu(u"编辑(&E)"_qs), nullptr);
    EXPECT_TRUE(frame.windowTitle().startsWith(u"ZAQ报表"_qs)) << frame.windowTitle().toStdString();
    EXPECT_TRUE(frame.windowTitle().contains(session.Documents().Documents().front()->GetTitle()));
    // Refreshes the same actions now that a report is active: 33357, disabled a moment ago, has to
    // come out enabled.
    frame.UpdateCommands();
    EXPECT_TRUE(frame.Action(CommandId::FileSave)->isEnabled());
    EXPECT_TRUE(frame.Action(57650)->isEnabled());
    EXPECT_TRUE(frame.Action(33357)->isEnabled());
    EXPECT_TRUE(frame.Action(33258)->isEnabled()) << "export to another software's set";
}

TEST_F(MainFrameTest, TypedTextIsSavedAndReadBack)
{
    // The folder is deleted with this object. Declared first, it outlives both sessions, so the
    // second one can still read the file.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"typed.rep"_qs);
    {
        // The first session ends with this block. The second one therefore has to take the text
        // from the file and cannot find it in a document that is still open.
        CWindowedSession session;
        CMainFrame& frame = session.Frame();
        frame.show();
        auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
        ASSERT_NE(document, nullptr);
        QApplication::processEvents();
        ASSERT_NE(qobject_cast<CReportWindow*>(frame.MdiArea()->activeSubWindow()), nullptr);
        CEditBarEdit* input = frame.EditBar()->InputBox();
        input->setFocus();
        input->clear();
        QTest::keyClicks(input, u"Cash"_qs);
        // Return commits the typed text to the current cell. A pending edit of -1 afterwards means
        // that nothing is waiting any more.
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_EQ(frame.EditBar()->PendingEdit(), -1);
        EXPECT_TRUE(document->IsModified());
        // A new report has no file yet, so the path is passed in. Saving also has to clear the
        // modified flag that the commit set.
        ASSERT_TRUE(document->DoSave(path));
        EXPECT_FALSE(document->IsModified());
    }
    CWindowedSession session;
    auto* reopened = dynamic_cast<CZaqsDoc*>(session.Open(path));
    ASSERT_NE(reopened, nullptr);
    QString text;
    // A new report starts with its first cell current, so the typed text belongs at row 0, column
    // 0.
    EXPECT_TRUE(reopened->GetStyleCellText(0, 0, text));
    EXPECT_EQ(text, u"Cash"_qs);
}

TEST(HelpTopicsTest, ContextsAreRemappedAndMissingPagesShowTheIndex)
{
    const struct
    {
        // Each pair gives the context asked for and the topic expected. A context without a
        // mapping comes back unchanged, as 77777 does. 131200 gives 0, a topic for which PageOf
        // returns the index.
        int context, topic;
    } cases[] = {{65536, 98863}, {327785, 98746}, {262164, 262146}, {98871, 98870}, {131200, 0},
                 {98884, 98881}, {98886, 131620}, {123177, 131617}, {77777, 77777}};
    for (const auto& c : cases)
        EXPECT_EQ(HelpTopics::TopicOf(c.context), c.topic) << c.context;
    // The prompt contexts stand for the command whose prompt shows now.
    EXPECT_EQ(HelpTopics::TopicOf(159748, 98887), 131618);
    // The second argument replaces the prompt context and then goes through the same mapping.
    // 70000 has no mapping and comes back as it is.
    EXPECT_EQ(HelpTopics::TopicOf(159749, 70000), 70000);

    QTemporaryDir install;
    const QString folder = HelpTopics::HelpFolder(install.path(), u"zh-CN"_qs);
    EXPECT_EQ(folder, install.path() + u"/help/ZAQ_zh-CN"_qs);
    QDir().mkpath(folder);
    QFile page(folder + u"/98863.html"_qs);
    // An empty file is enough, since PageOf only chooses a path by whether the page is there.
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    EXPECT_EQ(HelpTopics::PageOf(folder, 98863), folder + u"/98863.html"_qs);
    // No index.html exists in this folder, so the index is the answer of last resort and its own
    // presence is not checked.
    EXPECT_EQ(HelpTopics::PageOf(folder, 12345), folder + u"/index.html"_qs);
    EXPECT_EQ(HelpTopics::PageOf(folder, 0), folder + u"/index.html"_qs);

    // A keyword's page, in lower case; the index for a keyword without one or that names a path.
    QDir().mkpath(folder + u"/keywords"_qs);
    QFile keywordPage(folder + u"/keywords/sum.html"_qs);
    ASSERT_TRUE(keywordPage.open(QIODevice::WriteOnly));
    keywordPage.close();
    // The keyword is looked up in lower case, so "SUM" finds sum.html also where file names are
    // case sensitive.
    EXPECT_EQ(HelpTopics::PageOfKeyword(folder, u"SUM"_qs), folder + u"/keywords/sum.html"_qs);
    // "let" has no page here. "../sum" and "a/b" would lead out of the keywords folder or deeper
    // into it, and the empty keyword names nothing.
    for (const QString& keyword : {u"let"_qs, u"../sum"_qs, u"a/b"_qs, QString()})
        EXPECT_EQ(HelpTopics::PageOfKeyword(folder, keyword), folder + u"/index.html"_qs) << keyword.toStdString();

    // File and folder windows get the index.
    for (const QString& title : {u"File name"_qs, u"PATH"_qs, u"文件管理"_qs, u"目录"_qs})
        EXPECT_TRUE(HelpTopics::IsFileWindowTitle(title)) << title.toStdString();
    // A title has to begin with one of the words, in upper or lower case. "Fil" is too short, and
    // the blank at the front of " file" already spoils the match.
    for (const QString& title : {u"Fil"_qs, u"打开"_qs, u"选项"_qs, u" file"_qs, QString()})
        EXPECT_FALSE(HelpTopics::IsFileWindowTitle(title)) << title.toStdString();
}

TEST_F(MainFrameTest, HelpCommandOpensTheHelpWindow)
{
    QTemporaryDir help;
    QFile index(help.filePath(u"index.html"_qs));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // Each page carries its own heading, so the window's plain text tells which page was loaded.
    index.write("<html><body><h1>index page</h1></body></html>");
    index.close();
    CMainFrame frame;
    frame.SetHelpFolder(help.path());
    frame.UpdateCommands();
    EXPECT_TRUE(frame.Action(CommandId::Help)->isEnabled());
    EXPECT_EQ(frame.Action(CommandId::Help)->shortcut(), QKeySequence(Qt::Key_F1));
    // Context 65536 maps to topic 98863. This folder has no page for that topic, so the index has
    // to appear.
    CHelpWindow* window = frame.ShowHelp(65536);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->toPlainText().contains(u"index page"_qs));

    // F1 in the command window shows the keyword's page.
    QDir(help.path()).mkdir(u"keywords"_qs);
    QFile keyword(help.filePath(u"keywords/recal.html"_qs));
    ASSERT_TRUE(keyword.open(QIODevice::WriteOnly));
    keyword.write("<html><body><h1>recal page</h1></body></html>");
    keyword.close();
    // The command window's editor is the dock's own widget. The cast also checks its type, since
    // F1 is handled by this editor.
    auto* edit = dynamic_cast<CCommandEdit*>(frame.DockBar(CMainFrame::kCommandWindowId)->widget());
    ASSERT_NE(edit, nullptr);
    edit->setPlainText(u"recal"_qs);
    // The checks go on using the window that ShowHelp returned, so F1 has to load its page into
    // that same window and not open a second one.
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_TRUE(window->toPlainText().contains(u"recal page"_qs));
    // The keyword page is still showing here, so finding the index text afterwards proves that it
    // was replaced.
    edit->setPlainText(QString());
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_TRUE(window->toPlainText().contains(u"index page"_qs)) << "no keyword: the index";

    // From the file manager, help shows the index whatever command was highlighted.
    frame.show();
    // A widget gets the keyboard focus only inside the active window, and off screen nothing else
    // activates the frame.
    QApplication::setActiveWindow(&frame);
    // Has to come before the dock's widget is fetched, as this call makes sure that the control
    // exists.
    frame.EnsureFileManagerControl();
    QWidget* control = frame.FileManagerBar()->widget();
    control->setFocus();
    QApplication::processEvents();
    // HelpContextOfFocus decides by the focused widget. Without the focus in place, the last check
    // would be about something else.
    ASSERT_EQ(QApplication::focusWidget(), control);
    EXPECT_EQ(frame.HelpContextOfFocus(), HelpTopics::kIndexContext);
}

TEST_F(MainFrameTest, FontBoxChoiceSetsThePropertyOfTheSelection)
{
    CWindowedSession session;
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    ASSERT_NE(document, nullptr);
    // Cleared so that the modified flag checked below can only come from Apply.
    document->SetModifiedFlag(false);
    // Rows 2-3, columns 1-4 (1-based).
    DocSelection selection;
    // Positions count from 0, so {1, 0} to {2, 3} covers two rows of four cells, eight cells in
    // all.
    selection.active = {1, 0};
    selection.start = {1, 0};
    selection.end = {2, 3};
    document->SetSelection(selection);
    // Here 0 means success. The last argument is the position in the size list, which each cell's
    // font has to hold afterwards.
    EXPECT_EQ(FontBoxChoice::Apply(*document, 12, 4), 0);
    EXPECT_TRUE(document->IsModified());
    for (int row = 1; row <= 2; ++row) {
        for (int col = 0; col <= 3; ++col)
            EXPECT_EQ(document->GetCellFont(row, col).sizeIndex, 4) << row << "," << col;
    }
    // These two cells lie just outside the selection, one in the row above it and one in the
    // column to its right. They show that the change stops at the edges.
    EXPECT_NE(document->GetCellFont(0, 0).sizeIndex, 4);
    EXPECT_NE(document->GetCellFont(1, 4).sizeIndex, 4);

    // The frame's boxes are enabled while a cell is current and choose through the same road.
    session.Frame().UpdateCommands();
    EXPECT_TRUE(session.Frame().FontBar()->SizeBox()->isEnabled());
    // The box follows the font of the current cell, which the change above set to index 4.
    EXPECT_EQ(session.Frame().FontBar()->SizeBox()->currentIndex(), 4);
}

TEST_F(MainFrameTest, ReportWindowIsAChildFrameWithPageTabsAndFollowsTheState)
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    CZaqsDoc* document = OpenNewReport(session);
    ASSERT_NE(document, nullptr);
    CReportWindow* window = frame.ActiveReportWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->View(), nullptr);
    // Compares addresses: the active window has to show the very document that Open returned, not
    // an equal one.
    EXPECT_EQ(&window->Document(), document);

    // The document's page tabs reach its window's strip.
    frame.SetChildPageTabs(*document, 6, 4, true);
    EXPECT_EQ(window->Splitter().PageCtrl().Pages().pageCount, 6);
    EXPECT_EQ(window->Splitter().PageCtrl().Pages().currentPage, 4);

    // The frame's route reaches the child frame's state commands; data state hides the format bar.
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::FormatState));
    EXPECT_FALSE(document->IsDataState());
    // Format state was entered first, so this is a real change and hiding the format bar is its
    // effect.
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::DataState));
    EXPECT_TRUE(document->IsDataState());
    EXPECT_FALSE(frame.IsControlBarVisible(IMainFrameHost::FormatBar));
    // Back in format state, the input committed below becomes the cell's style text, which
    // GetStyleCellText reads.
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::FormatState));

    // The cell editor's side of the edit bar: its text mirrored, its entry mode pending, committed on demand.
    frame.SetEditBarText(u"Sales"_qs);
    // An entry mode of -1 means that no input is pending. Mode 1 makes the mirrored text count as
    // input that still has to be committed.
    frame.SetEditBarEntryMode(1, -1);
    EXPECT_EQ(frame.EditBarText(), u"Sales"_qs);
    EXPECT_EQ(frame.EditBarEntryMode(), 1);
    // Writes the text to the current cell and ends the entry mode. The return value tells whether
    // there was anything to commit, so the second call gives false.
    EXPECT_TRUE(frame.CommitPendingInput());
    EXPECT_EQ(frame.EditBarEntryMode(), -1);
    EXPECT_FALSE(frame.CommitPendingInput()) << "nothing pending any more";
    QString text;
    // The target is taken from the selection, so the check does not depend on which cell a new
    // report starts with.
    const CellPos cell = document->GetSelection().active;
    EXPECT_TRUE(document->GetStyleCellText(cell.row, cell.col, text));
    EXPECT_EQ(text, u"Sales"_qs);

    // Closing the window asks the document's question; the document and its window go together.
    document->SetModifiedFlag(false);
    // The modified flag was cleared just before, so the close goes through without a question that
    // would block the test. From here on neither the document nor the window may be used.
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(session.Documents().Documents().empty());
    EXPECT_EQ(frame.ActiveReportWindow(), nullptr);
}

TEST_F(MainFrameTest, TheWindowMenuSplitsTheReportWindowAndItsEntrySaysWhatItWillDo)
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    CZaqsDoc* document = OpenNewReport(session);
    ASSERT_NE(document, nullptr);
    CReportWindow* window = frame.ActiveReportWindow();
    ASSERT_NE(window, nullptr);
    // The pointers are kept for the whole test: the entries change their texts, but the actions
    // stay the same objects.
    auto* split = frame.Action(CommandId::WindowSplit);
    auto* pageBreak = frame.Action(CommandId::ForcePageBreak);
    ASSERT_NE(split, nullptr);
    ASSERT_NE(pageBreak, nullptr);
    frame.UpdateCommands();
    EXPECT_TRUE(split->isEnabled());
    EXPECT_EQ(split->text(), u"拆分窗口"_qs);
    EXPECT_EQ(pageBreak->text(), u"强制分页"_qs);

    // One command works both ways. It makes two by two panes here and goes back to a single pane
    // when it runs again.
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::WindowSplit));
    EXPECT_EQ(window->Splitter().PaneRows(), 2);
    EXPECT_EQ(window->Splitter().PaneColumns(), 2);
    frame.UpdateCommands();
    EXPECT_EQ(split->text(), u"撤消拆分窗口"_qs);

    ASSERT_TRUE(frame.ExecuteCommand(CommandId::WindowSplit));
    EXPECT_EQ(window->Splitter().PaneRows(), 1);
    EXPECT_EQ(window->Splitter().PaneColumns(), 1);
    frame.UpdateCommands();
    EXPECT_EQ(split->text(), u"拆分窗口"_qs);

    // Right after a forced break the entry takes the break away.
    document->SetSelection(DocSelection::AtCell(3, 0));
    // The break belongs to the current cell at row 3. The selection stays there, so the next
    // update finds the break and changes the entry's text.
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::ForcePageBreak));
    frame.UpdateCommands();
    EXPECT_EQ(pageBreak->text(), u"撤消分页"_qs);
    document->SetModifiedFlag(false);
}

TEST_F(MainFrameTest, CopyCutAndPasteActOnTheCommandWindowWhileItHasTheFocus)
{
    CMainFrame frame;
    frame.show();
    QApplication::setActiveWindow(&frame);
    // The command window starts hidden, and a hidden widget cannot take the focus that cut and
    // paste depend on.
    frame.DockBar(CMainFrame::kCommandWindowId)->show();
    auto* edit = dynamic_cast<CCommandEdit*>(frame.DockBar(CMainFrame::kCommandWindowId)->widget());
    ASSERT_NE(edit, nullptr);
    edit->setPlainText(u"let &a = 1"_qs);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    // Cut and copy need selected text, so this comes before the update that enables their actions.
    edit->selectAll();
    frame.UpdateCommands();
    EXPECT_TRUE(frame.Action(CommandId::EditCopy)->isEnabled());
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::EditCut));
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::EditPaste));
    // Pasting twice shows that the clipboard keeps the text and that each paste goes in at the
    // cursor, after the one before.
    ASSERT_TRUE(frame.ExecuteCommand(CommandId::EditPaste));
    EXPECT_EQ(edit->toPlainText(), u"let &a = 1let &a = 1"_qs);
}

TEST_F(MainFrameTest, BarsHiddenForAWhileComeBackOnlyWhenSoMarked)
{
    CMainFrame frame;
    frame.show();
    // Hidden on its own before the general hiding, so the chart bar gets no mark to come back
    // later.
    frame.ShowControlBar(IMainFrameHost::ChartBar, false);
    // Marks the bars that are still visible, which are 59392, 59397 and 59399, and hides them.
    frame.TempHideControlBars();
    for (int bar : {59392, 59397, 59398, 59399})
        EXPECT_FALSE(frame.IsControlBarVisible(bar)) << bar;
    // A report window brings back the standard and edit bars it hid; the chart bar was hidden before and the
    // format bar follows the report's state.
    frame.ShowReportToolBars();
    EXPECT_TRUE(frame.IsControlBarVisible(59392));
    EXPECT_TRUE(frame.IsControlBarVisible(59397));
    EXPECT_FALSE(frame.IsControlBarVisible(59398));
    EXPECT_FALSE(frame.IsControlBarVisible(59399));
    // The mark of the format bar is still there, since ShowReportToolBars left that bar alone.
    frame.ShowBarHiddenForAWhile(59399);
    EXPECT_TRUE(frame.IsControlBarVisible(59399));
    // A bar the user hid stays hidden.
    frame.ShowControlBar(59392, false);
    frame.ShowBarHiddenForAWhile(59392);
    EXPECT_FALSE(frame.IsControlBarVisible(59392));
    // The chart bar comes back although it was hidden on its own and had no mark.
    frame.ShowChartToolBars();
    EXPECT_TRUE(frame.IsControlBarVisible(59398));
}

TEST_F(MainFrameTest, ActiveReportIsPrintedToAPdfFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(u"report.pdf"_qs);
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.show();
    // Without an active report the call reports failure through its return value, so callers have
    // to check it.
    EXPECT_FALSE(frame.WriteActiveReportPdf(target)) << "no report window";
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    ASSERT_NE(document, nullptr);
    QApplication::processEvents();
    document->SetSelection(DocSelection::AtCell(0, 0));
    // Success is 1 here, unlike the 0 that FontBoxChoice::Apply returns.
    ASSERT_EQ(document->SetCurrentCellValue(u"资产负债表"_qs, 3), 1);
    ASSERT_TRUE(frame.WriteActiveReportPdf(target));
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF-" and a version. Five bytes are read and the first four are
    // compared.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST_F(MainFrameTest, DockedBarsCaptionButtonsHaveTheirTips)
{
    CMainFrame frame;
    for (int id : {CMainFrame::kCommandWindowId, CMainFrame::kFileManagerId}) {
        QDockWidget* dock = frame.DockBar(id);
        ASSERT_NE(dock, nullptr);
        // A missing button gives an empty text, so the comparison fails with a message and no null
        // pointer is used.
        const auto tipOf = [dock](const char* name) {
            auto* button = dock->findChild<QAbstractButton*>(QString::fromLatin1(name));
            return button ? button->toolTip() : QString();
        };
        EXPECT_EQ(tipOf("qt_dockwidget_closebutton"), u"关闭"_qs) << id;
        EXPECT_EQ(tipOf("qt_dockwidget_floatbutton"), u"还原"_qs) << id;
        // Fails when Qt names its caption buttons otherwise.
        EXPECT_TRUE(DockButtonTips::Apply(*dock)) << id;
    }
}

// The account login as common reports read it: the account set's name.
class CNamedAccountSetLogin : public CBasicLoginService
{
public:
    QString GetLoginProperty(const QString& name) override
    {
        // Any other property is empty, so the catalogue's section can be found by this name alone.
        return name == u"CaccName"_qs ? u"测试账套"_qs : QString();
    }
};

TEST_F(MainFrameTest, CommonReportsOpenTheTemplatesOfTheSectionNamedLikeTheAccountSet)
{
    // The catalogue lies in the program's work folder, not in a temporary one, so the test removes
    // it itself at the end.
    const QDir catalogueFolder(QDir(GlobalServices().GetWorkDir()).filePath(u"zh-cn"_qs));
    ASSERT_TRUE(catalogueFolder.mkpath(u"."_qs));
    const QString templatePath = catalogueFolder.filePath(u"balance.rep"_qs);
    {
        // The table lives only in this block, so it is gone before the session opens the same
        // file.
        const std::unique_ptr<CTable> table = OpenedTable(templatePath);
        quint16 rows = 4, columns = 3;
        ASSERT_EQ(table->EnterFormatState(), 0);
        // Given 1, the call sets the size, and it stands between entering and leaving format
        // state. Flush then writes the result to the file.
        ASSERT_EQ(table->AccessTableSize(1, rows, columns), 0);
        ASSERT_EQ(table->LeaveFormatState(0), 0);
        ASSERT_EQ(table->Flush(), 0);
    }
    // Releases the lock on the template, so that the session can open it as a report.
    GlobalServices().m_fileService.UnlockReportFile(templatePath);
    const QString catalogue = catalogueFolder.filePath(u"zaqmodel.cfg"_qs);
    // The first section is a decoy whose template does not exist. Taking sections by position and
    // not by name would miss balance.rep.
    ASSERT_TRUE(SaveCatalogueFile(catalogue, {{u"其他账套"_qs, {u"利润表"_qs}, {u"none.rep"_qs}},
                                              {u"测试账套"_qs, {u"资产负债表"_qs}, {u"balance.rep"_qs}}}));
    // The services are global, so the earlier login is kept here and put back after the session
    // has ended.
    std::unique_ptr<ILoginService> keptLogin = GlobalServices().SetLoginService(std::make_unique<CNamedAccountSetLogin>());

    {
        CWindowedSession session;
        CMainFrame& frame = session.Frame();
        frame.show();
        EXPECT_TRUE(frame.ExecuteCommand(CommandId::CommonReports));
        QApplication::processEvents();
        // The matching section holds a single template, so the command opens exactly one document.
        ASSERT_EQ(session.Documents().Documents().size(), 1u);
        auto* report = dynamic_cast<CZaqsDoc*>(session.Documents().Documents().front());
        ASSERT_NE(report, nullptr);
        int rows = 0, cols = 0;
        report->GetTableSize(rows, cols);
        // The template was saved with 4 rows and 3 columns. Unequal numbers show that this file
        // was opened and that the two were not swapped.
        EXPECT_EQ(rows, 4);
        EXPECT_EQ(cols, 3);
        EXPECT_NE(frame.ActiveReportWindow(), nullptr);
        report->SetModifiedFlag(false);
    }
    // Runs after the block above has destroyed the session, so no open report still uses the login
    // or the folder.
    GlobalServices().SetLoginService(std::move(keptLogin));
    QDir(catalogueFolder).removeRecursively();
}

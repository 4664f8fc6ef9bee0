// The recent files and the bar layout in the system profile: what is written, what is skipped, the scaling of
// positions to another screen, Qt's own state preferred while the bars match, and a closing that is cancelled
// by a save question writing nothing.
#include "app/BarStateStore.h"
#include "app/MainFrame.h"
#include "app/RecentFileList.h"
#include "app/WindowedSession.h"
#include "document/DocumentBase.h"
#include "model/GlobalServices.h"
#include "model/ConfigProfile.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kName = u"ToolBar80B"_qs;

bool HasEntry(const CConfigProfile& profile, const QString& section, const QString& entry)
{
    return CConfigProfile::FindProfileEntry(profile.FindProfileSection(section), entry) != nullptr;
}

} // namespace

TEST(RecentFileListTest, WritesOnlyTheNamesItHoldsAfterEmptyingTheSection)
{
    CConfigProfile profile(u"/nonexistent/zaqSystem.config"_qs);
    for (int i = 1; i <= 4; ++i)
        profile.SetProfileString(u"Recent File List"_qs, QStringLiteral("File%1").arg(i), u"/old/x.rep"_qs);
    CRecentFileList list;
    list.Add(u"/d/a.rep"_qs);
    list.Add(u"/d/b.rep"_qs);
    list.Write(profile);
    EXPECT_EQ(profile.GetProfileString(u"Recent File List"_qs, u"File1"_qs), u"/d/b.rep"_qs);
    EXPECT_EQ(profile.GetProfileString(u"Recent File List"_qs, u"File2"_qs), u"/d/a.rep"_qs);
    EXPECT_FALSE(HasEntry(profile, u"Recent File List"_qs, u"File3"_qs));
    EXPECT_FALSE(HasEntry(profile, u"Recent File List"_qs, u"File4"_qs));

    // Newest first, at most four, the same file once.
    for (const QString& name : {u"/d/c.rep"_qs, u"/d/d.rep"_qs, u"/d/e.rep"_qs, u"/d/c.rep"_qs})
        list.Add(name);
    EXPECT_EQ(list.Files(), (QStringList{u"/d/c.rep"_qs, u"/d/e.rep"_qs, u"/d/d.rep"_qs, u"/d/b.rep"_qs}));
    EXPECT_EQ(list.MenuText(0), u"&1 c.rep"_qs);
    CRecentFileList read;
    list.Write(profile);
    read.Read(profile);
    EXPECT_EQ(read.Files(), list.Files());
}

TEST(BarStateStoreTest, DefaultDockRowsWriteNothingAndPositionsScaleToTheNewScreen)
{
    CConfigProfile profile(u"/nonexistent/zaqSystem.config"_qs);
    BarLayout layout;
    BarRecord docked;
    docked.barId = 59419; // the top dock row, with one bar: nothing to say
    docked.isDockBar = true;
    docked.barIds = {59392};
    BarRecord hidden;
    hidden.barId = 59398;
    hidden.visible = false;
    BarRecord floating;
    floating.barId = 105;
    floating.floating = true;
    floating.position = {512, 384};
    floating.docking = true;
    floating.mruDockRect = QRect(QPoint(0, 600), QPoint(1023, 767));
    floating.mruFloatPosition = {256, 192};
    layout.records = {docked, hidden, floating};
    CBarStateStore::Save(profile, kName, layout, QSize(1024, 768));

    EXPECT_EQ(profile.GetProfileInt(kName + u"-Summary"_qs, u"Bars"_qs, -1), 2);
    EXPECT_EQ(profile.GetProfileInt(kName + u"-Summary"_qs, u"ScreenCX"_qs, 0), 1024);
    EXPECT_EQ(profile.GetProfileInt(kName + u"-Bar0"_qs, u"BarID"_qs, 0), 59398);
    EXPECT_EQ(profile.GetProfileInt(kName + u"-Bar0"_qs, u"Visible"_qs, 1), 0);
    EXPECT_FALSE(HasEntry(profile, kName + u"-Bar0"_qs, u"XPos"_qs));
    EXPECT_FALSE(HasEntry(profile, kName + u"-Bar0"_qs, u"Floating"_qs));
    EXPECT_EQ(profile.GetProfileInt(kName + u"-Bar1"_qs, u"XPos"_qs, 0), 512);
    EXPECT_FALSE(HasEntry(profile, kName + u"-Bar1"_qs, u"Visible"_qs));

    const BarLayout loaded = CBarStateStore::Load(profile, kName, QSize(1280, 1024));
    ASSERT_EQ(loaded.records.size(), 2u);
    EXPECT_EQ(loaded.records[0].barId, 59398);
    EXPECT_FALSE(loaded.records[0].visible);
    EXPECT_EQ(loaded.records[1].position, QPoint(640, 512));
    EXPECT_EQ(loaded.records[1].mruDockRect, QRect(QPoint(0, 800), QPoint(1278, 1022)));
    EXPECT_EQ(loaded.records[1].mruFloatPosition, QPoint(320, 256));

    CConfigProfile empty(u"/nonexistent/other.config"_qs);
    EXPECT_TRUE(CBarStateStore::Load(empty, kName, QSize(1280, 1024)).records.empty());
}

class FrameLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_F(FrameLayoutTest, TheFramesBarsComeBackAsTheyWereLeft)
{
    CConfigProfile profile(u"/nonexistent/zaqSystem.config"_qs);
    {
        CMainFrame frame;
        frame.show();
        frame.ShowControlBar(IMainFrameHost::ChartBar, false);
        frame.ShowControlBar(CMainFrame::kCommandWindowId, true);
        frame.SaveBarLayout(profile);
    }
    CMainFrame restored;
    restored.show();
    restored.LoadBarLayout(profile);
    EXPECT_FALSE(restored.IsControlBarVisible(IMainFrameHost::ChartBar));
    EXPECT_TRUE(restored.IsControlBarVisible(CMainFrame::kCommandWindowId));
    EXPECT_TRUE(restored.IsControlBarVisible(IMainFrameHost::StandardBar));

    // Without Qt's state (or with other bars) the records alone restore the bars.
    profile.SetProfileString(kName + u"-Summary"_qs, u"QtState"_qs, QString());
    CMainFrame fromRecords;
    fromRecords.show();
    fromRecords.LoadBarLayout(profile);
    EXPECT_FALSE(fromRecords.IsControlBarVisible(IMainFrameHost::ChartBar));
    EXPECT_TRUE(fromRecords.IsControlBarVisible(CMainFrame::kCommandWindowId));
}

namespace {

// Answers the save questions as scripted.
class CAnsweringUi : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return QString(); }
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString& text) override { questions.push_back(text); }
    Answer AskYesNo(const QString& text, Answer) override
    {
        questions.push_back(text);
        return Answer::No;
    }
    std::optional<Answer> AskYesNoCancel(const QString& text, Answer) override
    {
        questions.push_back(text);
        return answer;
    }
    bool PollEscape() override { return false; }

    std::optional<Answer> answer;
    QStringList questions;
};

} // namespace

TEST_F(FrameLayoutTest, CancelOfASaveQuestionKeepsTheFrameAndWritesNothing)
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.show();
    // By hand, on purpose: the session installs the frame's own host when it is made, so the answering host
    // must go in after it, in its place; the session's end puts the headless host back.
    auto ui = std::make_unique<CAnsweringUi>();
    CAnsweringUi& answers = *ui;
    GlobalServices().SetUiHost(std::move(ui));
    int writes = 0;
    frame.SetSettingsWriter([&writes](CMainFrame&) { ++writes; });
    CDocumentBase* document = session.Open(QString());
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(true);

    answers.answer = std::nullopt; // Cancel
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(session.Documents().Documents().size(), 1u);
    EXPECT_EQ(answers.questions.size(), 1);
    EXPECT_TRUE(answers.questions.value(0).startsWith(u"是否保存对"_qs)) << answers.questions.value(0).toStdString();

    // Not started from the portal: closing asks nothing else. No drops the changes and the frame goes.
    answers.answer = IUiHost::Answer::No;
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(session.Documents().Documents().empty());
    EXPECT_EQ(answers.questions.size(), 2);
}

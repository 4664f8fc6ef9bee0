/*
 * Drives a report's child window through clicks, commands, close events and activation, and checks
 * what it does to its surroundings. The model, the main frame and the dialogs are fakes that
 * record calls, so a test acts on the frame and then reads the results from them. Dialogs and
 * messages travel through the global services, which SetUp fills and TearDown empties again. The
 * page count, current page and state of the model have to be set before MakeFrame, which copies
 * them into the tab strip.
 */
#include "tests/fakes/FakeDialogs.h"
#include "tests/view/ReportWindowTestSupport.h"

#include "document/CommandIds.h"
#include "document/CommandRoute.h"

#include "model/GlobalServices.h"
#include "model/ReadOnlyOperations.h"
#include "model/UiHost.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QTest>

namespace {

// Holds only a reference, so the list has to outlive the recorder. The fixture owns the list, and
// TearDown takes the recorder out of the services before the list goes.
class MessageRecorder : public CHeadlessUiHost
{
public:
    explicit MessageRecorder(QStringList& messages) : m_messages(messages) {}
    void ShowMessage(const QString& text) override { m_messages << text; }

private:
    QStringList& m_messages;
};

class ChildFrameTest : public ReportWindowTest
{
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        auto dialogs = std::make_unique<CFakeAppDialogs>();
        // The services take over the dialogs in the next line; this plain pointer stays behind for
        // scripting and checking, and is valid only until TearDown removes them.
        m_dialogs = dialogs.get();
        GlobalServices().SetAppDialogs(std::move(dialogs));
        GlobalServices().SetUiHost(std::make_unique<MessageRecorder>(m_messages));
    }

    void TearDown() override
    {
        // The frame goes first, while the dialogs and the host it may call are still in place.
        m_frame.reset();
        GlobalServices().SetAppDialogs(nullptr);
        GlobalServices().SetUiHost(nullptr);
    }

    // A failed ASSERT in here ends only this helper and not the test that called it.
    void MakeFrame()
    {
        m_frame = std::make_unique<CChildFrame>(m_model, m_panes, &m_mainFrame);
        ASSERT_TRUE(m_frame->OnCreateClient());
        m_frame->resize(800, 600);
        // A model without pages still gets one tab, with page 1 current. The call also counts as
        // one update of the views, which the test of the refused switch relies on.
        m_frame->SetPageTabs(std::max(m_model.pageCount, 1), std::max(m_model.currentPage, 1), m_model.dataState);
    }

    // Valid only once a frame exists.
    CPageCtrl& Strip() { return m_frame->Splitter().PageCtrl(); }

    QStringList m_messages;
    CFakeAppDialogs* m_dialogs = nullptr;
    std::unique_ptr<CChildFrame> m_frame;
};

TEST_F(ChildFrameTest, ClickingATabShowsThatPageAndKeepsTheState)
{
    UseFivePagesInDataState();
    MakeFrame();
    // Gives the tabs enough width for all five to be laid out; the check below makes sure of it
    // before tabs[2] is used.
    Strip().SetTabAreaRight(400);
    const PageTabGeometry geometry = Strip().Geometry();
    ASSERT_EQ(geometry.tabs.size(), 5u);
    // Index 2 is the third tab, hence page 3 below.
    QTest::mouseClick(&Strip(), Qt::LeftButton, {}, geometry.tabs[2].rect.center());
    EXPECT_EQ(m_model.currentPage, 3);
    EXPECT_TRUE(m_model.dataState);
    EXPECT_TRUE(Strip().IsExpanded());
    // The whole list is compared, so a state switch slipped in along with the page change would
    // fail the test.
    EXPECT_EQ(m_model.frameCalls, QStringList{QStringLiteral("ShowPage 3")});
    EXPECT_GT(m_model.updateAllViewsCalls, 0);
}

TEST_F(ChildFrameTest, CtrlDSwitchesToFormatStateAndBack)
{
    UseFivePagesInDataState();
    MakeFrame();
    // Puts the bar into the hidden state that belongs to data state, so that its return in format
    // state can be seen.
    m_mainFrame.HideBarForAWhile(IMainFrameHost::FormatBar);
    // Remembered because the strip has no tabs in format state and must come back with the same
    // number.
    const size_t tabs = Strip().Geometry().tabs.size();
    ASSERT_GT(tabs, 0u);
    m_frame->OnFrameCommand(CommandId::ToggleState);
    EXPECT_FALSE(m_model.dataState);
    EXPECT_FALSE(Strip().IsExpanded());
    EXPECT_TRUE(Strip().Geometry().tabs.empty());
    EXPECT_TRUE(m_mainFrame.visibleBars.contains(IMainFrameHost::FormatBar));
    m_frame->OnFrameCommand(CommandId::ToggleState);
    EXPECT_TRUE(m_model.dataState);
    EXPECT_TRUE(Strip().IsExpanded());
    EXPECT_EQ(Strip().Geometry().tabs.size(), tabs);
    EXPECT_FALSE(m_mainFrame.visibleBars.contains(IMainFrameHost::FormatBar));
    EXPECT_EQ(m_model.frameCalls,
              (QStringList{QStringLiteral("EnterFormatDesign"), QStringLiteral("SwitchToDataState")}));

    // The frame carries the shortcut.
    const QList<QAction*> actions = m_frame->actions();
    // The commands above were sent directly, so this is the check that ties the key to the window.
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](const QAction* action) {
        return action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_D);
    }));
}

TEST_F(ChildFrameTest, TheFrameCommandsTravelTheCommandRoute)
{
    UseFivePagesInDataState();
    MakeFrame();
    for (const int id : {CommandId::DataState, CommandId::FormatState, CommandId::PageTab, CommandId::ToggleState,
                         CommandId::FormatReadOnly, CommandId::ReadOnlyEditableCells})
        EXPECT_TRUE(m_frame->GetCommandTable().Find(id)) << id;
    // Only the frame is given to the route, so a command that succeeds can have been answered by
    // nothing else.
    const CCommandRoute route = CCommandRoute::ForActiveWindow(nullptr, nullptr, m_frame.get(), nullptr, nullptr);
    EXPECT_TRUE(route.Execute(CommandId::ToggleState));
    EXPECT_FALSE(m_model.dataState);
    EXPECT_TRUE(route.Execute(CommandId::DataState));
    EXPECT_TRUE(m_model.dataState);
}

TEST_F(ChildFrameTest, ARefusedStateSwitchLeavesTheStripAsItIs)
{
    UseFivePagesInDataState();
    MakeFrame();
    m_model.refuseStateSwitch = true;
    // The model refuses, so state and strip must stay, and the update count of 1 below shows that
    // the views were not refreshed either.
    m_frame->OnFrameCommand(CommandId::FormatState);
    EXPECT_TRUE(m_model.dataState);
    EXPECT_TRUE(Strip().IsExpanded());
    EXPECT_EQ(m_model.updateAllViewsCalls, 1); // SetPageTabs alone
}

TEST_F(ChildFrameTest, ClosingWithTheChartWindowOpenShowsTheMessageAndStays)
{
    MakeFrame();
    m_model.chartWindowOpen = true;
    // A new event starts out accepted, so the check below proves that the frame itself turned it
    // down.
    QCloseEvent refused;
    // Sent directly to the frame, the event is handled before the call returns, and the window
    // stays there for the second attempt.
    QApplication::sendEvent(m_frame.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("关闭本报表的图形窗口后，才能关闭本窗口")});
    EXPECT_FALSE(m_frame->IsClosing());
    EXPECT_FALSE(m_mainFrame.closing);
    // Two changes mean that the flag was raised and taken back; its final value alone would look
    // the same if it had never been touched.
    EXPECT_EQ(m_mainFrame.closingFlagChanges, 2);

    m_model.chartWindowOpen = false;
    m_mainFrame.inputPending = true;
    QCloseEvent accepted;
    QApplication::sendEvent(m_frame.get(), &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    EXPECT_TRUE(m_frame->IsClosing());
    EXPECT_FALSE(m_mainFrame.inputPending); // the pending input was stored first
    EXPECT_FALSE(m_mainFrame.closing);
}

TEST_F(ChildFrameTest, TheReadOnlyDialogsAskTheReadOnlyPasswordExactly)
{
    CReadOnlyOperations protection;
    protection.SetPassword(QStringLiteral("abc"));
    m_model.readOnly = &protection;
    MakeFrame();

    // The same letters in capitals must be rejected, because the comparison respects case.
    m_dialogs->Script("AskPassword", QStringLiteral("ABC"));
    m_frame->OnFrameCommand(CommandId::ReadOnlyEditableCells);
    // The password question is the only call, so the cell dialog did not open after the wrong
    // answer.
    EXPECT_EQ(m_dialogs->CallNames(), QStringList{QStringLiteral("AskPassword")});
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("密码错误!")});
    const PasswordRequest request = m_dialogs->RequestOf<PasswordRequest>(0);
    EXPECT_EQ(request.caption, QStringLiteral("只读密码验证"));
    EXPECT_EQ(request.prompt, QStringLiteral("请输入只读密码："));

    m_dialogs->Script("AskPassword", QStringLiteral("abc"));
    m_frame->OnFrameCommand(CommandId::ReadOnlyEditableCells);
    EXPECT_EQ(m_dialogs->CallNames().last(), QStringLiteral("AskReadOnlyCells"));

    // Cancel ends the command without a message.
    m_frame->OnFrameCommand(CommandId::FormatReadOnly);
    EXPECT_EQ(m_dialogs->CallNames().last(), QStringLiteral("AskPassword"));
    EXPECT_EQ(m_messages.size(), 1);
}

TEST_F(ChildFrameTest, WithoutAReadOnlyPasswordTheSettingsOpenAtOnce)
{
    CReadOnlyOperations protection;
    m_model.readOnly = &protection;
    MakeFrame();
    m_frame->OnFrameCommand(CommandId::FormatReadOnly);
    EXPECT_EQ(m_dialogs->CallNames(), QStringList{QStringLiteral("AskReadOnlySettings")});
    // Having no protection object at all works like having one without a password: the dialog
    // opens straight away.
    m_model.readOnly = nullptr;
    m_frame->OnFrameCommand(CommandId::ReadOnlyEditableCells);
    EXPECT_EQ(m_dialogs->CallNames().last(), QStringLiteral("AskReadOnlyCells"));
}

TEST_F(ChildFrameTest, ActivationMakesTheReportCurrentAndSetsUpTheBarsAndTabs)
{
    UseFivePagesInDataState();
    m_model.currentPage = 2;
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    // Built by hand instead of with MakeFrame, which would fill the tab strip itself. Here the
    // activation has to do that, and page 2 in the strip shows that it did.
    m_frame = std::make_unique<CChildFrame>(m_model, m_panes, &m_mainFrame);
    ASSERT_TRUE(m_frame->OnCreateClient());
    area.addSubWindow(m_frame.get());
    // The show command is static and shared by all child frames, so it also decides how the next
    // one opens.
    CChildFrame::SetShowCmd(CChildFrame::kShowMaximized);
    m_frame->ActivateFrame();
    // Activation may arrive through the event loop, so the test keeps events running for up to 2
    // seconds instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_model.interpreterCurrent; }, 2000));
    EXPECT_TRUE(m_frame->isMaximized());
    EXPECT_TRUE(m_frame->ActivationFlag());
    EXPECT_TRUE(Strip().IsExpanded());
    EXPECT_EQ(Strip().CurrentPage(), 2);
    EXPECT_TRUE(m_mainFrame.calls.contains(QStringLiteral("ShowReportToolBars")));
    EXPECT_FALSE(m_mainFrame.visibleBars.contains(IMainFrameHost::FormatBar));
    EXPECT_TRUE(m_mainFrame.calls.contains(QStringLiteral("RefreshFileManagerBar")));

    // Restored, the show state becomes normal for the next window.
    m_frame->showNormal();
    EXPECT_EQ(CChildFrame::ShowCmd(), CChildFrame::kShowNormal);

    // Another window takes the activation: this report is no longer current.
    CFakeReportViewModel otherModel;
    otherModel.viewState = NewReportViewState();
    // The second frame uses this factory and model, both local, so it is deleted explicitly before
    // they go out of scope.
    CReportPaneFactory otherPanes(otherModel, &m_mainFrame);
    auto* other = new CChildFrame(otherModel, otherPanes, &m_mainFrame);
    ASSERT_TRUE(other->OnCreateClient());
    area.addSubWindow(other);
    other->ActivateFrame(CChildFrame::kShowNormal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_model.interpreterCurrent; }, 2000));
    EXPECT_TRUE(otherModel.interpreterCurrent);
    area.removeSubWindow(other);
    delete other;
    // m_frame belongs to the fixture's unique_ptr. Left inside the area it would be destroyed as a
    // child of the area and then a second time by its owner.
    area.removeSubWindow(m_frame.get());
    // showNormal changed the shared show command, which would otherwise carry over into later
    // tests.
    CChildFrame::SetShowCmd(CChildFrame::kShowMaximized);
}

TEST_F(ChildFrameTest, PrintPreviewHidesTheStandardAndEditBarsForAWhile)
{
    MakeFrame();
    m_frame->show();
    m_frame->SetPreviewMode(true);
    EXPECT_FALSE(m_frame->AreBarsShown());
    EXPECT_FALSE(m_mainFrame.visibleBars.contains(IMainFrameHost::StandardBar));
    EXPECT_FALSE(m_mainFrame.visibleBars.contains(IMainFrameHost::EditBar));
    // Checks the way of hiding as well: the bar is noted as hidden for a while, not just as
    // invisible.
    EXPECT_TRUE(m_mainFrame.barsHiddenForAWhile.contains(IMainFrameHost::StandardBar));
    EXPECT_TRUE(m_frame->isMaximized());
    m_frame->SetPreviewMode(false);
    // The frame was not maximised before the preview, so leaving it has to bring back the normal
    // size.
    EXPECT_FALSE(m_frame->isMaximized());
}

} // namespace

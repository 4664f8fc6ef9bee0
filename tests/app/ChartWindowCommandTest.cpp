// "工具/图表窗口" on the real frame: the chart frame of the active report, its menu and its route, and the entry
// disabled while the report's chart frame is open.
#include "app/MainFrame.h"
#include "app/MenuTable.h"
#include "app/ReportWindow.h"
#include "app/WindowedSession.h"
#include "charts/ChartInsertion.h"
#include "charts/PicFrame.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPointer>

#include <gtest/gtest.h>

namespace {
// The same id goes to Action() and to ExecuteCommand(), so the enabled state that is checked and
// the command that is run belong to one entry.
constexpr int kChartWindow = 33024;
} // namespace

TEST(ChartWindowCommandTest, OpensTheChartFrameOfTheActiveReportOnce)
{
    EnsureApplication();
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.show();
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->SwitchToDataState(false), 0);
    // Two charts go in because the step to the next chart further down needs a second one: the
    // current chart has to move from 0 to 1.
    ChartSettings settings;
    settings.SetArea(0, 0, 3, 3);
    settings.SetDataGroup(1);
    ASSERT_NE(ChartInsertion::InsertChart(*document, settings, QRect(10, 10, 300, 200)), nullptr);
    ASSERT_NE(ChartInsertion::InsertChart(*document, settings, QRect(30, 30, 240, 160)), nullptr);
    QApplication::processEvents();

    frame.UpdateCommands();
    ASSERT_TRUE(frame.Action(kChartWindow)->isEnabled());
    ASSERT_TRUE(frame.ExecuteCommand(kChartWindow));
    QApplication::processEvents();
    // The QPointer turns null by itself when the frame is destroyed, which is how the end of the
    // test proves that closing really deletes it.
    QPointer<CPicFrame> chartFrame = qobject_cast<CPicFrame*>(frame.MdiArea()->activeSubWindow());
    ASSERT_TRUE(chartFrame);
    EXPECT_TRUE(document->IsChartWindowOpen());
    EXPECT_EQ(document->GetCurrentChart(), 0) << "the first chart";
    EXPECT_EQ(frame.CurrentMenu(), CMenuTable::kChartFrameMenu);
    frame.UpdateCommands();
    ASSERT_NE(frame.Action(33031), nullptr);
    EXPECT_TRUE(frame.Action(33031)->isEnabled()) << "the chart frame's delete";
    EXPECT_TRUE(frame.Action(33014)->isChecked()) << "the first chart's type";
    EXPECT_TRUE(frame.ExecuteCommand(33028)) << "the next chart";
    EXPECT_EQ(document->GetCurrentChart(), 1);

    // QMdiArea lists its windows in creation order by default, so first() is the report window,
    // which was there before the chart frame.
    frame.MdiArea()->setActiveSubWindow(frame.MdiArea()->subWindowList().first());
    QApplication::processEvents();
    ASSERT_NE(frame.ActiveReportWindow(), nullptr);
    EXPECT_EQ(frame.CurrentMenu(), CMenuTable::kReportMenu);
    frame.UpdateCommands();
    EXPECT_FALSE(frame.Action(kChartWindow)->isEnabled()) << "its chart frame is open";
    // The return value is left unchecked; what counts is that two windows remain, the report and
    // its one chart frame.
    frame.ExecuteCommand(kChartWindow);
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 2) << "no second chart frame";

    frame.MdiArea()->setActiveSubWindow(chartFrame);
    QApplication::processEvents();
    EXPECT_TRUE(frame.ExecuteCommand(CPicFrame::kCloseChartFrame));
    // processEvents() does not carry out deferred deletions, so they are sent explicitly; without
    // this line chartFrame could still be set at the check below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_FALSE(chartFrame);
    EXPECT_FALSE(document->IsChartWindowOpen());
    frame.UpdateCommands();
    EXPECT_TRUE(frame.Action(kChartWindow)->isEnabled());
}

// The chart frame and its chart window on a real report: the window placed for the current chart, the
// commands reached through the frame's route, the dialogs they ask and the frame's flag in the document.
#include "charts/ChartEditor.h"
#include "charts/ChartInsertion.h"
#include "charts/PicFrame.h"
#include "document/GraphItem.h"
#include "model/Table.h"
#include "tests/document/DocumentRoadFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The tests share a ten by six report already switched to its data state and an MDI area that is
// not shown, so visibility has to be asked relative to the frame and not to the screen.
class ChartFrameTest : public DocumentRoadTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the shell it sets up is what the document is taken from. A
        // failed ASSERT in here skips the test body, but TearDown still runs.
        DocumentRoadTest::SetUp();
        m_pDocument = m_pShell->NewDocument();
        ASSERT_NE(m_pDocument, nullptr);
        ASSERT_EQ(m_pDocument->CmdSetTableSize(10, 6), 1);
        ASSERT_NE(m_pDocument->SwitchToDataState(false), 0);
        m_area.resize(800, 600);
    }
    void TearDown() override
    {
        GlobalServices().SetAppDialogs(nullptr);
        // The chart frames go before their document, as the program closes them: a closed frame is only
        // deleted later, and a hidden one is not closed at all.
        m_area.closeAllSubWindows();
        qDeleteAll(m_area.subWindowList());
        // No event loop runs in a test, so the deferred deletions are sent by hand, while the
        // document the frames refer to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DocumentRoadTest::TearDown();
    }
    // The area is inclusive, rows and columns 0 to 3, so a chart covers sixteen cells. Its place
    // in the report is (10, 10) whatever its size. An empty name is allowed: the chart is then
    // listed under a name made from its index, such as GRA1 for the second one.
    CGraphItem* AddChart(const QString& name, QSize size)
    {
        ChartSettings settings;
        settings.SetArea(0, 0, 3, 3);
        settings.SetDataGroup(1);
        settings.SetSeriesInRows(true);
        CGraphItem::WriteName(settings, name, *m_pDocument->GetTable());
        return ChartInsertion::InsertChart(*m_pDocument, settings, QRect(QPoint(10, 10), size));
    }
    CFakeAppDialogs& Dialogs()
    {
        auto dialogs = std::make_unique<CFakeAppDialogs>();
        // The reference is taken before the move, which passes on ownership but leaves the object
        // where it is. It stays valid until TearDown takes the dialogs out of the services.
        CFakeAppDialogs& kept = *dialogs;
        GlobalServices().SetAppDialogs(std::move(dialogs));
        return kept;
    }
    // The route is asked afresh on each call, so the answer follows the chart that is current at
    // that moment.
    static bool Enabled(const CPicFrame& frame, int command)
    {
        CCmdUI ui(command);
        frame.Route(nullptr).Update(ui);
        return ui.IsEnabled();
    }

    CZaqsDoc* m_pDocument = nullptr;
    QMdiArea m_area;
};

} // namespace

TEST_F(ChartFrameTest, TheFrameShowsTheFirstChartAndClosingItClearsTheDocumentsFlag)
{
    AddChart(QStringLiteral("一"), QSize(300, 200));
    AddChart(QStringLiteral("二"), QSize(260, 180));
    // An index of -1 opens the first chart here. The QPointer turns null when the frame is
    // deleted, which the end of the test relies on.
    QPointer<CPicFrame> frame = CPicFrame::Open(*m_pDocument, -1, m_area, nullptr);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(m_pDocument->IsChartWindowOpen());
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 0);
    EXPECT_EQ(CPicFrame::FrameOf(*m_pDocument, m_area), frame.data());
    // The size is the chart's own, but the position belongs to the window: both charts lie at (10,
    // 10) in the report.
    EXPECT_EQ(frame->ChartWindow().geometry(), QRect(100, 120, 300, 200));
    EXPECT_EQ(frame->View().Canvas()->size(), QSize(10000, 10000));

    EXPECT_FALSE(Enabled(*frame, 33027)) << "the first chart has none before it";
    ASSERT_TRUE(Enabled(*frame, 33028));
    EXPECT_TRUE(frame->Route(nullptr).Execute(33028));
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 1);
    EXPECT_EQ(frame->ChartWindow().geometry(), QRect(120, 80, 260, 180));
    EXPECT_FALSE(Enabled(*frame, 33028));

    EXPECT_TRUE(frame->Route(nullptr).Execute(CPicFrame::kCloseChartFrame));
    // Closing leaves the frame alive until its deferred deletion is delivered, so the pointer can
    // be checked only after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frame);
    EXPECT_FALSE(m_pDocument->IsChartWindowOpen());
}

TEST_F(ChartFrameTest, DeletingTheLastChartHidesTheWindow)
{
    AddChart(QStringLiteral("一"), QSize(300, 200));
    CPicFrame* frame = CPicFrame::Open(*m_pDocument, -1, m_area, nullptr);
    for (int command : {33027, 33028, 33029, 33030})
        EXPECT_FALSE(Enabled(*frame, command)) << command;
    ASSERT_TRUE(Enabled(*frame, 33031));
    // Inserting the chart has already marked the document, so the flag is cleared to show that the
    // deletion sets it again.
    m_pDocument->SetModifiedFlag(false);
    EXPECT_TRUE(frame->Route(nullptr).Execute(33031));
    EXPECT_EQ(m_pDocument->CountCharts(), 0);
    EXPECT_TRUE(m_pDocument->IsModified());
    EXPECT_FALSE(frame->ChartWindow().isVisibleTo(frame));
    EXPECT_FALSE(Enabled(*frame, 33031));
    EXPECT_FALSE(Enabled(*frame, 33008));
}

TEST_F(ChartFrameTest, TheDialogsOfTheChartWindowChangeTheChartThroughTheDocument)
{
    AddChart(QStringLiteral("收入"), QSize(300, 200));
    AddChart(QString(), QSize(300, 200));
    CPicFrame* frame = CPicFrame::Open(*m_pDocument, 1, m_area, nullptr);
    CFakeAppDialogs& dialogs = Dialogs();
    dialogs.Script("AskChartTitle", EditTitleFields{EditTitleFields::kXTitle, QStringLiteral("月份")});
    dialogs.Script("AskDataGroups", DataGroupFields{1});
    OpenChartFields chosen;
    chosen.chosen = 0;
    dialogs.Script("AskOpenChart", chosen);
    m_pDocument->SetModifiedFlag(false);

    ASSERT_TRUE(frame->Route(nullptr).Execute(33009));
    EXPECT_EQ(dialogs.RequestOf<EditTitleFields>(0).kind, EditTitleFields::kXTitle);
    EXPECT_EQ(m_pDocument->GetTable()->GetIndexedString(1), QStringLiteral("月份"));
    EXPECT_TRUE(m_pDocument->IsModified());

    ASSERT_TRUE(frame->Route(nullptr).Execute(33036));
    EXPECT_EQ(dialogs.RequestOf<DataGroupFields>(1).groupBy, 0) << "rows are the groups";
    // The cast to a reference throws if the item is not a chart, so a wrong item cannot pass
    // unnoticed.
    const auto& second = dynamic_cast<const CGraphItem&>(*m_pDocument->Items()[1]);
    EXPECT_FALSE(second.settings.SeriesInRows());

    ASSERT_TRUE(frame->Route(nullptr).Execute(33042));
    // Requests are numbered across all dialogs in the order they were asked, so this third one has
    // index 2 though it is the first of its type.
    const OpenChartFields asked = dialogs.RequestOf<OpenChartFields>(2);
    EXPECT_EQ(asked.names, (QStringList{QStringLiteral("收入"), QStringLiteral("GRA1")}));
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 0);

    EXPECT_FALSE(Enabled(*frame, 33225)) << "no title is selected";
    ASSERT_TRUE(Enabled(*frame, 33016));
    ASSERT_TRUE(frame->Route(nullptr).Execute(33016));
    // The dialog before made chart 0 current, so the type is set on that chart and not on the one
    // the frame was opened with.
    EXPECT_EQ(CChartEditor(*m_pDocument).ChartType(), 2);
    CCmdUI check(33016);
    frame->Route(nullptr).Update(check);
    EXPECT_EQ(check.Check(), 1);
}

#include "tests/view/ReportWindowTestSupport.h"

#include "document/CommandIds.h"

#include <QMouseEvent>
#include <QTest>

namespace {

// The strip alone, its host recording what it hands over.
class RecordingStripHost : public IPageCtrlHost
{
public:
    void SetTabAreaWidth(int width) override { tabAreaWidths << width; }
    int InsideWidth() const override { return 690; }
    int FirstPaneClientWidth() const override { return 690; }
    void SendFrameCommand(int command) override { commands << command; }
    bool FrameActivationFlag() const override { return activated; }
    void ClearFrameActivationFlag() override { activated = false; }

    QList<int> tabAreaWidths;
    QList<int> commands;
    bool activated = false;
};

class PageCtrlTest : public ReportWindowTest
{
protected:
    void MakeStrip(int pageCount, int currentPage, bool expanded)
    {
        m_strip = std::make_unique<CPageCtrl>(m_model, m_host);
        m_strip->resize(681, 17);
        m_strip->SetTabAreaRight(400);
        m_strip->SetPageTabs(pageCount, currentPage, expanded);
        m_strip->SetTabAreaRight(400);
    }

    static QStringList Captions(const PageTabGeometry& geometry)
    {
        QStringList captions;
        for (const PageTab& tab : geometry.tabs)
            captions << CPageCtrl::Caption(tab.page);
        return captions;
    }

    void Click(QPoint point) { QTest::mouseClick(m_strip.get(), Qt::LeftButton, {}, point); }
    void Click(const QRect& rect) { Click(rect.center()); }

    RecordingStripHost m_host;
    std::unique_ptr<CPageCtrl> m_strip;
};

TEST_F(PageCtrlTest, FivePagesInDataStateShowFiveTabsAndAClickShowsThatPage)
{
    UseFivePagesInDataState();
    MakeStrip(5, 1, true);
    PageTabGeometry geometry = m_strip->Geometry();
    EXPECT_EQ(Captions(geometry), (QStringList{QStringLiteral(" 第1页"), QStringLiteral(" 第2页"),
                                               QStringLiteral(" 第3页"), QStringLiteral(" 第4页"),
                                               QStringLiteral(" 第5页")}));
    Click(geometry.tabs[2].rect);
    EXPECT_EQ(m_strip->CurrentPage(), 3);
    EXPECT_EQ(m_host.commands, QList<int>{CommandId::PageTab});

    // The state button in data state asks for format state.
    Click(geometry.stateButton);
    EXPECT_EQ(m_host.commands.last(), CommandId::FormatState);
}

TEST_F(PageCtrlTest, ClickingTheCurrentTabSendsNothingUnlessTheWindowWasJustActivated)
{
    UseFivePagesInDataState();
    MakeStrip(5, 1, true);
    Click(m_strip->Geometry().tabs[0].rect);
    EXPECT_TRUE(m_host.commands.isEmpty());
    m_host.activated = true;
    Click(m_strip->Geometry().tabs[0].rect);
    EXPECT_EQ(m_host.commands, QList<int>{CommandId::PageTab});
    EXPECT_FALSE(m_host.activated);
}

TEST_F(PageCtrlTest, TheLastVisibleTabScrollsTheTabsByOne)
{
    m_model.dataState = true;
    m_model.pageCount = 40;
    m_model.currentPage = 1;
    MakeStrip(40, 1, true);
    const PageTabGeometry geometry = m_strip->Geometry();
    ASSERT_GT(geometry.tabs.size(), 2u);
    ASSERT_LT(geometry.tabs.size(), 40u);
    const PageTab last = geometry.tabs.back();
    Click(QPoint(last.rect.left() + 3, 8));
    EXPECT_EQ(m_strip->CurrentPage(), last.page);
    EXPECT_EQ(m_strip->Pages().firstVisibleTab, 2);
    EXPECT_EQ(m_strip->Geometry().tabs.front().page, 2);
    // The first pixels of the tab area scroll back by one and show the new first tab.
    Click(QPoint(m_strip->Geometry().tabArea.left() + 2, 8));
    EXPECT_EQ(m_strip->Pages().firstVisibleTab, 1);
    EXPECT_EQ(m_strip->CurrentPage(), 1);
}

TEST_F(PageCtrlTest, NavigationButtonsMoveTheFirstVisibleTabWithinThePages)
{
    m_model.dataState = true;
    m_model.pageCount = 1;
    m_model.currentPage = 1;
    MakeStrip(1, 1, true);
    EXPECT_EQ(Captions(m_strip->Geometry()), QStringList{QStringLiteral(" 第1页")});
    Click(m_strip->Geometry().navigationButtons[2]);
    EXPECT_EQ(m_strip->Pages().firstVisibleTab, 1);
    EXPECT_TRUE(m_host.commands.isEmpty());

    MakeStrip(5, 1, true);
    Click(m_strip->Geometry().navigationButtons[3]);
    EXPECT_EQ(m_strip->Pages().firstVisibleTab, 5);
    // The tabs move after the pause, not at once.
    EXPECT_EQ(m_strip->Geometry().tabs.front().page, 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_strip->Geometry().tabs.front().page == 5; }, 2000));
    Click(m_strip->Geometry().navigationButtons[1]);
    EXPECT_EQ(m_strip->Pages().firstVisibleTab, 4);
    Click(m_strip->Geometry().navigationButtons[0]);
    EXPECT_EQ(m_strip->Pages().firstVisibleTab, 1);
    EXPECT_EQ(m_strip->Geometry().tabs.front().page, 1);
}

TEST_F(PageCtrlTest, FormatStateShowsOnlyTheStateButtonWhichAsksForDataState)
{
    MakeStrip(1, 1, false);
    m_strip->CollapseTabs();
    const PageTabGeometry geometry = m_strip->Geometry();
    EXPECT_TRUE(geometry.tabs.empty());
    EXPECT_TRUE(geometry.navigationButtons[0].isEmpty());
    EXPECT_EQ(m_strip->TabAreaRight(), ViewUnits::DefaultRowHeaderWidth());
    Click(QPoint(5, 8));
    EXPECT_EQ(m_host.commands, QList<int>{CommandId::DataState});
    // The last seven pixels of the button are the sizing box: no state switch there.
    Click(QPoint(ViewUnits::DefaultRowHeaderWidth() - 3, 8));
    EXPECT_EQ(m_host.commands.size(), 1);
}

TEST_F(PageCtrlTest, CollapsingRemembersTheTabAreaAndRestoringBringsItBack)
{
    UseFivePagesInDataState();
    MakeStrip(5, 1, true);
    m_strip->CollapseTabs();
    EXPECT_FALSE(m_strip->IsExpanded());
    EXPECT_EQ(m_host.tabAreaWidths.last(), ViewUnits::DefaultRowHeaderWidth());
    m_strip->RestoreTabs();
    EXPECT_TRUE(m_strip->IsExpanded());
    EXPECT_EQ(m_host.tabAreaWidths.last(), 400);
}

TEST_F(PageCtrlTest, DraggingTheSizingBoxStopsAtSevenPixelsAndShortOfThePaneEdge)
{
    UseFivePagesInDataState();
    MakeStrip(5, 1, true);
    const QPoint box = m_strip->Geometry().sizingBox.center();
    QTest::mousePress(m_strip.get(), Qt::LeftButton, {}, box);
    QMouseEvent toLeft(QEvent::MouseMove, QPointF(-50, 8), QPointF(-50, 8), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(m_strip.get(), &toLeft);
    EXPECT_EQ(m_strip->TabAreaRight(), 7);
    EXPECT_EQ(m_host.tabAreaWidths.last(), 7);
    QMouseEvent toRight(QEvent::MouseMove, QPointF(2000, 8), QPointF(2000, 8), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(m_strip.get(), &toRight);
    EXPECT_EQ(m_strip->TabAreaRight(), 690 - 12);
    QTest::mouseRelease(m_strip.get(), Qt::LeftButton, {}, QPoint(2000, 8));
}

TEST_F(PageCtrlTest, APageCountBelowTheFirstVisibleTabShowsTheLastPageFirst)
{
    UseFivePagesInDataState();
    MakeStrip(5, 5, true);
    EXPECT_EQ(m_strip->Geometry().tabs.front().page, 5);
    m_strip->SetPageTabs(3, 5, true);
    const PageTabGeometry geometry = m_strip->Geometry();
    EXPECT_EQ(geometry.pages.currentPage, 3);
    EXPECT_EQ(geometry.tabs.front().page, 3);
}

} // namespace

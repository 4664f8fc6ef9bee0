// While a calculation polls, queued user input is held back and only Esc is read from it.
#include "app/CalcInputFilter.h"
#include "app/CommandEdit.h"
#include "app/FrameUiHost.h"
#include "app/MainFrame.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Posts key, mouse and queued-call events to a widget that only counts the input it receives, then
// calls the static poll and looks at what got through. A poll must report whether an Esc was
// waiting, drop the input queued with it and still deliver other events. The fixture makes a
// fresh, shown widget for each test, and the last test repeats the check through the frame's host
// and its command window.
class CInputCountingWidget : public QWidget
{
public:
    int m_nInputEvents = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++m_nInputEvents; }
    void mousePressEvent(QMouseEvent*) override { ++m_nInputEvents; }
    void wheelEvent(QWheelEvent*) override { ++m_nInputEvents; }
};

class CalcInputFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        m_pWidget = std::make_unique<CInputCountingWidget>();
        Widget().resize(100, 60);
        Widget().show();
        QApplication::processEvents();
        // Showing the window runs the event loop, so the count starts again from zero afterwards.
        Widget().m_nInputEvents = 0;
    }

    void PostKey(Qt::Key key)
    {
        // The event queue takes ownership of the posted event; nothing is delivered until a poll
        // or processEvents runs.
        QCoreApplication::postEvent(&Widget(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    }

    void PostMousePress()
    {
        const QPointF point(10, 10);
        QCoreApplication::postEvent(&Widget(), new QMouseEvent(QEvent::MouseButtonPress, point, point, point,
                                                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }

    std::unique_ptr<CInputCountingWidget> m_pWidget;
    CInputCountingWidget& Widget() { return *m_pWidget; }
};

TEST_F(CalcInputFilterTest, APollSwallowsEveryInputAndReadsEscOnce)
{
    PostKey(Qt::Key_A);
    PostMousePress();
    PostKey(Qt::Key_Escape);
    PostKey(Qt::Key_Return);
    // Esc is third of the four queued events, so the Return behind it must be swallowed as well.
    EXPECT_TRUE(CCalcInputFilter::PollEscape());
    EXPECT_EQ(Widget().m_nInputEvents, 0);

    // The Esc was read by the first poll; keys without Esc stop nothing.
    PostKey(Qt::Key_B);
    EXPECT_FALSE(CCalcInputFilter::PollEscape());
    // The B is already gone here, so this poll runs on a queue without input.
    EXPECT_FALSE(CCalcInputFilter::PollEscape());
    EXPECT_EQ(Widget().m_nInputEvents, 0);
}

TEST_F(CalcInputFilterTest, OtherEventsPassAndInputReachesTheWindowsAfterThePoll)
{
    bool queuedCallRan = false;
    QMetaObject::invokeMethod(&Widget(), [&] { queuedCallRan = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(CCalcInputFilter::PollEscape());
    EXPECT_TRUE(queuedCallRan);

    // keyClick delivers its key at once and the posted press waits for processEvents: one of each
    // makes 2.
    QTest::keyClick(&Widget(), Qt::Key_A);
    PostMousePress();
    QApplication::processEvents();
    EXPECT_EQ(Widget().m_nInputEvents, 2);
}

TEST_F(CalcInputFilterTest, TheFrameHostsPollKeepsTypingOutOfTheCommandWindow)
{
    CMainFrame frame;
    CFrameUiHost host(frame);
    frame.show();
    frame.DockBar(CMainFrame::kCommandWindowId)->show();
    auto* edit = dynamic_cast<CCommandEdit*>(frame.DockBar(CMainFrame::kCommandWindowId)->widget());
    ASSERT_NE(edit, nullptr);
    QApplication::processEvents();
    const auto postKey = [edit](Qt::Key key, const QString& text) {
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    };

    postKey(Qt::Key_X, u"x"_qs);
    // A poll that finds no Esc must still discard the x, or it would show up in the text checked
    // below.
    EXPECT_FALSE(host.PollEscape());
    postKey(Qt::Key_Y, u"y"_qs);
    postKey(Qt::Key_Escape, QString());
    EXPECT_TRUE(host.PollEscape());
    EXPECT_TRUE(edit->toPlainText().isEmpty()) << edit->toPlainText().toStdString();

    postKey(Qt::Key_Z, u"z"_qs);
    QApplication::processEvents();
    EXPECT_EQ(edit->toPlainText(), u"z"_qs);
}

} // namespace

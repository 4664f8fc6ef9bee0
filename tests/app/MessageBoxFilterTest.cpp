// Every message box speaks the string table's button texts; in an unattended run each answers itself.
#include "app/MessageBoxFilter.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MessageBoxFilterTest : public ::testing::Test
{
protected:
    // The application object has to exist before a test installs a filter on it or constructs a
    // box.
    void SetUp() override { EnsureApplication(); }
};

TEST_F(MessageBoxFilterTest, UnattendedBoxesTakeCancelThenNoThenOk)
{
    // True stands for an unattended run, in which the filter answers the boxes itself. Without an
    // answer, exec would wait for ever.
    CMessageBoxFilter filter(QStringLiteral("Tarvik软件"), true);
    // Installed on the application object, the filter sees the events of every widget, so the
    // boxes need no setup of their own.
    QCoreApplication::instance()->installEventFilter(&filter);
    struct Case
    {
        QMessageBox::StandardButtons buttons;
        int answer;
    };
    const Case cases[] = {
        {QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tarvik软件"), QStringLiteral("问"), c.buttons);
        EXPECT_EQ(box.exec(), c.answer);
    }
    QMessageBox exit(QMessageBox::Question, QStringLiteral("ZAQ报表"), QStringLiteral("确认退出ZAQ系统？"),
                     QMessageBox::Yes | QMessageBox::No);
    // By the rule above, a box with Yes and No would get No. The exit question is the exception
    // and gets Yes.
    EXPECT_EQ(exit.exec(), QMessageBox::Yes);
    QCoreApplication::instance()->removeEventFilter(&filter);
}

TEST_F(MessageBoxFilterTest, ButtonsAndTheWholeProgramTitleAreRelabelled)
{
    // False leaves the boxes open, so the test has to close each one itself.
    CMessageBoxFilter filter(QStringLiteral("Tarvik软件"), false);
    QCoreApplication::instance()->installEventFilter(&filter);
    QStringList seen;
    for (const QString& title : {QStringLiteral("Tarvik软件"), QStringLiteral("Tarvik软件 2")}) {
        QMessageBox box(QMessageBox::Question, title, QStringLiteral("问"), QMessageBox::Yes | QMessageBox::No);
        // exec blocks, so the check is queued beforehand. It runs once the box's own event loop
        // has started, when the filter has already changed the texts, and done then ends exec.
        QTimer::singleShot(0, &box, [&box, &seen] {
            seen << box.windowTitle() << box.button(QMessageBox::Yes)->text() << box.button(QMessageBox::No)->text();
            box.done(QMessageBox::No);
        });
        box.exec();
    }
    EXPECT_EQ(seen, (QStringList {QStringLiteral("Tarvik软件"), QStringLiteral("是(&Y)"), QStringLiteral("否(&N)"),
                                  QStringLiteral("Tarvik软件 2"), QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")}));
    QCoreApplication::instance()->removeEventFilter(&filter);
}

} // namespace

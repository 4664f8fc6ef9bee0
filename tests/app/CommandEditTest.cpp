/*
 * Sends real key presses to a command edit and checks what reaches the two callbacks it was built
 * with: one takes the line to run, the other the help keyword. The callbacks record into locals of
 * each test, and the edit's plain text shows what the key press left behind. The caret's position
 * decides which line or word is taken, so it is placed before each key press whose result depends
 * on it.
 */
#include "app/CommandEdit.h"
#include "model/GlobalServices.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>


TEST(CommandEditTest, EnterRunsTheCaretLineAndEmptyLinesRunNothing)
{
    EnsureApplication();
    QStringList ran;
    CCommandEdit edit([&](const QString& line) { ran.append(line); }, {});
    edit.setPlainText(QStringLiteral("let &a = 1\nlet A1 = &a"));
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(ran, QStringList{QStringLiteral("let A1 = &a")});
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("let &a = 1\nlet A1 = &a\n"));

    QTest::keyClick(&edit, Qt::Key_Return); // the caret's line is empty now
    EXPECT_EQ(ran.size(), 1);

    // Enter on an earlier line runs it again and copies it to the end of the text. The history
    // then holds two lines, so the empty line run in between was not recorded.
    edit.moveCursor(QTextCursor::Start);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(ran.last(), QStringLiteral("let &a = 1"));
    EXPECT_TRUE(edit.toPlainText().endsWith(QStringLiteral("\nlet &a = 1\n")));
    EXPECT_EQ(edit.History().Lines().size(), 2);
}

TEST(CommandEditTest, ALineRunsWithPageRecalculationsDeferredToItsEnd)
{
    EnsureApplication();
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::Deferred, false);
    // Starting at -1 tells a callback that never ran from one that ran with the switch off, which
    // would give 0.
    int deferred = -1;
    CCommandEdit edit([&](const QString&) { deferred = GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::Deferred) ? 1 : 0; }, {});
    edit.setPlainText(QStringLiteral("pagerecal 2"));
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(deferred, 1);
    // The switches are global and outlive this test, so Deferred is put back to off for the tests
    // that follow.
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::Deferred, false);
}

TEST(CommandEditTest, F1AsksTheHelpForTheWordAtTheCaret)
{
    EnsureApplication();
    QStringList asked;
    CCommandEdit edit({}, [&](const QString& keyword) { asked.append(keyword); });
    edit.setPlainText(QStringLiteral("gfind for sum(B1)"));
    QTextCursor cursor = edit.textCursor();
    // "gfind " and "for " take ten characters, so 11 lies between "s" and "u"; the keyword is the
    // whole word and ends at the bracket.
    cursor.setPosition(11);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_F1);
    EXPECT_EQ(asked, QStringList{QStringLiteral("sum")});
}

TEST(CommandEditTest, OutputOfTheLineRunFollowsItAndOtherOutputIsAppended)
{
    EnsureApplication();
    // The callback needs the edit that is still being constructed, so it goes through a pointer,
    // which must be set before the first key press.
    CCommandEdit* edit = nullptr;
    CCommandEdit own([&](const QString&) { edit->AppendOutput(QStringLiteral("    &a\r\n    &b\r\n")); }, {});
    edit = &own;
    own.setPlainText(QStringLiteral("list"));
    own.moveCursor(QTextCursor::End);
    QTest::keyClick(&own, Qt::Key_Return);
    EXPECT_EQ(own.toPlainText(), QStringLiteral("list\n    &a\n    &b\n"));
    own.AppendOutput(QStringLiteral(" 变量没有定义！\r\n"));
    EXPECT_EQ(own.toPlainText(), QStringLiteral("list\n    &a\n    &b\n 变量没有定义！\n"));
}

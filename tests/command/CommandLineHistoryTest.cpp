/*
 * Checks a bounded list of command lines and two static text helpers with plain values, without an
 * interpreter or a window. One helper gives the text left after a line is run, the other picks a
 * word for a caret or a selection.
 */
#include "command/CommandLineHistory.h"

#include <gtest/gtest.h>

TEST(CommandLineHistoryTest, KeepsTheLastNinetyNineLines)
{
    CCommandLineHistory history;
    // 101 lines against a limit of 99 push out the two oldest, so the list runs from 3 to 101.
    // Checking both ends shows that lines leave from the front.
    for (int i = 1; i <= 101; ++i)
        history.Add(QStringLiteral("let &a = %1").arg(i));
    ASSERT_EQ(history.Lines().size(), 99);
    EXPECT_EQ(history.Lines().front(), QStringLiteral("let &a = 3"));
    EXPECT_EQ(history.Lines().back(), QStringLiteral("let &a = 101"));
}

TEST(CommandLineHistoryTest, LineRunFromAboveIsRepeatedOnALineOfItsOwn)
{
    // Line numbers start at 0. A last line gets just its line break, while a line with something
    // below it, even an empty line, is copied to the end.
    struct Case
    {
        QString text;
        int line;
        QString after;
    } cases[] = {
        {QStringLiteral("let A1 = 1"), 0, QStringLiteral("let A1 = 1\n")},
        {QStringLiteral("let A1 = 1\nlet A2 = 2"), 0, QStringLiteral("let A1 = 1\nlet A2 = 2\nlet A1 = 1\n")},
        {QStringLiteral("let A1 = 1\n\n"), 0, QStringLiteral("let A1 = 1\n\nlet A1 = 1\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCommandLineHistory::TextAfterRun(c.text, c.line), c.after) << c.text.toStdString();
}

TEST(CommandLineHistoryTest, KeywordIsTheWordAtOrNearestTheCaret)
{
    const QString line = QStringLiteral("let  A1=sum(B1)");
    struct Case
    {
        // Positions count from 0: "A1" stands at 5 and 6, "sum" at 8 to 10, and 15 is the length
        // of the line. A start and end of -1 mean no selection.
        int caret;
        int selectionStart;
        int selectionEnd;
        QString keyword;
    } cases[] = {
        {1, -1, -1, QStringLiteral("let")},
        {3, -1, -1, QStringLiteral("let")},  // on the first blank: "let" is as near as "A1"
        {4, -1, -1, QStringLiteral("A1")},   // the second blank: "A1" is nearer
        {8, -1, -1, QStringLiteral("sum")},
        {15, -1, -1, QStringLiteral("B1")},  // the end of the line: the word to the left
        {0, 4, 7, QStringLiteral("A1")},     // the selection, leading delimiters dropped
        {0, 5, 40, QString()},               // a selection reaching another line
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCommandLineHistory::KeywordAt(line, c.caret, c.selectionStart, c.selectionEnd), c.keyword)
            << c.caret;
    EXPECT_EQ(CCommandLineHistory::KeywordAt(QStringLiteral("  "), 1), QString());
}

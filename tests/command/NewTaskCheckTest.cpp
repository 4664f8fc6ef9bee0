/*
 * Runs the check of a new task's name and start over a table of inputs, with a fixed clock so that
 * the outcome does not depend on the day of the run. Two callbacks stand in for the user and the
 * task list: one records each question and gives the row's answer, the other says which names
 * exist. Verdict, message, questions and the name left behind are then compared row by row.
 */
#include "command/NewTaskCheck.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(NewTaskCheckTest, ChecksRunInOrderAndQuestionsDecide)
{
    const QDateTime now(QDate(2024, 5, 6), QTime(8, 30, 20));
    const QDateTime later = now.addSecs(60);
    // One character more than the 115 that the cut leaves.
    const QString longName(116, QLatin1Char('n'));
    struct Case
    {
        const char* what;
        QString name;
        // The last row starts on 2024-05-05 at 09:31:20, a later clock time on an earlier day, so
        // comparing times alone would miss it.
        QDateTime start;
        bool answer; // to every question
        bool accepted;
        QString message;
        QStringList questions;
        QString nameAfter;
    } cases[] = {
        {"good", QStringLiteral("t1"), later, true, true, {}, {}, QStringLiteral("t1")},
        {"empty", QString(), later, true, false, CNewTaskCheck::kEmptyName, {}, QString()},
        {"too long, cut", longName, later, true, true, {}, {CNewTaskCheck::kCutQuestion}, longName.left(115)},
        {"too long, kept", longName, later, false, false, {}, {CNewTaskCheck::kCutQuestion}, longName},
        {"colon, even when it exists", QStringLiteral("a:b"), later, true, false, CNewTaskCheck::kBadName, {},
         QStringLiteral("a:b")},
        {"exists", QStringLiteral("old"), later, true, false, CNewTaskCheck::kExists, {}, QStringLiteral("old")},
        // The start is taken to the minute: 08:30 is not after 08:30:20.
        {"start this minute", QStringLiteral("t1"), QDateTime(now.date(), QTime(8, 30)), true, true, {},
         {CNewTaskCheck::kStartQuestion}, QStringLiteral("t1")},
        {"start yesterday, later hour", QStringLiteral("t1"), later.addDays(-1).addSecs(3600), false, false, {},
         {CNewTaskCheck::kStartQuestion}, QStringLiteral("t1")},
    };
    for (const Case& c : cases) {
        QStringList asked;
        // The check may shorten the name in place, so it gets a copy.
        QString name = c.name;
        const CNewTaskCheck::Result result = CNewTaskCheck::Check(
            name, c.start, now,
            [&](const QString& question) {
                asked.append(question);
                return c.answer;
            },
            [](const QString& existing) {
                // "a:b" counts as existing too, so its row shows that the colon is refused before
                // existence is reported.
                return existing == QStringLiteral("old") || existing == QStringLiteral("a:b");
            });
        EXPECT_EQ(result.accepted, c.accepted) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_EQ(asked, c.questions) << c.what;
        EXPECT_EQ(name, c.nameAfter) << c.what;
    }
}

/*
 * Drives CCondHistory as an editor of a condition text would. Each edit hands over the text before
 * and after it. Undo takes the text now shown and returns the one to show instead, and Redo takes
 * nothing, so a test carries every returned text into its next Undo.
 */
#include "dialogs/forms/CondHistory.h"

#include <gtest/gtest.h>

namespace {
// One edit of the wizard: the text before it is recorded, then the text after it.
QString Edit(CCondHistory& history, const QString& before, const QString& appended)
{
    history.RecordBefore(before);
    const QString after = before + appended;
    history.RecordAfter(after);
    return after;
}

TEST(CondHistoryTest, FiftyOneEditsKeepFiftyAndUndoEndsAtTheBase)
{
    CCondHistory history(QString{});
    EXPECT_FALSE(history.CanUndo());
    QString text;
    // Edit n appends the digit n % 10, so its text has n characters: "1", "12", "123". The 51st
    // edit pushes "1" out of the fifty entries, and it becomes the base.
    for (int edit = 1; edit <= 51; ++edit)
        text = Edit(history, text, QString::number(edit % 10));
    EXPECT_EQ(history.Count(), CCondHistory::kCapacity);

    QString shown = text;
    // 49 steps back from 51 characters leave 51 - 49 = 2.
    for (int undo = 1; undo <= 49; ++undo)
        shown = history.Undo(shown).value();
    EXPECT_EQ(shown, u"12"_qs); // the oldest text kept
    shown = history.Undo(shown).value();
    EXPECT_EQ(shown, u"1"_qs); // the base: the first text, pushed out
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(shown).has_value());
    EXPECT_EQ(history.Base(), u"1"_qs);

    for (int redo = 1; redo <= 50; ++redo)
        shown = history.Redo().value();
    EXPECT_EQ(shown, text);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo().has_value());
}

TEST(CondHistoryTest, UndoRestoresTheTextBeforeAnEditAndANewEditDropsTheRedos)
{
    CCondHistory history(u"a > 1"_qs);
    QString text = Edit(history, u"a > 1"_qs, u" And "_qs);
    text = Edit(history, text, u" [T].[F] "_qs);
    EXPECT_EQ(history.Undo(text), u"a > 1 And "_qs);
    EXPECT_TRUE(history.CanRedo());
    text = Edit(history, u"a > 1 And "_qs, u" ( "_qs);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(text), u"a > 1 And "_qs);
    EXPECT_EQ(history.Undo(u"a > 1 And "_qs), u"a > 1"_qs);
    EXPECT_EQ(history.Redo(), u"a > 1 And "_qs);
}

TEST(CondHistoryTest, TypedTextIsRecordedBeforeTheUndo)
{
    CCondHistory history;
    QString text = Edit(history, QString(), u" And "_qs);
    // The shown text was never passed to RecordAfter. Undo has to keep it, or Redo could not bring
    // "typed" back.
    EXPECT_EQ(history.Undo(u" And typed"_qs), u" And "_qs);
    EXPECT_EQ(history.Redo(), u" And typed"_qs);
}

TEST(CondHistoryTest, AnEmptyTextAfterAFullUndoClearsTheHistory)
{
    CCondHistory history;
    const QString text = Edit(history, QString(), u" Or "_qs);
    EXPECT_EQ(history.Undo(text), QString());
    // With everything undone, " Or " is still there to redo. An empty text recorded now drops it
    // too.
    history.RecordBefore(QString());
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(history.CanRedo());
}
} // namespace

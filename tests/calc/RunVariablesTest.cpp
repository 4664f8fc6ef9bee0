/*
 * Checks the table of "&" variables through its public calls: Store answers with an outcome, Find
 * gives a pointer to the value's slot, Delete and DeleteAll retire names, and List writes the
 * names of one kind as text. The tests lean on pointers staying good across later stores and
 * deletions, so they compare addresses as well as values. Each test builds its own table, but the
 * steps inside a test build on each other and can't be reordered.
 */
#include "calc/RunVariables.h"

#include <gtest/gtest.h>

namespace {

using Outcome = CRunVariables::StoreOutcome;

TEST(RunVariablesTest, StoreOutcomes)
{
    CRunVariables variables;
    // Leaves exactly one free place: the names run from "&v0" to "&v78", 79 variables, so the
    // first acceptable new name below fills the table.
    for (int i = 0; i < CRunVariables::kMaxVariables - 1; ++i)
        ASSERT_EQ(variables.Store(QStringLiteral("&v%1").arg(i), nullptr, EvalValue::Number(i)), Outcome::Stored);
    struct Case { const char* name; Outcome expected; int countAfter; };
    const Case cases[] = {
        {"&abcdefghi", Outcome::NameTooLong, 79}, // ten characters with the "&"
        {"&abcdefgh", Outcome::Stored, 80},       // nine: the last free place
        {"&extra", Outcome::TooMany, 80},
        {"&V7", Outcome::Stored, 80},             // an existing one still changes, whatever its case
        {"&ABCDEFGH", Outcome::Stored, 80},
    };
    // The rows share one table, so their order matters: "&abcdefgh" takes the last place, which is
    // why "&extra" is refused, while "&V7" and "&ABCDEFGH" match existing names and leave the
    // count at 80.
    for (const Case& c : cases) {
        EXPECT_EQ(variables.Store(QString::fromLatin1(c.name), nullptr, EvalValue::Text(QStringLiteral("t"))),
                  c.expected)
            << c.name;
        EXPECT_EQ(variables.Count(), c.countAfter) << c.name;
    }
    // The slot held the number 7 until the row "&V7" stored a text in it, so a variable may change
    // its kind.
    EXPECT_TRUE(variables.Find(QStringLiteral("&v7"))->IsText());
    EXPECT_EQ(variables.Find(QStringLiteral("&extra")), nullptr);
}

// Compiled code holds slots: they never move, a slot of ours is written whatever name comes with it, and a
// deleted name that returns gets its old slot back.
TEST(RunVariablesTest, SlotsOutliveDeletion)
{
    CRunVariables variables;
    ASSERT_EQ(variables.Store(QStringLiteral("&a"), nullptr, EvalValue::Number(1)), Outcome::Stored);
    ASSERT_EQ(variables.Store(QStringLiteral("&b"), nullptr, EvalValue::Number(2)), Outcome::Stored);
    EvalValue* a = variables.Find(QStringLiteral("&A"));
    EvalValue* b = variables.Find(QStringLiteral("&b"));
    ASSERT_NE(a, nullptr);

    // The slot wins over the name: b takes the 20 and no variable "&other" comes into being.
    ASSERT_EQ(variables.Store(QStringLiteral("&other"), b, EvalValue::Number(20)), Outcome::Stored);
    EXPECT_EQ(b->number, 20);
    EXPECT_EQ(variables.Find(QStringLiteral("&other")), nullptr);

    // Only the first deletion finds the name; the second reports false.
    EXPECT_TRUE(variables.Delete(QStringLiteral("&a")));
    EXPECT_FALSE(variables.Delete(QStringLiteral("&a")));
    EXPECT_EQ(variables.Find(QStringLiteral("&a")), nullptr);
    EXPECT_EQ(variables.Find(QStringLiteral("&b")), b);
    // A retired slot is no longer ours: storing through it goes by the name.
    ASSERT_EQ(variables.Store(QStringLiteral("&c"), a, EvalValue::Number(3)), Outcome::Stored);
    // The value 3 went to a new "&c"; the retired slot can still be read and keeps its old 1.
    EXPECT_EQ(a->number, 1);
    ASSERT_EQ(variables.Store(QStringLiteral("&A"), nullptr, EvalValue::Number(10)), Outcome::Stored);
    EXPECT_EQ(variables.Find(QStringLiteral("&a")), a);
    EXPECT_EQ(a->number, 10);

    // Emptying the table retires the slots just as single deletions do, so "&b" comes back at the
    // same address.
    variables.DeleteAll();
    EXPECT_EQ(variables.Count(), 0);
    ASSERT_EQ(variables.Store(QStringLiteral("&b"), nullptr, EvalValue::Number(5)), Outcome::Stored);
    EXPECT_EQ(variables.Find(QStringLiteral("&b")), b);
}

TEST(RunVariablesTest, ListingsByKindInCreationOrder)
{
    CRunVariables variables;
    ASSERT_EQ(variables.Store(QStringLiteral("&n1"), nullptr, EvalValue::Number(1)), Outcome::Stored);
    ASSERT_EQ(variables.Store(QStringLiteral("&t"), nullptr, EvalValue::Text(QStringLiteral("x"))), Outcome::Stored);
    ASSERT_EQ(variables.Store(QStringLiteral("&n2"), nullptr, EvalValue::Number(2)), Outcome::Stored);
    struct Case { int kind; int count; const char* lines; };
    // An unknown kind such as 7 lists everything, as kListAll does.
    const Case cases[] = {
        {CRunVariables::kListNumbers, 2, "    &n1\r\n    &n2\r\n"},
        {CRunVariables::kListTexts, 1, "    &t\r\n"},
        {CRunVariables::kListAll, 3, "    &n1\r\n    &t\r\n    &n2\r\n"},
        {7, 3, "    &n1\r\n    &t\r\n    &n2\r\n"},
    };
    for (const Case& c : cases) {
        // Text left in the string beforehand shows that List replaces it instead of appending,
        // even when there is nothing to list.
        QString lines = QStringLiteral("left over");
        EXPECT_EQ(variables.List(c.kind, lines), c.count) << c.kind;
        EXPECT_EQ(lines, QString::fromLatin1(c.lines)) << c.kind;
    }
    CRunVariables none;
    QString lines = QStringLiteral("left over");
    EXPECT_EQ(none.List(CRunVariables::kListAll, lines), 0);
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace

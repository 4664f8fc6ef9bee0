// The rewriting of formula texts when rows or columns move and when a formula is pasted.
#include "calc/FormulaRewriter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct RewriteCase
{
    const char* text;
    const char* expected; // null: the reference cannot follow the move
};

// A table of 20 rows and 10 columns once the cells have moved.
const CFormulaRewriter kRewriter(20, 10);

void ExpectRewrites(const FormulaMove& move, std::initializer_list<RewriteCase> cases)
{
    for (const RewriteCase& one : cases) {
        const std::optional<QString> rewritten = kRewriter.RewriteAfterMove(QString::fromUtf8(one.text), move);
        if (one.expected == nullptr)
            EXPECT_FALSE(rewritten.has_value()) << one.text << " gave " << rewritten.value_or("").toStdString();
        else
            EXPECT_EQ(rewritten.value_or("<vanished>"), QString::fromUtf8(one.expected)) << one.text;
    }
}

TEST(FormulaRewriteTest, InsertingRowsMovesMarkedCornersAtOrAfterThePosition)
{
    ExpectRewrites(FormulaMove::OfRows(3, 2, FormulaMove::Insert),
                   {
                       {"?A5", "?A7"},
                       {"A5", "A5"},
                       {"?A1:?A4", "?A1:?A6"},
                       {"?A2", "?A2"},
                       {"?A3", "?A5"},
                       {"?a5+b5*?C2", "?a7+b5*?C2"},      // letters as written, unmarked cells alone
                       {"total(?A3 : ?B9)", "total(?A5 : ?B11)"},
                       {"?A1:B4", "?A1:B4"},                // only the marked corner moves
                       {"A4:?A9", "A4:?A11"},
                       {"?A5@2+?A5@@", "?A7@2+?A7@@"},      // other pages of this report
                       {"\"?A5\"+'?A5'+“?A5”", "\"?A5\"+'?A5'+“?A5”"}, // texts are no references
                       {"&a5+?A5", "&a5+?A7"},              // a variable is no cell
                       {"\"rep\"->?A5+?A5", "\"rep\"->?A5+?A7"}, // another report's cell alone is skipped
                       {"&rep->?A5*2", "&rep->?A5*2"},
                       {"?A5+\"open", "?A7+\"open"},        // nothing after an open quote is read
                       {"log10(?A5)+v_a5", "log10(?A7)+v_a5"},
                       {"DJXMYS(?A5)", "DJXMYS(?A5)"},
                       {"?A19", nullptr},                   // it would leave the table
                   });
}

TEST(FormulaRewriteTest, DeletingRowsKeepsTheLinesThatStay)
{
    ExpectRewrites(FormulaMove::OfRows(3, 2, FormulaMove::Delete),
                   {
                       {"?A5", "?A3"},
                       {"?A3", nullptr},
                       {"?A3:?A4", nullptr},
                       {"?A2:?A6", "?A2:?A4"},
                       {"?A1:?A5", "?A1:?A3"},
                       {"?A6:?A2", "?A4:?A2"},              // corners in reverse order
                       {"?A3:?A6", "?A3:?A4"},
                       {"?A1:?A3", "?A1:?A2"},
                       {"?A2:?A3", "?A2:?A2"},              // corners that meet stay a range
                       {"A3+A9", "A3+A9"},
                       {"?B1+?A2", "?B1+?A2"},
                       {"\"rep\"->?A3+?A9", "\"rep\"->?A3+?A7"},
                       {"?A25", nullptr},                   // beyond the table once moved back
                   });
}

TEST(FormulaRewriteTest, AnExchangeIsOneRewriteOfBothLines)
{
    ExpectRewrites(FormulaMove::OfRows(3, 5, FormulaMove::Exchange),
                   {
                       {"?A3+?A5", "?A5+?A3"},
                       {"?A4+A3+A5", "?A4+A3+A5"},
                       {"?B3:?C3", "?B5:?C5"},
                       {"?A3:?A5", "?A3:?A5"},              // holds both lines: the same cells
                       {"?A1:?A9", "?A1:?A9"},
                       {"?A6:?A9", "?A6:?A9"},
                       {"?A1:?A4", nullptr},                // holds only one: no range holds the cells
                       {"?A3:A9", "?A5:A9"},
                   });
}

TEST(FormulaRewriteTest, ColumnsMoveTheColumnLetters)
{
    ExpectRewrites(FormulaMove::OfColumns(2, 1, FormulaMove::Insert),
                   {{"?A1+?B1+?b2", "?A1+?C1+?C2"}, {"?A1:?C2", "?A1:?D2"}, {"B1", "B1"}});
    ExpectRewrites(FormulaMove::OfColumns(2, 1, FormulaMove::Delete),
                   {{"?C1", "?B1"}, {"?B1", nullptr}, {"?A1:?C1", "?A1:?B1"}});
    ExpectRewrites(FormulaMove::OfColumns(1, 3, FormulaMove::Exchange), {{"?A1+?C7", "?C1+?A7"}});

    const CFormulaRewriter wide(20, 255);
    EXPECT_EQ(wide.RewriteAfterMove("?Z1+?IT1", FormulaMove::OfColumns(1, 1, FormulaMove::Insert)),
              QStringLiteral("?AA1+?IU1"));
}

TEST(FormulaRewriteTest, ATextThatWouldPassSixThousandCharactersCannotFollow)
{
    const QString padding(CTable::kMaxFormulaLength - 3, u' ');
    const FormulaMove move = FormulaMove::OfRows(1, 1, FormulaMove::Insert);
    EXPECT_EQ(kRewriter.RewriteAfterMove("?A8" + padding, move), "?A9" + padding);
    EXPECT_FALSE(kRewriter.RewriteAfterMove("?A9" + padding, move).has_value());
}

TEST(FormulaRewriteTest, PastingShiftsMarkedCornersAndRefusesToLeaveTheTable)
{
    EXPECT_EQ(kRewriter.ShiftReferences("?A1+B1", 2, 2, true), QStringLiteral("?C3+B1"));
    EXPECT_EQ(kRewriter.ShiftReferences("total(?A1:B4)", 1, 0, true), QStringLiteral("total(?A2:B4)"));
    EXPECT_EQ(kRewriter.ShiftReferences("\"rep\"->?A1+?A1", 1, 0, true), QStringLiteral("\"rep\"->?A1+?A2"));
    EXPECT_FALSE(kRewriter.ShiftReferences("?A1", -1, 0, true).has_value());
    EXPECT_FALSE(kRewriter.ShiftReferences("?A20", 1, 0, true).has_value());
    // Without the check only cells that can be written are required.
    EXPECT_EQ(kRewriter.ShiftReferences("?A20", 1, 0, false), QStringLiteral("?A21"));
    EXPECT_FALSE(kRewriter.ShiftReferences("?A1", 0, -1, false).has_value());
}

} // namespace

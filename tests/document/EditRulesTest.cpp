// The pure rules of the editing commands.
#include "document/EditRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace EditRules;

// Checks the pure functions of EditRules by handing them literal arguments and comparing results,
// with no document or table open. Rules with many inputs run through a table of cases, and each
// failure message carries the input that broke. The tests share no state, so they can run in any
// order. Several results use 0 or an empty list for input that cannot be used, and callers have to
// test for that.
TEST(EditRulesTest, FontStyleTablesAddAndRemoveOneAttribute)
{
    struct Case
    {
        FontAttribute attribute;
        std::array<int, 8> added;
        std::array<int, 8> removed;
    };
    // The code is a list position, not a bit mask: 1 is bold, 2 italic, 3 underline, 4
    // bold-italic, 5 bold-underline, 6 italic-underline, 7 all three. So adding italic to 3 gives
    // 6, and removing bold from 7 gives 6.
    const Case cases[] = {
        {FontAttribute::Bold, {1, 1, 4, 5, 4, 5, 7, 7}, {0, 0, 2, 3, 2, 3, 6, 6}},
        {FontAttribute::Italic, {2, 4, 2, 6, 4, 7, 6, 7}, {0, 1, 0, 3, 1, 5, 3, 5}},
        {FontAttribute::Underline, {3, 5, 6, 3, 7, 5, 6, 7}, {0, 1, 2, 0, 4, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        for (int code = 0; code < 8; ++code) {
            EXPECT_EQ(AddFontAttribute(code, c.attribute), c.added[size_t(code)]) << code;
            EXPECT_EQ(RemoveFontAttribute(code, c.attribute), c.removed[size_t(code)]) << code;
            // An attribute is present exactly when adding it changes nothing: for bold, code 5
            // maps to 5 and has it, code 3 maps to 5 and has not.
            EXPECT_EQ(HasFontAttribute(code, c.attribute), c.added[size_t(code)] == code) << code;
        }
    }
    // Bold-italic and regular: bold gives 4 and 1, a second bold (on everywhere now) gives 2 and 0.
    EXPECT_EQ(AddFontAttribute(4, FontAttribute::Bold), 4);
    EXPECT_EQ(AddFontAttribute(0, FontAttribute::Bold), 1);
    EXPECT_EQ(RemoveFontAttribute(4, FontAttribute::Bold), 2);
    EXPECT_EQ(RemoveFontAttribute(1, FontAttribute::Bold), 0);
    EXPECT_EQ(RemoveFontAttribute(7, FontAttribute::Underline), 4);
    // A code outside the table stays as it is.
    EXPECT_EQ(AddFontAttribute(9, FontAttribute::Bold), 9);
    EXPECT_FALSE(HasFontAttribute(-1, FontAttribute::Italic));
}

TEST(EditRulesTest, SeriesStepIsOneUnitOfTheLastDecimal)
{
    struct Case
    {
        double value;
        double step;
    };
    // Decimals count up to the seventh place. 0.99999999 and 2.00000001 differ from a whole number
    // only in the eighth, so their step is 1. 1e6 + 0.3 has no exact binary form, and its tiny
    // error must not be taken for further decimals.
    const Case cases[] = {
        {7, 1},        {1.25, 0.01},     {-1.25, 0.01}, {0.0025, 0.0001}, {-3, 1},
        {0.5, 0.1},    {0.1234567, 1e-7}, {0.99999999, 1}, {2.00000001, 1}, {1e6 + 0.3, 0.1},
    };
    // The tolerance scales with the step, since a fixed one such as 1e-6 would let 0 pass for
    // 1e-7.
    for (const Case& c : cases)
        EXPECT_NEAR(SingleCellSeriesStep(c.value), c.step, c.step * 1e-9) << c.value;
}

TEST(EditRulesTest, NewVariableAreaClearsBreaksUpToItsLastLine)
{
    // Five repeated rows at row 10 (1-based): 0-based rows 9 to 12 lose their forced breaks, 13 keeps its own.
    for (int line = 0; line < 20; ++line)
        EXPECT_EQ(IsBreakClearedByVarArea(line, 10, 5), line >= 9 && line <= 12) << line;
    // One repeat clears nothing.
    EXPECT_FALSE(IsBreakClearedByVarArea(9, 10, 1));
}

TEST(EditRulesTest, ExchangeListsPairInOrder)
{
    // The shorter second list is filled up with an empty text, so 8 still gets a pair.
    const std::vector<ExchangePair> pairs = PairExchangeLists(QStringLiteral("3,8"), QStringLiteral("5"));
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, QStringLiteral("3"));
    EXPECT_EQ(pairs[0].second, QStringLiteral("5"));
    EXPECT_EQ(pairs[1].first, QStringLiteral("8"));
    EXPECT_TRUE(pairs[1].second.isEmpty());
    EXPECT_EQ(ExchangeLineNumber(pairs[1].second, false), 0);
    EXPECT_EQ(ExchangeLineNumber(QStringLiteral(" 12"), false), 12);
    EXPECT_EQ(ExchangeLineNumber(QStringLiteral("b"), true), 2);
    // Letters count in base 26 from A = 1: AA is 1 * 26 + 1 = 27.
    EXPECT_EQ(ExchangeLineNumber(QStringLiteral("AA"), true), 27);
    EXPECT_EQ(ExchangeLineNumber(QStringLiteral("A1"), true), 0);
    EXPECT_EQ(ExchangeLineNumber(QStringLiteral("-2"), false), 0);
}

TEST(EditRulesTest, PagesAreDeletedFromTheHighestWithoutDuplicates)
{
    // Starts as true so that the false expected below proves the function writes the flag itself.
    bool tooHigh = true;
    EXPECT_EQ(OrderPagesForDeletion(QStringLiteral("3,1,3"), 5, &tooHigh), (std::vector<int>{3, 1}));
    EXPECT_FALSE(tooHigh);
    // One page beyond the count of 5 empties the whole result, the valid page 2 included.
    EXPECT_TRUE(OrderPagesForDeletion(QStringLiteral("2,9"), 5, &tooHigh).empty());
    EXPECT_TRUE(tooHigh);
    EXPECT_EQ(OrderPagesForDeletion(QStringLiteral("1, 2,5"), 5, &tooHigh), (std::vector<int>{5, 2, 1}));
}

TEST(EditRulesTest, DeletionQuestionsNameTheLines)
{
    EXPECT_EQ(DeleteLinesQuestion(4, 4, false), QStringLiteral("是否要将第 4 行删除？"));
    EXPECT_EQ(DeleteLinesQuestion(2, 7, false), QStringLiteral("是否要将 2-7 行删除？"));
    EXPECT_EQ(DeleteLinesQuestion(3, 3, true), QStringLiteral("是否要将第 C 列删除？"));
    EXPECT_EQ(DeleteLinesQuestion(26, 28, true), QStringLiteral("是否要将 Z-AB 列删除？"));
    EXPECT_EQ(LastVarLineQuestion(false),
              QStringLiteral("该行是可变区的最后一行不能被删除,如果要删除可变区,\n请在格式状态下选择格式-可变区-取消菜单\n"
                             "如果想要删除本行数据内容,请选择确定."));
    EXPECT_TRUE(LastVarLineQuestion(true).startsWith(QStringLiteral("该列是可变区的最后一列不能被删除,如果要删除可变区,\n")));
}

TEST(EditRulesTest, ConditionDeleteTextRestrictsTheRunToOnePage)
{
    // The brackets keep the whole condition under the page test, even when it contains an OR.
    EXPECT_EQ(ConditionDeleteText(2, QStringLiteral("年=2008")), QStringLiteral("DELETE FOR MREC()=2 AND (年=2008)"));
}

TEST(EditRulesTest, SizesShownInMillimetresKeepTheirPointsWhenUnchanged)
{
    struct Case
    {
        int points;
        int millimetres;
        int pointsAfter;
    };
    // 25 points show as 9 mm, which alone would come back as 26; 30 as 11 (31).
    const Case cases[] = {{25, 9, 25}, {30, 11, 30}, {30, 12, 34}, {20, 10, 28}, {0, 0, 0}, {57, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(EditRules::PointsAfterEdit(c.points, c.millimetres), c.pointsAfter) << c.points << " " << c.millimetres;
    }
    // 25 * 25.4 / 72 is 8.82, shown as 9, while 9 mm is 25.5 points, rounded to 26. Hence the old
    // points are kept while the shown number is the same.
    EXPECT_EQ(EditRules::MillimetresOfPoints(25), 9);
    EXPECT_EQ(EditRules::MillimetresOfPoints(30), 11);
}

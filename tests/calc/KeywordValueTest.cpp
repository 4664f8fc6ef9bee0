// The custom keyword as formulas read it: a text for a report whose custom keyword is of text type, a number
// for a numeric one, on the page the reference is bound to.
#include "EvalTestFixture.h"

#include "calc/ExpressionCopy.h"
#include "model/ReportFileLayout.h"

namespace {

class KeywordValueTest : public EvalBench
{
protected:
    // A report of two pages whose custom keyword, named `name`, is placed in A1 and holds the values given.
    CTable& ReportWithCustomKeyword(const QString& name, bool numeric, const CellValue& first, const CellValue& second)
    {
        CTable& table = NewReport(QStringLiteral("keyword.rep"), 2);
        table.File().SetCustomKeywordNumeric(numeric);
        table.File().SetCustomKeywordName(name);
        m_interpreter->m_strCustomKeywordName = name;
        int row = 1;
        int column = 1;
        EXPECT_EQ(table.AccessKeywordCell(1, ReportLayout::KeywordKind::kCustom, row, column), 0);
        EXPECT_EQ(table.SetPageKeyword(ReportLayout::KeywordKind::kCustom, first, 1, false), 0);
        EXPECT_EQ(table.SetPageKeyword(ReportLayout::KeywordKind::kCustom, second, 2, false), 0);
        return table;
    }
    EvalValue OnPage(const QString& text, int page) { return OnPage(Expression(text), page); }
    EvalValue HoldsOnPage(const QString& condition, int page) { return OnPage(Condition(condition), page); }
    EvalValue OnPage(const CompiledExpr& expression, int page)
    {
        CExpressionCopy copy;
        EXPECT_TRUE(copy.CopyFrom(expression));
        m_binding->BindPageAndRecord(copy.Expr(), QString(), page, 0, 1);
        return m_evaluator->EvaluateCopy(copy);
    }
};

TEST_F(KeywordValueTest, TextCustomKeywordReadsItsText)
{
    ReportWithCustomKeyword(QStringLiteral("部门"), false, CellValue::OfText(QStringLiteral("一部")),
                            CellValue::OfText(QStringLiteral("二部")));
    const EvalValue read = OnPage(QStringLiteral("部门"), 2);
    ASSERT_TRUE(read.IsText());
    EXPECT_EQ(read.text, QStringLiteral("二部"));

    struct Case { const char* condition; int page; double holds; };
    const Case cases[] = {
        {"部门 = \"二部\"", 2, 1},
        {"部门 = \"二部\"", 1, 0},
        {"部门 <> \"二部\"", 1, 1},
        {"部门 = 0", 1, 0}, // a text compared with a number never holds
    };
    for (const Case& c : cases) {
        const EvalValue holds = HoldsOnPage(QString::fromUtf8(c.condition), c.page);
        ASSERT_TRUE(holds.IsNumber()) << c.condition;
        EXPECT_EQ(holds.number, c.holds) << c.condition << " page " << c.page;
    }
}

TEST_F(KeywordValueTest, NumericCustomKeywordReadsItsNumber)
{
    ReportWithCustomKeyword(QStringLiteral("批次"), true, CellValue::OfNumber(7), CellValue::OfNumber(12));
    const EvalValue read = OnPage(QStringLiteral("批次"), 2);
    ASSERT_TRUE(read.IsNumber());
    EXPECT_EQ(read.number, 12);
    EXPECT_EQ(HoldsOnPage(QStringLiteral("批次 = 7"), 1).number, 1);
    EXPECT_EQ(HoldsOnPage(QStringLiteral("批次 = \"7\""), 1).number, 0);
}

TEST_F(KeywordValueTest, UnplacedTextCustomKeywordReadsAnEmptyText)
{
    CTable& table = NewReport(QStringLiteral("unplaced.rep"), 1);
    table.File().SetCustomKeywordNumeric(false);
    m_interpreter->m_strCustomKeywordName = QStringLiteral("部门");
    const EvalValue read = OnPage(QStringLiteral("部门"), 1);
    EXPECT_TRUE(read.IsText());
    EXPECT_TRUE(read.text.isEmpty());
}

} // namespace

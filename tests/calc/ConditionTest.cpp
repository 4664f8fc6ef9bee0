/*
 * Checks how conditions are evaluated against a report: the ranges of keyword values, the loop
 * over selected pages, conditions with a text result, and a condition tested cell by cell. Each
 * test creates a report on the bench, fills a few cells and compiles its conditions before asking
 * m_conditions. The page loop keeps its place in a cursor owned by the caller, which starts at 0
 * and is passed unchanged from call to call until -1 comes back.
 */
#include "EvalTestFixture.h"

namespace {

class ConditionTest : public EvalBench
{
protected:
    AreaDescriptor Keyword(int kind)
    {
        AreaDescriptor area;
        // The keyword kind and the single-value bit share one flags byte, so they are combined
        // with a bitwise or.
        area.flags = quint8(kind | AreaDescriptor::kSingleValue);
        area.page = 1;
        return area;
    }
};

TEST_F(ConditionTest, KeywordRanges)
{
    NewReport(QStringLiteral("keys.rep"), 1);
    struct Case { int kind; QString customName; EvalValue value; int result; QString message; };
    // A refused value does not always return -1: year 1979 shows its message yet gives 0, while
    // day 32 gives -1. For custom keywords the name picks the limit, so 53 passes for 周 and 54
    // does not.
    const Case cases[] = {
        {AreaDescriptor::KW_YEAR, {}, EvalValue::Number(2005.7), 0, {}},
        {AreaDescriptor::KW_YEAR, {}, EvalValue::Number(1979), 0, Text(62929)},
        {AreaDescriptor::KW_YEAR, {}, EvalValue::Number(2100), 0, Text(62929)},
        {AreaDescriptor::KW_YEAR, {}, EvalValue::Text(QStringLiteral("2005")), -1, Text(61900)},
        {AreaDescriptor::KW_QUARTER, {}, EvalValue::Number(0), 0, Text(62930)},
        {AreaDescriptor::KW_MONTH, {}, EvalValue::Number(13), 0, Text(62931)},
        {AreaDescriptor::KW_DAY, {}, EvalValue::Number(32), -1, QStringLiteral("<日>的范围应在（1~31）之间！")},
        {AreaDescriptor::KW_DAY, {}, EvalValue::Number(31), 0, {}},
        {AreaDescriptor::KW_CUSTOM, QStringLiteral("周"), EvalValue::Number(54), -1, Text(62934)},
        {AreaDescriptor::KW_CUSTOM, QStringLiteral("周"), EvalValue::Number(53), 0, {}},
        {AreaDescriptor::KW_CUSTOM, QStringLiteral("旬"), EvalValue::Number(37), -1, Text(62936)},
        {AreaDescriptor::KW_CUSTOM, QStringLiteral("批次"), EvalValue::Number(30001), -1, Text(62937)},
        {AreaDescriptor::KW_UNIT_NAME, {}, EvalValue::Number(3), -1, Text(61900)},
    };
    for (const Case& c : cases) {
        // Status gives the last notice, so one from the previous case would be taken for this one.
        m_host->status.clear();
        m_interpreter->m_strCustomKeywordName = c.customName;
        // The check may mark the value as skipped, so it works on a copy. The mark must be set
        // exactly when a message was shown.
        EvalValue value = c.value;
        EXPECT_EQ(m_conditions->CheckKeywordValue(Keyword(c.kind), value), c.result) << c.kind;
        EXPECT_EQ(Status(), c.message) << c.kind;
        EXPECT_EQ(value.IsSkipped(), !c.message.isEmpty()) << c.kind;
    }
}

TEST_F(ConditionTest, PageLoops)
{
    NewReport(QStringLiteral("pages.rep"), 6);
    // The last argument is the page: A1 holds 1 on pages 2 and 5 only, and these are the pages the
    // loop must find.
    SetNumber(1, 1, 1, 2);
    SetNumber(1, 1, 1, 5);
    const CompiledExpr chosen = Condition(QStringLiteral("A1 = 1"));
    int cursor = 0;
    EXPECT_EQ(m_conditions->NextSelectedPageOf(&chosen, cursor), 2);
    EXPECT_EQ(m_conditions->NextSelectedPageOf(&chosen, cursor), 5);
    EXPECT_EQ(m_conditions->NextSelectedPageOf(&chosen, cursor), -1);

    // "all" while formulas are calculated: every page.
    const CompiledExpr all = Condition(QStringLiteral("all"));
    // The mode has to be set before the loop starts, as it decides how the loop selects pages.
    m_interpreter->SetMode(IShlInterpreter::kModeRecalculation);
    QList<int> pages;
    cursor = 0;
    for (int page = m_conditions->NextSelectedPageOf(&all, cursor); page != -1;
         page = m_conditions->NextSelectedPageOf(&all, cursor))
        pages << page;
    EXPECT_EQ(pages, (QList<int>{1, 2, 3, 4, 5, 6}));

    // No condition outside a calculation: the current page, once.
    m_interpreter->SetMode(0);
    EXPECT_EQ(Table().SetCurrentPage(4), 0);
    // A new loop needs the cursor back at 0; the old one stands at its end.
    cursor = 0;
    EXPECT_EQ(m_conditions->NextSelectedPageOf(nullptr, cursor), 4);
    EXPECT_EQ(m_conditions->NextSelectedPageOf(nullptr, cursor), -1);
}

TEST_F(ConditionTest, TextResultOfAPageConditionIsAnError)
{
    NewReport(QStringLiteral("text.rep"), 2);
    const CompiledExpr text = Expression(QStringLiteral("\"yes\""));
    EXPECT_EQ(m_conditions->TestPageCondition(1, text), -1);
    EXPECT_EQ(m_conditions->EvaluateCondition(text), -1);
    // A1 on page 2 was never filled and compares equal to 0, so the condition holds.
    const CompiledExpr holds = Condition(QStringLiteral("A1@2 = 0"));
    EXPECT_EQ(m_conditions->EvaluateCondition(holds), 1);
}

TEST_F(ConditionTest, CellConditionWalksItsAreaRowByRow)
{
    NewReport(QStringLiteral("cells.rep"), 1);
    SetNumber(1, 2, 1);
    SetNumber(2, 2, 0);
    SetNumber(3, 2, 7);
    // B1:B3 > 0, as the statement compilers hand a record condition over an area.
    CompiledExpr area = Expression(QStringLiteral("B1:B3"));
    // The three items are in postfix order: area, 0, greater. The array lives on the stack and
    // positive only points to it, so it must outlive the calls below.
    CodeItem items[3];
    items[0] = area.items[0];
    items[1].kind = CodeKind::Number;
    items[1].payload.number = 0;
    items[2].kind = CodeKind::Operator;
    items[2].payload.operatorCode = OP_GREATER;
    CompiledExpr positive;
    positive.count = 3;
    positive.items = items;
    QList<int> held;
    // B1 to B3 hold 1, 0 and 7, which gives 1, 0, 1; steps 3 and 4 test the 7 again.
    for (int n = 0; n < 5; ++n)
        held << m_conditions->TestConditionForCell(n, positive);
    // Past its last row the area keeps giving its last cell.
    EXPECT_EQ(held, (QList<int>{1, 0, 1, 1, 1}));
}

} // namespace

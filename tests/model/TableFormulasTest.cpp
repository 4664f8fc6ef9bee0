#include "TableOpsFixture.h"
#include "tests/model/ServiceScope.h"

namespace {

class TableFormulasTest : public FormatStateFixture
{
protected:
    QString FormulaAt(int row, int col)
    {
        CellFormulaRecord record;
        return m_Table->GetCellFormula(row, col, record) ? record.text : QString();
    }
};

TEST_F(TableFormulasTest, AFormulaIsKeptOnceForItsAreaAndFoundFromEveryCell)
{
    ASSERT_EQ(m_Table->SetAreaFormula(Area(2, 1, 4, 1), QStringLiteral("B2*2")), TableStatus::kOk);
    EXPECT_EQ(m_Table->File().GetFormulaCount(), 1);
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(FormulaAt(row, 1), QStringLiteral("B2*2")) << row;
    EXPECT_EQ(FormulaAt(5, 1), QString());
    EXPECT_TRUE(m_Table->AreFormulasChanged());
}

TEST_F(TableFormulasTest, ANewFormulaRemovesTheFormulasItOverlaps)
{
    ASSERT_EQ(m_Table->SetAreaFormula(At(1, 1), QStringLiteral("1")), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaFormula(Area(2, 2, 3, 3), QStringLiteral("2")), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaFormula(Area(1, 1, 2, 2), QStringLiteral("3")), TableStatus::kOk);
    EXPECT_EQ(m_Table->File().GetFormulaCount(), 1);
    EXPECT_EQ(FormulaAt(3, 3), QString()); // every cell of the old area lost its mark
    EXPECT_FALSE(m_Table->File().HasCellFormula(3, 3));
    EXPECT_EQ(FormulaAt(2, 2), QStringLiteral("3"));
    ASSERT_EQ(m_Table->SetAreaFormula(At(2, 1), QString()), TableStatus::kOk);
    EXPECT_EQ(m_Table->File().GetFormulaCount(), 0);
}

TEST_F(TableFormulasTest, RefusedFormulas)
{
    m_Table->File().SetVarArea(ReportLayout::VarArea::kRows, 8, 2);
    EXPECT_EQ(m_Table->File().SetCellType(6, 4, kTableStyle), TableStatus::kOk);
    ASSERT_EQ(m_Table->CombineCells(Area(1, 4, 2, 5)), TableStatus::kOk);
    const struct
    {
        CellRange area;
        QString text;
        int expected;
    } cases[] = {
        {At(1, 1), QString(6001, u'1'), 1250},
        {At(1, 1), QString(6000, u'1'), TableStatus::kOk},
        {Area(7, 1, 8, 1), QStringLiteral("1"), 1200},
        {At(9, 1), QStringLiteral("1"), TableStatus::kOk}, // one cell on the variable area
        {Area(6, 3, 6, 4), QStringLiteral("1"), 1210},
        {Area(2, 3, 2, 5), QStringLiteral("1"), 1220},
        {At(2, 5), QStringLiteral("1"), TableStatus::kOk}, // stands for the combined cell
        {Area(1, 1, 12, 1), QStringLiteral("1"), TableStatus::kOutsideTable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_Table->SetAreaFormula(c.area, c.text), c.expected) << c.area.first.row << "," << c.area.first.col;
    EXPECT_EQ(FormulaAt(1, 4), QStringLiteral("1"));
    EXPECT_TRUE(m_Table->File().HasStoredFormula(1, 4));
}

TEST_F(TableFormulasTest, TheCompilerDecides)
{
    TableServices services;
    QString seen;
    services.compileAndStoreFormula = [&seen](CTable& table, const CellRange& area, QString& text) {
        seen = text;
        return text == QStringLiteral("bad(") ? FormulaStoreOutcome::NotCompiled : table.StoreAreaFormula(area, text);
    };
    ServiceScope scope;
    scope.UseTableServices(services);
    EXPECT_EQ(m_Table->SetAreaFormula(At(1, 1), QStringLiteral("bad(")), 1260);
    EXPECT_EQ(seen, QStringLiteral("bad("));
    EXPECT_EQ(FormulaAt(1, 1), QString());
    EXPECT_EQ(m_Table->SetAreaFormula(At(1, 1), QStringLiteral("A2+1")), TableStatus::kOk);
    EXPECT_EQ(FormulaAt(1, 1), QStringLiteral("A2+1"));
}

TEST_F(TableFormulasTest, FormulasOnlyChangeInFormatState)
{
    ASSERT_EQ(m_Table->SetAreaFormula(At(1, 1), QStringLiteral("1")), TableStatus::kOk);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    EXPECT_EQ(m_Table->SetAreaFormula(At(1, 1), QString()), TableStatus::kRefused);
    EXPECT_EQ(m_Table->ClearAllFormulas(), TableStatus::kRefused);
    EXPECT_EQ(FormulaAt(1, 1), QStringLiteral("1"));
    ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
    EXPECT_EQ(m_Table->ClearAllFormulas(), TableStatus::kOk);
    EXPECT_EQ(m_Table->File().GetFormulaCount(), 0);
}

TEST_F(TableFormulasTest, FormulasAndFormulaTextsSurviveReopening)
{
    ASSERT_EQ(m_Table->SetAreaFormula(Area(3, 1, 5, 1), QStringLiteral("PTOTAL(A1)")), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAuditFormulas(QStringLiteral("A1=B1")), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetRoundingFormulas(QStringLiteral("A3=A1+A2")), TableStatus::kOk);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    m_Table = Reopen(std::move(m_Table));
    EXPECT_EQ(FormulaAt(4, 1), QStringLiteral("PTOTAL(A1)"));
    EXPECT_EQ(m_Table->GetAuditFormulas(), QStringLiteral("A1=B1"));
    EXPECT_EQ(m_Table->GetRoundingFormulas(), QStringLiteral("A3=A1+A2"));
    EXPECT_EQ(m_Table->GetExtraFormulaText(), QString());
}

} // namespace

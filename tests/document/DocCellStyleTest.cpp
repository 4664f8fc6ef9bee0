// Cell style, automatic sums and decimal places of the selection.
#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "model/AreaPropertyOp.h"
#include "tests/document/CalcCommandFixture.h"

namespace {

class DocCellStyleTest : public CalcCommandTest
{
protected:
};

} // namespace

// Cells that differ in a property are shown as -1, and a -1 that comes back from the dialog leaves
// that property alone in each cell. Only the alignment is changed here, so the two fonts stay 2
// and 5.
TEST_F(DocCellStyleTest, AMixedFontStaysAsItWasAfterOk)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1", AreaProperty::kFontFace, 2);
    SetProperty(*document, "B1", AreaProperty::kFontFace, 5);
    Select(*document, {0, 0}, {0, 1});
    // The first run is cancelled; it serves to catch the fields the dialog was given, which the
    // second run hands back with one change.
    m_dialogs.ScriptCancel("AskCellStyle");
    ASSERT_TRUE(Run(*document, CommandId::CellStyle));
    CellStyleFields shown = m_dialogs.RequestOf<CellStyleFields>(0);
    EXPECT_EQ(shown.face, -1);
    shown.horizontal = 3;
    m_dialogs.Script("AskCellStyle", shown);
    ASSERT_TRUE(Run(*document, CommandId::CellStyle));
    EXPECT_EQ(PropertyOf(*document, "A1", AreaProperty::kFontFace), 2);
    EXPECT_EQ(PropertyOf(*document, "B1", AreaProperty::kFontFace), 5);
    EXPECT_EQ(PropertyOf(*document, "B1", AreaProperty::kHAlign), 3);
}

// The last selected row receives the totals, each over the rows above it in its own column.
TEST_F(DocCellStyleTest, AutoSumInFormatStateWritesTheTotalFormulas)
{
    CZaqsDoc* document = NewReport(4, 3);
    ASSERT_NE(document, nullptr);
    Select(*document, {0, 0}, {3, 1}); // A1:B4
    ASSERT_TRUE(Run(*document, CommandId::AutoSumDown));
    EXPECT_EQ(Formula(*document, "A4"), QStringLiteral("PTOTAL(A1:A3)"));
    EXPECT_EQ(Formula(*document, "B4"), QStringLiteral("PTOTAL(B1:B3)"));
}

// In data state the sum is written as a value, not as a formula, and a cell that has a formula is
// passed over.
TEST_F(DocCellStyleTest, AutoSumInDataStateWritesZeroTotalsButNeverOverAFormula)
{
    CZaqsDoc* document = NewReport(3, 2);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1:B3", AreaProperty::kDataType, 1);
    ASSERT_EQ(document->SetFormulaOnArea(Area(QStringLiteral("B3")), QStringLiteral("7")), 0);
    ASSERT_EQ(document->SwitchToDataState(false), 1);
    CTable& table = *document->GetTable();
    const quint32 page = table.GetCurrentPage();
    // SetCellValue counts row and column from 1, while Select and NumberAt count from 0.
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(4), 1, 1, page), TableStatus::kOk);
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(-4), 2, 1, page), TableStatus::kOk);
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(9), 3, 1, page), TableStatus::kOk); // a stale total
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(1), 1, 2, page), TableStatus::kOk);
    Select(*document, {0, 0}, {2, 1});
    ASSERT_TRUE(Run(*document, CommandId::AutoSumDown));
    // 4 + (-4) is 0, and this zero must replace the old 9; skipping zero totals would leave a
    // wrong number standing.
    EXPECT_EQ(NumberAt(*document, 2, 0), 0);
    // Column B would add up to 1, so a 1 here would mean that the total had been written over the
    // formula cell.
    EXPECT_NE(NumberAt(*document, 2, 1), 1); // B3 keeps its formula's value
}

// The new count is worked out once and given to the whole selection, while the type of the top
// right cell decides whether the command is enabled.
TEST_F(DocCellStyleTest, DecimalsStopAtTheirLimitsAndFollowTheTopRightCell)
{
    CZaqsDoc* document = NewReport(2, 2);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1:B1", AreaProperty::kDataType, 1);
    SetProperty(*document, "A1", AreaProperty::kDecimals, 6);
    Select(*document, {0, 0}, {0, 1});
    ASSERT_TRUE(Run(*document, CommandId::MoreDecimals));
    // B1 was given no decimals of its own, yet it gets 7, one more than the 6 of A1.
    EXPECT_EQ(PropertyOf(*document, "B1", AreaProperty::kDecimals), 7);
    EXPECT_TRUE(WasShown(QStringLiteral("小数位数增加为7位")));
    // Seven is the upper limit: a second run still counts as handled, but changes no cell and
    // shows no further status text.
    const int shown = int(m_pHost->m_statusTexts.size());
    ASSERT_TRUE(Run(*document, CommandId::MoreDecimals));
    EXPECT_EQ(PropertyOf(*document, "A1", AreaProperty::kDecimals), 7);
    EXPECT_EQ(int(m_pHost->m_statusTexts.size()), shown);

    CCmdUI ui(CommandId::FewerDecimals);
    document->OnUpdateDecimals(ui);
    EXPECT_TRUE(ui.IsEnabled());
    // Only B1, the top right cell, changes its type. A1 is still of type 1, and the command is
    // disabled all the same.
    SetProperty(*document, "B1", AreaProperty::kDataType, 2);
    CCmdUI character(CommandId::FewerDecimals);
    document->OnUpdateDecimals(character);
    EXPECT_FALSE(character.IsEnabled());
}

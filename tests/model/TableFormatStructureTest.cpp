// Row and column edits of the table format.
#include "TableOpsFixture.h"

namespace {

class TableFormatStructureTest : public FormatStateFixture
{
protected:
    quint32 Pages() const override { return 0; }
    CTableFile& File() { return m_Table->File(); }
};

TEST_F(TableFormatStructureTest, LimitsOfTheEdits)
{
    const struct
    {
        const char* what;
        std::function<int(CTableFile&)> edit;
        int expected;
    } cases[] = {
        {"0 rows", [](CTableFile& f) { return f.SetRowCount(0); }, TableStatus::kRefused},
        {"10000 rows", [](CTableFile& f) { return f.SetRowCount(10000); }, TableStatus::kRefused},
        {"256 columns", [](CTableFile& f) { return f.SetColumnCount(256); }, TableStatus::kRefused},
        {"insert after the last row", [](CTableFile& f) { return f.InsertRows(11, 1); }, TableStatus::kRefused},
        {"insert before the last column + 1", [](CTableFile& f) { return f.InsertColumns(6, 1); }, TableStatus::kRefused},
        {"insert 0 rows", [](CTableFile& f) { return f.InsertRows(1, 0); }, TableStatus::kRefused},
        {"delete past the end", [](CTableFile& f) { return f.DeleteRows(9, 3); }, TableStatus::kRefused},
        {"delete every row", [](CTableFile& f) { return f.DeleteRows(1, 10); }, TableStatus::kRefused},
        {"delete every column", [](CTableFile& f) { return f.DeleteColumns(1, 5); }, TableStatus::kRefused},
        {"swap with row 11", [](CTableFile& f) { return f.SwapRows(1, 11); }, TableStatus::kRefused},
        {"swap with column 0", [](CTableFile& f) { return f.SwapColumns(0, 1); }, TableStatus::kRefused},
        {"append 250 columns", [](CTableFile& f) { return f.AppendColumns(250); }, TableStatus::kOk},
        {"append a 256th column", [](CTableFile& f) { return f.AppendColumns(1); }, TableStatus::kRefused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.edit(File()), c.expected) << c.what;
    }
    EXPECT_EQ(File().GetRowCount(), 10);
    EXPECT_EQ(File().GetColumnCount(), 255);
}

TEST_F(TableFormatStructureTest, RowLimitIsExactlyNineThousandNineHundredNinetyNine)
{
    ASSERT_EQ(File().SetRowCount(9998), TableStatus::kOk);
    EXPECT_EQ(File().AppendRows(1), TableStatus::kOk);
    EXPECT_EQ(File().AppendRows(1), TableStatus::kRefused);
    EXPECT_EQ(File().InsertRows(1, 1), TableStatus::kRefused);
    EXPECT_EQ(File().GetRowCount(), 9999);
}

TEST_F(TableFormatStructureTest, InsertedRowsMoveCellsKeywordsAndFormulas)
{
    SetType(*m_Table, 5, 3, kTableStyle);
    File().SetTableStyleText(5, 3, QStringLiteral("合计"));
    int row = 6, col = 4;
    ASSERT_EQ(m_Table->AccessKeywordCell(1, 2, row, col), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaFormula(Area(7, 1, 8, 1), QStringLiteral("A1*2")), TableStatus::kOk);

    ASSERT_EQ(File().InsertRows(5, 2), TableStatus::kOk);
    EXPECT_EQ(File().GetRowCount(), 12);
    EXPECT_EQ(File().TableStyleTextOf(7, 3), QStringLiteral("合计"));
    EXPECT_EQ(File().Cell(5, 3).Type(), 0);
    EXPECT_EQ(File().GetKeywordRow(2), 8);
    CellFormulaRecord formula;
    ASSERT_EQ(m_Table->GetCellFormula(10, 1, formula), 1);
    EXPECT_TRUE(formula.area.SameArea(Area(9, 1, 10, 1)));
    EXPECT_EQ(m_Table->GetCellFormula(7, 1, formula), 0);
    EXPECT_TRUE(File().HasStoredFormula(9, 1));
}

TEST_F(TableFormatStructureTest, DeletedRowsTakeWhatLayOnlyOnThem)
{
    SetType(*m_Table, 4, 3, kTableStyle);
    File().SetTableStyleText(4, 3, QStringLiteral("删除"));
    int row = 4, col = 5;
    ASSERT_EQ(m_Table->AccessKeywordCell(1, 0, row, col), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaFormula(At(4, 1), QStringLiteral("1")), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaFormula(Area(3, 2, 6, 2), QStringLiteral("\"x\"")), TableStatus::kOk);

    ASSERT_EQ(File().DeleteRows(3, 2), TableStatus::kOk);
    EXPECT_EQ(File().GetRowCount(), 8);
    EXPECT_EQ(File().GetKeywordRow(0), 0);
    EXPECT_EQ(File().GetKeywordCol(0), 0);
    EXPECT_EQ(File().GetFormulaCount(), 1);
    CellFormulaRecord formula;
    // The area 3-6 keeps its rows 5 and 6, now 3 and 4, and its text at the new first cell.
    ASSERT_EQ(m_Table->GetCellFormula(4, 2, formula), 1);
    EXPECT_TRUE(formula.area.SameArea(Area(3, 2, 4, 2)));
    EXPECT_TRUE(File().HasStoredFormula(3, 2));
    m_Table.reset(); // the removed table-style text must not be left behind
}

TEST_F(TableFormatStructureTest, DeletingTheVariableAreasLineIsRefused)
{
    File().SetVarArea(ReportLayout::VarArea::kRows, 5, 3);
    EXPECT_EQ(File().DeleteRows(4, 2), TableStatus::kRefused);
    EXPECT_EQ(File().GetRowCount(), 10);
    ASSERT_EQ(File().DeleteRows(1, 2), TableStatus::kOk);
    EXPECT_EQ(File().GetVarAreaStart(), 3);
    File().SetVarArea(ReportLayout::VarArea::kColumns, 2, 3);
    EXPECT_EQ(File().DeleteColumns(2, 1), TableStatus::kRefused);
    ASSERT_EQ(File().InsertColumns(1, 1), TableStatus::kOk);
    EXPECT_EQ(File().GetVarAreaStart(), 3);
}

TEST_F(TableFormatStructureTest, FormulasBehindTheVariableAreaKeepTheirExpandedPlace)
{
    int kind = ReportLayout::VarArea::kRows, start = 4, count = 3;
    ASSERT_EQ(m_Table->AccessVarArea(1, kind, start, count), TableStatus::kOk);
    // Stored row 6 is expanded row 8.
    ASSERT_EQ(m_Table->SetAreaFormula(Area(8, 1, 9, 1), QStringLiteral("1")), TableStatus::kOk);
    ASSERT_EQ(File().InsertRows(2, 2), TableStatus::kOk);
    CellFormulaRecord formula;
    ASSERT_EQ(m_Table->GetCellFormula(11, 1, formula), 1);
    EXPECT_TRUE(formula.area.SameArea(Area(10, 1, 11, 1)));
    EXPECT_EQ(File().GetVarAreaStart(), 6);
    ASSERT_EQ(File().DeleteRows(1, 1), TableStatus::kOk);
    ASSERT_EQ(m_Table->GetCellFormula(9, 1, formula), 1);
    EXPECT_TRUE(formula.area.SameArea(Area(9, 1, 10, 1)));
}

TEST_F(TableFormatStructureTest, SwappedColumnsExchangeCellsAndRecords)
{
    File().SetColumnWidth(1, 111);
    File().SetColumnWidth(4, 444);
    ASSERT_EQ(File().SwapColumns(1, 4), TableStatus::kOk);
    qint16 width = 0;
    File().GetColumnWidth(4, width);
    EXPECT_EQ(width, 111);
    EXPECT_EQ(File().Cell(3, 4).Type(), kNumeric);
    EXPECT_EQ(File().Cell(3, 1).Type(), 0);
}

TEST_F(TableFormatStructureTest, CuttingTheRowCountDropsTheRowsAfter)
{
    File().SetVarArea(ReportLayout::VarArea::kRows, 8, 2);
    SetType(*m_Table, 9, 3, kTableStyle);
    File().SetTableStyleText(9, 3, QStringLiteral("尾"));
    ASSERT_EQ(File().SetRowCount(6), TableStatus::kOk);
    EXPECT_EQ(File().GetRowCount(), 6);
    EXPECT_EQ(File().GetVarAreaKind(), ReportLayout::VarArea::kNone);
    ASSERT_EQ(File().SetRowCount(9), TableStatus::kOk);
    EXPECT_EQ(File().Cell(9, 3).Type(), 0);
    EXPECT_EQ(File().TableStyleTextOf(9, 3), QString());
}

} // namespace

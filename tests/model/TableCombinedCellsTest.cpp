/*
 * Checks how a block of combined cells is recorded and found again. CombineCells gives the cells
 * of a block their position codes; FindCombinedOrigin, FindCombinedEnd and GetCombinedArea lead
 * from one cell back to the whole block. The tests combine in format state on the report in
 * m_Table, with rows and columns counted from 1. They cover neighbouring and overlapping blocks,
 * refused ranges, the records of a variable area, and reopening.
 */
#include "TableOpsFixture.h"

#include "model/CombinedCellCode.h"

namespace {

class TableCombinedCellsTest : public FormatStateFixture
{
protected:
    quint32 Pages() const override { return 0; }
    int Code(int row, int col) const { return m_Table->File().GetCombineCode(row, col); }
};

TEST_F(TableCombinedCellsTest, BlocksCarryThePositionCodesReadersExpect)
{
    using namespace CombinedCellCode;
    ASSERT_EQ(m_Table->CombineCells(Area(2, 2, 4, 4)), TableStatus::kOk); // 3 x 3
    ASSERT_EQ(m_Table->CombineCells(Area(6, 1, 6, 3)), TableStatus::kOk); // one row
    ASSERT_EQ(m_Table->CombineCells(Area(8, 5, 10, 5)), TableStatus::kOk); // one column
    const struct
    {
        // Below the top row a right edge has no code of its own: (3, 4) is kInner and (4, 4) is
        // kBottom. A single row has its own end codes, while a single column uses the left-edge
        // ones and ends in kBottom. The two kNone cells lie just outside the first block.
        int row, col, code;
    } cases[] = {{2, 2, kTopLeft},    {2, 3, kTopInner}, {2, 4, kTopRight}, {3, 2, kLeftMiddle}, {3, 3, kInner},
                 {3, 4, kInner},      {4, 2, kBottomLeft}, {4, 3, kBottom}, {4, 4, kBottom},     {6, 1, kRowLeftEnd},
                 {6, 2, kTopInner},   {6, 3, kRowRightEnd}, {8, 5, kTopLeft}, {9, 5, kLeftMiddle}, {10, 5, kBottom},
                 {5, 2, kNone},       {2, 5, kNone}};
    for (const auto& c : cases)
        EXPECT_EQ(Code(c.row, c.col), c.code) << c.row << "," << c.col;

    for (const auto& c : cases) {
        if (c.code == kNone)
            continue;
        int originRow = 0, originCol = 0, endRow = 0, endCol = 0;
        // Two ways to the same block must agree: the corners found from the cell and the area
        // answered for it.
        m_Table->File().FindCombinedOrigin(c.row, c.col, originRow, originCol);
        m_Table->File().FindCombinedEnd(c.row, c.col, endRow, endCol);
        CellRange area;
        ASSERT_EQ(m_Table->GetCombinedArea(At(c.row, c.col), area), 1);
        EXPECT_TRUE(area.SameArea(Area(originRow, originCol, endRow, endCol))) << c.row << "," << c.col;
    }
}

TEST_F(TableCombinedCellsTest, AdjacentBlocksStaySeparate)
{
    ASSERT_EQ(m_Table->CombineCells(Area(1, 1, 2, 2)), TableStatus::kOk);
    ASSERT_EQ(m_Table->CombineCells(Area(1, 3, 2, 4)), TableStatus::kOk);
    ASSERT_EQ(m_Table->CombineCells(Area(3, 1, 4, 4)), TableStatus::kOk);
    CellRange area;
    // (2, 3) borders the first block on its left and the third below; the search must stop at
    // both.
    ASSERT_EQ(m_Table->GetCombinedArea(At(2, 3), area), 1);
    EXPECT_TRUE(area.SameArea(Area(1, 3, 2, 4)));
    ASSERT_EQ(m_Table->GetCombinedArea(At(4, 1), area), 1);
    EXPECT_TRUE(area.SameArea(Area(3, 1, 4, 4)));
    // Reaches from the first block into the second, so it is no single block.
    EXPECT_EQ(m_Table->GetCombinedArea(Area(1, 1, 1, 3), area), 0);
}

TEST_F(TableCombinedCellsTest, CombiningReplacesEarlierBlocksAndUncombiningRemovesWholeBlocks)
{
    ASSERT_EQ(m_Table->CombineCells(Area(1, 1, 2, 2)), TableStatus::kOk);
    ASSERT_EQ(m_Table->CombineCells(Area(2, 2, 3, 3)), TableStatus::kOk);
    EXPECT_EQ(Code(1, 1), 0); // the first block touched the new range and went whole
    EXPECT_EQ(Code(2, 2), CombinedCellCode::kTopLeft);
    ASSERT_EQ(m_Table->UncombineCells(At(3, 3)), TableStatus::kOk);
    for (int row = 2; row <= 3; ++row)
        for (int col = 2; col <= 3; ++col)
            EXPECT_EQ(Code(row, col), 0);
}

TEST_F(TableCombinedCellsTest, RefusedRanges)
{
    // Rows 5 to 7 become the records, with row 5 as the variable line. Combining rows 4 and 5
    // would cross its edge (1135), while a block within row 5 is allowed. A single cell is refused
    // with 1110.
    m_Table->File().SetVarArea(ReportLayout::VarArea::kRows, 5, 3);
    const struct
    {
        CellRange range;
        int expected;
    } cases[] = {{At(2, 2), 1110},
                 {Area(1, 1, 1, 6), TableStatus::kOutsideTable},
                 {Area(4, 1, 5, 2), 1135},
                 {Area(5, 1, 5, 2), TableStatus::kOk}};
    for (const auto& c : cases)
        EXPECT_EQ(m_Table->CombineCells(c.range), c.expected) << c.range.first.row << "," << c.range.last.col;
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    // Combining belongs to the format state; after leaving it even a valid range is refused.
    EXPECT_EQ(m_Table->CombineCells(Area(1, 1, 2, 2)), TableStatus::kRefused);
}

TEST_F(TableCombinedCellsTest, ACombinedCellOnTheVariableLineIsAnsweredOnEachRecord)
{
    // Rows 5 to 7 are the records of the row area; columns 3 to 5 those of the column area.
    const struct
    {
        // A block combined on the first record answers for the other records too, moved along:
        // combined on row 5 and asked at (7, 1), it is row 7, columns 1 to 2. A question that
        // spans two records gets 0. Blocks wholly above or below the row area are answered where
        // they lie.
        int kind;
        CellRange combined;
        CellRange asked;
        int expected;
        CellRange area;
    } cases[] = {
        {ReportLayout::VarArea::kRows, Area(5, 1, 5, 2), At(5, 2), 1, Area(5, 1, 5, 2)},
        {ReportLayout::VarArea::kRows, Area(5, 1, 5, 2), At(7, 1), 1, Area(7, 1, 7, 2)},
        {ReportLayout::VarArea::kRows, Area(5, 1, 5, 2), Area(6, 1, 6, 2), 1, Area(6, 1, 6, 2)},
        {ReportLayout::VarArea::kRows, Area(5, 1, 5, 2), Area(6, 1, 7, 1), 0, {}},
        {ReportLayout::VarArea::kRows, Area(2, 1, 3, 2), At(3, 2), 1, Area(2, 1, 3, 2)},
        {ReportLayout::VarArea::kRows, Area(8, 1, 9, 2), At(9, 1), 1, Area(8, 1, 9, 2)},
        {ReportLayout::VarArea::kColumns, Area(2, 3, 3, 3), At(3, 5), 1, Area(2, 5, 3, 5)},
        {ReportLayout::VarArea::kColumns, Area(2, 3, 3, 3), Area(2, 4, 2, 5), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " asked " << c.asked.first.row << ","
                                        << c.asked.first.col << " to " << c.asked.last.row << "," << c.asked.last.col);
        // A fresh report for each case, so that no block or variable area is left from the one
        // before.
        m_Table = NewReport(0, QStringLiteral("record%1%2.rep").arg(c.kind).arg(c.asked.last.row));
        ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
        int kind = c.kind;
        int start = c.kind == ReportLayout::VarArea::kRows ? 5 : 3;
        int count = 3;
        ASSERT_EQ(m_Table->AccessVarArea(1, kind, start, count), TableStatus::kOk);
        ASSERT_EQ(m_Table->CombineCells(c.combined), TableStatus::kOk);
        CellRange area;
        ASSERT_EQ(m_Table->GetCombinedArea(c.asked, area), c.expected);
        if (c.expected == 1) {
            EXPECT_TRUE(area.SameArea(c.area)) << area.first.row << "," << area.first.col << " to " << area.last.row
                                               << "," << area.last.col;
        }
    }
}

TEST_F(TableCombinedCellsTest, CodesSurviveReopening)
{
    ASSERT_EQ(m_Table->CombineCells(Area(2, 2, 3, 4)), TableStatus::kOk);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    m_Table = Reopen(std::move(m_Table));
    CellRange area;
    // Asked from the middle of the last row, so the whole block has to be found from the stored
    // codes.
    ASSERT_EQ(m_Table->GetCombinedArea(At(3, 3), area), 1);
    EXPECT_TRUE(area.SameArea(Area(2, 2, 3, 4)));
}

} // namespace

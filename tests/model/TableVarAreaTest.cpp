/*
 * Checks how a table's format grows by an area that repeats one row or column, and how values,
 * formulas, sizes and keyword cells follow it. A test defines the area in format state, leaves
 * that state to store page values or a page's used line count, and enters it again to resize or
 * remove the area. Row numbers count the full capacity of the area, whatever number of lines a
 * page uses. Reopening the table in between shows that the area and the values are stored and not
 * just held in memory.
 */
#include "TableOpsFixture.h"

namespace {

namespace VarArea = ReportLayout::VarArea;

class TableVarAreaTest : public FormatStateFixture
{
protected:
    quint32 Pages() const override { return 2; }
    // The leading 1 makes the call store the area, while 0 reads it back into the same three
    // arguments. Those must therefore be variables, a role the by-value parameters play here, so
    // callers can pass plain constants.
    int Define(int kind, int start, int count) { return m_Table->AccessVarArea(1, kind, start, count); }
};

TEST_F(TableVarAreaTest, RefusedAreas)
{
    EXPECT_EQ(m_Table->File().SetCellType(3, 4, kTableStyle), TableStatus::kOk);
    ASSERT_EQ(m_Table->CombineCells(Area(4, 3, 4, 4)), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaFormula(At(6, 5), QStringLiteral("1")), TableStatus::kOk);
    // The cases run in order on one table. Those before the 9989 one are refused and leave no area
    // behind, while the accepted one does, so the columns case after it meets a table that already
    // has a row area. The row limit counts the grown table: 10 rows with a count of 9989 give 10 -
    // 1 + 9989 = 9998 and pass, but 9990 would give 9999 and gets 1070.
    const struct
    {
        int kind, start, count, expected;
    } cases[] = {{VarArea::kRows, 0, 3, TableStatus::kOutsideTable},
                 {VarArea::kRows, 11, 3, TableStatus::kOutsideTable},
                 {VarArea::kRows, 2, 0, 1070},
                 {VarArea::kRows, 2, 9990, 1070},
                 {VarArea::kColumns, 1, 251, 1070},
                 {VarArea::kRows, 3, 2, 1150},
                 {VarArea::kRows, 4, 2, 1175},
                 {VarArea::kRows, 6, 2, 1190},
                 {VarArea::kRows, 2, 9989, TableStatus::kOk},
                 {VarArea::kColumns, 1, 2, 1140}};
    for (const auto& c : cases)
        EXPECT_EQ(Define(c.kind, c.start, c.count), c.expected) << c.kind << " " << c.start << " " << c.count;
    // The area can be changed in format state only; outside it even a request for no area is
    // refused.
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    EXPECT_EQ(Define(VarArea::kNone, 0, 0), TableStatus::kRefused);
}

TEST_F(TableVarAreaTest, PagesUseTheirOwnLinesAndKeepThemAcrossReopening)
{
    ASSERT_EQ(Define(VarArea::kRows, 5, 4), TableStatus::kOk);
    int kind = 0, start = 0, count = 0;
    ASSERT_EQ(m_Table->AccessVarArea(0, kind, start, count), TableStatus::kOk);
    EXPECT_EQ(kind, VarArea::kRows);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(m_Table->GetVarAreaCount(1), 0); // format state
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);

    // The used count belongs to the current page, so a page has to be selected before it is
    // stored, and again after reopening before it is read.
    ASSERT_EQ(m_Table->SetCurrentPage(1), TableStatus::kOk);
    int used = 3;
    ASSERT_EQ(m_Table->AccessVarAreaUsed(1, used), TableStatus::kOk);
    // With capacity 4 the area covers rows 5 to 8, so its third line is 5 + 2 = 7, the last one
    // this page uses.
    SetNumber(*m_Table, 7, 1, 1, 77.0);  // the third line of page 1
    // The used count of 3 does not pull later rows up: row 10 minus the 3 added rows is row 7 of
    // the format.
    SetNumber(*m_Table, 10, 1, 1, 10.0); // row 7 of the format, after the area
    m_Table = Reopen(std::move(m_Table));
    EXPECT_EQ(m_Table->GetVarAreaCount(1), 3);
    EXPECT_EQ(m_Table->GetVarAreaCount(3), 0);
    EXPECT_EQ(ValueAt(*m_Table, 7, 1, 1).number, 77.0);
    EXPECT_EQ(ValueAt(*m_Table, 10, 1, 1).number, 10.0);
    ASSERT_EQ(m_Table->SetCurrentPage(1), TableStatus::kOk);
    // Reset so that the 3 expected below can come only from the stored count.
    used = 0;
    ASSERT_EQ(m_Table->AccessVarAreaUsed(0, used), TableStatus::kOk);
    EXPECT_EQ(used, 3);
}

TEST_F(TableVarAreaTest, DefiningTheAreaMovesTheValuesAfterIt)
{
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    // One value lies before the later area and one after it, so that only the second may move.
    SetNumber(*m_Table, 4, 1, 2, 4.0);
    SetNumber(*m_Table, 6, 1, 2, 6.0);
    ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaFormula(At(8, 2), QStringLiteral("\"x\"")), TableStatus::kOk);
    // Three lines in place of row 5 add two rows: the value in row 6 goes to row 8 and the formula
    // in row 8 to row 10, while row 4 stays where it is.
    ASSERT_EQ(Define(VarArea::kRows, 5, 3), TableStatus::kOk);
    CellFormulaRecord formula;
    ASSERT_EQ(m_Table->GetCellFormula(10, 2, formula), 1); // the formula moved with its row
    EXPECT_TRUE(formula.area.SameArea(At(10, 2)));
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    EXPECT_EQ(ValueAt(*m_Table, 4, 1, 2).number, 4.0);
    EXPECT_EQ(ValueAt(*m_Table, 8, 1, 2).number, 6.0);

    ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
    // Shrinking from 3 lines to 2 leaves one added row, so the value returns from row 8 to row 7
    // and the formula from row 10 to row 9.
    ASSERT_EQ(m_Table->SetVarAreaSize(2), TableStatus::kOk);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    EXPECT_EQ(ValueAt(*m_Table, 7, 1, 2).number, 6.0);
    ASSERT_EQ(m_Table->GetCellFormula(9, 2, formula), 1);

    ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
    // Storing the kind for no area removes it. Both added rows are gone then, and value and
    // formula are back in rows 6 and 8, where they began.
    int none = VarArea::kNone, start = 0, count = 0;
    ASSERT_EQ(m_Table->AccessVarArea(1, none, start, count), TableStatus::kOk);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    m_Table = Reopen(std::move(m_Table));
    EXPECT_EQ(m_Table->File().GetVarAreaKind(), VarArea::kNone);
    EXPECT_EQ(ValueAt(*m_Table, 6, 1, 2).number, 6.0);
    ASSERT_EQ(m_Table->GetCellFormula(8, 2, formula), 1);
}

TEST_F(TableVarAreaTest, SizeLimits)
{
    EXPECT_EQ(m_Table->SetVarAreaSize(3), TableStatus::kRefused); // no area yet
    ASSERT_EQ(Define(VarArea::kColumns, 2, 3), TableStatus::kOk);
    // For columns 250 is the largest accepted size and 251 gets 1070. A size of 0 gets the same
    // status, so it does not serve to remove an area.
    EXPECT_EQ(m_Table->SetVarAreaSize(251), 1070);
    EXPECT_EQ(m_Table->SetVarAreaSize(250), TableStatus::kOk);
    EXPECT_EQ(m_Table->SetVarAreaSize(0), 1070);
}

TEST_F(TableVarAreaTest, TheFormatReadsCountInTheRepeatedLines)
{
    namespace Kind = ReportLayout::KeywordKind;
    ASSERT_EQ(Define(VarArea::kRows, 5, 4), TableStatus::kOk); // rows 5-8 repeat the format's row 5
    // The 10 rows of the format plus the 3 that the area adds.
    const int lastRow = 13;
    qint16 height = 31, width = 77;
    // The second argument selects rows with 0 and columns with 1, here and for the edge lines
    // below.
    ASSERT_EQ(m_Table->AccessRowColSize(1, 0, 12, height), TableStatus::kOk);
    ASSERT_EQ(m_Table->AccessRowColSize(1, 1, 3, width), TableStatus::kOk);
    int rowEdge = 2, columnEdge = 5;
    ASSERT_EQ(m_Table->AccessEdgeLineType(1, 0, 12, rowEdge), TableStatus::kOk);
    ASSERT_EQ(m_Table->AccessEdgeLineType(1, 1, 3, columnEdge), TableStatus::kOk);
    int row = 12, col = 2;
    ASSERT_EQ(m_Table->AccessKeywordCell(1, Kind::kYear, row, col), TableStatus::kOk);
    // Only the row changes; column 2 is kept from the call above.
    row = 2;
    ASSERT_EQ(m_Table->AccessKeywordCell(1, Kind::kCustomText, row, col), TableStatus::kOk);

    const CTable::VarAreaShape area = m_Table->VarArea();
    EXPECT_EQ(area.kind, VarArea::kRows);
    EXPECT_EQ(area.start, 5);
    EXPECT_EQ(area.capacity, 4);
    EXPECT_EQ(m_Table->TableSize().rows, 10); // the format's own lines
    EXPECT_EQ(m_Table->TableSize().columns, 5);
    // Lines just outside the grown table, 14 and 0, read as 0 for both height and edge line
    // instead of failing.
    const struct
    {
        int line;
        qint16 height;
        int rowEdge;
    } rows[] = {{12, 31, 2}, {lastRow + 1, 0, 0}, {0, 0, 0}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(m_Table->RowHeight(c.line), c.height);
        EXPECT_EQ(m_Table->RowEdgeLine(c.line), c.rowEdge);
    }
    qint16 stored = 0;
    m_Table->File().GetRowHeight(9, stored); // row 12 lies three repeats after the format's row 9
    EXPECT_EQ(stored, 31);
    EXPECT_EQ(m_Table->ColumnWidth(3), 77);
    EXPECT_EQ(m_Table->ColumnEdgeLine(3), 5);
    EXPECT_EQ(m_Table->ColumnWidth(6), 0);
    EXPECT_EQ(m_Table->ColumnEdgeLine(6), 0);

    // The custom kind finds the cell that was stored under the custom text kind. A kind that was
    // never placed and numbers outside the range of kinds give no cell.
    const struct
    {
        int kind;
        std::optional<std::pair<int, int>> cell;
    } keywords[] = {{Kind::kYear, std::pair{12, 2}},  {Kind::kCustom, std::pair{2, 2}}, {Kind::kCustomText, std::pair{2, 2}},
                    {Kind::kMonth, std::nullopt},     {-1, std::nullopt},               {Kind::kCount, std::nullopt}};
    for (const auto& c : keywords) {
        SCOPED_TRACE(c.kind);
        const std::optional<CTable::CellPosition> cell = m_Table->KeywordCell(c.kind);
        // Has to stop the test on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(cell.has_value(), c.cell.has_value());
        if (cell) {
            EXPECT_EQ(cell->row, c.cell->first);
            EXPECT_EQ(cell->col, c.cell->second);
        }
    }

    EXPECT_EQ(m_Table->UsedVarAreaLines(), std::nullopt); // no page is current in format state
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    // The count is known once a page is current, and it is the 3 lines in use, not the capacity of
    // 4.
    ASSERT_EQ(m_Table->SetCurrentPage(2), TableStatus::kOk);
    int used = 3;
    ASSERT_EQ(m_Table->AccessVarAreaUsed(1, used), TableStatus::kOk);
    EXPECT_EQ(m_Table->UsedVarAreaLines(), 3);
}

TEST_F(TableVarAreaTest, WithoutAnAreaOneLineIsInUse)
{
    EXPECT_EQ(m_Table->VarArea().kind, VarArea::kNone);
    // Even in format state the answer is 1 here, whereas a table with an area gives no value
    // there.
    EXPECT_EQ(m_Table->UsedVarAreaLines(), 1);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetCurrentPage(1), TableStatus::kOk);
    EXPECT_EQ(m_Table->UsedVarAreaLines(), 1);
}

} // namespace

#include "TableOpsFixture.h"
#include "tests/model/ServiceScope.h"

namespace {

namespace Cells = ReportLayout::CellFields;

class TableLinesTest : public FormatStateFixture
{
protected:
    int Right(int row, int col) const { return m_Table->File().Cell(row, col).Get(Cells::kRightLine); }
    int Bottom(int row, int col) const { return m_Table->File().Cell(row, col).Get(Cells::kBottomLine); }
};

TEST_F(TableLinesTest, EachKindDrawsItsSides)
{
    const CellRange area = Area(3, 2, 4, 3);
    ASSERT_EQ(m_Table->SetAreaLines(area, 2, 0), TableStatus::kOk); // inner grid
    EXPECT_EQ(Bottom(3, 2), 2);
    EXPECT_EQ(Bottom(3, 3), 2);
    EXPECT_EQ(Right(3, 2), 2);
    EXPECT_EQ(Right(4, 2), 2);
    EXPECT_EQ(Bottom(4, 2), 0);
    EXPECT_EQ(Right(3, 3), 0);

    ASSERT_EQ(m_Table->SetAreaLines(area, 5, 3), TableStatus::kOk); // outline
    EXPECT_EQ(Bottom(2, 2), 5); // top edge: the bottom of the row above
    EXPECT_EQ(Bottom(4, 3), 5);
    EXPECT_EQ(Right(3, 1), 5); // left edge: the right of the column before
    EXPECT_EQ(Right(4, 3), 5);
    EXPECT_EQ(Right(3, 2), 2);

    ASSERT_EQ(m_Table->SetAreaLines(Area(1, 1, 2, 1), 4, 8), TableStatus::kOk); // left edge of column 1
    int line = 0;
    ASSERT_EQ(m_Table->AccessEdgeLineType(0, 0, 2, line), TableStatus::kOk);
    EXPECT_EQ(line, 4);
    ASSERT_EQ(m_Table->SetAreaLines(Area(1, 1, 1, 2), 6, 6), TableStatus::kOk); // top edge of row 1
    ASSERT_EQ(m_Table->AccessEdgeLineType(0, 1, 2, line), TableStatus::kOk);
    EXPECT_EQ(line, 6);
    ASSERT_EQ(m_Table->SetAreaLines(area, 0, 7), TableStatus::kOk); // style 0 removes
    EXPECT_EQ(Bottom(4, 3), 0);
}

TEST_F(TableLinesTest, DiagonalsAndTheirLimit)
{
    ASSERT_EQ(m_Table->File().SetRowCount(40), TableStatus::kOk);
    EXPECT_EQ(m_Table->SetAreaLines(Area(1, 1, 32, 1), 1, 4), 1060);
    ASSERT_EQ(m_Table->SetAreaLines(Area(1, 1, 31, 2), 3, 4), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetAreaLines(Area(1, 1, 31, 2), 1, 5), TableStatus::kOk);
    int style = 0;
    EXPECT_EQ(m_Table->File().FindDiagonalLine(Area(1, 1, 31, 2), 1, style), 1);
    EXPECT_EQ(style, 3);
    EXPECT_EQ(m_Table->File().FindDiagonalLine(Area(1, 1, 31, 2), 0, style), 1);
    EXPECT_EQ(style, 1);
    CellRange area;
    EXPECT_TRUE(m_Table->GetDiagonalLineArea(1, area));
    EXPECT_TRUE(area.SameArea(Area(1, 1, 31, 2)));
    ASSERT_EQ(m_Table->SetAreaLines(Area(1, 1, 31, 2), 0, 4), TableStatus::kOk);
    EXPECT_EQ(m_Table->File().GetDiagonalLineCount(), 1);
}

TEST_F(TableLinesTest, RefusedLines)
{
    EXPECT_EQ(m_Table->SetAreaLines(At(1, 1), 8, 0), TableStatus::kRefused);
    EXPECT_EQ(m_Table->SetAreaLines(At(1, 1), 1, 10), TableStatus::kRefused);
    EXPECT_EQ(m_Table->SetAreaLines(At(11, 1), 1, 0), TableStatus::kOutsideTable);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    EXPECT_EQ(m_Table->SetAreaLines(At(1, 1), 1, 7), TableStatus::kRefused);
}

TEST_F(TableLinesTest, TickLinesOfAPage)
{
    ASSERT_EQ(m_Table->File().SetRowCount(40), TableStatus::kOk);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    ASSERT_EQ(m_Table->File().SetPageCount(2), TableStatus::kOk);
    std::vector<quint32> recalculated;
    TableServices services;
    services.recalcPage = [&recalculated](CTable&, quint32 page) { recalculated.push_back(page); };
    ServiceScope scope;
    scope.UseTableServices(services);

    CellRange area = Area(2, 1, 4, 2);
    ASSERT_EQ(m_Table->AccessPageTickLines(1, area, 2), TableStatus::kOk);
    EXPECT_EQ(recalculated, std::vector<quint32>{2});
    ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
    EXPECT_EQ(m_Table->AccessPageTickLines(1, area, 2), TableStatus::kRefused);
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    CellRange tooLarge = Area(1, 1, 32, 1);
    EXPECT_EQ(m_Table->AccessPageTickLines(1, tooLarge, 2), 1050);
    CellRange largest = Area(2, 1, 32, 2);
    EXPECT_EQ(m_Table->AccessPageTickLines(1, largest, 1), TableStatus::kOk);
    CellRange outside = Area(1, 1, 41, 1);
    EXPECT_EQ(m_Table->AccessPageTickLines(1, outside, 2), TableStatus::kOutsideTable);

    m_Table = Reopen(std::move(m_Table));
    CellRange read;
    ASSERT_EQ(m_Table->AccessPageTickLines(0, read, 2), TableStatus::kOk);
    EXPECT_TRUE(read.SameArea(area));
    ASSERT_EQ(m_Table->AccessPageTickLines(0, read, 1), TableStatus::kOk);
    EXPECT_TRUE(read.SameArea(largest));
    CellRange none;
    ASSERT_EQ(m_Table->AccessPageTickLines(1, none, 2), TableStatus::kOk);
    ASSERT_EQ(m_Table->AccessPageTickLines(0, read, 2), TableStatus::kOk);
    EXPECT_EQ(read.first.row, 0);
}

} // namespace

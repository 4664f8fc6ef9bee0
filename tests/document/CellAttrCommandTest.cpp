// The cell-attributes command on a table without any window: what it reads of the selection and what the
// visited pages change.
#include "document/CellAttrCommand.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "tests/fakes/FakeDialogs.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/ServiceScope.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace Cells = ReportLayout::CellFields;

// A 20 x 10 table in format state.
class CellAttrCommandTest : public ::testing::Test
{
protected:
    // The table services are installed before the table is opened, and format state is entered
    // before the size is set.
    void SetUp() override
    {
        m_services.UseTableServices();
        m_table = OpenedTable(m_dir.filePath(QStringLiteral("attributes.rep")));
        ASSERT_EQ(m_table->EnterFormatState(), TableStatus::kOk);
        ASSERT_EQ(m_table->File().SetRowCount(20), TableStatus::kOk);
        ASSERT_EQ(m_table->File().SetColumnCount(10), TableStatus::kOk);
    }

    // 1-based cells, as the table takes them.
    void Set(quint32 code, int value, int firstRow, int firstCol, int lastRow, int lastCol)
    {
        // The third argument of AreaPropertyOp chooses the direction: 1 writes `value` to the
        // area, 0 reads it back as Get does.
        const CellRange area{{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
        ASSERT_EQ(AreaPropertyOp(*m_table, 1, code, value, area), TableStatus::kOk);
    }
    int Get(quint32 code, int row, int col)
    {
        // Starts at -2 because -1 already means "undetermined" in the attribute fields; a read
        // that stores nothing can then be told from a real result.
        int value = -2;
        const CellRange area{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
        EXPECT_EQ(AreaPropertyOp(*m_table, 0, code, value, area), TableStatus::kOk);
        return value;
    }
    // Right and Bottom look at the stored cell record instead of asking the command, so a test can
    // tell which cell holds a line and not merely that it reads back.
    int Right(int row, int col) const { return m_table->File().Cell(row, col).Get(Cells::kRightLine); }
    int Bottom(int row, int col) const { return m_table->File().Cell(row, col).Get(Cells::kBottomLine); }
    // A row-by-row snapshot of A1 to the given cell. Comparing two of them shows any change in the
    // records, including attributes the test does not name.
    std::vector<CellRecord> Records(int lastRow, int lastCol) const
    {
        std::vector<CellRecord> records;
        for (int row = 1; row <= lastRow; ++row)
            for (int col = 1; col <= lastCol; ++col)
                records.push_back(m_table->File().Cell(row, col));
        return records;
    }
    // The document's selection is 0-based.
    CCellAttrCommand Command(int firstRow, int firstCol, int lastRow, int lastCol)
    {
        // Both corners are inclusive, so Command(0, 0, 1, 1) covers A1:B2. The callback captures
        // the fixture, so the command must not outlive it.
        return CCellAttrCommand(*m_table, CellRect{firstRow, firstCol, lastRow, lastCol},
                                [this](const QString& text) { m_messages << text; });
    }

    // Members are destroyed in reverse order, so the table goes before the directory that holds
    // its file and before the services it was opened with.
    ServiceScope m_services;
    QTemporaryDir m_dir;
    std::unique_ptr<CTable> m_table;
    QStringList m_messages;
};

TEST_F(CellAttrCommandTest, DifferentDecimalsLeaveTheTypeUndeterminedAndOkChangesNothing)
{
    // All four cells get the same type, so the differing decimals alone make the type read as -1.
    Set(AreaProperty::kDataType, 1, 1, 1, 2, 2);
    Set(AreaProperty::kDecimals, 3, 2, 2, 2, 2); // A1:B2 hold 2, 2, 2, 3
    CCellAttrCommand command = Command(0, 0, 1, 1);
    CellAttrFields fields = command.Read();
    EXPECT_EQ(fields.type.type, -1);
    EXPECT_EQ(fields.type.decimals, 2); // the page keeps its defaults
    // Three by three cells take in the selection A1:B2 and the neighbours to its right and below,
    // so a write outside the area would show as well.
    const std::vector<CellRecord> before = Records(3, 3);

    fields.type.visited = true; // OK after the user looked at the type page only
    command.Apply(fields);
    EXPECT_EQ(Records(3, 3), before);
    EXPECT_EQ(Get(AreaProperty::kDecimals, 2, 2), 3);
}

TEST_F(CellAttrCommandTest, AnEmptyCellShowsAsNumericAndStaysEmpty)
{
    CCellAttrCommand command = Command(4, 4, 4, 4);
    CellAttrFields fields = command.Read();
    EXPECT_EQ(fields.type.type, 1); // "数值"
    // The shown 1 stands for a stored 0. Applying the page unchanged must not turn the empty cell
    // into a numeric one, so Apply has to compare with what was shown.
    fields.type.visited = true;
    command.Apply(fields);
    EXPECT_EQ(m_table->File().Cell(5, 5).Type(), 0);

    // Now the value differs from the shown 1, so it is written: the stored type goes from 0 to 2.
    fields.type.type = 2;
    command.Apply(fields);
    EXPECT_EQ(m_table->File().Cell(5, 5).Type(), 2);
}

TEST_F(CellAttrCommandTest, ASingleCellShowsAllItsValuesAndTheFontPageRewritesOnlyChanges)
{
    Set(AreaProperty::kDataType, 1, 3, 3, 3, 3);
    Set(AreaProperty::kDecimals, 4, 3, 3, 3, 3);
    Set(AreaProperty::kThousands, 1, 3, 3, 3, 3);
    Set(AreaProperty::kBackColor, 9, 3, 3, 3, 3);
    Set(AreaProperty::kFontStyle, 5, 3, 3, 3, 3);
    Set(AreaProperty::kHAlign, 3, 3, 3, 3, 3);
    CCellAttrCommand command = Command(2, 2, 2, 2);
    CellAttrFields fields = command.Read();
    EXPECT_EQ(fields.type.type, 1);
    EXPECT_EQ(fields.type.decimals, 4);
    EXPECT_EQ(fields.type.thousands, 1);
    EXPECT_EQ(fields.font.background, 9);
    EXPECT_EQ(fields.font.style, 5);
    EXPECT_EQ(fields.align.horizontal, 3);
    EXPECT_EQ(fields.font.keywordCell, 0);

    // Visiting the page without changing a value must leave the records identical, even though the
    // cell has a background and a style set.
    const std::vector<CellRecord> before = Records(4, 4);
    fields.font.visited = true;
    command.Apply(fields);
    EXPECT_EQ(Records(4, 4), before);
    // One changed field is written and the others stay: foreground becomes 14 while the background
    // keeps its 9.
    fields.font.foreground = 14;
    command.Apply(fields);
    EXPECT_EQ(Get(AreaProperty::kForeColor, 3, 3), 14);
    EXPECT_EQ(Get(AreaProperty::kBackColor, 3, 3), 9);
}

TEST_F(CellAttrCommandTest, UndeterminedAttributesKeepEachCellsValue)
{
    // A1 holds 3 and B1 holds 5, so the common background reads as -1. Applying the visited page
    // must skip that field instead of storing -1 or one colour in both cells.
    Set(AreaProperty::kBackColor, 3, 1, 1, 1, 1);
    Set(AreaProperty::kBackColor, 5, 1, 2, 1, 2);
    CCellAttrCommand command = Command(0, 0, 0, 1);
    CellAttrFields fields = command.Read();
    EXPECT_EQ(fields.font.background, -1);
    fields.font.visited = true;
    // A determined field on the same page is still written, so the skipping works per field and
    // not per page.
    fields.font.pattern = 2;
    fields.align.visited = true;
    fields.align.wrap = -1;
    command.Apply(fields);
    EXPECT_EQ(Get(AreaProperty::kBackColor, 1, 1), 3);
    EXPECT_EQ(Get(AreaProperty::kBackColor, 1, 2), 5);
    EXPECT_EQ(Get(AreaProperty::kPattern, 1, 2), 2);
}

TEST_F(CellAttrCommandTest, AnOutlineWritesTheNeighboursEdgesAndReadsBack)
{
    CCellAttrCommand command = Command(1, 1, 2, 2); // B2:C3
    CellAttrFields fields = command.Read();
    fields.frame.visited = true;
    // Only the four outer lines are set; the inner ones go back as they were read, so the lines
    // between the cells stay at 0.
    fields.frame.top = fields.frame.bottom = fields.frame.left = fields.frame.right = 6;
    command.Apply(fields);
    // A cell record is read here for its right and bottom line only. The top edge of B2:C3 is
    // therefore the bottom line of row 1, and its left edge the right line of column A.
    EXPECT_EQ(Bottom(1, 2), 6); // B1 and C1 hold the top edge
    EXPECT_EQ(Bottom(1, 3), 6);
    EXPECT_EQ(Right(2, 1), 6); // A2 and A3 the left edge
    EXPECT_EQ(Bottom(3, 3), 6);
    EXPECT_EQ(Right(3, 3), 6);
    EXPECT_EQ(Bottom(2, 2), 0); // inner lines untouched
    // The same command object reads the table afresh, so it sees the lines just written.
    const CellAttrFields again = command.Read();
    EXPECT_EQ(again.frame.top, 6);
    EXPECT_EQ(again.frame.left, 6);
    EXPECT_EQ(again.frame.bottom, 6);
    EXPECT_EQ(again.frame.right, 6);
    EXPECT_EQ(again.frame.innerHorizontal, 0);

    // In row 1 the top edge is kept per column.
    CCellAttrCommand topRow = Command(0, 0, 1, 1);
    // A1:B2 has no row above and no column to the left to hold its top and left edges, so the
    // table keeps these in separate edge entries.
    CellAttrFields first = topRow.Read();
    first.frame.visited = true;
    first.frame.top = 3;
    first.frame.left = 2;
    topRow.Apply(first);
    for (int col : {1, 2}) {
        int line = 0;
        // With 1 as the second argument the entry is looked up by column, with 0 by row, as in the
        // check of row 2 below. The leading 0 reads.
        ASSERT_EQ(m_table->AccessEdgeLineType(0, 1, col, line), TableStatus::kOk);
        EXPECT_EQ(line, 3);
    }
    int rowLine = 0;
    ASSERT_EQ(m_table->AccessEdgeLineType(0, 0, 2, rowLine), TableStatus::kOk);
    EXPECT_EQ(rowLine, 2);
    EXPECT_EQ(topRow.Read().frame.top, 3);
    EXPECT_EQ(topRow.Read().frame.left, 2);
}

TEST_F(CellAttrCommandTest, DiagonalsReadBackAndTooLargeAreasRefuseThem)
{
    CCellAttrCommand small = Command(0, 0, 2, 2);
    CellAttrFields fields = small.Read();
    fields.frame.visited = true;
    fields.frame.falling = 2;
    small.Apply(fields);
    EXPECT_EQ(small.Read().frame.falling, 2);
    EXPECT_EQ(small.Read().frame.rising, 0);
    EXPECT_TRUE(m_messages.isEmpty());

    // The fixture makes 20 rows; the selection of 32 needs a larger table.
    ASSERT_EQ(m_table->File().SetRowCount(40), TableStatus::kOk);
    // Rows 0 to 31 are 32 rows, one more than an area with a diagonal may have.
    CCellAttrCommand large = Command(0, 0, 31, 0); // A1:A32
    CellAttrFields tall = large.Read();
    tall.frame.visited = true;
    tall.frame.top = tall.frame.bottom = tall.frame.left = tall.frame.right = 1;
    tall.frame.rising = 1;
    // Only the diagonal is refused, with a single message. The outline of the same page is still
    // written, and the diagonal reads back as 0.
    large.Apply(tall);
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("区域太大，不能设置斜线")});
    EXPECT_EQ(Bottom(32, 1), 1); // the outline was applied
    EXPECT_EQ(Right(20, 1), 1);
    EXPECT_EQ(large.Read().frame.rising, 0);

    // No line on so large an area has nothing to remove: no message.
    m_messages.clear();
    tall.frame.rising = 0;
    tall.frame.falling = 0;
    large.Apply(tall);
    EXPECT_TRUE(m_messages.isEmpty());

    // 31 rows still hold one.
    CCellAttrCommand limit = Command(0, 0, 30, 0);
    // Rows 0 to 30 make 31 rows, the largest height accepted here, so the falling line is stored
    // without a message.
    CellAttrFields thirtyOne = limit.Read();
    thirtyOne.frame.visited = true;
    thirtyOne.frame.falling = 3;
    limit.Apply(thirtyOne);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(limit.Read().frame.falling, 3);
}

TEST_F(CellAttrCommandTest, KeywordCellsOfferTheKeywordColour)
{
    int row = 2, col = 3;
    ASSERT_EQ(m_table->AccessKeywordCell(1, 2, row, col), TableStatus::kOk); // 年 in C2
    m_table->SetKeywordColor(14);
    // Rows 5 and 6 of columns A and B do not include C2, while A1:D4 does. The keyword colour is
    // offered only when the selection contains a keyword cell.
    CCellAttrCommand outside = Command(4, 0, 5, 1);
    EXPECT_EQ(outside.Read().font.keywordCell, 0);
    CCellAttrCommand inside = Command(0, 0, 3, 3);
    CellAttrFields fields = inside.Read();
    EXPECT_EQ(fields.font.keywordCell, 1);
    EXPECT_EQ(fields.font.keywordColor, 14);
    fields.font.visited = true;
    fields.font.keywordColor = 5;
    inside.Apply(fields);
    // The colour belongs to the table, not to a cell record, so it is checked there.
    EXPECT_EQ(m_table->GetKeywordColor(), 5);
}

TEST_F(CellAttrCommandTest, RunAsksTheSheetAndAppliesOnlyAfterOk)
{
    CFakeAppDialogs dialogs;
    CCellAttrCommand command = Command(0, 0, 0, 0);
    // Nothing is scripted yet, so the fake sheet answers as if cancelled: Run returns false
    // although the dialog was called.
    EXPECT_FALSE(command.Run(dialogs, false));
    EXPECT_EQ(dialogs.CallNames(), QStringList{QStringLiteral("AskCellAttributes")});

    CellAttrFields confirmed = command.Read();
    confirmed.align.visited = true;
    confirmed.align.vertical = 3;
    dialogs.Script("AskCellAttributes", confirmed);
    EXPECT_TRUE(command.Run(dialogs, false));
    EXPECT_EQ(Get(AreaProperty::kVAlign, 1, 1), 3);
    // Request 1 is the second call. It holds what was read from the table before the scripted
    // answer, so the vertical alignment is still 0 and not 3.
    EXPECT_EQ(dialogs.RequestOf<CellAttrFields>(1).align.vertical, 0);
}

} // namespace

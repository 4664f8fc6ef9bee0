/*
 * Runs AreaPropertyOp and its neighbours on a small table, mostly by writing a property over an
 * area and reading it back. Areas are given as first row, first column, last row, last column,
 * counted from 1. The fixture starts in the format state, where the layout itself changes; one
 * test leaves that state and works on the values of a page instead. Some tests read the file's
 * cell records directly, to see where a value really went.
 */
#include "TableOpsFixture.h"

#include "model/AreaPropertyOp.h"
#include "model/CombinedCellCode.h"
#include "model/ReadOnlyOperations.h"

namespace {

using namespace AreaProperty;

class AreaPropertyOpTest : public FormatStateFixture
{
protected:
    // The second argument chooses the direction, 1 to write and 0 to read. The operation takes the
    // value by reference, so Set hands it its own copy and can be called with literals.
    int Set(quint32 type, int value, const CellRange& area) { return AreaPropertyOp(*m_Table, 1, type, value, area); }
    int Get(quint32 type, const CellRange& area)
    {
        // Starting from -1 shows up a read that reports kOk without writing a value.
        int value = -1;
        EXPECT_EQ(AreaPropertyOp(*m_Table, 0, type, value, area), TableStatus::kOk);
        return value;
    }
};

TEST_F(AreaPropertyOpTest, EveryAttributeIsSetOverTheAreaAndReadFromItsFirstCell)
{
    const struct
    {
        quint32 type;
        int value;
    } cases[] = {{kHAlign, 2},    {kVAlign, 3},    {kDecimals, 5},   {kPercent, 1},  {kThousands, 1}, {kCurrency, 1},
                 {kBackColor, 9}, {kForeColor, 4}, {kPattern, 2},    {kFontFace, 7}, {kFontStyle, 5}, {kFontSize, 11},
                 {kRightLine, 6}, {kBottomLine, 3}, {kWrap, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(Set(c.type, c.value, Area(2, 3, 4, 5)), TableStatus::kOk) << c.type;
        EXPECT_EQ(Get(c.type, At(4, 5)), c.value) << c.type;
        // The row below the area must differ, so each case needs a value that an untouched cell
        // does not hold; decimals could not use 2 here.
        EXPECT_NE(Get(c.type, At(5, 5)), c.value) << c.type;
    }
}

TEST_F(AreaPropertyOpTest, PropertyFifteenAndUnknownPropertiesDoNothing)
{
    for (quint32 type : {kNone, 17u, 40u}) {
        EXPECT_EQ(Set(type, 3, At(1, 1)), TableStatus::kOk);
        int value = -1;
        EXPECT_EQ(AreaPropertyOp(*m_Table, 0, type, value, At(1, 1)), TableStatus::kOk);
        EXPECT_EQ(value, -1);
    }
}

TEST_F(AreaPropertyOpTest, ANumericCellIsNeverMadeEmptyAndTheCellsAfterItFollow)
{
    // Row 1: column 1 numeric, 2 character, 3 empty.
    ASSERT_EQ(Set(kDataType, 0, Area(1, 1, 1, 3)), TableStatus::kOk);
    // Type 0 was asked for, yet all three cells end numeric: the first keeps its type and the
    // others take that one, not the requested 0.
    EXPECT_EQ(Get(kDataType, At(1, 1)), kNumeric);
    EXPECT_EQ(Get(kDataType, At(1, 2)), kNumeric);
    EXPECT_EQ(Get(kDataType, At(1, 3)), kNumeric);
    EXPECT_TRUE(m_Table->IsStructureChanged()); // the character cell changed its layout
}

TEST_F(AreaPropertyOpTest, OnlyChangesBeyondEmptyAndNumericMarkTheStructure)
{
    ASSERT_EQ(Set(kDataType, kNumeric, At(1, 3)), TableStatus::kOk);
    EXPECT_FALSE(m_Table->IsStructureChanged());
    ASSERT_EQ(Set(kDataType, kCharacter, At(1, 3)), TableStatus::kOk);
    EXPECT_TRUE(m_Table->IsStructureChanged());
}

TEST_F(AreaPropertyOpTest, TableStyleOnTheVariableAreasRowChangesNothing)
{
    m_Table->File().SetVarArea(ReportLayout::VarArea::kRows, 4, 3);
    EXPECT_EQ(Set(kDataType, kTableStyle, Area(2, 3, 6, 3)), TableStatus::kCutsVariableArea);
    // The refusal comes before anything is written: even row 2, which lies above the variable row
    // 4, keeps type 0.
    EXPECT_EQ(Get(kDataType, At(2, 3)), 0);
    EXPECT_EQ(Set(kDataType, kTableStyle, Area(2, 3, 3, 3)), TableStatus::kOk);
    EXPECT_EQ(Get(kDataType, At(2, 3)), kTableStyle);
}

TEST_F(AreaPropertyOpTest, TableStyleTakesTheFormulaOffTheCell)
{
    ASSERT_EQ(m_Table->SetAreaFormula(At(3, 1), QStringLiteral("1+1")), TableStatus::kOk);
    ASSERT_EQ(Set(kDataType, kTableStyle, At(3, 1)), TableStatus::kOk);
    CellFormulaRecord formula;
    EXPECT_EQ(m_Table->GetCellFormula(3, 1, formula), 0);
    EXPECT_EQ(Get(kDataType, At(3, 1)), kTableStyle);
}

TEST_F(AreaPropertyOpTest, ACellOfACombinedCellChangesItsFirstCell)
{
    ASSERT_EQ(m_Table->CombineCells(Area(2, 2, 3, 3)), TableStatus::kOk);
    ASSERT_EQ(Set(kFontStyle, 1, At(3, 3)), TableStatus::kOk);
    // Writing through (3, 3) lands in the record of (2, 2), the first cell, and the record of (3,
    // 3) stays at 0. Reading through (3, 2) is led to the same first cell.
    EXPECT_EQ(m_Table->File().Cell(2, 2).Get(ReportLayout::CellFields::kFontStyle), 1);
    EXPECT_EQ(m_Table->File().Cell(3, 3).Get(ReportLayout::CellFields::kFontStyle), 0);
    EXPECT_EQ(Get(kFontStyle, At(3, 2)), 1);
}

TEST_F(AreaPropertyOpTest, DataStateChangesOnlyValues)
{
    ASSERT_EQ(Set(kDataType, kTableStyle, At(5, 3)), TableStatus::kOk);
    m_Table->File().SetTableStyleText(5, 3, QStringLiteral("表样"));
    ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
    ASSERT_EQ(m_Table->SetCurrentPage(1), TableStatus::kOk);
    EXPECT_EQ(Set(kDataType, kCharacter, At(1, 1)), TableStatus::kOk);
    EXPECT_EQ(Get(kDataType, At(1, 1)), 0); // numeric without a value reads as empty
    EXPECT_EQ(Set(kHAlign, 1, At(1, 1)), TableStatus::kRefused);

    SetNumber(*m_Table, 1, 1, 1, 42.0);
    SetText(*m_Table, 1, 2, 1, QStringLiteral("abc"));
    EXPECT_EQ(Get(kDataType, At(1, 1)), kNumeric);
    ASSERT_EQ(Set(kDataType, 0, Area(1, 1, 5, 3)), TableStatus::kOk);
    EXPECT_TRUE(ValueAt(*m_Table, 1, 1, 1).IsEmpty());
    EXPECT_TRUE(ValueAt(*m_Table, 1, 2, 1).IsEmpty());
    EXPECT_EQ(Get(kDataType, At(1, 1)), 0);
    EXPECT_EQ(ValueAt(*m_Table, 5, 3, 1).text, QStringLiteral("表样")); // fixed texts stay
    // The record still says numeric: in the data state only the page's value went, while a read of
    // the type answers from that value and gives 0.
    EXPECT_EQ(m_Table->File().Cell(1, 1).Type(), kNumeric);
}

TEST_F(AreaPropertyOpTest, AreasOutsideTheTable)
{
    EXPECT_EQ(Set(kHAlign, 1, Area(1, 1, 11, 1)), TableStatus::kOutsideTable);
    int value = 0;
    EXPECT_EQ(AreaPropertyOp(*m_Table, 0, kHAlign, value, At(0, 1)), TableStatus::kOutsideTable);
    EXPECT_EQ(m_Table->AreaPropertyOpZeroBased(1, kHAlign, value = 3, At(0, 0)), TableStatus::kOk);
    EXPECT_EQ(Get(kHAlign, At(1, 1)), 3);
}

TEST_F(AreaPropertyOpTest, ReadOnlyProtectionRefusesOnlyRealChanges)
{
    // "修改单元格属性" is locked everywhere but in the editable cells A1:C1 and A2.
    CReadOnlyOperations& protection = m_Table->GetReadOnlyOperations();
    protection.GetEditableCells().SetCellList(QStringLiteral("A1:C1,A2"));
    protection.GetOperation(CReadOnlyOperations::ModifyCellAttributes).SetOn(true);
    EXPECT_EQ(Set(kDecimals, 2, Area(1, 1, 3, 3)), TableStatus::kOk); // 2 is what the cells hold
    // Cells are handled row by row: A1, B1, C1 and A2 are editable and become 4, then B2 is locked
    // and ends the call, so (2, 2) and (3, 3) still hold 2.
    EXPECT_EQ(Set(kDecimals, 4, Area(1, 1, 3, 3)), TableStatus::kAlreadyOpen);
    EXPECT_EQ(Get(kDecimals, At(2, 1)), 4); // the cells before the refusal keep their change
    EXPECT_EQ(Get(kDecimals, At(2, 2)), 2);
    EXPECT_EQ(Get(kDecimals, At(3, 3)), 2);
}

TEST_F(AreaPropertyOpTest, RowAndColumnRecordsThroughTheVariableArea)
{
    m_Table->File().SetVarArea(ReportLayout::VarArea::kRows, 4, 3);
    qint16 height = 40;
    ASSERT_EQ(m_Table->AccessRowColSize(1, 0, 6, height), TableStatus::kOk); // a repeat of row 4
    qint16 read = 0;
    m_Table->File().GetRowHeight(4, read);
    // Row 4 is shown three times, as rows 4 to 6, which share one height record; the 40 written to
    // row 6 is therefore found under row 4.
    EXPECT_EQ(read, 40);
    EXPECT_EQ(m_Table->AccessRowColSize(0, 0, 13, read), TableStatus::kOutsideTable);
    int line = 5;
    ASSERT_EQ(m_Table->AccessEdgeLineType(1, 1, 5, line), TableStatus::kOk);
    int back = 0;
    ASSERT_EQ(m_Table->AccessEdgeLineType(0, 1, 5, back), TableStatus::kOk);
    EXPECT_EQ(back, 5);
    EXPECT_EQ(m_Table->AccessEdgeLineType(0, 1, 6, back), TableStatus::kOutsideTable);
}

TEST(AreaPropertyNames, ExchangeNames)
{
    EXPECT_STREQ(ExchangeName(kDataType), "data_type");
    EXPECT_STREQ(ExchangeName(kBottomLine), "bottom_line_type");
    // A property without a name gives an empty string and not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(ExchangeName(kNone), "");
    EXPECT_STREQ(ExchangeName(kWrap), "multi_line");
    EXPECT_STREQ(ExchangeName(99), "");
}

} // namespace

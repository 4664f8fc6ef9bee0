// Cell attributes, row and column records and diagonal lines of the table file.
#include "tests/model/TableFileFixture.h"

namespace {

// An ASSERT that fails in SetUp keeps GoogleTest from running the test body, so the tests below
// use m_File only after the table has opened with kOk.
class CellAttributesTest : public TableFileFixture
{
protected:
    void SetUp() override { ASSERT_EQ(OpenTable(PathOf(QStringLiteral("attributes.rep"))), TableStatus::kOk); }
};

// Pairs a setter with its getter as member pointers, so that one loop can run the same checks on
// fields of different widths.
struct Accessor
{
    const char* name;
    void (CTableFile::*set)(int, int, int);
    void (CTableFile::*get)(int, int, int&);
    // All bits of the field set, which is also its highest value: 7 for three bits, 15 for four.
    int widthMask; // the values the field holds
    // What the getter returns for a cell nobody has set; reading this value must not mark the
    // cell.
    int unmarkedDefault;
};

// A row added here is covered by both loops below. The marking test uses one table row per entry,
// so these 13 entries take rows 2 to 14.
const Accessor kMarkingAccessors[] = {
    {"decimals", &CTableFile::SetDecimals, &CTableFile::GetDecimals, 7, 2},
    {"percent", &CTableFile::SetPercent, &CTableFile::GetPercent, 1, 0},
    {"thousands", &CTableFile::SetThousands, &CTableFile::GetThousands, 1, 0},
    {"currency", &CTableFile::SetCurrency, &CTableFile::GetCurrency, 1, 0},
    {"back colour", &CTableFile::SetBackColor, &CTableFile::GetBackColor, 15, 1},
    {"fore colour", &CTableFile::SetForeColor, &CTableFile::GetForeColor, 15, 0},
    {"pattern", &CTableFile::SetPattern, &CTableFile::GetPattern, 3, 0},
    {"font face", &CTableFile::SetFontFace, &CTableFile::GetFontFace, 15, 0},
    {"font style", &CTableFile::SetFontStyle, &CTableFile::GetFontStyle, 7, 0},
    {"font size", &CTableFile::SetFontSize, &CTableFile::GetFontSize, 15, 3},
    {"right line", &CTableFile::SetRightLine, &CTableFile::GetRightLine, 7, 0},
    {"bottom line", &CTableFile::SetBottomLine, &CTableFile::GetBottomLine, 7, 0},
    {"wrap", &CTableFile::SetWrap, &CTableFile::GetWrap, 1, 0},
};

// Proves that the packed fields do not spill into each other. For decimals the value set is 7 + 2
// = 9, binary 1001, and the three low bits leave 1; for a one-bit field it is 3, binary 11, which
// also leaves 1. The surplus bit would show up in a neighbour if the setter did not mask it.
TEST_F(CellAttributesTest, SettersChangeOnlyTheirBitsAndKeepLowBits)
{
    for (const Accessor& field : kMarkingAccessors) {
        // Every other field at its highest value, this one set to a value one bit too wide.
        for (const Accessor& other : kMarkingAccessors)
            (m_File.get()->*other.set)(2, 2, other.widthMask);
        (m_File.get()->*field.set)(2, 2, field.widthMask + 1 + 1); // low bits hold 1
        // No field can hold -1, so a getter that leaves its output untouched fails the check.
        int value = -1;
        (m_File.get()->*field.get)(2, 2, value);
        EXPECT_EQ(value, 1) << field.name;
        for (const Accessor& other : kMarkingAccessors) {
            if (&other == &field)
                continue;
            (m_File.get()->*other.get)(2, 2, value);
            EXPECT_EQ(value, other.widthMask) << field.name << " changed " << other.name;
        }
    }
    // Type and id are not in the accessor table, so they are checked apart: they must still be 0
    // after all the setters have run on this cell.
    int type = -1;
    m_File->GetCellType(2, 2, type);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(m_File->Cell(2, 2).Id(), 0u);
}

// The mark is made by reading, not by writing: a getter sets it when the value it returns differs
// from the default. Hence the order of read, check, set, check, read, check.
TEST_F(CellAttributesTest, GettersMarkNonDefaultValues)
{
    int row = 1;
    for (const Accessor& field : kMarkingAccessors) {
        // Each field gets a row of its own, because a mark left by the field before would break
        // the checks that expect none. Row 1 stays free for the cases after the loop.
        ++row;
        int value = -1;
        (m_File.get()->*field.get)(row, 1, value);
        EXPECT_EQ(value, field.unmarkedDefault) << field.name;
        EXPECT_FALSE(m_File->Cell(row, 1).AttributeSeen()) << field.name;
        // Picks a value that differs from the default and fits even a one-bit field: decimals go
        // from 2 to 0, percent from 0 to 1.
        const int other = field.unmarkedDefault == 0 ? 1 : 0;
        (m_File.get()->*field.set)(row, 1, other);
        EXPECT_FALSE(m_File->Cell(row, 1).AttributeSeen()) << field.name << ": setting does not mark";
        (m_File.get()->*field.get)(row, 1, value);
        EXPECT_TRUE(m_File->Cell(row, 1).AttributeSeen()) << field.name;
    }
    // Decimals of 9 keep 1, which differs from the default and marks the cell.
    m_File->SetDecimals(1, 5, 9);
    int decimals = 0;
    m_File->GetDecimals(1, 5, decimals);
    EXPECT_EQ(decimals, 1);
    EXPECT_TRUE(m_File->Cell(1, 5).AttributeSeen());
    // Alignments and type never mark.
    m_File->SetHAlign(1, 6, 3);
    m_File->SetVAlign(1, 6, 2);
    int value = 0;
    m_File->GetHAlign(1, 6, value);
    EXPECT_EQ(value, 3);
    m_File->GetVAlign(1, 6, value);
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(m_File->Cell(1, 6).AttributeSeen());
}

// Type 3 is the table-style type. On a cell with the formula mark it is refused with a nonzero
// result and the type stays 0, while type 1 is still accepted there.
TEST_F(CellAttributesTest, CellTypeRules)
{
    // A cell in a formula area cannot become a table-style cell.
    m_File->Cell(3, 3).Set(ReportLayout::CellFields::kFormulaMark, 1);
    EXPECT_NE(m_File->SetCellType(3, 3, 3), 0);
    int type = -1;
    m_File->GetCellType(3, 3, type);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(m_File->SetCellType(3, 3, 1), 0);

    // Leaving the table-style type clears the text key.
    EXPECT_EQ(m_File->SetCellType(4, 4, 3), TableStatus::kOk);
    m_File->SetTableStyleText(4, 4, QStringLiteral("x"));
    // Without a nonzero id here, the check for 0 after the type change would pass although nothing
    // had been cleared.
    ASSERT_NE(m_File->Cell(4, 4).Id(), 0u);
    // Cleared just before the type change, so that the mark found at the end can only come from
    // that call.
    m_File->ClearHeaderMark();
    EXPECT_EQ(m_File->SetCellType(4, 4, 2), 0);
    EXPECT_EQ(m_File->Cell(4, 4).Id(), 0u);
    EXPECT_TRUE(m_File->IsHeaderMarked());
}

TEST_F(CellAttributesTest, RowAndColumnRecords)
{
    m_File->ClearHeaderMark();
    m_File->SetRowEdgeLine(3, -2);
    m_File->SetColumnEdgeLine(2, 7);
    EXPECT_FALSE(m_File->IsHeaderMarked()); // edge lines are no change of the format
    int style = 0;
    m_File->GetRowEdgeLine(3, style);
    EXPECT_EQ(style, -2);
    m_File->GetColumnEdgeLine(2, style);
    EXPECT_EQ(style, 7);

    // The height is kept in 16 bits: 0x12345 loses its top digit and reads back as 0x2345, which
    // is 9029.
    m_File->SetRowHeight(2, 0x12345);
    EXPECT_TRUE(m_File->IsHeaderMarked());
    qint16 height = -1;
    m_File->GetRowHeight(2, height);
    EXPECT_EQ(height, qint16(0x2345));
    height = -1;
    m_File->GetRowHeight(51, height); // past the last row: untouched
    EXPECT_EQ(height, -1);
}

// A line is identified by its area and direction, so one area can carry a line in each direction.
// As the calls show, SetDiagonalLine returns the style it stored, 0 when it refuses the area and 1
// when asked to remove, whether or not a line was there.
TEST_F(CellAttributesTest, DiagonalLines)
{
    const CellRange area{{0, 2, 2}, {0, 4, 3}};
    EXPECT_EQ(m_File->SetDiagonalLine(CellRange{{0, 2, 2}, {0, 40, 2}}, 1, 1), 0); // 39 rows: refused
    EXPECT_EQ(m_File->GetDiagonalLineCount(), 0);
    EXPECT_EQ(m_File->SetDiagonalLine(area, 1, 1), 1);
    EXPECT_EQ(m_File->SetDiagonalLine(area, 2, 0), 2);      // the other direction
    // The line of style 1 is replaced in place: the lookup below still finds number 1, now with
    // style 5, and the count stays at two.
    EXPECT_EQ(m_File->SetDiagonalLine(area, 5, 0x10001), 5); // same direction in its low bits: overwritten
    int style = 0;
    EXPECT_EQ(m_File->FindDiagonalLine(CellRange{{9, 2, 2}, {9, 4, 3}}, 1, style), 1); // flags do not count
    EXPECT_EQ(style, 5);
    CellRange range;
    // Lines are numbered from 1. Number 2 is the one set with style 2 and direction 0, which come
    // back in the flags of the first and the last corner.
    ASSERT_TRUE(m_File->GetDiagonalLine(range, 2));
    EXPECT_EQ(range.first.flags, 2);
    EXPECT_EQ(range.last.flags, 0);
    EXPECT_FALSE(m_File->GetDiagonalLine(range, 3));
    EXPECT_EQ(m_File->SetDiagonalLine(area, 0, 1), 1);      // style 0 removes
    EXPECT_EQ(m_File->SetDiagonalLine(area, 0, 1), 1);      // nothing left to remove
    EXPECT_EQ(m_File->FindDiagonalLine(area, 1, style), 0);
    // The line of direction 0 is still stored, so the area has both directions again and
    // RemoveDiagonalLines must take both for the count to reach 0.
    m_File->SetDiagonalLine(area, 3, 1);
    m_File->RemoveDiagonalLines(area);
    EXPECT_EQ(m_File->GetDiagonalLineCount(), 0);
}

// The slot holds the bytes 0 to 109, beginning with a zero byte, so storage that stopped at a
// terminator would return too little. A null pointer empties the slot again.
TEST_F(CellAttributesTest, PasswordSlotsAreStoredAsGiven)
{
    EXPECT_FALSE(m_File->GetPasswordSlot(0));
    QByteArray slot(110, '\0');
    for (int i = 0; i < slot.size(); ++i)
        slot[i] = char(i);
    m_File->SetPasswordSlot(0, &slot);
    EXPECT_EQ(m_File->GetPasswordSlot(0), slot);
    m_File->SetPasswordSlot(0, nullptr);
    EXPECT_FALSE(m_File->GetPasswordSlot(0));
    EXPECT_FALSE(m_File->GetPasswordSlot(2));
}

// Needs no open table, since the default cell follows from the settings alone. The raw bytes are
// compared besides the font face, so a shift in the packed layout shows even where Get and its
// field description still agree.
TEST(CellAttributesDefaults, EnglishInterfaceTakesItsFontFace)
{
    TableFileSettings english;
    english.englishInterface = true;
    CTableFile file(english);
    CellRecord cell;
    file.MakeDefaultCell(cell);
    EXPECT_EQ(cell.Get(ReportLayout::CellFields::kFontFace), 12);
    EXPECT_EQ(cell.bytes[5], 0x02);
    EXPECT_EQ(cell.bytes[6], 0x10);
    EXPECT_EQ(cell.bytes[7], 0x3C);
}

} // namespace

#include "model/ReadOnlyOperations.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadOnlyOperationsTest, EntriesAreNamedByKeyAndMadeOnFirstRequest)
{
    CReadOnlyOperations protection;
    const struct { int key; const char16_t* name; } cases[] = {
        {0, u"编辑单元格"}, {1, u"修改单元格属性"}, {2, u"编辑关键字"}, {3, u"增加行"},
        {4, u"减少行"},     {5, u"增加列"},         {6, u"减少列"},     {9, u"未命名操作"},
    };
    for (const auto& c : cases)
    {
        CReadOnlySimpleOperation& entry = protection.GetOperation(c.key);
        EXPECT_EQ(entry.GetName(), QString::fromUtf16(c.name)) << c.key;
        EXPECT_FALSE(entry.IsOn());
        EXPECT_FALSE(entry.IsRefused());
        EXPECT_TRUE(entry.GetText().isEmpty());
        EXPECT_EQ(&protection.GetOperation(c.key), &entry);
    }
    EXPECT_EQ(protection.EntryCount(), 8);
    EXPECT_NE(protection.GetAreaOperation(1), nullptr);
    EXPECT_EQ(protection.GetAreaOperation(2), nullptr);
    EXPECT_EQ(protection.GetAreaOperation(0)->GetCellMask(), &protection.GetEditableCells());
    EXPECT_TRUE(protection.IsFormatPassword());
    EXPECT_FALSE(protection.IsSettingsStored());
}

TEST(ReadOnlyOperationsTest, ANewSimpleEntryRefusesNothingUntilItIsOn)
{
    CReadOnlySimpleOperation entry(9);
    EXPECT_EQ(entry.GetKey(), 9);
    EXPECT_TRUE(entry.GetName().isEmpty());
    EXPECT_TRUE(entry.GetText().isEmpty());
    EXPECT_FALSE(entry.IsRefused());
    entry.SetText(QStringLiteral("说明"));
    entry.SetOn(true);
    EXPECT_TRUE(entry.IsRefused());
    EXPECT_EQ(entry.GetText(), QStringLiteral("说明"));
}

TEST(ReadOnlyOperationsTest, LockedCellOperationsSpareTheEditableCells)
{
    CReadOnlyOperations protection;
    protection.GetEditableCells().SetCellList(QStringLiteral("B2:C5"));
    // Not locked: every cell is allowed whatever the list.
    EXPECT_FALSE(protection.IsLocked(0, 6, 3));

    protection.GetOperation(0).SetOn(true);
    protection.GetOperation(3).SetOn(true);
    const struct { int key, row, col; bool locked; } cases[] = {
        {0, 3, 3, false}, // C3
        {0, 6, 3, true},  // C6
        {0, 2, 2, false}, // B2
        {0, 1, 1, true},  // A1
        {1, 6, 3, false}, // key 1 is not locked
        {3, 3, 3, true},  // a simple operation ignores the cell
        {4, 3, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(protection.IsLocked(c.key, c.row, c.col), c.locked) << c.key << " " << c.row << " " << c.col;
}

TEST(ReadOnlyOperationsTest, CellListsMarkCellsAndAreas)
{
    const struct { const char* list; int row, col; bool editable; } cases[] = {
        {"A1,B2:C5,F6", 0, 0, true},
        {"A1,B2:C5,F6", 3, 2, true},  // C4
        {"A1,B2:C5,F6", 5, 5, true},  // F6
        {"A1,B2:C5,F6", 5, 2, false}, // C6
        {"a1", 0, 0, true},
        {"C5:B2", 1, 1, true},        // corners in either order
        {"A1\r\n,B2", 1, 1, true},
        {"A1:B2:C3", 0, 0, false},    // three names: ignored
        {"A1:X", 1, 1, false},        // a corner that does not parse marks nothing
        {"1A,B", 0, 0, false},
        {"", 0, 0, false},
        {"B2", 5000, 200, false},     // beyond the mentioned cells
        {"B2", -1, 0, false},
    };
    for (const auto& c : cases)
    {
        CEditableCellMask mask;
        mask.SetCellList(QString::fromLatin1(c.list));
        EXPECT_EQ(mask.IsEditable(c.row, c.col), c.editable) << c.list << " " << c.row << " " << c.col;
    }
}

TEST(ReadOnlyOperationsTest, MarkedCellsStayInsideTheBounds)
{
    CEditableCellMask mask;
    mask.SetCellList(QStringLiteral("C3"));
    mask.MarkCell(1, 1);
    mask.MarkCell(10, 10);
    EXPECT_TRUE(mask.IsEditable(1, 1));
    EXPECT_FALSE(mask.IsEditable(10, 10));
    mask.SetCellList(QStringLiteral("C3"));
    EXPECT_FALSE(mask.IsEditable(1, 1)); // a new list forgets marks
}


TEST(StringTokenizerTest, SplitsAtTheSeparatorAndSkipsEmptyPiecesByDefault)
{
    const struct { const char* separator; const char* text; bool skipEmpty; QStringList pieces; } cases[] = {
        {",", "A1,B2:C5,F6", true, {"A1", "B2:C5", "F6"}},
        {",", "  A1,,B2,  ", true, {"A1", "B2"}},        // the text is trimmed, the pieces are not
        {",", "A1, B2", true, {"A1", " B2"}},
        {",", "A1,,B2,", false, {"A1", "", "B2"}},       // a closing separator ends the text, no piece after it
        {":", "B2::C5", true, {"B2", "C5"}},
        {":", "B2:", true, {"B2"}},
        {",", "", true, {}},
        {"ab", "1ab2abab3", true, {"1", "2", "3"}},
    };
    for (const auto& c : cases) {
        CStringTokenizer tokenizer;
        tokenizer.SetSeparator(QString::fromLatin1(c.separator));
        tokenizer.m_bSkipEmpty = c.skipEmpty;
        tokenizer.SetText(QString::fromLatin1(c.text));
        QStringList pieces{QStringLiteral("kept")};
        tokenizer.Split(pieces);
        EXPECT_EQ(pieces, QStringList{QStringLiteral("kept")} + c.pieces) << c.text;
    }
}

TEST(CellListValidatorTest, RefusesTheFirstItemThatIsNotACellOrAnArea)
{
    const struct { const char16_t* list; bool valid; const char16_t* lastItem; } cases[] = {
        {u"A1,B2:C5,F6", true, u"F6"},
        {u"a1", true, u"a1"},
        {u"", true, u""},
        {u"A1,\r\nB2", true, u"B2"},   // line breaks are not part of the list
        {u"C5:B2,,D4", true, u"D4"},
        {u"A1, B2", false, u" B2"},    // a blank after the comma belongs to the name
        {u"A1:B2:C3", false, u"A1:B2:C3"},
        {u"1A", false, u"1A"},
        {u"AB", false, u"AB"},
        {u"ABC1", false, u"ABC1"},     // three letters: no column the mask could mark
        {u"A1,B2,A0", false, u"A0"},
        {u"A1,Ｂ2", false, u"Ｂ2"},
    };
    for (const auto& c : cases) {
        CCellListValidator validator;
        EXPECT_EQ(validator.Validate(QString::fromUtf16(c.list)), c.valid) << QString::fromUtf16(c.list).toStdString();
        EXPECT_EQ(validator.GetLastItem(), QString::fromUtf16(c.lastItem));
    }
}

} // namespace

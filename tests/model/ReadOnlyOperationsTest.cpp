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

} // namespace

/*
 * Checks a map that tells where a row or column of a grid has gone after edits. The map is built
 * over the expanded grid, where a variable area of capacity n takes n lines instead of one, and
 * starts as identity. Inserting, deleting, swapping and cutting then change the answers but not
 * the keys: At is still asked with the position at building time and gives 0 for a line that is
 * gone. The start of the area moves along with edits in its own direction.
 */
#include "model/VarAreaMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The kinds of area as the map takes them in its constructor and returns them from Kind.
constexpr int kNoArea = 0;
constexpr int kRowArea = 1;
constexpr int kColumnArea = 2;

TEST(VarAreaMapTest, ExpandsOverTheVariableAreaAndStartsAsIdentity)
{
    // The area's own row is already among the 10, so capacity 5 adds 4 rows: 10 + 5 - 1 = 14. In
    // the same way 3 columns below make 4 + 3 - 1 = 6.
    CVarAreaMap rows(10, 4, kRowArea, 3, 5);
    EXPECT_EQ(rows.Rows(), 14);
    EXPECT_EQ(rows.Columns(), 4);
    CVarAreaMap columns(10, 4, kColumnArea, 2, 3);
    EXPECT_EQ(columns.Rows(), 10);
    EXPECT_EQ(columns.Columns(), 6);
    for (int i = 1; i <= rows.Rows(); ++i)
        for (int j = 1; j <= rows.Columns(); ++j)
        {
            EXPECT_EQ(rows.At(i, j).row, i);
            EXPECT_EQ(rows.At(i, j).col, j);
        }
    EXPECT_EQ(rows.At(15, 1).row, 0); // outside the map
}

// One edit on a map of 10 format rows and 3 columns, with the rows to look up afterwards; a row
// that is gone is expected as 0.
struct RowCase
{
    std::string name;
    int kind;
    int start;
    int size;
    std::function<void(CVarAreaMap&)> change;
    std::vector<std::pair<int, int>> rowBecomes; // built at row -> now at row
    // Stays 0 where the map has no area, and becomes 0 again when the area is removed.
    int startAfter;
};

class VarAreaMapRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(VarAreaMapRowTest, EntriesFollowTheRows)
{
    const RowCase& c = GetParam();
    CVarAreaMap map(10, 3, c.kind, c.start, c.size);
    c.change(map);
    for (const auto& [built, now] : c.rowBecomes)
        for (int col = 1; col <= map.Columns(); ++col)
        {
            // The column is checked for deleted rows too: their row turns 0 while the column keeps
            // its number.
            EXPECT_EQ(map.At(built, col).row, now) << "row built at " << built;
            EXPECT_EQ(map.At(built, col).col, col) << "columns stay";
        }
    EXPECT_EQ(map.Start(), c.startAfter);
}

// Deleting rows 3 and 4 turns them to 0, moves row 5 to 3 and the area start from 8 to 6. Defining
// an area of 3 at row 4 inserts 2 rows behind it, so row 5 goes to 7. Growing the area at 4 from 3
// to 5 inserts 2 rows after its last row 6, so 7 goes to 9; shrinking it to 2 removes row 5, so 6
// goes to 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, VarAreaMapRowTest,
    ::testing::Values(
        RowCase{"InsertTwoBeforeRow5", kNoArea, 0, 0, [](CVarAreaMap& m) { m.ShiftRowsOnInsert(5, 2); },
                {{4, 4}, {5, 7}, {7, 9}, {10, 12}}, 0},
        RowCase{"InsertBeforeAreaMovesItsStart", kRowArea, 8, 1, [](CVarAreaMap& m) { m.ShiftRowsOnInsert(5, 2); },
                {{8, 10}}, 10},
        RowCase{"InsertAfterAreaKeepsItsStart", kRowArea, 3, 1, [](CVarAreaMap& m) { m.ShiftRowsOnInsert(5, 2); },
                {{3, 3}}, 3},
        RowCase{"DeleteRows3And4", kRowArea, 8, 1, [](CVarAreaMap& m) { m.ShiftRowsOnDelete(3, 2); },
                {{2, 2}, {3, 0}, {4, 0}, {5, 3}, {6, 4}}, 6},
        RowCase{"DeleteNothing", kNoArea, 0, 0, [](CVarAreaMap& m) { m.ShiftRowsOnDelete(3, 0); }, {{3, 3}}, 0},
        RowCase{"CutAfterRow6", kNoArea, 0, 0, [](CVarAreaMap& m) { m.CutRowsAfter(6); },
                {{6, 6}, {7, 0}, {10, 0}}, 0},
        // With a row area of capacity 3 at row 4, format row 6 is expanded row 8.
        RowCase{"CutCountsTheRepeatedLines", kRowArea, 4, 3, [](CVarAreaMap& m) { m.CutRowsAfter(6); },
                {{8, 8}, {9, 0}}, 4},
        RowCase{"SwapRows3And7", kNoArea, 0, 0, [](CVarAreaMap& m) { m.SwapRows(3, 7); },
                {{3, 7}, {7, 3}, {5, 5}}, 0},
        RowCase{"SwapWithRowOutsideDoesNothing", kNoArea, 0, 0, [](CVarAreaMap& m) { m.SwapRows(3, 12); },
                {{3, 3}, {10, 10}}, 0},
        RowCase{"DefineAreaAtRow4OfSize3", kNoArea, 0, 0, [](CVarAreaMap& m) { m.DefineArea(kRowArea, 4, 3); },
                {{4, 4}, {5, 7}, {10, 12}}, 4},
        RowCase{"DefineWhenOneExistsDoesNothing", kRowArea, 2, 2,
                [](CVarAreaMap& m) { m.DefineArea(kRowArea, 5, 3); }, {{6, 6}}, 2},
        // The map of a format with a row area at 4 of capacity 3 has 12 rows: 4-6 the area.
        RowCase{"RemoveAreaDeletesTheRepeatedLines", kRowArea, 4, 3, [](CVarAreaMap& m) { m.RemoveArea(); },
                {{4, 4}, {5, 0}, {6, 0}, {7, 5}}, 0},
        RowCase{"GrowAreaInsertsAfterItsEnd", kRowArea, 4, 3, [](CVarAreaMap& m) { m.ResizeArea(5); },
                {{6, 6}, {7, 9}}, 4},
        RowCase{"ShrinkAreaDeletesItsFirstRepeats", kRowArea, 4, 3, [](CVarAreaMap& m) { m.ResizeArea(2); },
                {{4, 4}, {5, 0}, {6, 5}, {7, 6}}, 4}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST(VarAreaMapTest, ColumnFormsWorkOnColumnsAndColumnAreas)
{
    CVarAreaMap map(4, 10, kColumnArea, 5, 1);
    // Columns 3 and 4 go, column 6 moves to 4 and the area start from 5 to 3.
    map.ShiftColumnsOnDelete(3, 2);
    EXPECT_EQ(map.At(2, 3).col, 0);
    EXPECT_EQ(map.At(2, 4).col, 0);
    EXPECT_EQ(map.At(2, 6).col, 4);
    EXPECT_EQ(map.At(2, 6).row, 2);
    EXPECT_EQ(map.Start(), 3);

    // Edits build on each other: the column built at 6 stands at 4 by now and moves on to 5.
    map.ShiftColumnsOnInsert(1, 1);
    EXPECT_EQ(map.At(2, 6).col, 5);
    EXPECT_EQ(map.Start(), 4);

    // The swap takes current positions, not built ones: 5 is where the column built at 6 stands
    // now.
    map.SwapColumns(5, 1);
    EXPECT_EQ(map.At(2, 6).col, 1);
    map.CutColumnsAfter(2);
    // The column built at 10 stood at 9 after the delete and the insert, so it lies behind the
    // cut.
    EXPECT_EQ(map.At(2, 10).col, 0);
    EXPECT_EQ(map.At(2, 6).col, 1);
}

TEST(VarAreaMapTest, RowOperationsLeaveAColumnAreaWhereItIs)
{
    CVarAreaMap map(10, 6, kColumnArea, 3, 2);
    // Both edits happen before row 3, which would shift the start if it were taken for a row
    // number.
    map.ShiftRowsOnInsert(1, 4);
    map.ShiftRowsOnDelete(1, 2);
    EXPECT_EQ(map.Start(), 3);
    EXPECT_EQ(map.Kind(), kColumnArea);
}

TEST(VarAreaMapTest, ResizeWithoutAreaDoesNothing)
{
    CVarAreaMap map(5, 5, kNoArea, 0, 0);
    map.ResizeArea(4);
    EXPECT_EQ(map.Size(), 0);
    EXPECT_EQ(map.At(5, 5).row, 5);
}

} // namespace

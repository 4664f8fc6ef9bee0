/*
 * Checks that two ways of turning an area descriptor into a rectangle of cells agree.
 * FixedCellsRect works from the descriptor alone, while ResolveForOverlap is also given the extent
 * of the table. Each named case tells whether the first must yield a rectangle and what the second
 * must return, with nullopt where no rectangle is expected.
 */
#include "calc/CalcAreaResolver.h"
#include "tests/calc/AreaOperand.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(CalcAreaResolverTest, FixedCellsTakeTheShortRoadOnlyWhereTheyResolveTheSame)
{
    constexpr quint8 kHere = AreaDescriptor::kNoPage;
    constexpr quint8 kOne = AreaDescriptor::kNoPage | AreaDescriptor::kSingleValue;
    constexpr qint32 kLast = AreaDescriptor::kLast;
    constexpr qint32 kCurrent = AreaDescriptor::kCurrent;
    const CalcTableExtent extent{/*lastRow*/ 49, /*lastColumn*/ 9, /*varKind*/ 1, /*varStart*/ 5, /*varCapacity*/ 3};
    struct Case
    {
        const char* what;
        AreaDescriptor area;
        bool shortRoad;
        std::optional<CalcRect> rect;
    };
    // With 49 as the last row, an open end row becomes 49 and the current row widens to rows 0 to
    // 49. Record 1 of a variable area starting at 5 lands on row 6.
    const Case cases[] = {
        {"one cell", AreaOperand(3, 2, kLast, kLast, kOne), true, CalcRect{3, 2, 3, 2}},
        {"an area", AreaOperand(3, 2, 7, 4, kHere), true, CalcRect{3, 2, 7, 4}},
        {"corners reversed", AreaOperand(7, 4, 3, 2, kHere), true, CalcRect{3, 2, 7, 4}},
        {"to the last row", AreaOperand(3, 2, kLast, 4, kHere), false, CalcRect{3, 2, 49, 4}},
        {"the last row's cell", AreaOperand(kLast, 2, 0, 0, kOne), false, CalcRect{49, 2, 49, 2}},
        {"the current row", AreaOperand(kCurrent, 2, 0, 0, kOne), false, CalcRect{0, 2, 49, 2}},
        {"on a page", AreaOperand(3, 2, 0, 0, AreaDescriptor::kSingleValue), false, std::nullopt},
        {"a keyword", AreaOperand(0, 0, 0, 0, kOne | AreaDescriptor::KW_YEAR), false, std::nullopt},
        {"another report", AreaOperand(3, 2, 0, 0, kOne | AreaDescriptor::kOtherReport), false, std::nullopt},
        {"a record's cell", AreaOperand(1, 2, 0, 0, kOne | AreaDescriptor::kVariableArea), false, CalcRect{6, 2, 6, 2}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(FixedCellsRect(one.area).has_value(), one.shortRoad) << one.what;
        EXPECT_EQ(ResolveForOverlap(one.area, extent), one.rect) << one.what;
        if (one.shortRoad) {
            // The two roads are interchangeable only while their rectangles are equal.
            EXPECT_EQ(FixedCellsRect(one.area), ResolveForOverlap(one.area, extent)) << one.what;
        }
    }
}

} // namespace

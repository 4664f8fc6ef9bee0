#include "calc/CalcAreaResolver.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

AreaDescriptor Descriptor(quint8 flags, qint32 firstRow, qint32 firstCol, qint32 lastRow, qint32 lastCol)
{
    AreaDescriptor area;
    area.flags = flags;
    area.firstRow = firstRow;
    area.firstColumn = firstCol;
    area.lastRow = lastRow;
    area.lastColumn = lastCol;
    return area;
}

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
    const Case cases[] = {
        {"one cell", Descriptor(kOne, 3, 2, kLast, kLast), true, CalcRect{3, 2, 3, 2}},
        {"an area", Descriptor(kHere, 3, 2, 7, 4), true, CalcRect{3, 2, 7, 4}},
        {"corners reversed", Descriptor(kHere, 7, 4, 3, 2), true, CalcRect{3, 2, 7, 4}},
        {"to the last row", Descriptor(kHere, 3, 2, kLast, 4), false, CalcRect{3, 2, 49, 4}},
        {"the last row's cell", Descriptor(kOne, kLast, 2, 0, 0), false, CalcRect{49, 2, 49, 2}},
        {"the current row", Descriptor(kOne, kCurrent, 2, 0, 0), false, CalcRect{0, 2, 49, 2}},
        {"on a page", Descriptor(AreaDescriptor::kSingleValue, 3, 2, 0, 0), false, std::nullopt},
        {"a keyword", Descriptor(kOne | AreaDescriptor::KW_YEAR, 0, 0, 0, 0), false, std::nullopt},
        {"another report", Descriptor(kOne | AreaDescriptor::kOtherReport, 3, 2, 0, 0), false, std::nullopt},
        {"a record's cell", Descriptor(kOne | AreaDescriptor::kVariableArea, 1, 2, 0, 0), false, CalcRect{6, 2, 6, 2}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(FixedCellsRect(one.area).has_value(), one.shortRoad) << one.what;
        EXPECT_EQ(ResolveForOverlap(one.area, extent), one.rect) << one.what;
        if (one.shortRoad) {
            EXPECT_EQ(FixedCellsRect(one.area), ResolveForOverlap(one.area, extent)) << one.what;
        }
    }
}

} // namespace

// zaqaudit.h compiles alone as C++ and keeps the layout audit software relies on.
#include "audit/zaqaudit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace {

static_assert(sizeof(int) == 4);
static_assert(sizeof(ZaqVariant) == 16);
static_assert(offsetof(ZaqVariant, vt) == 0);
static_assert(offsetof(ZaqVariant, value) == 8);
static_assert(sizeof(ZaqOleChar) == 2);
static_assert(std::is_same_v<decltype(&GetCellDataMatrix), ZaqVariant (*)(int, int)>);
static_assert(std::is_same_v<decltype(&ExportXml), int (*)(const char*, const char*, const char*, int, char*, int)>);

TEST(ZaqAuditHeaderTest, TheDataExportsStartAsAReportOfOnePageFiftyRowsAndSevenColumns)
{
    EXPECT_EQ(Pages, 1);
    EXPECT_EQ(Rows, 50);
    EXPECT_EQ(Cols, 7);
}

} // namespace

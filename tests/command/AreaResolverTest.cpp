/*
 * Checks that the corners of an area descriptor, given as plain cells, as the current or last
 * cell, or as record numbers, become 0-based cells of the expanded table. A fake sheet supplies
 * the size, the variable area and the used records of each page; the context supplies the current
 * cell and the calculation mode. Resolve overwrites the descriptor it gets, so after a successful
 * call the tests build a new one before resolving again.
 */
#include "calc/AreaDescriptor.h"
#include "command/AreaResolver.h"
#include "tests/calc/AreaOperand.h"
#include "tests/command/FakeReportSheet.h"

#include <gtest/gtest.h>

namespace {

struct ResolveCase
{
    const char* what;
    AreaDescriptor area;
    int result;
    // Expected corners are 0-based, inclusive and compared only when result is 0.
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
};

// With kVariableArea the rows or columns along the variable area count records from 0 instead of
// cells of the table.
constexpr quint8 kRecords = AreaDescriptor::kNoPage | AreaDescriptor::kVariableArea;

// A format of 6 rows and 4 columns whose row 2 (0-based) is a variable area of 5 records, 3 in use on page 1:
// the expanded table has rows 0-1, records at rows 2-6, then rows 7-9.
class AreaResolverTest : public ::testing::TestWithParam<ResolveCase>
{
protected:
    AreaResolverTest()
    {
        sheet.rows = 6;
        sheet.columns = 4;
        sheet.varKind = IReportSheet::kRowVarArea;
        sheet.varStart = 2;
        sheet.varLength = 5;
        sheet.usedRecords[1] = 3;
        sheet.pages = 2;
        context.currentRow = 8;
        context.currentColumn = 1;
    }
    FakeReportSheet sheet;
    ResolveContext context;
};

TEST_P(AreaResolverTest, Resolves)
{
    const ResolveCase& c = GetParam();
    AreaDescriptor area = c.area;
    ASSERT_EQ(CAreaResolver(sheet, context).Resolve(area), c.result) << c.what;
    if (c.result != 0)
        return;
    EXPECT_EQ(area.firstRow, c.firstRow) << c.what;
    EXPECT_EQ(area.firstColumn, c.firstColumn) << c.what;
    EXPECT_EQ(area.lastRow, c.lastRow) << c.what;
    EXPECT_EQ(area.lastColumn, c.lastColumn) << c.what;
}

// -1 stands for the current row or column and -2 for the last one. The last used record is at row
// 2 + 3 - 1 = 4, so plain row 5 and record 4, both past it, are pulled back to row 4, and whole
// records end there too. Row 10 is past the last row, 9, and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaResolverTest,
    ::testing::Values(
        ResolveCase{"plain cells", AreaOperand(0, 0, 1, 3), 0, 0, 0, 1, 3},
        ResolveCase{"last row and column", AreaOperand(7, 0, -2, -2), 0, 7, 0, 9, 3},
        ResolveCase{"current cell", AreaOperand(-1, -1, -1, -1), 0, 8, 1, 8, 1},
        ResolveCase{"row after used records becomes last used", AreaOperand(5, 0, 6, 0), 0, 4, 0, 4, 0},
        ResolveCase{"reversed corners are ordered", AreaOperand(9, 3, 0, 0), 0, 0, 0, 9, 3},
        ResolveCase{"beyond the table", AreaOperand(0, 0, 10, 0), -1, 0, 0, 0, 0},
        ResolveCase{"records 0 to 1", AreaOperand(0, 1, 1, 1, kRecords), 0, 2, 1, 3, 1},
        ResolveCase{"first record beyond used is last used", AreaOperand(4, 1, 4, 1, kRecords), 0, 4, 1, 4, 1},
        ResolveCase{"whole records", AreaOperand(0, 1, -2, 1, kRecords), 0, 2, 1, 4, 1},
        ResolveCase{"single cell keeps one cell", AreaOperand(0, 2, -2, -2, AreaDescriptor::kNoPage | AreaDescriptor::kSingleValue),
                    0, 0, 2, 0, 2}));

TEST(AreaResolverRules, RecordsNeedAVariableAreaAndAPageInsideTheReport)
{
    FakeReportSheet sheet;
    sheet.rows = 4;
    sheet.columns = 4;
    AreaDescriptor area = AreaOperand(0, 0, 1, 1, kRecords);
    EXPECT_EQ(CAreaResolver(sheet, {}).Resolve(area), -1);

    sheet.varKind = IReportSheet::kColumnVarArea;
    sheet.varStart = 1;
    sheet.varLength = 4;
    sheet.usedRecords[1] = 2;
    area = AreaOperand(0, 0, 0, 9, kRecords);
    // Without kNoPage the descriptor's own page number counts and is checked against the report.
    area.flags &= quint8(~AreaDescriptor::kNoPage);
    area.page = 3; // the report has one page
    EXPECT_EQ(CAreaResolver(sheet, {}).Resolve(area), -1);

    // Columns of a column area count records: 0 to "beyond used" runs to the last used record.
    area.page = 1;
    ASSERT_EQ(CAreaResolver(sheet, {}).Resolve(area), 0);
    // Record 0 lies at column 1; record 9 is cut to the second used record, at 1 + 2 - 1 = 2.
    EXPECT_EQ(area.firstColumn, 1);
    EXPECT_EQ(area.lastColumn, 2);
}

TEST(AreaResolverRules, AnalysisCountsEveryRecordAndFormatStateOne)
{
    FakeReportSheet sheet;
    sheet.rows = 3;
    sheet.columns = 2;
    sheet.varKind = IReportSheet::kRowVarArea;
    sheet.varStart = 1;
    sheet.varLength = 4;
    sheet.usedRecords[1] = 1;
    ResolveContext analysis;
    analysis.analysisMode = true;
    AreaDescriptor area = AreaOperand(0, 0, -2, 0, kRecords);
    ASSERT_EQ(CAreaResolver(sheet, analysis).Resolve(area), 0);
    // All 4 records count, used or not: 1 + 4 - 1 = 4.
    EXPECT_EQ(area.lastRow, 4);
    sheet.formatState = true;
    area = AreaOperand(0, 0, -2, 0, kRecords);
    ASSERT_EQ(CAreaResolver(sheet, {}).Resolve(area), 0);
    EXPECT_EQ(area.lastRow, 1);
    // In recalculation the page being calculated counts.
    sheet.formatState = false;
    sheet.pages = 2;
    sheet.usedRecords[2] = 3;
    ResolveContext recalculation;
    recalculation.recalculationMode = true;
    recalculation.calcPage = 2;
    area = AreaOperand(0, 0, -2, 0, kRecords);
    ASSERT_EQ(CAreaResolver(sheet, recalculation).Resolve(area), 0);
    // Page 2 has 3 used records, giving 1 + 3 - 1 = 3; page 1 with its single one would give 1.
    EXPECT_EQ(area.lastRow, 3);
}

} // namespace

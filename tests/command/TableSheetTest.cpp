// The sheet over a real table answers as the in-memory sheet of the aggregate and area tests does: one report
// is described once, built both ways, and every fact, aggregate and resolved area is compared.
#include "calc/AreaDescriptor.h"
#include "calc/EvalValue.h"
#include "command/AreaAggregates.h"
#include "command/AreaResolver.h"
#include "command/TableSheet.h"
#include "tests/calc/AreaOperand.h"
#include "model/ReportFileLayout.h"
#include "tests/command/FakeReportSheet.h"
#include "tests/model/TableOpsFixture.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

// A format of 8 rows and 4 columns (A to C numeric, D characters) whose row 3 (0-based) is a variable area of
// 3 records: the expanded table has rows 0-2, records at rows 3-5, then rows 6-9. Two pages.
constexpr int kFormatRows = 8;
constexpr int kColumns = 4;
constexpr int kTextColumn = 3;
constexpr int kVarStart = 3;
constexpr int kVarLength = 3;
// The format's one variable line is replaced by its records, so 8 + 3 - 1 = 10 rows. Format rows 4
// to 7 (0-based) move to rows 6 to 9.
constexpr int kExpandedRows = kFormatRows + kVarLength - 1;
constexpr int kPages = 2;

// Page 1 leaves its third record unused, so the pages differ in which rows hold values.
int UsedRecordsOf(int page)
{
    return page == 1 ? 2 : 3;
}

bool IsRecordRow(int row)
{
    return row >= kVarStart && row < kVarStart + kVarLength;
}

// Rows outside the variable area are present on both pages. Row 5 is record 2 (0-based): on page
// 1, 2 < 2 fails and the row is absent, while on page 2, 2 < 3 holds.
bool IsPresent(int row, int page)
{
    return !IsRecordRow(row) || row - kVarStart < UsedRecordsOf(page);
}

// Rows stay below 10 and columns below 4, so the digits read as page, row and column, and no two
// cells share a value. 292 can only be page 2, row 9, column 2.
double NumberAt(int page, int row, int column)
{
    return 100 * page + 10 * row + column;
}

// Rows 1, 4 and 7 get the first text and the others the second, so the records at rows 3 to 5 are
// a mix of both.
QString KindAt(int row)
{
    return row % 3 == 1 ? QStringLiteral("支出") : QStringLiteral("收入");
}

// B1:C1, A8:A9, and B:C on the line of the variable area, repeated with every record.
std::vector<SheetRect> CombinedCells()
{
    // Each rectangle is first row, first column, last row, last column, counted from 0 in the
    // expanded table.
    std::vector<SheetRect> cells{{0, 1, 0, 2}, {7, 0, 8, 0}};
    for (int record = 0; record < kVarLength; ++record)
        cells.push_back({kVarStart + record, 1, kVarStart + record, 2});
    return cells;
}

// B2:B3 on page 1, A4:A5 (two records) on page 2.
SheetRect TickLinesOf(int page)
{
    // The area lies outside the records on page 1 and inside them on page 2, so the aggregates
    // meet ticked cells in both places.
    return page == 1 ? SheetRect{1, 1, 2, 1} : SheetRect{3, 0, 4, 0};
}

// Both builders fill their values through this walk. It skips the unused record of page 1, so
// neither sheet is given a value there.
template <class SetCell>
void ForEachCell(SetCell set)
{
    for (int page = 1; page <= kPages; ++page)
        for (int row = 0; row < kExpandedRows; ++row)
            if (IsPresent(row, page))
                for (int column = 0; column < kColumns; ++column)
                    set(page, row, column);
}

// The table counts rows and columns from 1, the sheets from 0: {1, 1, 2, 1} becomes the corners
// row 2, column 2 and row 3, column 2.
CellRange OneBased(const SheetRect& rect)
{
    return {{0, qint16(rect.firstRow + 1), qint16(rect.firstColumn + 1)},
            {0, qint16(rect.lastRow + 1), qint16(rect.lastColumn + 1)}};
}

// Both builders take their values and areas from the helpers above, so changing a helper changes
// the two sheets together, and the expected figures further down must follow. The sheet is built
// from *table and declared after it, so it is destroyed first.
class TableSheetTest : public TableOpsFixture
{
protected:
    void SetUp() override
    {
        TableOpsFixture::SetUp();
        BuildFake();
        // When an ASSERT fails in here, sheet may stay empty. GoogleTest then skips the test body,
        // which is why the tests use sheet without checking it.
        BuildTable();
    }

    void BuildFake()
    {
        // The row count is that of the format, 8, although cells are addressed by the 10 expanded
        // rows.
        fake.rows = kFormatRows;
        fake.columns = kColumns;
        fake.varKind = IReportSheet::kRowVarArea;
        fake.varStart = kVarStart;
        fake.varLength = kVarLength;
        fake.pages = kPages;
        fake.currentPage = 1;
        for (int page = 1; page <= kPages; ++page) {
            fake.usedRecords[page] = UsedRecordsOf(page);
            fake.tickLines[page] = TickLinesOf(page);
        }
        for (int row = 0; row < kExpandedRows; ++row)
            fake.cellTypes[{row, kTextColumn}] = CellValue::Text;
        fake.combined = CombinedCells();
        ForEachCell([this](int page, int row, int column) {
            if (column == kTextColumn)
                fake.SetText(page, row, column, KindAt(row));
            else
                fake.SetNumber(page, row, column, NumberAt(page, row, column));
        });
    }

    void BuildTable()
    {
        table = Open();
        ASSERT_TRUE(table);
        // Size, column types, the variable area and combined cells are set up between entering and
        // leaving the format state. Pages and values follow afterwards.
        ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
        ASSERT_EQ(table->File().SetRowCount(kFormatRows), TableStatus::kOk);
        ASSERT_EQ(table->File().SetColumnCount(kColumns), TableStatus::kOk);
        // The loop covers format rows, counted from 1, so the text column 3 is column 4 here.
        for (int row = 1; row <= kFormatRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                SetType(*table, row, column, column == kTextColumn + 1 ? kCharacter : kNumeric);
        int kind = ReportLayout::VarArea::kRows;
        int start = kVarStart + 1;
        int count = kVarLength;
        ASSERT_EQ(table->AccessVarArea(1, kind, start, count), TableStatus::kOk);
        // The variable area's line is combined once, on its first record.
        for (const SheetRect& cell : CombinedCells()) {
            // Of the three record rectangles the one at row 3 is kept, and those at rows 4 and 5
            // are skipped. A8:A9 passes as well; its row 9 lies beyond the 8 format rows and
            // counts on the variable area set just above.
            if (!IsRecordRow(cell.firstRow) || cell.firstRow == kVarStart) {
                ASSERT_EQ(table->CombineCells(OneBased(cell)), TableStatus::kOk);
            }
        }
        ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
        ASSERT_EQ(table->File().SetPageCount(kPages), TableStatus::kOk);
        for (quint32 page = 1; page <= quint32(kPages); ++page) {
            // AccessVarAreaUsed is given no page, so the page has to be current before the call.
            // The tick lines get their page as an argument.
            ASSERT_EQ(table->SetCurrentPage(page), TableStatus::kOk);
            int used = UsedRecordsOf(int(page));
            ASSERT_EQ(table->AccessVarAreaUsed(1, used), TableStatus::kOk);
            CellRange ticked = OneBased(TickLinesOf(int(page)));
            ASSERT_EQ(table->AccessPageTickLines(1, ticked, page), TableStatus::kOk);
        }
        ForEachCell([this](int page, int row, int column) {
            if (column == kTextColumn)
                SetText(*table, row + 1, column + 1, quint32(page), KindAt(row));
            else
                SetNumber(*table, row + 1, column + 1, quint32(page), NumberAt(page, row, column));
        });
        // The loop leaves page 2 current. The fake stands on page 1, and the area cases rely on
        // that page's two used records.
        ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
        sheet.emplace(*table);
    }

    // Both sheets, each with its name for the failure messages.
    std::vector<std::pair<const char*, const IReportSheet*>> Sheets() const
    {
        // The pointers lead into the fixture, so they hold for the length of the test.
        return {{"fake", &fake}, {"table", &*sheet}};
    }

    FakeReportSheet fake;
    std::unique_ptr<CTable> table;
    std::optional<CTableSheet> sheet;
};

TEST_F(TableSheetTest, FactsOfEveryCellAndPageAreTheFakes)
{
    int rows = 0;
    int columns = 0;
    // The size asked for is the format's, 8 by 4, not the expanded one.
    ASSERT_TRUE(sheet->FormatSize(rows, columns));
    EXPECT_EQ(rows, fake.rows);
    EXPECT_EQ(columns, fake.columns);
    EXPECT_EQ(sheet->VarAreaKind(), fake.VarAreaKind());
    EXPECT_EQ(sheet->VarAreaStart(), fake.VarAreaStart());
    EXPECT_EQ(sheet->VarAreaLength(), fake.VarAreaLength());
    EXPECT_EQ(sheet->PageCount(), fake.PageCount());
    EXPECT_EQ(sheet->CurrentPage(), fake.CurrentPage());
    EXPECT_EQ(sheet->IsInFormatState(), fake.IsInFormatState());
    // Two missing rectangles count as equal, and a missing one never equals a present one. The
    // check on both comes first so that no empty optional is dereferenced.
    auto sameRect = [](const std::optional<SheetRect>& a, const std::optional<SheetRect>& b) {
        if (!a || !b)
            return !a && !b;
        return a->firstRow == b->firstRow && a->firstColumn == b->firstColumn && a->lastRow == b->lastRow &&
               a->lastColumn == b->lastColumn;
    };
    for (int page = 1; page <= kPages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(sheet->UsedRecords(page), fake.UsedRecords(page));
        EXPECT_TRUE(sameRect(sheet->TickLineArea(page), fake.TickLineArea(page)));
    }
    for (int row = 0; row < kExpandedRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            // Type and combined cell are asked for without a page, so they are compared on row 5
            // too, which page 1 does not use.
            EXPECT_EQ(sheet->CellType(row, column), fake.CellType(row, column));
            EXPECT_TRUE(sameRect(sheet->CombinedCellAt(row, column), fake.CombinedCellAt(row, column)));
            for (int page = 1; page <= kPages; ++page) {
                if (!IsPresent(row, page))
                    continue; // a record beyond those in use holds no value
                const CellValue real = sheet->CellAt(row, column, page);
                const CellValue held = fake.CellAt(row, column, page);
                EXPECT_EQ(real.type, held.type) << "page " << page;
                // An exact comparison is enough, since the values are small whole numbers that a
                // double holds exactly.
                EXPECT_EQ(real.number, held.number) << "page " << page;
                EXPECT_EQ(real.text, held.text) << "page " << page;
            }
        }
}

enum class Family
{
    // Records take part like other rows: column A on page 1 includes 130 and 140.
    AcrossPages,
    // Records are left out: column A on page 1 adds up 100, 110, 120, 160, 170 and 190. A9 is
    // missing because it lies inside A8:A9.
    WithinPage,
    // The area names the line of the first record, and the function repeats it for the records in
    // use. {3, 1, 3, 2} on page 1 gives 131 + 141, B:C counting once per record.
    OverGroup,
};

// The page is a filter for the first family and the page to work on for the other two. The
// comparison is handed to those two alone, so setting it on a case across pages has no effect.
struct AggregateCase
{
    const char* what;
    Family family;
    AggregateKind kind;
    SheetRect area;
    int page; // across pages: the one page that takes part, 0 for all
    std::optional<SheetRect> kindsCompared; // cells of column D compared with "收入"
    double expected;
};

double Aggregate(const AggregateCase& c, const IReportSheet& sheet)
{
    CellComparison comparison;
    if (c.kindsCompared) {
        comparison.area = *c.kindsCompared;
        comparison.value = EvalValue::Text(QStringLiteral("收入"));
        comparison.operatorCode = 10; // equal
        // Gives a negative, zero or positive result as QString::compare does, looking at the texts
        // and nothing else.
        comparison.compare = [](const EvalValue& a, const EvalValue& b) { return QString::compare(a.text, b.text); };
    }
    // Null means that no condition applies. The pointer leads to a local, which lives until the
    // aggregate has returned.
    const CellComparison* compared = c.kindsCompared ? &comparison : nullptr;
    switch (c.family) {
    case Family::AcrossPages:
        // Page 0 lets both pages through, since real pages start at 1.
        return AggregateAcrossPages(c.kind, sheet, c.area, [&c](int page) { return c.page == 0 || page == c.page; });
    case Family::WithinPage:
        return AggregateWithinPage(c.kind, sheet, c.area, c.page, compared);
    case Family::OverGroup:
        return AggregateOverGroup(c.kind, sheet, c.area, c.page, compared);
    }
    return 0;
}

// A page-1 cell is 100 + 10 x row + column, a page-2 cell 200 + 10 x row + column (0-based); page 1 ticks B2:B3,
// page 2 A4:A5; B1:C1, A8:A9 and B:C of every record are combined.
const AggregateCase kAggregateCases[] = {
    {"column A over both pages, A9 inside A8:A9 and page 2's ticked records passed over", Family::AcrossPages,
     AggregateKind::Total, {0, 0, 9, 0}, 0,
     std::nullopt, (100 + 110 + 120 + 130 + 140 + 160 + 170 + 190) + (200 + 210 + 220 + 250 + 260 + 270 + 290)},
    {"B1:C3 on page 1: C1 and the ticked B2:B3 passed over", Family::AcrossPages, AggregateKind::Total,
     {0, 1, 2, 2}, 1, std::nullopt, 101 + 112 + 122},
    {"count of A1:C10 on page 2 takes each combined cell once and no ticked cell", Family::AcrossPages, AggregateKind::Count,
     {0, 0, 9, 2}, 2, std::nullopt, 30 - 2 - 5},
    {"max of column C over both pages", Family::AcrossPages, AggregateKind::Max,
     {0, 2, 9, 2}, 0, std::nullopt, 292},
    {"within page 1 the records are left out", Family::WithinPage, AggregateKind::Total, {0, 0, 9, 0}, 1,
     std::nullopt, 100 + 110 + 120 + 160 + 170 + 190},
    {"within page 2 counting A1:C10", Family::WithinPage, AggregateKind::Count, {0, 0, 9, 2}, 2, std::nullopt,
     (3 + 3 + 3) - 1 + (3 + 3 + 3 + 3) - 1},
    {"within page 2, the rows of kind 收入", Family::WithinPage, AggregateKind::Total, {0, 0, 9, 0}, 2,
     SheetRect{0, 3, 9, 3}, 200 + 220 + 260 + 290},
    {"min of B1:C3 within page 1", Family::WithinPage, AggregateKind::Min, {0, 1, 2, 2}, 1, std::nullopt, 101},
    {"records of page 1 count B:C once each", Family::OverGroup, AggregateKind::Total, {3, 1, 3, 2}, 1,
     std::nullopt, 131 + 141},
    {"records of page 2 pass over the ticked A4:A5", Family::OverGroup, AggregateKind::Count, {3, 0, 3, 2}, 2,
     std::nullopt, 1 + 1 + 2},
    {"records of page 2 of kind 收入", Family::OverGroup, AggregateKind::Total, {3, 1, 3, 2}, 2,
     SheetRect{3, 3, 3, 3}, 231 + 251},
    {"average of the records of page 2 in column A", Family::OverGroup, AggregateKind::Average, {3, 0, 3, 0}, 2,
     std::nullopt, 250},
};

// Both sheets are held to figures worked out by hand, so an error they share still shows. Counting
// A1:C10 on page 2 starts from 10 x 3 = 30 cells, less 2 ticked ones and 5 covered by combined
// cells (one each for B1:C1 and A8:A9, three for the records), which leaves 23. For the rows of
// the compared kind within page 2, rows 0, 2, 6, 8 and 9 match, but row 8 is A9 inside A8:A9, so
// 200 + 220 + 260 + 290 remain.
TEST_F(TableSheetTest, AggregatesGiveTheFakesValues)
{
    for (const AggregateCase& c : kAggregateCases)
        for (const auto& [name, over] : Sheets())
            EXPECT_DOUBLE_EQ(Aggregate(c, *over), c.expected) << c.what << " over the " << name;
}

// A result of 0 means the area was resolved. With -1 the rectangle is left empty and not looked
// at.
struct ResolveCase
{
    const char* what;
    AreaDescriptor area;
    int result;
    SheetRect resolved;
};

// Such an area names no page, so it is resolved against the current one, page 1.
constexpr quint8 kCurrentPage = AreaDescriptor::kNoPage;
// With the second flag, rows count records from 0 instead of table rows: record 1 is table row 4.
constexpr quint8 kRecords = AreaDescriptor::kNoPage | AreaDescriptor::kVariableArea;

TEST_F(TableSheetTest, AreasResolveAsOverTheFake)
{
    // -2 stands for the last row or column, so (7, 0, -2, -2) ends at row 9, column 3. For records
    // it stands for the last one in use, which on page 1 is row 4. Row 5 is inside the table but
    // unused on page 1, so it is drawn back to row 4, whereas row 10 is past the end and fails.
    const ResolveCase cases[] = {
        {"plain cells", AreaOperand(0, 0, 1, 3, kCurrentPage), 0, {0, 0, 1, 3}},
        {"last row and column", AreaOperand(7, 0, -2, -2, kCurrentPage), 0, {7, 0, 9, 3}},
        {"a row after page 1's used records is its last used", AreaOperand(5, 0, 5, 0, kCurrentPage), 0, {4, 0, 4, 0}},
        {"beyond the table", AreaOperand(0, 0, 10, 0, kCurrentPage), -1, {}},
        {"whole records of page 1", AreaOperand(0, 1, -2, 1, kRecords), 0, {3, 1, 4, 1}},
        {"the first record beyond used is the last used", AreaOperand(2, 1, 2, 1, kRecords), 0, {4, 1, 4, 1}},
    };
    for (const ResolveCase& c : cases)
        for (const auto& [name, over] : Sheets()) {
            // Resolve writes its answer into the descriptor it is given. Without a fresh copy the
            // second sheet would start from an area that is already resolved.
            AreaDescriptor area = c.area;
            ASSERT_EQ(CAreaResolver(*over, {}).Resolve(area), c.result) << c.what << " over the " << name;
            // A refused area has no coordinates to compare.
            if (c.result != 0)
                continue;
            EXPECT_EQ(area.firstRow, c.resolved.firstRow) << c.what << " over the " << name;
            EXPECT_EQ(area.firstColumn, c.resolved.firstColumn) << c.what << " over the " << name;
            EXPECT_EQ(area.lastRow, c.resolved.lastRow) << c.what << " over the " << name;
            EXPECT_EQ(area.lastColumn, c.resolved.lastColumn) << c.what << " over the " << name;
        }
}

} // namespace

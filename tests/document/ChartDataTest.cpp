// The cells and page labels a chart reads from its report: headers from one page, data per page, the kinds of
// the cells, and the areas that cannot be read.
#include "document/ZaqsDoc.h"
#include "model/AreaPropertyOp.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "tests/document/DocumentRoadFixture.h"

namespace {

class ChartDataTest : public DocumentRoadTest
{
protected:
    // A 4 x 3 report of `pages` pages: B1, C1 and A2-A4 are headers; the data of page p are p x 10 + row.
    // The year keyword sits in A1 with 2000 + page.
    CZaqsDoc* OpenReport(quint32 pages)
    {
        // MakeReport gets two callbacks: the first places the keyword and sets the cell types, the
        // second fills in the values of one page at a time.
        const QString path = MakeReport(
            QStringLiteral("chart.rep"), 4, 3, pages, {},
            [](CTable& table) {
                int row = 1, col = 1;
                EXPECT_EQ(table.AccessKeywordCell(1, 2, row, col), 0);
                // The header cells B1:C1 and A2:A4 must have type 2 to take text; the remaining
                // cells are left for numbers.
                int character = 2;
                AreaPropertyOp(table, 1, AreaProperty::kDataType, character, CellRange{{0, 1, 2}, {0, 1, 3}});
                AreaPropertyOp(table, 1, AreaProperty::kDataType, character, CellRange{{0, 2, 1}, {0, 4, 1}});
            },
            [](CTable& table, quint32 page) {
                EXPECT_EQ(table.SetPageKeyword(2, CellValue::OfNumber(2000 + page), page, false), TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("收入")), 1, 2, page, false),
                          TableStatus::kOk);
                // This header carries the page number, so a test can tell which page the headers
                // were read from. B1 is the same on every page.
                EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("支出P%1").arg(page)), 1, 3, page, false),
                          TableStatus::kOk);
                for (int row = 2; row <= 4; ++row) {
                    const CellValue name = CellValue::OfText(QStringLiteral("R%1").arg(row));
                    EXPECT_EQ(table.SetCellValue(name, row, 1, page, false), TableStatus::kOk);
                    // Only column B gets numbers; C2:C4 stay empty, so reading an empty cell is
                    // covered too. Page 2, row 2 holds 22.
                    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(page * 10 + row), row, 2, page, false),
                              TableStatus::kOk);
                }
            });
        CZaqsDoc* document = m_pShell->OpenDocumentFile(path);
        EXPECT_NE(document, nullptr);
        return document;
    }
    // The area is 0-based and inclusive, so (0, 0) to (3, 2) is the whole 4 x 3 table. Label kind
    // 2 matches the keyword that OpenReport places.
    static ChartSettings WholeArea(int page, bool allPages)
    {
        ChartSettings settings;
        settings.SetArea(0, 0, 3, 2);
        settings.SetPage(page);
        settings.SetAllPages(allPages);
        settings.SetPageLabelKind(2);
        return settings;
    }
    static const ChartCell& At(const ChartData& data, int page, int row, int col)
    {
        // Cells lie page by page, then row by row, with 12 per page and 3 per row: page 1, row 3,
        // column 1 is 12 + 9 + 1 = 22. The constants fit only the 4 x 3 area of WholeArea.
        return data.cells[size_t(page * 12 + row * 3 + col)];
    }
};

} // namespace

TEST_F(ChartDataTest, OnePageGivesItsHeadersAndNumbersAndEmptyCellsAsZero)
{
    CZaqsDoc* document = OpenReport(3);
    ASSERT_NE(document, nullptr);
    ChartData data;
    ASSERT_TRUE(document->ReadChartData(WholeArea(2, false), 1, data));
    // The array has one entry more than the area has cells: 12 + 1 here, 3 x 12 + 1 = 37 for three
    // pages.
    ASSERT_EQ(data.cells.size(), 13u);
    EXPECT_EQ(At(data, 0, 0, 1).kind, ChartCell::Text);
    EXPECT_EQ(At(data, 0, 0, 1).text, QStringLiteral("收入"));
    EXPECT_EQ(At(data, 0, 0, 2).text, QStringLiteral("支出P2"));
    EXPECT_EQ(At(data, 0, 2, 0).text, QStringLiteral("R3"));
    EXPECT_EQ(At(data, 0, 1, 1).kind, ChartCell::Number);
    // Row index 1 is table row 2, and the settings name page 2, so the value is 2 x 10 + 2.
    EXPECT_DOUBLE_EQ(At(data, 0, 1, 1).value, 22);
    EXPECT_EQ(At(data, 0, 1, 2).kind, ChartCell::Number);
    // C2 was never filled, yet it is a Number with value 0, not a text or a gap.
    EXPECT_DOUBLE_EQ(At(data, 0, 1, 2).value, 0);
    EXPECT_TRUE(data.pageLabels.isEmpty());
}

TEST_F(ChartDataTest, AllPagesReadHeadersOnceAndDataAndLabelsPerPage)
{
    CZaqsDoc* document = OpenReport(3);
    ASSERT_NE(document, nullptr);
    ChartData data;
    ASSERT_TRUE(document->ReadChartData(WholeArea(2, true), 3, data));
    ASSERT_EQ(data.cells.size(), 37u);
    // The settings name page 2, but with all pages the headers come from page 1.
    EXPECT_EQ(At(data, 0, 0, 2).text, QStringLiteral("支出P1"));
    // Block 0 is page 1. Row index 3 is table row 4, so the values are 14, 24 and 34.
    for (int page = 0; page < 3; ++page)
        EXPECT_DOUBLE_EQ(At(data, page, 3, 1).value, (page + 1) * 10 + 4) << page;
    // Later blocks carry no headers.
    EXPECT_TRUE(At(data, 1, 0, 2).text.isEmpty());
    const QString year = LoadResString(62502);
    EXPECT_EQ(data.pageLabels, (QStringList{"2001" + year, "2002" + year, "2003" + year}));
    // A keyword the report does not place labels nothing.
    ChartSettings byMonth = WholeArea(1, true);
    // The read still succeeds and gives one empty label per page, replacing the labels left in
    // `data` by the first read.
    byMonth.SetPageLabelKind(4);
    ASSERT_TRUE(document->ReadChartData(byMonth, 3, data));
    EXPECT_EQ(data.pageLabels, (QStringList{"", "", ""}));
}

TEST_F(ChartDataTest, AreasOutsideTheTableOrOfTheWrongShapeAreNotRead)
{
    CZaqsDoc* document = OpenReport(1);
    ASSERT_NE(document, nullptr);
    struct Case
    {
        const char* what;
        int firstRow, firstCol, lastRow, lastCol;
        int labelKind;
    };
    // The last valid corner is row 3, column 2. Each case breaks one condition: a bound, the
    // minimum of two rows and two columns, or the label keyword.
    const Case cases[] = {
        {"past the last row", 0, 0, 4, 2, 2},
        {"past the last column", 0, 0, 3, 3, 2},
        {"one column", 0, 1, 3, 1, 2},
        {"one row", 2, 0, 2, 2, 2},
        {"negative", -1, 0, 3, 2, 2},
        {"label keyword 6", 0, 0, 3, 2, 6},
    };
    for (const Case& c : cases) {
        ChartSettings settings = WholeArea(1, true);
        settings.SetArea(c.firstRow, c.firstCol, c.lastRow, c.lastCol);
        settings.SetPageLabelKind(c.labelKind);
        ChartData data;
        // A marker value: a refused read must leave the caller's data as it was, so 7 has to
        // survive.
        data.pages = 7;
        EXPECT_FALSE(document->ReadChartData(settings, 1, data)) << c.what;
        EXPECT_EQ(data.pages, 7) << c.what;
    }
}

TEST_F(ChartDataTest, ThousandCellsAreReadAndOneMoreIsRefused)
{
    CZaqsDoc* document = m_pShell->NewDocument();
    ASSERT_NE(document, nullptr);
    // The table is larger than both areas below, so the number of cells decides and not the
    // bounds.
    ASSERT_EQ(document->CmdSetTableSize(60, 30), 1);
    ASSERT_NE(document->SwitchToDataState(false), 0);
    ChartSettings settings;
    settings.SetPage(1);
    ChartData data;
    // Rows 0 to 39 and columns 0 to 24 are 40 x 25 = 1000 cells, which is still accepted; the
    // extra entry makes the size 1001.
    settings.SetArea(0, 0, 39, 24);
    EXPECT_TRUE(document->ReadChartData(settings, 1, data));
    EXPECT_EQ(data.cells.size(), 1001u);
    // 39 x 26 = 1014 cells, over the limit although the area has one row fewer.
    settings.SetArea(0, 0, 38, 25);
    EXPECT_FALSE(document->ReadChartData(settings, 1, data));
}

#include "view/PrintPagination.h"

#include "model/StringTable.h"

#include <gtest/gtest.h>

namespace {

// An A4 page of the PDF printer (layout margins 0) and a report of `rows` x `columns` of uniform sizes, with
// the default margins 25/30/25/30.
PaginationInput A4Report(int rows, int columns, int rowPoints = 15, int columnPoints = 72)
{
    PaginationInput input;
    input.printablePoints = QRectF(0, 0, 595, 842);
    input.rowCount = rows;
    input.columnCount = columns;
    input.rowHeight = [rowPoints](int) { return rowPoints; };
    input.columnWidth = [columnPoints](int) { return columnPoints; };
    return input;
}

std::vector<PrintBand> Bands(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<PrintBand> bands;
    for (const auto& [first, last] : ranges)
        bands.push_back({first, last, false});
    return bands;
}

std::vector<std::pair<int, int>> Ends(const std::vector<PrintBand>& bands)
{
    std::vector<std::pair<int, int>> ends;
    for (const PrintBand& band : bands)
        ends.emplace_back(band.first, band.last);
    return ends;
}

TEST(PrintPaginationTest, NewReportFitsOnePageAndSixtyByTenTakesFourAcrossThenDown)
{
    const CPrintPagination small(A4Report(50, 7));
    EXPECT_EQ(small.GetError(), CPrintPagination::NoError);
    EXPECT_EQ(small.BodyArea(), QRectF(QPointF(25, 30), QPointF(570, 812)));
    EXPECT_EQ(small.PageCount(), 1);
    EXPECT_EQ(small.PageRange(1), (CellRect{0, 0, 49, 6}));
    EXPECT_TRUE(small.AutomaticBreaks().isEmpty());

    const CPrintPagination large(A4Report(60, 10));
    EXPECT_EQ(large.PageCount(), 4);
    EXPECT_EQ(Ends(large.RowBands()), Ends(Bands({{0, 51}, {52, 59}})));
    EXPECT_EQ(Ends(large.ColumnBands()), Ends(Bands({{0, 6}, {7, 9}})));
    EXPECT_EQ(large.PageRange(1), (CellRect{0, 0, 51, 6}));
    EXPECT_EQ(large.PageRange(2), (CellRect{0, 7, 51, 9}));
    EXPECT_EQ(large.PageRange(3), (CellRect{52, 0, 59, 6}));
    EXPECT_EQ(large.PageRange(4), (CellRect{52, 7, 59, 9}));
    EXPECT_EQ(large.AutomaticBreaks(), (QList<CellPos>{{52, 0}, {-1, 7}}));
}

TEST(PrintPaginationTest, ForcedBreakCutsABandAndAddsNoAutomaticBreak)
{
    PaginationInput input = A4Report(40, 3, 30);
    input.forcedBreaks = {{9, -1}, {-1, -1}};
    const CPrintPagination pagination(input);
    EXPECT_EQ(Ends(pagination.RowBands()), Ends(Bands({{0, 9}, {10, 35}, {36, 39}})));
    EXPECT_TRUE(pagination.RowBands()[0].endedByForcedBreak);
    EXPECT_EQ(pagination.PageCount(), 3);
    EXPECT_EQ(pagination.AutomaticBreaks(), (QList<CellPos>{{36, 0}}));
}

TEST(PrintPaginationTest, RowsTooHighForThePagePrintOneARowAndExactFitsEndTheBand)
{
    // 782 points of body: rows of 800 points take a band each.
    EXPECT_EQ(CPrintPagination(A4Report(3, 1, 800)).PageCount(), 3);
    // 391 + 391 fill the body exactly: two rows a band.
    EXPECT_EQ(Ends(CPrintPagination(A4Report(5, 1, 391)).RowBands()), Ends(Bands({{0, 1}, {2, 3}, {4, 4}})));
    EXPECT_EQ(CPrintPagination(A4Report(1, 1)).PageCount(), 1);
}

TEST(PrintPaginationTest, PrintScaleRoundsEachSize)
{
    PaginationInput input = A4Report(60, 1);
    input.settings.printScale = 0.5f; // 15 points print as 8: 97 rows a band
    EXPECT_EQ(CPrintPagination(input).PageCount(), 1);
    input.settings.printScale = 2.0f; // 30 points: 26 rows a band
    EXPECT_EQ(Ends(CPrintPagination(input).RowBands()), Ends(Bands({{0, 25}, {26, 51}, {52, 59}})));
}

TEST(PrintPaginationTest, HiddenRepeatsAndHeadRowsTakeNoRoomInTheBody)
{
    PaginationInput input = A4Report(80, 1);
    input.varArea = {VarAreaInfo::Rows, 20, 10, 4}; // rows 10-29, 5 used in data state
    input.dataState = true;
    // 52 rows fit a band: rows 0-14 and 30-66.
    EXPECT_EQ(Ends(CPrintPagination(input).RowBands()), Ends(Bands({{0, 66}, {67, 79}})));
    input.dataState = false; // only row 10 of the area shows: rows 0-10 and 30-70
    EXPECT_EQ(Ends(CPrintPagination(input).RowBands()), Ends(Bands({{0, 70}, {71, 79}})));

    PaginationInput headed = A4Report(60, 1);
    headed.settings.headLinesOn = 1;
    headed.settings.headFirst = 0;
    headed.settings.headLast = 1;
    const CPrintPagination pagination(headed);
    EXPECT_EQ(pagination.BodyArea(), QRectF(QPointF(25, 60), QPointF(570, 812)));
    // 752 points hold 50 rows; rows 0 and 1 belong to the head and are skipped in the first band.
    EXPECT_EQ(Ends(pagination.RowBands()), Ends(Bands({{0, 51}, {52, 59}})));
}

TEST(PrintPaginationTest, UnprintableHeadAndFootAreSwitchedOffWithTheirMessages)
{
    PaginationInput input = A4Report(20, 3);
    input.varArea = {VarAreaInfo::Rows, 3, 10, 0};
    input.settings.headLinesOn = 1;
    input.settings.headFirst = 0;
    input.settings.headLast = 30; // beyond the 22 expanded rows
    input.settings.footLinesOn = 1;
    input.settings.footFirst = 11;
    input.settings.footLast = 12; // inside the area's rows 10-12
    const CPrintPagination pagination(input);
    EXPECT_EQ(pagination.HeadFootMessages(),
              (QStringList{LoadResString(62992), LoadResString(62995)}));
    EXPECT_FALSE(pagination.Settings().headLinesOn);
    EXPECT_FALSE(pagination.Settings().footLinesOn);
    EXPECT_EQ(pagination.BodyArea(), pagination.PageArea());
}

TEST(PrintPaginationTest, AreaTooSmallOrTooManyPagesFails)
{
    struct Case
    {
        int marginLeft, marginTop;
        CPrintPagination::Error error;
    };
    // 595 wide: margins 290 + 25 leave 280; 842 high: 797 + 30 leave 15.
    for (const Case& c : {Case{25, 797, CPrintPagination::AreaTooSmall}, // 15 points high
                          Case{25, 790, CPrintPagination::AreaTooSmall}, // 22 high: bands, but under 30
                          Case{520, 30, CPrintPagination::AreaTooSmall}, // 50 wide: under 60
                          Case{25, 30, CPrintPagination::NoError}})
    {
        PaginationInput input = A4Report(50, 7);
        input.settings.marginLeft = c.marginLeft;
        input.settings.marginTop = c.marginTop;
        const CPrintPagination pagination(input);
        EXPECT_EQ(pagination.GetError(), c.error) << c.marginLeft << " " << c.marginTop;
        if (c.error != CPrintPagination::NoError)
        {
            EXPECT_EQ(pagination.PageCount(), 0);
            EXPECT_EQ(LoadResString(pagination.ErrorMessageId()), QString::fromUtf8("纸张或者是页面设置不合理"));
        }
    }
    // 9999 rows and 255 columns each too big for the page: 2,549,745 pages.
    const CPrintPagination huge(A4Report(9999, 255, 900, 900));
    EXPECT_EQ(huge.GetError(), CPrintPagination::TooManyPages);
    EXPECT_EQ(huge.ErrorMessageId(), 63151);
}

} // namespace

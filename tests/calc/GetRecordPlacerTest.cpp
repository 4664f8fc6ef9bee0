/*
 * Checks how GetRecord result sets, kept as XML cells, are written into a table in two passes. The
 * first pass runs in format state and can enlarge the table and move a result's rows. The second
 * runs after the change to data state and writes the values. The list of results links the passes:
 * the first leaves its entries there with adjusted positions, and the second empties it. Result
 * positions count rows and columns from 0, while NumberAt and GetCellValue count from 1.
 */
#include "RecalcTestFixture.h"

#include "calc/GetRecordPlacer.h"

namespace {

class GetRecordPlacerTest : public RecalcTestFixture
{
protected:
    // A result whose cells are listed as (attribute, text) pairs.
    static GetRecordResult Result(int firstRow, int firstCol, int lastRow, int lastCol, qint32 page,
                                  const std::vector<std::pair<const char*, QString>>& cells, const char* orientation = "0",
                                  qint32 append = 0)
    {
        // The result shares ownership of the document, so the XML outlives this function and
        // copies of a result refer to the same tree.
        auto document = std::make_shared<pugi::xml_document>();
        pugi::xml_node root = document->append_child("Records");
        for (const auto& [attribute, text] : cells) {
            pugi::xml_node cell = root.append_child("Cell");
            cell.append_attribute(CGetRecordPlacer::kCellPropertyAttribute) = attribute;
            // The temporary UTF-8 buffer lives until the end of this statement, which is enough
            // because pugixml copies the text.
            cell.text().set(text.toUtf8().constData());
        }
        GetRecordResult result;
        result.firstRow = firstRow;
        result.firstColumn = firstCol;
        result.lastRow = lastRow;
        result.lastColumn = lastCol;
        result.orientation = QLatin1String(orientation);
        result.page = page;
        result.append = append;
        result.document = document;
        return result;
    }
    static std::vector<std::pair<const char*, QString>> Numbers(int count)
    {
        // Each number is its own place in the document, so the value found in a table cell tells
        // which XML cell was put there.
        std::vector<std::pair<const char*, QString>> cells;
        for (int i = 1; i <= count; ++i)
            cells.push_back({"1", QString::number(i)});
        return cells;
    }
    // Both passes, as the document's recalculation commands run them.
    static void Place(CTable& table, std::vector<GetRecordResult>& results, quint32 pages)
    {
        // A fatal assertion leaves only this helper, and the calling test goes on. ToDataState
        // must stay between the passes, since the format pass needs the format state and settles
        // the positions the data pass uses.
        ASSERT_EQ(table.IsInFormatState(), true);
        CGetRecordPlacer::ApplyGetRecordResults(table, results, GetRecordPass::ForFormat());
        ToDataState(table, pages);
        CGetRecordPlacer::ApplyGetRecordResults(table, results, GetRecordPass::ForAllPages());
    }
};

TEST_F(GetRecordPlacerTest, CellsInRowOrderAndInColumnOrder)
{
    for (const char* orientation : {"0", "1"}) {
        auto table = NewFormat(10, 5, QStringLiteral("o%1.rep").arg(QLatin1String(orientation)));
        // Rows 0 to 2 and columns 0 to 1 give six positions, one for each number.
        std::vector<GetRecordResult> results = {Result(0, 0, 2, 1, 1, Numbers(6), orientation)};
        Place(*table, results, 1);
        const bool byColumns = QLatin1String(orientation) == QLatin1String("1");
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                // For row 1, column 1, orientation "0" gives index 1*2+1 = 3 and value 4, while
                // orientation "1" gives 1*3+1 = 4 and value 5.
                const int index = byColumns ? col * 3 + row : row * 2 + col;
                EXPECT_EQ(NumberAt(*table, row + 1, col + 1, 1), index + 1) << orientation << " " << row << "," << col;
            }
        EXPECT_TRUE(results.empty());
    }
}

TEST_F(GetRecordPlacerTest, AppendedRowsGoBelowTheTable)
{
    auto table = NewFormat(10, 1);
    // The last argument asks for appending, so the first row 0 is not taken as a place in the
    // table. Three rows on top of ten give 13, and the second column of the area widens the
    // one-column table.
    std::vector<GetRecordResult> results = {Result(0, 0, 2, 1, 1, Numbers(6), "0", 1)};
    CGetRecordPlacer::ApplyGetRecordResults(*table, results, GetRecordPass::ForFormat());
    EXPECT_EQ(table->File().GetRowCount(), 13);
    EXPECT_EQ(table->File().GetColumnCount(), 2);
    ASSERT_EQ(results.size(), size_t(1));
    // The format pass stores the new start in the result: 10 counted from 0, which is row 11 in
    // the reads below. Without this the data pass would not know where the appended rows begin.
    EXPECT_EQ(results[0].firstRow, 10);
    ToDataState(*table, 1);
    CGetRecordPlacer::ApplyGetRecordResults(*table, results, GetRecordPass::ForAllPages());
    EXPECT_EQ(NumberAt(*table, 11, 1, 1), 1);
    EXPECT_EQ(NumberAt(*table, 13, 2, 1), 6);
}

TEST_F(GetRecordPlacerTest, ValuesOfEachKind)
{
    auto table = NewFormat(2, 4);
    // Longer than the 255 characters that are kept, so the cut shows.
    const QString longText(300, u'字');
    std::vector<GetRecordResult> results = {
        Result(0, 0, 0, 3, 1, {{"1", QString()}, {"0", longText}, {"1", QStringLiteral("2.5")}, {"2", QStringLiteral("ab")}})};
    Place(*table, results, 1);
    CellValue value;
    ASSERT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
    // An empty text under attribute "1" leaves the cell empty; it does not become the number 0.
    EXPECT_TRUE(value.IsEmpty());
    // ReadCellForCalc counts from 0, so row 0, column 1 is the cell that the other reads call row
    // 1, column 2.
    ASSERT_EQ(table->ReadCellForCalc(0, 1, 1, value), TableStatus::kOk);
    EXPECT_EQ(value.text, longText.left(255));
    EXPECT_EQ(NumberAt(*table, 1, 3, 1), 2.5);
    ASSERT_EQ(table->GetCellValue(value, 1, 4, 1), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("ab"));
}

TEST_F(GetRecordPlacerTest, PagesAndTheListAfterEachPass)
{
    auto table = NewFormat(2, 2);
    // Both results aim at the same cell and differ only in page, so a value on the wrong page is
    // noticed.
    std::vector<GetRecordResult> results = {Result(0, 0, 0, 0, 1, {{"1", QStringLiteral("11")}}),
                                            Result(0, 0, 0, 0, 2, {{"1", QStringLiteral("22")}})};
    CGetRecordPlacer::ApplyGetRecordResults(*table, results, GetRecordPass::ForFormat());
    EXPECT_EQ(results.size(), size_t(2));
    ToDataState(*table, 2);
    // One page: only its result set is written, and the list is emptied.
    std::vector<GetRecordResult> copy = results;
    // Working on a copy keeps both entries in `results` for the pass over all pages below, because
    // this call also drops the entry of page 1, which it does not write.
    CGetRecordPlacer::ApplyGetRecordResults(*table, copy, GetRecordPass::ForPage(2));
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(NumberAt(*table, 1, 1, 1), 0);
    EXPECT_EQ(NumberAt(*table, 1, 1, 2), 22);
    CGetRecordPlacer::ApplyGetRecordResults(*table, results, GetRecordPass::ForAllPages());
    EXPECT_EQ(NumberAt(*table, 1, 1, 1), 11);
    EXPECT_TRUE(results.empty());
}

TEST_F(GetRecordPlacerTest, ABadCellIsSkippedAndTheRestPlaced)
{
    auto table = NewFormat(1, 3);
    // The area has three positions but the document only two cells, so the list also ends before
    // the area is full.
    std::vector<GetRecordResult> results = {
        Result(0, 0, 0, 2, 1, {{"1", QStringLiteral("1")}, {"1", QStringLiteral("zwei")}})};
    Place(*table, results, 1);
    EXPECT_EQ(NumberAt(*table, 1, 1, 1), 1);
    CellValue value;
    ASSERT_EQ(table->GetCellValue(value, 1, 2, 1), TableStatus::kOk);
    // "zwei" is no number for attribute "1", so its cell stays empty. The failure neither stops
    // the pass nor keeps the entry in the list.
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_TRUE(results.empty());
}

TEST_F(GetRecordPlacerTest, WrittenValuesRecalculateTheirReaders)
{
    auto table = NewFormat(2, 2);
    // The formula in A2 is set before the passes, and the test asks for no recalculation itself:
    // writing 4 into A1 has to bring A2 to 4*10 = 40.
    ASSERT_EQ(table->SetAreaFormula(At(2, 1), QStringLiteral("a1*10")), TableStatus::kOk);
    std::vector<GetRecordResult> results = {Result(0, 0, 0, 0, 1, {{"1", QStringLiteral("4")}})};
    Place(*table, results, 1);
    EXPECT_EQ(NumberAt(*table, 2, 1, 1), 40);
}

} // namespace

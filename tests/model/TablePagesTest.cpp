/*
 * Tests the operations of CTable that work on whole pages: comparing formats, copying pages,
 * appending another report, and sorting pages or the lines of a variable area. The reports are
 * built with the shared fixture, given recognisable cell values, and checked by where those values
 * end up. Several tests close and reopen the report first, so that the result is read from the
 * file. Appending takes a path and not an open table, so the source reports there are flushed and
 * closed beforehand.
 */
#include "RecordingPageMoves.h"
#include "TableOpsFixture.h"
#include "tests/model/ServiceScope.h"

#include <QFileInfo>

namespace {

class TablePagesTest : public TableOpsFixture
{
protected:
    // Puts a number in A1 and a text in B1, so a page can be recognised wherever it is moved. It
    // relies on the fixture's format having a numeric cell and a character cell there.
    static void MarkPage(CTable& table, quint32 page, double number, const QString& text)
    {
        SetNumber(table, 1, 1, page, number);
        SetText(table, 1, 2, page, text);
    }
};

TEST_F(TablePagesTest, SameFormatComparesSizesVariableAreaAndCellTypes)
{
    auto table = NewReport(0, QStringLiteral("a.rep"));
    auto other = NewReport(0, QStringLiteral("b.rep"));
    EXPECT_EQ(table->HasSameFormat(other->File()), 1);
    ASSERT_EQ(other->EnterFormatState(), TableStatus::kOk);
    SetType(*other, 3, 3, kCharacter);
    EXPECT_EQ(table->HasSameFormat(other->File()), 0);
    // Undoes the type change, so that the variable area set next is the difference being tested.
    // The area is taken away again before the row is appended, for the same reason.
    SetType(*other, 3, 3, 0);
    int kind = ReportLayout::VarArea::kRows, start = 4, count = 2;
    ASSERT_EQ(other->AccessVarArea(1, kind, start, count), TableStatus::kOk);
    EXPECT_EQ(table->HasSameFormat(other->File()), 0);
    other->File().SetVarArea(0, 0, 0);
    ASSERT_EQ(other->File().AppendRows(1), TableStatus::kOk);
    EXPECT_EQ(table->HasSameFormat(other->File()), 0);
}

TEST_F(TablePagesTest, CopiedPagesCarryValuesKeywordsAndLongTexts)
{
    const QString longText = QStringLiteral("一个长度超过三十二个字符的单元格文本需要放在长字符串列表里面保存");
    // Guards the literal: the text has to be longer than the 31 characters a cell itself can keep,
    // or the test would not reach the handling of long texts.
    ASSERT_GE(longText.size(), 32);
    auto source = NewReport(3, QStringLiteral("source.rep"));
    for (quint32 page = 1; page <= 3; ++page)
        MarkPage(*source, page, page, QStringLiteral("p%1").arg(page));
    SetText(*source, 2, 2, 2, longText);
    int row = 10, col = 5;
    ASSERT_EQ(source->AccessKeywordCell(1, 2, row, col), TableStatus::kOk);
    ASSERT_EQ(source->SetPageKeyword(2, CellValue::OfNumber(2024), 2, false), TableStatus::kOk);

    auto target = NewReport(1, QStringLiteral("target.rep"));
    // The keyword is placed in the target at the same cell as in the source. The year is read
    // through the target's own placement after the copy.
    ASSERT_EQ(target->AccessKeywordCell(1, 2, row, col), TableStatus::kOk);
    MarkPage(*target, 1, 100.0, QStringLiteral("old"));
    // The arguments are first source page, source, first target page and count. Three pages from
    // page 2 on would need a page 4, which the source does not have, so the call returns 1006.
    EXPECT_EQ(target->CopyPagesFrom(2, *source, 1, 3), 1006);
    // Source pages 2 and 3 become target pages 1 and 2. The old content of page 1 is overwritten,
    // and the target grows from one page to two.
    ASSERT_EQ(target->CopyPagesFrom(2, *source, 1, 2), TableStatus::kOk);
    // The source is closed before the target is read, so the long text has to be in the target's
    // own file to be found.
    source.reset();
    target = Reopen(std::move(target), QStringLiteral("target.rep"));
    ASSERT_EQ(target->GetPageCount(), 2u);
    EXPECT_EQ(ValueAt(*target, 1, 1, 1).number, 2.0);
    EXPECT_EQ(ValueAt(*target, 1, 2, 2).text, QStringLiteral("p3"));
    EXPECT_EQ(target->StripVersionMarker(ValueAt(*target, 2, 2, 1).text), longText);
    CellValue year;
    ASSERT_EQ(target->GetPageKeyword(2, year, 1), TableStatus::kOk);
    EXPECT_EQ(year.number, 2024.0);
    EXPECT_TRUE(ValueAt(*target, 2, 1, 2).IsEmpty());
}

TEST_F(TablePagesTest, CopyingRefusesOtherFormatsAndOverlaps)
{
    auto table = NewReport(4);
    auto other = Open(QStringLiteral("other.rep")); // a new report of the default format
    EXPECT_EQ(table->CopyPagesFrom(1, *other, 1, 1), TableStatus::kRefused);
    // Within one table, pages 1 and 2 would go to pages 2 and 3, and page 2 would be both source
    // and target. Copying them to pages 3 and 4 has no such overlap and is accepted.
    EXPECT_EQ(table->CopyPagesFrom(1, *table, 2, 2), TableStatus::kRefused);
    EXPECT_EQ(table->CopyPagesFrom(1, *table, 3, 2), TableStatus::kOk);
}

TEST_F(TablePagesTest, AppendingTheReportOfTheSameFormat)
{
    {
        auto other = NewReport(2, QStringLiteral("other.rep"));
        MarkPage(*other, 1, 1.0, QStringLiteral("一"));
        MarkPage(*other, 2, 2.0, QStringLiteral("二"));
        ASSERT_EQ(other->Flush(), TableStatus::kOk);
    }
    {
        auto different = Open(QStringLiteral("different.rep"));
        ASSERT_EQ(different->SetCurrentPage(1), TableStatus::kOk);
        ASSERT_EQ(different->Flush(), TableStatus::kOk);
    }
    auto table = NewReport(1);
    // AppendFromReport returns 0 for any failure, and AppendRefusal tells the cases apart: 0 for
    // another format, 1 for a failed password check, 2 for a file that is not there.
    EXPECT_EQ(table->AppendFromReport(PathOf(QStringLiteral("different.rep"))), 0);
    EXPECT_EQ(table->AppendRefusal(), 0); // another format is no refusal: force-appending may follow
    EXPECT_EQ(table->AppendFromReport(PathOf(QStringLiteral("missing.rep"))), 0);
    EXPECT_EQ(table->AppendRefusal(), 2);
    // Trying to append a missing report must not create an empty one at that path.
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("missing.rep"))));

    TableServices services;
    // Stands in for a failed password check on whatever file is asked about. Once RestoreAll has
    // put the former services back, the same append goes through.
    services.checkFilePassword = [](const QString&) { return false; };
    ServiceScope scope;
    scope.UseTableServices(services);
    EXPECT_EQ(table->AppendFromReport(PathOf(QStringLiteral("other.rep"))), 0);
    EXPECT_EQ(table->AppendRefusal(), 1);
    scope.RestoreAll();

    ASSERT_EQ(table->AppendFromReport(PathOf(QStringLiteral("other.rep"))), 1);
    EXPECT_EQ(table->AppendRefusal(), 0);
    // One page of its own plus the two appended ones; page 3 is therefore page 2 of the other
    // report.
    ASSERT_EQ(table->GetPageCount(), 3u);
    EXPECT_EQ(ValueAt(*table, 1, 2, 3).text, QStringLiteral("二"));
}

TEST_F(TablePagesTest, ForceAppendingFillsTheCellsInReadingOrder)
{
    {
        // Another format: 2 rows of 3 columns, numbers in column 1, texts in column 3.
        auto other = Open(QStringLiteral("other.rep"));
        // Cell types and table size are changed inside the format state, which is left before
        // pages and values are added. Column 2 gets no type, so the source has four cells to hand
        // on out of six.
        ASSERT_EQ(other->EnterFormatState(), TableStatus::kOk);
        ASSERT_EQ(other->File().SetRowCount(2), TableStatus::kOk);
        ASSERT_EQ(other->File().SetColumnCount(3), TableStatus::kOk);
        for (int row = 1; row <= 2; ++row) {
            SetType(*other, row, 1, kNumeric);
            SetType(*other, row, 3, kCharacter);
        }
        ASSERT_EQ(other->LeaveFormatState(0), TableStatus::kOk);
        ASSERT_EQ(other->File().SetPageCount(1), TableStatus::kOk);
        SetNumber(*other, 1, 1, 1, 11.0);
        SetText(*other, 1, 3, 1, QStringLiteral("甲"));
        SetNumber(*other, 2, 1, 1, 21.0);
        ASSERT_EQ(other->Flush(), TableStatus::kOk);
    }
    auto table = NewReport(1);
    // The plain append has to fail first, which proves that the formats differ and that forcing is
    // what brings the page in.
    ASSERT_EQ(table->AppendFromReport(PathOf(QStringLiteral("other.rep"))), 0);
    ASSERT_EQ(table->ForceAppendFromReport(PathOf(QStringLiteral("other.rep"))), 1);
    ASSERT_EQ(table->GetPageCount(), 2u);
    // Source cells in reading order: A1, C1, A2, C2. Target cells: A1, B1, C1, D1 ...
    EXPECT_EQ(ValueAt(*table, 1, 1, 2).number, 11.0);
    EXPECT_EQ(ValueAt(*table, 1, 2, 2).text, QStringLiteral("甲"));
    EXPECT_EQ(ValueAt(*table, 1, 3, 2).number, 21.0); // an empty cell takes a number
    // The fourth source cell, C2, was never written, so the fourth target cell stays empty.
    EXPECT_TRUE(ValueAt(*table, 1, 4, 2).IsEmpty());
    EXPECT_EQ(table->ForceAppendFromReport(PathOf(QStringLiteral("missing.rep"))), 0);
}

TEST_F(TablePagesTest, PagesSortStablyByUpToThreeKeys)
{
    auto table = NewReport(5);
    const double numbers[] = {3, 1, 3, 2, 1};
    const char* texts[] = {"b", "x", "a", "y", "x"};
    for (quint32 page = 1; page <= 5; ++page) {
        MarkPage(*table, page, numbers[page - 1], QString::fromLatin1(texts[page - 1]));
        SetNumber(*table, 2, 1, page, page); // where each page came from
    }
    ASSERT_EQ(table->SetCurrentPage(4), TableStatus::kOk);
    std::array<CTable::SortKey, 3> keys{};
    // No key is marked as used in a value-initialised array, and a sort without keys is refused.
    EXPECT_EQ(table->SortPages(keys), TableStatus::kRefused);
    // A key holds whether it is used, row, column, keyword and ascending; -1 as keyword means that
    // the cell is the key. The pages with 3 come first, and among them the text a of page 3 goes
    // before the b of page 1.
    keys[0] = {true, 1, 1, -1, false}; // column 1 descending
    keys[1] = {true, 1, 2, -1, true};  // then column 2 ascending
    ASSERT_EQ(table->SortPages(keys), TableStatus::kOk);
    // The current page is kept by number, not by content: it is still page 4, which now holds what
    // was on page 2.
    EXPECT_EQ(table->GetCurrentPage(), 4u);
    table = Reopen(std::move(table));
    const double origins[] = {3, 1, 4, 2, 5}; // 3a, 3b, 2y, 1x, 1x (ties keep their order)
    for (quint32 page = 1; page <= 5; ++page)
        EXPECT_EQ(ValueAt(*table, 2, 1, page).number, origins[page - 1]) << page;
}

// Ascending order of 4, 1, 3, 5, 2 takes the pages in the order 2, 5, 3, 1, 4, so page 3 is the
// one that keeps its place.
TEST_F(TablePagesTest, PageSortAsksBeforeMovingAndTellsEveryExchange)
{
    auto table = NewReport(5);
    const double numbers[] = {4, 1, 3, 5, 2};
    for (quint32 page = 1; page <= 5; ++page)
        SetNumber(*table, 1, 1, page, numbers[page - 1]);
    CRecordingPageMoves moves;
    table->SetPageMoveListener(&moves);
    std::array<CTable::SortKey, 3> keys{};
    keys[0] = {true, 1, 1, -1, true};

    // Page 3 stays where it is: only the pages that move are asked for; one held among them refuses it all.
    moves.heldPage = 2;
    EXPECT_EQ(table->SortPages(keys), TableStatus::kRefused);
    EXPECT_EQ(moves.asked, (std::vector<std::vector<quint32>>{{1, 2, 4, 5}}));
    EXPECT_TRUE(moves.exchanged.empty());
    // After the refusal the pages still hold their first values: the question comes before any
    // page is moved.
    for (quint32 page = 1; page <= 5; ++page)
        EXPECT_EQ(ValueAt(*table, 1, 1, page).number, numbers[page - 1]) << page;

    // Holding page 3 does not stop the sort, as that page is not among those asked for. The count
    // of two questions includes the one refused above.
    moves.heldPage = 3;
    ASSERT_EQ(table->SortPages(keys), TableStatus::kOk);
    EXPECT_EQ(moves.asked.size(), 2u);
    // The exchanges told, played in order, bring every original page to where the sort put its contents.
    const std::vector<quint32> arrangement = moves.Arrangement(5);
    // Arrangement is read from index 1 and gives the original page now at a position. Position 1
    // holds original page 2, whose number is 1.
    for (quint32 position = 1; position <= 5; ++position)
        EXPECT_EQ(numbers[arrangement[position] - 1], double(position)) << position;
    for (quint32 page = 1; page <= 5; ++page)
        EXPECT_EQ(ValueAt(*table, 1, 1, page).number, double(page)) << page;

    // Sorted already: nothing moves and nothing is asked.
    ASSERT_EQ(table->SortPages(keys), TableStatus::kOk);
    EXPECT_EQ(moves.asked.size(), 2u);
    // The table was given the address of a local object that is destroyed before the table is, so
    // the listener is taken off again.
    table->SetPageMoveListener(nullptr);
}

TEST_F(TablePagesTest, PagesSortByAKeyword)
{
    auto table = NewReport(3);
    const double months[] = {12, 3, 7};
    int row = 10, col = 5;
    ASSERT_EQ(table->AccessKeywordCell(1, 4, row, col), TableStatus::kOk);
    for (quint32 page = 1; page <= 3; ++page) {
        ASSERT_EQ(table->SetPageKeyword(4, CellValue::OfNumber(months[page - 1]), page, false), TableStatus::kOk);
        SetNumber(*table, 1, 1, page, page);
    }
    std::array<CTable::SortKey, 3> keys{};
    // Row and column are 0 here because keyword 4 is the key. The months 12, 3, 7 put the pages in
    // the order 2, 3, 1.
    keys[0] = {true, 0, 0, 4, true};
    ASSERT_EQ(table->SortPages(keys), TableStatus::kOk);
    const double origins[] = {2, 3, 1};
    for (quint32 page = 1; page <= 3; ++page) {
        EXPECT_EQ(ValueAt(*table, 1, 1, page).number, origins[page - 1]);
    }
}

TEST_F(TablePagesTest, VariableLinesSortByThreeKeyColumns)
{
    auto table = NewReport(1);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // Row 3 is the format row of the variable area, so this single type makes column 3 numeric in
    // all its lines. It is needed for the second sort key.
    SetType(*table, 3, 3, kNumeric);
    int kind = ReportLayout::VarArea::kRows, start = 3, count = 5;
    ASSERT_EQ(table->AccessVarArea(1, kind, start, count), TableStatus::kOk);
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    // Setting the used lines and sorting them name no page; they work on the current one, which
    // has to be chosen first.
    ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
    int used = 4;
    ASSERT_EQ(table->AccessVarAreaUsed(1, used), TableStatus::kOk);
    const double firstKey[] = {2, 1, 2, 1};
    const double secondKey[] = {5, 9, 4, 9};
    for (int line = 0; line < 4; ++line) {
        SetNumber(*table, 3 + line, 1, 1, firstKey[line]);
        SetNumber(*table, 3 + line, 3, 1, secondKey[line]);
        SetText(*table, 3 + line, 2, 1, QString::number(line + 1));
    }
    ASSERT_EQ(table->SortVarArea({1, 3, 0}, {true, false, true}), TableStatus::kOk);
    const char* expected[] = {"2", "4", "1", "3"};
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(ValueAt(*table, 3 + line, 2, 1).text, QString::fromLatin1(expected[line])) << line;
    // With all three columns 0 there is no key at all, and the sort is refused as it is for pages.
    EXPECT_EQ(table->SortVarArea({0, 0, 0}, {true, true, true}), TableStatus::kRefused);
}

} // namespace

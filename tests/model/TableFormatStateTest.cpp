/*
 * Checks what happens to page data while the format of a table is edited. A test enters format
 * state, changes the format through the table's file, and then leaves, flushes or discards. Where
 * rows or columns move and their values must follow, the same change is also made to the
 * variable-area map, and the structure is marked as changed; leaving then rewrites the pages
 * accordingly. Values that depend on page and row are written beforehand and looked up afterwards,
 * mostly in a reopened report, so that the file itself is tested.
 */
#include "TableOpsFixture.h"

#include "model/VarAreaMap.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"


namespace {

class TableFormatStateTest : public TableOpsFixture
{
protected:
    // Page p holds p x 100 + row in column 1 and "p-row" in column 2 of rows 1 to 10.
    static void FillPages(CTable& table, quint32 pages)
    {
        for (quint32 page = 1; page <= pages; ++page)
            for (int row = 1; row <= 10; ++row) {
                SetNumber(table, row, 1, page, page * 100.0 + row);
                SetText(table, row, 2, page, QStringLiteral("%1-%2").arg(page).arg(row));
            }
    }

    // Looks for the values of FillPages at shifted places, while the expected values still come
    // from the original row. With shifts of 1 and 2, page 2 row 3 is looked up in row 4: 203 in
    // column 3 and "2-3" in column 4. As rows stay below 100, no two pages share a number.
    static void ExpectPageValues(CTable& table, quint32 pages, int rowShift, int colShift)
    {
        for (quint32 page = 1; page <= pages; ++page)
            for (int row = 1; row <= 10; ++row) {
                EXPECT_EQ(ValueAt(table, row + rowShift, 1 + colShift, page).number, page * 100.0 + row)
                    << page << "/" << row;
                EXPECT_EQ(ValueAt(table, row + rowShift, 2 + colShift, page).text,
                          QStringLiteral("%1-%2").arg(page).arg(row));
            }
    }
};

TEST_F(TableFormatStateTest, FormatStateHasNoCurrentPageAndRefusesPageWork)
{
    auto table = NewReport(2);
    // Page 2 is made current first, so that the 0 seen in format state is a real change.
    ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    EXPECT_TRUE(table->IsInFormatState());
    EXPECT_EQ(table->GetCurrentPage(), 0u);
    EXPECT_NE(table->VarAreaMap(), nullptr);
    // Format state does not nest: a second entry is refused, and so is a second leave further
    // down.
    EXPECT_EQ(table->EnterFormatState(), TableStatus::kRefused);
    EXPECT_EQ(table->SetCurrentPage(1), TableStatus::kRefused);
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    EXPECT_EQ(table->VarAreaMap(), nullptr);
    EXPECT_EQ(table->LeaveFormatState(0), TableStatus::kRefused);
}

TEST_F(TableFormatStateTest, InsertedColumnsCarryEveryPageAlongAndSurviveReopening)
{
    auto table = NewReport(3);
    FillPages(*table, 3);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(table->File().InsertColumns(1, 2), TableStatus::kOk);
    // The map must be told the same position and count as the file, since it says where the values
    // of each column go.
    table->VarAreaMap()->ShiftColumnsOnInsert(1, 2);
    table->MarkStructureChanged();
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    // Checked twice: here on the table still open, and below on what reached the file.
    ExpectPageValues(*table, 3, 0, 2);

    table = Reopen(std::move(table));
    EXPECT_EQ(table->File().GetColumnCount(), 7);
    EXPECT_EQ(table->GetPageCount(), 3u);
    ExpectPageValues(*table, 3, 0, 2);
    // The inserted columns have no earlier values, so they must come out empty.
    EXPECT_TRUE(ValueAt(*table, 1, 1, 1).IsEmpty());
}

TEST_F(TableFormatStateTest, DeletedAndSwappedRowsMoveTheirValues)
{
    auto table = NewReport(2);
    FillPages(*table, 2);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(table->File().SwapRows(1, 10), TableStatus::kOk);
    // The map follows in the same order as the file, because the row numbers of the deletion refer
    // to the table after the swap.
    table->VarAreaMap()->SwapRows(1, 10);
    ASSERT_EQ(table->File().DeleteRows(4, 2), TableStatus::kOk);
    table->VarAreaMap()->ShiftRowsOnDelete(4, 2);
    table->MarkStructureChanged();
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    table = Reopen(std::move(table));

    ASSERT_EQ(table->File().GetRowCount(), 8);
    for (quint32 page = 1; page <= 2; ++page) {
        // On page 1, row 1 now holds 110 from row 10. The old row 1 went to row 10 and moved up by
        // two with the deletion, so 101 is in row 8.
        EXPECT_EQ(ValueAt(*table, 1, 1, page).number, page * 100.0 + 10);
        EXPECT_EQ(ValueAt(*table, 8, 1, page).number, page * 100.0 + 1);
        EXPECT_EQ(ValueAt(*table, 4, 1, page).number, page * 100.0 + 6); // rows 4 and 5 went
        EXPECT_EQ(ValueAt(*table, 3, 2, page).text, QStringLiteral("%1-3").arg(page));
    }
}

TEST_F(TableFormatStateTest, AWiderCharacterColumnKeepsItsTexts)
{
    auto table = NewReport(2);
    FillPages(*table, 2);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // Neither the map nor the structure mark is involved: no cell changes its place, only the room
    // for each text grows, and leaving must still carry the texts over.
    table->File().SetTextWidth(2, 60);
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    table = Reopen(std::move(table));
    EXPECT_EQ(table->File().GetTextWidth(2), 60);
    ExpectPageValues(*table, 2, 0, 0);
}

TEST_F(TableFormatStateTest, AFormatThatGrowsIntoThePagesMovesThemAlong)
{
    auto table = NewReport(2);
    FillPages(*table, 2);
    const quint32 start = table->File().GetPageDataStart();
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // Two formulas of 6000 characters need more room than the format keeps in reserve.
    const QString longFormula = QStringLiteral("1+") + QString(5998, u'1');
    ASSERT_EQ(table->SetAreaFormula(At(1, 3), longFormula), TableStatus::kOk);
    ASSERT_EQ(table->SetAreaFormula(At(2, 3), longFormula), TableStatus::kOk);
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    EXPECT_GT(table->File().GetPageDataStart(), start);
    table = Reopen(std::move(table));
    EXPECT_GT(table->File().GetPageDataStart(), start);
    ExpectPageValues(*table, 2, 0, 0);
    CellFormulaRecord formula;
    EXPECT_EQ(table->GetCellFormula(2, 3, formula), 1);
    EXPECT_EQ(formula.text, longFormula);
}

TEST_F(TableFormatStateTest, FlushingInFormatStateWritesTheFormatWithItsPages)
{
    // The counter comes first because the callback refers to it, so it must outlive the scope and
    // the table.
    int recalculations = 0;
    TableServices services;
    services.recalcTable = [&recalculations](CTable&) { ++recalculations; };
    ServiceScope scope;
    scope.UseTableServices(services);
    auto table = NewReport(2);
    FillPages(*table, 2);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(table->File().InsertRows(1, 1), TableStatus::kOk);
    table->VarAreaMap()->ShiftRowsOnInsert(1, 1);
    table->MarkStructureChanged();
    ASSERT_EQ(table->Flush(), TableStatus::kOk);
    EXPECT_TRUE(table->IsInFormatState());
    EXPECT_TRUE(table->IsStructureChanged()); // leaving later still recalculates
    EXPECT_EQ(recalculations, 0);
    // The table is closed without leaving format state, so what is read next can come only from
    // the flush.
    table.reset(); // closing in format state drops only what came after the flush

    table = Open();
    EXPECT_EQ(table->File().GetRowCount(), 11);
    ExpectPageValues(*table, 2, 1, 0);
}

TEST_F(TableFormatStateTest, ARewriteThatCannotWriteKeepsFormatState)
{
    {
        // This block closes the writable table before the same report is opened again for reading.
        auto table = NewReport(2);
        FillPages(*table, 2);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    // A report opened for reading only: nothing of the rewrite can be written.
    auto storage =
        CCompoundStorage::OpenFile(PathOf(QStringLiteral("report.rep")), CCompoundStorage::OpenMode::ReadOnly);
    ASSERT_NE(storage, nullptr);
    auto table = OpenedTable(storage.get());
    ASSERT_TRUE(table->File().IsReadOnly());
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(table->File().InsertColumns(1, 1), TableStatus::kOk);
    table->VarAreaMap()->ShiftColumnsOnInsert(1, 1);
    table->MarkStructureChanged();
    // A failed rewrite must not drop the edits: the table stays in format state, where the caller
    // can still discard them.
    EXPECT_EQ(table->LeaveFormatState(0), TableStatus::kWriteFailure);
    EXPECT_TRUE(table->IsInFormatState());
    ASSERT_EQ(table->DiscardFormatChanges(0), TableStatus::kOk);
    ExpectPageValues(*table, 2, 0, 0);
    // The table works on this storage, so it has to go before the storage is released.
    table.reset();
    EXPECT_TRUE(storage->Release());
}

TEST_F(TableFormatStateTest, DiscardingFormatChangesKeepsTheFileAsItWas)
{
    auto table = NewReport(1);
    FillPages(*table, 1);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(table->File().InsertRows(1, 3), TableStatus::kOk);
    // The map is not told about the new rows, since nothing is to be carried over: discarding
    // brings back the 10 rows and their values.
    table->MarkStructureChanged();
    ASSERT_EQ(table->DiscardFormatChanges(0), TableStatus::kOk);
    EXPECT_FALSE(table->IsInFormatState());
    EXPECT_EQ(table->File().GetRowCount(), 10);
    ExpectPageValues(*table, 1, 0, 0);
}

TEST_F(TableFormatStateTest, LeavingAfterChangesAsksForOneRecalculationUnlessSaving)
{
    int recalculations = 0;
    TableServices services;
    services.recalcTable = [&recalculations](CTable&) { ++recalculations; };
    ServiceScope scope;
    scope.UseTableServices(services);
    auto table = NewReport(1);
    // Calls made while the report was being created do not count.
    recalculations = 0;

    // A recalculation needs three things at once: a changed structure, a trigger other than 0 and
    // no saving in progress. The first case meets them all, and each of the others fails exactly
    // one.
    const struct
    {
        bool changeStructure;
        int trigger;
        bool saving;
        int expected;
    } cases[] = {{true, 1, false, 1}, {false, 1, false, 0}, {true, 0, false, 0}, {true, 1, true, 0}};
    for (const auto& c : cases) {
        recalculations = 0;
        ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
        if (c.changeStructure)
            table->MarkStructureChanged();
        table->SetSaving(c.saving);
        ASSERT_EQ(table->LeaveFormatState(c.trigger), TableStatus::kOk);
        // Cleared again, or the next case would count as saving too.
        table->SetSaving(false);
        EXPECT_EQ(recalculations, c.expected) << c.changeStructure << c.trigger << c.saving;
    }
}

} // namespace

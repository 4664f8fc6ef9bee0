// Inserting, deleting, exchanging and appending rows, columns and pages of a table.
#include "RecordingPageMoves.h"
#include "TableOpsFixture.h"

#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/ReadOnlyOperations.h"
#include "model/TableStructure.h"

#include <vector>

namespace {

namespace VarArea = ReportLayout::VarArea;
using namespace TableStructure;

// The fixture for every test here. RecordMoves installs a service that appends each formula move a
// table reports to moves, so a test can compare the whole sequence at its end; without that call
// the list stays empty. The other helpers turn the reference parameters of the table's calls into
// plain arguments and results.
class TableStructureTest : public TableOpsFixture
{
protected:
    // The moves the table asks the formulas to follow.
    void RecordMoves()
    {
        // Edits made before this call are not in the list, so a test that wants its own setup left
        // out calls it after that setup. The lambda holds the fixture's address and writes into
        // its list, which therefore has to outlive the tables that report here.
        TableServices services;
        services.rewriteFormulasAfterMove = [this](CTable&, const FormulaMove& move) { moves.push_back(move); };
        m_services.UseTableServices(services);
    }
    static int Insert(CTable& table, int position, int count, int kind)
    {
        // The table writes the number it really inserted back into count. Here that is the
        // helper's own copy and is lost, so tests about shortened insertions call
        // InsertRowsColsPages with a variable of their own.
        return table.InsertRowsColsPages(position, count, kind);
    }
    static quint16 Rows(CTable& table)
    {
        // Mode 0 reads the size into the two references, mode 1 sets it from them.
        quint16 rows = 0, columns = 0;
        EXPECT_EQ(table.AccessTableSize(0, rows, columns), TableStatus::kOk);
        return rows;
    }
    static QString FormulaText(CTable& table, int row, int col)
    {
        // Only the answer 1 means that the cell has a formula; any other gives a fixed text that
        // cannot be mistaken for one of the formulas used here.
        CellFormulaRecord record;
        return table.GetCellFormula(row, col, record) == 1 ? record.text : QStringLiteral("<none>");
    }
    static void DefineVarArea(CTable& table, int kind, int start, int capacity)
    {
        // The leading 1 sets the area. A failed ASSERT leaves only this helper, so the calling
        // test still runs on to its next line.
        ASSERT_EQ(table.AccessVarArea(1, kind, start, capacity), TableStatus::kOk);
    }

    std::vector<FormulaMove> moves;
    // A member, so that it outlives the tables local to a test body which are given its address as
    // their listener.
    CRecordingPageMoves pageMoves;
};

TEST_F(TableStructureTest, TableSizeLimitsAndCodes)
{
    auto table = NewReport(1);
    quint16 rows = 20, columns = 8;
    EXPECT_EQ(table->AccessTableSize(1, rows, columns), TableStatus::kRefused); // data state
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // The largest table has 9999 rows and 255 columns. One more of either gives kCountOutOfRange,
    // while zero gives kRefused. The 12 x 3 case has to stay last, because the size read back
    // after the loop is the last one accepted.
    const struct
    {
        quint16 rows, columns;
        int expected;
    } cases[] = {{10000, 5, kCountOutOfRange}, {10, 256, kCountOutOfRange}, {0, 5, TableStatus::kRefused},
                 {10, 0, TableStatus::kRefused}, {9999, 255, TableStatus::kOk}, {12, 3, TableStatus::kOk}};
    for (const auto& one : cases) {
        // AccessTableSize takes references it may write to, so the constant case values are copied
        // into variables first.
        rows = one.rows;
        columns = one.columns;
        EXPECT_EQ(table->AccessTableSize(1, rows, columns), one.expected) << one.rows << " x " << one.columns;
    }
    ASSERT_EQ(table->AccessTableSize(0, rows, columns), TableStatus::kOk);
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(columns, 3);
    // The variable area's repeats count against the limit.
    DefineVarArea(*table, VarArea::kRows, 2, 100);
    // The area is one stored row displayed as 100, which adds 99 rows to the stored count. 9901 +
    // 99 = 10000 is one too many, and 9900 + 99 = 9999 just fits.
    EXPECT_EQ(table->ResizeRows(9901), kCountOutOfRange);
    EXPECT_EQ(table->ResizeRows(9900), TableStatus::kOk);
}

TEST_F(TableStructureTest, InsertionsAreCutToTheLimits)
{
    // One page short of the limit of 99999, so that the first insertion can be granted only in
    // part.
    auto table = NewReport(99998);
    ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
    int count = 5;
    // Five pages are asked for and one fits. The call still succeeds, and only count tells the
    // caller how many were inserted.
    EXPECT_EQ(table->InsertRowsColsPages(1, count, kPages), TableStatus::kOk);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(table->GetPageCount(), 99999u);
    count = 1;
    // With no room left an insertion still returns kOk and sets count to 0, so the status alone
    // does not show that anything happened. Appending has no count to report through and answers
    // kCountOutOfRange instead.
    EXPECT_EQ(table->InsertRowsColsPages(1, count, kPages), TableStatus::kOk);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(table->AppendRowsColsPages(1, kPages), kCountOutOfRange);

    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // Set on the file directly to get near the row limit in one step: 9997 leaves room for 2 of
    // the 5 rows asked for.
    ASSERT_EQ(table->File().SetRowCount(9997), TableStatus::kOk);
    count = 5;
    EXPECT_EQ(table->InsertRowsColsPages(3, count, kRows), TableStatus::kOk);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Rows(*table), 9999);
    EXPECT_EQ(table->AppendRowsColsPages(1, kRows), kCountOutOfRange);
    count = 0;
    // Asking for zero rows is an error, unlike a larger request that the limit cuts down to zero.
    EXPECT_EQ(table->InsertRowsColsPages(3, count, kRows), TableStatus::kRefused);
    // An append that fits in part is cut as well and succeeds; only one without any room is
    // refused.
    EXPECT_EQ(table->AppendRowsColsPages(300, kColumns), TableStatus::kOk); // 5 + 250
    EXPECT_EQ(table->File().GetColumnCount(), 255);
}

TEST_F(TableStructureTest, RefusedEditsChangeNothing)
{
    auto table = NewReport(1);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // The obstacles are a combined cell in rows 3-4 and columns 3-4, a formula area in rows 6-7 of
    // column 1, and a variable area displayed as columns 5-7. The third case below inserts a row
    // at 3, so the cases after it meet the combined cell in rows 4-5, the formula area in rows 7-8
    // and a table of 11 rows.
    ASSERT_EQ(table->CombineCells(Area(3, 3, 4, 4)), TableStatus::kOk);
    ASSERT_EQ(table->SetAreaFormula(Area(6, 1, 7, 1), QStringLiteral("1")), TableStatus::kOk);
    DefineVarArea(*table, VarArea::kColumns, 5, 3);
    RecordMoves();

    auto insert = [&](int position, int kind) { return Insert(*table, position, 1, kind); };
    const struct
    {
        const char* what;
        // The edit is kept as a function and not run while the array is built, so the loop can
        // note the table's size just before each one.
        std::function<int()> run;
        int expected;
    } cases[] = {
        {"insert between the rows of a combined cell", [&] { return insert(4, kRows); }, kCutsCombinedCell},
        {"insert between its columns", [&] { return insert(4, kColumns); }, kCutsCombinedCell},
        {"insert above it", [&] { return insert(3, kRows); }, TableStatus::kOk},
        {"delete its lower row", [&] { return table->DeleteRowsColsPages(5, 1, kRows); }, kCutsCombinedCell},
        {"exchange its row", [&] { return table->SwapRowsColsPages(5, 9, kRows); }, kCutsCombinedCell},
        {"exchange its column", [&] { return table->SwapRowsColsPages(1, 3, kColumns); }, kCutsCombinedCell},
        {"insert into a formula area", [&] { return insert(8, kRows); }, kCutsFormulaArea},
        {"delete a row of it", [&] { return table->DeleteRowsColsPages(8, 1, kRows); }, kCutsFormulaArea},
        {"exchange a row of it", [&] { return table->SwapRowsColsPages(7, 2, kRows); }, kCutsFormulaArea},
        {"cut it by the row count", [&] { return table->ResizeRows(7); }, kCutsFormulaArea},
        {"delete the variable area's columns", [&] { return table->DeleteRowsColsPages(6, 1, kColumns); },
         kTouchesVarArea},
        {"delete a run into it", [&] { return table->DeleteRowsColsPages(4, 2, kColumns); }, kTouchesVarArea},
        {"exchange the variable area's column", [&] { return table->SwapRowsColsPages(5, 1, kColumns); },
         TableStatus::kOutsideTable},
        {"delete past the last row", [&] { return table->DeleteRowsColsPages(10, 3, kRows); },
         TableStatus::kOutsideTable},
        {"delete every row", [&] { return table->DeleteRowsColsPages(1, 11, kRows); }, TableStatus::kOutsideTable},
        {"insert past the table", [&] { return insert(12, kRows); }, TableStatus::kOutsideTable},
        {"delete pages in format state", [&] { return table->DeleteRowsColsPages(1, 1, kPages); },
         TableStatus::kOutsideTable},
        {"a kind that does not exist", [&] { return table->SwapRowsColsPages(1, 2, 3); }, TableStatus::kOutsideTable},
    };
    // The cases share one table and must run in the order listed, since the row numbers of the
    // later ones count on the insertion that succeeds. Inserting at an area's first row pushes it
    // down whole; inserting at a row further inside would split it, which is refused.
    for (const auto& one : cases) {
        const int rows = table->File().GetRowCount();
        const int columns = table->File().GetColumnCount();
        const size_t movesBefore = moves.size();
        const int code = one.run();
        EXPECT_EQ(code, one.expected) << one.what;
        // A refused edit must be turned down before it touches anything: both counts and the list
        // of moves have to be as they were. The one accepted insertion is left out, as it changes
        // all but the columns.
        if (code != TableStatus::kOk) {
            EXPECT_EQ(table->File().GetRowCount(), rows) << one.what;
            EXPECT_EQ(table->File().GetColumnCount(), columns) << one.what;
            EXPECT_EQ(moves.size(), movesBefore) << one.what;
        }
    }
}

TEST_F(TableStructureTest, TheProtectionRefusesAddingAndDeleting)
{
    auto table = NewReport(1);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    CReadOnlyOperations& protection = table->GetReadOnlyOperations();
    // One operation on rows and the opposite one on columns are protected, so the last two edits
    // can show that deleting rows and inserting columns are judged separately. The table answers a
    // protected edit with kAlreadyOpen.
    protection.GetOperation(CReadOnlyOperations::AddRow).SetOn(true);
    protection.GetOperation(CReadOnlyOperations::DeleteColumn).SetOn(true);
    EXPECT_EQ(Insert(*table, 2, 1, kRows), TableStatus::kAlreadyOpen);
    EXPECT_EQ(table->AppendRowsColsPages(1, kRows), TableStatus::kAlreadyOpen);
    // Resizing is judged by what it amounts to. Going from 10 rows to 12 adds rows, and going from
    // 5 columns to 3 below deletes columns, so both meet the protection.
    EXPECT_EQ(table->ResizeRows(12), TableStatus::kAlreadyOpen);
    EXPECT_EQ(table->DeleteRowsColsPages(2, 1, kColumns), TableStatus::kAlreadyOpen);
    EXPECT_EQ(table->ResizeColumns(3), TableStatus::kAlreadyOpen);
    EXPECT_EQ(table->DeleteRowsColsPages(2, 1, kRows), TableStatus::kOk);
    EXPECT_EQ(Insert(*table, 2, 1, kColumns), TableStatus::kOk);
}

TEST_F(TableStructureTest, FormulasAreToldTheMoveInDisplayedLines)
{
    auto table = NewReport(1);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    DefineVarArea(*table, VarArea::kRows, 4, 3); // displayed rows 4-6 are stored row 4
    // Started after the area is defined, because defining it reports a move of its own that is not
    // wanted in this list.
    RecordMoves();
    // Displayed row 5 lies in the area's rows 4-6, which belong to one stored row and cannot be
    // parted. The two rows go in front, so the move names row 4 and not 5. The area then takes
    // rows 6-8, which makes row 9 the first one after it.
    EXPECT_EQ(Insert(*table, 5, 2, kRows), TableStatus::kOk);        // inside the area: before it
    EXPECT_EQ(Insert(*table, 9, 1, kRows), TableStatus::kOk);        // after it
    EXPECT_EQ(table->SwapRowsColsPages(2, 11, kRows), TableStatus::kOk);
    EXPECT_EQ(table->DeleteRowsColsPages(2, 1, kRows), TableStatus::kOk);
    EXPECT_EQ(Insert(*table, 3, 1, kColumns), TableStatus::kOk);
    // By now 12 rows are stored and 14 displayed. Cutting the stored rows to 9 removes the
    // displayed rows 12-14, reported as a deletion of 3 rows at 12.
    EXPECT_EQ(table->ResizeRows(9), TableStatus::kOk);                // 14 displayed rows to 11
    EXPECT_EQ(table->AppendRowsColsPages(2, kRows), TableStatus::kOk); // moves nothing
    const std::vector<FormulaMove> expected = {
        FormulaMove::OfRows(4, 2, FormulaMove::Insert),      FormulaMove::OfRows(9, 1, FormulaMove::Insert),
        FormulaMove::OfRows(2, 11, FormulaMove::Exchange),   FormulaMove::OfRows(2, 1, FormulaMove::Delete),
        FormulaMove::OfColumns(3, 1, FormulaMove::Insert),   FormulaMove::OfRows(12, 3, FormulaMove::Delete),
    };
    EXPECT_EQ(moves, expected);
    EXPECT_TRUE(table->IsStructureChanged());
    // Moving lines about does not by itself give a table without formulas a formula set.
    EXPECT_EQ(table->FormulaSet(), nullptr);
}

TEST_F(TableStructureTest, TheVariableAreaMovesTheLinesAfterIt)
{
    auto table = NewReport(1);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // Started before the area is defined, since that definition is the first move expected.
    RecordMoves();
    DefineVarArea(*table, VarArea::kRows, 4, 3);
    ASSERT_EQ(table->SetVarAreaSize(5), TableStatus::kOk);
    ASSERT_EQ(table->SetVarAreaSize(2), TableStatus::kOk);
    DefineVarArea(*table, VarArea::kNone, 0, 0);
    // Each change takes place behind the lines that both sizes share. The single stored row 4
    // grows to 3 lines, adding 2 at row 5; 3 to 5 adds 2 at row 7; 5 to 2 drops 3 at row 6;
    // removing the area leaves one line again and drops the second at row 5.
    const std::vector<FormulaMove> expected = {
        FormulaMove::OfRows(5, 2, FormulaMove::Insert), FormulaMove::OfRows(7, 2, FormulaMove::Insert),
        FormulaMove::OfRows(6, 3, FormulaMove::Delete), FormulaMove::OfRows(5, 1, FormulaMove::Delete)};
    EXPECT_EQ(moves, expected);
}

TEST_F(TableStructureTest, FormatEditsTakeValuesFormulasAndTheVariableAreaAlong)
{
    auto table = NewReport(2);
    // The values lie on both pages, so the test also sees that an edit of the rows reaches every
    // page and not just one.
    SetNumber(*table, 5, 1, 1, 5.0);
    SetNumber(*table, 9, 1, 2, 9.0);
    SetText(*table, 3, 2, 1, QStringLiteral("third"));
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(table->SetAreaFormula(At(5, 3), QStringLiteral("?A5*2")), TableStatus::kOk);
    EXPECT_EQ(Insert(*table, 3, 2, kRows), TableStatus::kOk);          // row 5 -> 7, 9 -> 11, 3 -> 5
    EXPECT_EQ(table->SwapRowsColsPages(5, 12, kRows), TableStatus::kOk); // 5 <-> 12
    EXPECT_EQ(table->DeleteRowsColsPages(1, 1, kRows), TableStatus::kOk); // everything up one
    // Without the calculation layer the area follows, the text stays as written.
    EXPECT_EQ(FormulaText(*table, 6, 3), QStringLiteral("?A5*2"));
    // The values are checked after the format state is left and the table reopened, so they come
    // from what was saved.
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);

    table = Reopen(std::move(table));
    // Ten rows, two inserted and one deleted. The 5 went from row 5 to 7 to 6, the 9 from row 9 to
    // 11 to 10, and the text from row 3 to 5 to 12 to 11. Row 4 holds what the exchange brought
    // from the empty row 12.
    EXPECT_EQ(Rows(*table), 11);
    EXPECT_EQ(ValueAt(*table, 6, 1, 1).number, 5.0);
    EXPECT_EQ(ValueAt(*table, 10, 1, 2).number, 9.0);
    EXPECT_EQ(ValueAt(*table, 11, 2, 1).text, QStringLiteral("third"));
    EXPECT_EQ(ValueAt(*table, 4, 2, 1).type, CellValue::Empty);
}

// A report whose variable area has room for 5 lines, of which the current page uses 3, holding 1,
// 2 and 3 in column 1. Line n is displayed in row 3 + n, which is the arithmetic behind the row
// numbers in the test below.
class TableVarLinesTest : public TableStructureTest
{
protected:
    void SetUp() override
    {
        TableStructureTest::SetUp();
        m_Table = NewReport(1);
        ASSERT_EQ(m_Table->EnterFormatState(), TableStatus::kOk);
        DefineVarArea(*m_Table, VarArea::kRows, 4, 5); // displayed rows 4-8
        // The area can only be defined in the format state, while the edits under test are those
        // of the data state, so the state is left before the lines are filled.
        ASSERT_EQ(m_Table->LeaveFormatState(0), TableStatus::kOk);
        ASSERT_EQ(m_Table->SetCurrentPage(1), TableStatus::kOk);
        int used = 3;
        ASSERT_EQ(m_Table->AccessVarAreaUsed(1, used), TableStatus::kOk);
        for (int line = 1; line <= 3; ++line)
            SetNumber(*m_Table, 3 + line, 1, 0, line);
    }
    std::vector<double> Lines()
    {
        // Only the used lines are listed, so the length of the result shows how many there are. A
        // line without a number counts as 0, which is how a newly inserted line appears.
        int used = 0;
        EXPECT_EQ(m_Table->AccessVarAreaUsed(0, used), TableStatus::kOk);
        std::vector<double> values;
        for (int line = 1; line <= used; ++line) {
            const CellValue value = ValueAt(*m_Table, 3 + line, 1, 0);
            values.push_back(value.type == CellValue::Number ? value.number : 0.0);
        }
        return values;
    }
    std::unique_ptr<CTable> m_Table;
};

TEST_F(TableVarLinesTest, DataStateEditsLinesOfTheCurrentPage)
{
    int recalculated = 0;
    TableServices services;
    services.recalcPage = [&](CTable&, quint32 page) {
        // The flag must be up while the service runs, and the test checks further down that it has
        // been lowered again.
        ++recalculated;
        EXPECT_EQ(page, 1u);
        EXPECT_EQ(GlobalServices().GetInterpreter()->m_nRecalcFlag, 1);
    };
    ServiceScope scope;
    scope.UseTableServices(services);

    int count = 1;
    EXPECT_EQ(m_Table->InsertRowsColsPages(5, count, kRows), TableStatus::kOk); // before line 2
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Lines(), (std::vector<double>{1, 0, 2, 3}));
    // Four lines of five are in use, so only one of the four asked for goes in and count comes
    // back as 1.
    count = 4;
    EXPECT_EQ(m_Table->InsertRowsColsPages(4, count, kRows), TableStatus::kOk); // one line free
    EXPECT_EQ(count, 1);
    count = 1;
    EXPECT_EQ(m_Table->InsertRowsColsPages(4, count, kRows), TableStatus::kOk); // the area is full
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Lines(), (std::vector<double>{0, 1, 0, 2, 3}));
    EXPECT_EQ(m_Table->DeleteRowsColsPages(4, 2, kRows), TableStatus::kOk);
    EXPECT_EQ(Lines(), (std::vector<double>{0, 2, 3}));
    // Three insertions, the last of which found no room, and one deletion have led to a single
    // recalculation. The exchange and the refused edits below must not add another.
    EXPECT_EQ(recalculated, 1);
    EXPECT_EQ(GlobalServices().GetInterpreter()->m_nRecalcFlag, 0);
    EXPECT_EQ(m_Table->SwapRowsColsPages(4, 5, kRows), TableStatus::kOk);
    EXPECT_EQ(Lines(), (std::vector<double>{2, 0, 3}));

    // The calls run in order while this array is built; the loop afterwards only compares their
    // codes. Rows 4-6 are in use at this point, so row 7 belongs to the area but holds no used
    // line, and rows 1-3 are fixed.
    const struct
    {
        const char* what;
        int code;
        int expected;
    } refused[] = {
        {"delete past the used lines", m_Table->DeleteRowsColsPages(6, 2, kRows), TableStatus::kOutsideTable},
        {"delete before the area", m_Table->DeleteRowsColsPages(3, 1, kRows), TableStatus::kOutsideTable},
        {"exchange with an unused line", m_Table->SwapRowsColsPages(4, 7, kRows), TableStatus::kOutsideTable},
        {"exchange a fixed row", m_Table->SwapRowsColsPages(1, 2, kRows), TableStatus::kOutsideTable},
        {"columns of a row area", m_Table->AppendRowsColsPages(1, kColumns), kCountOutOfRange},
    };
    for (const auto& one : refused)
        EXPECT_EQ(one.code, one.expected) << one.what;
    EXPECT_EQ(Lines(), (std::vector<double>{2, 0, 3}));
    EXPECT_EQ(recalculated, 1);

    // Unlike InsertRowsColsPages, appending to a full area is reported as kCountOutOfRange, as the
    // second call shows.
    EXPECT_EQ(m_Table->AppendRowsColsPages(5, kRows), TableStatus::kOk); // cut to the two lines free
    EXPECT_EQ(Lines(), (std::vector<double>{2, 0, 3, 0, 0}));
    EXPECT_EQ(m_Table->AppendRowsColsPages(1, kRows), kCountOutOfRange); // the area is full
    EXPECT_EQ(Lines(), (std::vector<double>{2, 0, 3, 0, 0}));
}

// Each page carries its original number twice, once in A1 and once in a long string, so a page
// that moves without its strings, or with those of another page, shows up when Pages compares the
// two.
class TablePagesStructureTest : public TableStructureTest
{
protected:
    // Pages 1..n whose cell A1 holds the page's number and B1 a long text naming it.
    std::unique_ptr<CTable> NumberedPages(quint32 pages)
    {
        auto table = NewReport(pages);
        for (quint32 page = 1; page <= pages; ++page) {
            SetNumber(*table, 1, 1, page, page);
            SetText(*table, 1, 2, page, LongText(page));
        }
        // The pages were filled by number; page 1 is made current so that each test starts from a
        // known page.
        EXPECT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
        return table;
    }
    static QString LongText(double number)
    {
        // Takes a double so that the text can be built from the number read in A1 as well as from
        // a page number; 3.0 and page 3 both end in "page 3".
        return QStringLiteral("a text long enough for the long strings, page %1").arg(number);
    }
    // What each page holds: its A1, and whether its B1 still names the same page.
    static std::vector<double> Pages(CTable& table)
    {
        std::vector<double> numbers;
        for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
            const CellValue value = ValueAt(table, 1, 1, page);
            // An inserted page has no number and is listed as 0; its B1 must then be empty too.
            const double number = value.type == CellValue::Number ? value.number : 0.0;
            numbers.push_back(number);
            const CellValue text = ValueAt(table, 1, 2, page);
            EXPECT_EQ(text.type == CellValue::Empty ? QString() : table.StripVersionMarker(text.text),
                      number == 0 ? QString() : LongText(number))
                << "page " << page;
        }
        return numbers;
    }
};

TEST_F(TablePagesStructureTest, InsertedPagesAreEmptyAndTheCurrentPageFollowsItsData)
{
    auto table = NumberedPages(3);
    ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
    // Page 0 stands for the current page. The insertion must not lose this edit, which is looked
    // for after the page has moved.
    SetNumber(*table, 2, 1, 0, 22.0); // an edit of the current page not yet written
    int count = 2;
    EXPECT_EQ(table->InsertRowsColsPages(2, count, kPages), TableStatus::kOk);
    EXPECT_EQ(count, 2);
    // Two pages go in front of page 2, so its data and the unwritten edit are now on page 4, and
    // the current page number moves there with them.
    EXPECT_EQ(Pages(*table), (std::vector<double>{1, 0, 0, 2, 3}));
    EXPECT_EQ(table->GetCurrentPage(), 4u);
    EXPECT_EQ(ValueAt(*table, 2, 1, 0).number, 22.0);
    count = 1;
    EXPECT_EQ(table->InsertRowsColsPages(6, count, kPages), TableStatus::kOk); // after the last
    EXPECT_EQ(Pages(*table), (std::vector<double>{1, 0, 0, 2, 3, 0}));
    // With 6 pages the last valid position is 7, just behind the end.
    EXPECT_EQ(table->InsertRowsColsPages(8, count, kPages), TableStatus::kOutsideTable);
    table = Reopen(std::move(table));
    EXPECT_EQ(Pages(*table), (std::vector<double>{1, 0, 0, 2, 3, 0}));
}

TEST_F(TablePagesStructureTest, DeletedPagesTakeTheirLongStringsWithThem)
{
    auto table = NumberedPages(5);
    ASSERT_EQ(table->SetCurrentPage(3), TableStatus::kOk);
    // Pages 2 and 3 go, the current page 3 among them. The number 3 stays current and now names
    // the page that was 5.
    EXPECT_EQ(table->DeleteRowsColsPages(2, 2, kPages), TableStatus::kOk);
    EXPECT_EQ(Pages(*table), (std::vector<double>{1, 4, 5}));
    // The current page went: the page that took its number is current.
    EXPECT_EQ(table->GetCurrentPage(), 3u);
    EXPECT_FALSE(table->HasLongString(4));
    EXPECT_FALSE(table->HasLongString(5));
    // Pages 3 and 4 are asked for and only 3 exist. The whole request is refused instead of being
    // cut.
    EXPECT_EQ(table->DeleteRowsColsPages(3, 2, kPages), TableStatus::kRefused); // past the last
    ASSERT_EQ(table->SetCurrentPage(3), TableStatus::kOk);
    EXPECT_EQ(table->DeleteRowsColsPages(3, 1, kPages), TableStatus::kOk);
    EXPECT_EQ(table->GetCurrentPage(), 2u); // fewer pages remain: the last one
    // Deleting every page leaves one empty page, so the table still has a page to be current on.
    EXPECT_EQ(table->DeleteRowsColsPages(1, 2, kPages), TableStatus::kOk);
    EXPECT_EQ(table->GetPageCount(), 1u);
    EXPECT_EQ(Pages(*table), (std::vector<double>{0}));
    EXPECT_EQ(table->GetCurrentPage(), 1u);
    table = Reopen(std::move(table));
    EXPECT_EQ(Pages(*table), (std::vector<double>{0}));
}

TEST_F(TablePagesStructureTest, ExchangedPagesKeepTheCurrentPagesEditsAndTellTheDocument)
{
    auto table = NumberedPages(4);
    RecordMoves();
    table->SetPageMoveListener(&pageMoves);
    ASSERT_EQ(table->SetCurrentPage(3), TableStatus::kOk);
    SetNumber(*table, 2, 1, 0, 33.0);
    // The unwritten 33 belongs to page 3 and must arrive on page 1 with the rest of its data. The
    // current page number stays 3, so unlike after an insertion it does not follow its data.
    EXPECT_EQ(table->SwapRowsColsPages(1, 3, kPages), TableStatus::kOk);
    EXPECT_EQ(Pages(*table), (std::vector<double>{3, 2, 1, 4}));
    EXPECT_EQ(ValueAt(*table, 2, 1, 1).number, 33.0);
    EXPECT_EQ(table->GetCurrentPage(), 3u);
    // The listener is asked about both pages in one call before the exchange and told of it
    // afterwards.
    EXPECT_EQ(pageMoves.asked, (std::vector<std::vector<quint32>>{{1, 3}}));
    EXPECT_EQ(pageMoves.exchanged, (std::vector<std::pair<quint32, quint32>>{{1, 3}}));

    // A page the listener holds does not move, nor does the page it would change places with.
    pageMoves.heldPage = 4;
    EXPECT_EQ(table->SwapRowsColsPages(2, 4, kPages), TableStatus::kRefused);
    EXPECT_EQ(Pages(*table), (std::vector<double>{3, 2, 1, 4}));
    // Still the one exchange from before: a refused exchange is not announced.
    EXPECT_EQ(pageMoves.exchanged.size(), 1u);
    pageMoves.heldPage = 0;
    EXPECT_EQ(table->SwapRowsColsPages(2, 5, kPages), TableStatus::kRefused);
    // Exchanging a page with itself succeeds and changes nothing.
    EXPECT_EQ(table->SwapRowsColsPages(2, 2, kPages), TableStatus::kOk);
    table = Reopen(std::move(table));
    EXPECT_EQ(Pages(*table), (std::vector<double>{3, 2, 1, 4}));

    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    // Pages can be moved or added only in the data state.
    EXPECT_EQ(table->SwapRowsColsPages(1, 2, kPages), TableStatus::kRefused);
    EXPECT_EQ(table->AppendRowsColsPages(1, kPages), TableStatus::kRefused);
}

} // namespace

/*
 * Checks CTablePage, the record of one report page, by writing values through it and reading them
 * back from the same record, from a second record, or after the report has been closed and opened
 * again. The fixture keeps a compound file in a temporary directory and binds a CTableFile to it;
 * MakeFormat then fixes cell types, variable area and page count before a page is loaded. Changes
 * reach the streams through Sync, so tests that reload a page they wrote sync it first. Rows and
 * columns are those of the expanded table, where a variable area takes up its full capacity even
 * when fewer lines are in use. The last two tests work without storage and compare cell offsets
 * with a plain sum of cell sizes.
 */
#include "model/TablePage.h"

#include "model/Table.h"
#include "model/TableFile.h"
#include "model/TableStatus.h"
#include "tests/model/ServiceScope.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <functional>

namespace {

// Variable area kinds for SetVarArea, where 0 means no area, followed by cell types for
// SetCellType. The tests also use cell type 0, an empty cell that refuses values, and type 3, a
// table-style cell that takes no bytes.
constexpr int kRowArea = 1;
constexpr int kColumnArea = 2;
constexpr int kNumeric = 1;
constexpr int kCharacter = 2;

// A report file with a table file bound to it; pages are written by page records.
class TablePageTest : public ::testing::Test
{
protected:
    void SetUp() override { Open(); }

    // Serves both the first start and Reopen(): whether page.rep already exists decides between
    // opening the storage for writing and creating it. The old table file is dropped before the
    // old storage, because it was given that storage as a plain pointer.
    void Open()
    {
        m_File.reset();
        m_Storage.reset();
        const QString path = m_Dir.filePath(QStringLiteral("page.rep"));
        m_Storage = QFile::exists(path) ? CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite)
                                        : CCompoundStorage::CreateFile(path);
        ASSERT_TRUE(m_Storage);
        m_File = std::make_unique<CTableFile>();
        m_File->AttachStorage(m_Storage.get());
        ASSERT_EQ(m_File->OpenTableStreams(QStringLiteral("ZAQ~REP"), QStringLiteral("ZAQ~VEP"),
                                           QStringLiteral("PAGEEX")),
                  TableStatus::kOk);
        m_File->MarkHeader();
        ASSERT_EQ(m_File->Sync(0), TableStatus::kOk);
        // Set again on each Open(), since the CTableFile is a new object. It has to be in place
        // before MakeFormat calls SetPageCount, which adds the empty pages.
        m_File->SetNewPageWriter(&CTablePage::WriteNewPage);
    }

    // Columns 1 and 2 numeric, column 3 a character column of `textWidth`; optionally a
    // variable area; then `pages` empty pages.
    void MakeFormat(int varKind, int varStart, int capacity, quint32 pages, int textWidth = 10)
    {
        // Types, widths and variable area are settled and the layout recomputed before
        // SetPageCount, so that the new pages are written with the final cell sizes.
        for (int row = 1; row <= m_File->GetRowCount(); ++row)
        {
            EXPECT_EQ(m_File->SetCellType(row, 1, kNumeric), TableStatus::kOk);
            EXPECT_EQ(m_File->SetCellType(row, 2, kNumeric), TableStatus::kOk);
            EXPECT_EQ(m_File->SetCellType(row, 3, kCharacter), TableStatus::kOk);
        }
        m_File->SetTextWidth(3, textWidth);
        m_File->SetVarArea(varKind, varStart, capacity);
        m_File->RecomputeLayout();
        ASSERT_EQ(m_File->SetPageCount(pages), TableStatus::kOk);
    }

    // The status starts at -1, which is not kOk, so an Open that forgot to report would fail the
    // check. EXPECT is used because the function returns a value, and a fatal gtest assertion can
    // stand only in a function returning void.
    std::unique_ptr<CTablePage> Load(quint32 page)
    {
        int status = -1;
        auto record = CTablePage::Open(*m_File, page, status);
        EXPECT_EQ(status, TableStatus::kOk);
        return record;
    }

    // Takes the report through a full close: sync the table streams, commit the storage, drop the
    // table file, release the storage, then open the same path. Page records are built on *m_File,
    // which is destroyed here, so the tests let theirs go out of scope before calling this.
    void Reopen()
    {
        ASSERT_EQ(m_File->Sync(1), TableStatus::kOk);
        ASSERT_EQ(m_File->CommitStorage(), TableStatus::kOk);
        m_File.reset();
        ASSERT_TRUE(m_Storage->Release());
        Open();
    }

    // Reads into a fresh CellValue on each call, so a number left from an earlier read cannot pass
    // for the content of this cell.
    static double NumberOf(const CTablePage& page, int row, int col)
    {
        CellValue value;
        page.GetCellValue(value, row, col);
        return value.number;
    }

    // Members are destroyed in reverse order: the table file first, then the storage it points to,
    // and last the directory holding the report on disk.
    QTemporaryDir m_Dir;
    std::unique_ptr<CCompoundStorage> m_Storage;
    std::unique_ptr<CTableFile> m_File;
};

TEST_F(TablePageTest, PagePastTheStreamReadsEmpty)
{
    MakeFormat(0, 0, 0, 3);
    // Page 5 of a file that holds 3 pages: the stream ends before its slot.
    CTablePage page(*m_File, 5);
    // Running out of stream is not an error for LoadPage: it reports kOk and leaves the page in
    // the unset state.
    ASSERT_EQ(page.LoadPage(), TableStatus::kOk);
    EXPECT_TRUE(page.IsCellUnset(1, 1));
    // An unset page is one byte, 0x75, repeated over its whole data, and IsCellUnset recognises a
    // cell by that pattern. The value is below 0x80, so the comparison holds whether char is
    // signed or not.
    EXPECT_TRUE(std::all_of(page.PageData().begin(), page.PageData().end(), [](char b) { return b == 0x75; }));
    CellValue name;
    page.GetKeywordValue(0, name);
    EXPECT_TRUE(name.text.isEmpty());
}

TEST_F(TablePageTest, ValuesKeywordsAndMarksSurviveSaveAndReload)
{
    MakeFormat(0, 0, 0, 2);
    // Keywords 2 and 8 need a cell to be read back below, since an unplaced one reads empty even
    // when a value is stored. Keywords 0 and 1 are read without a placement. The placement belongs
    // to the table file, not to the page, so it applies to both pages.
    m_File->SetKeywordCell(2, 1, 4);  // the year is placed
    m_File->SetKeywordCell(8, 2, 4);  // the date is placed
    {
        auto page = Load(2);
        EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(12.5), 4, 2));
        EXPECT_TRUE(page->SetCellValue(CellValue::OfText(QStringLiteral("0123456789")), 5, 3));
        EXPECT_EQ(page->SetKeywordValue(0, CellValue::OfText(QStringLiteral("北京分公司"))), TableStatus::kOk);
        // A text too long for its keyword is cut, not refused: 120 characters go in with kOk and
        // 99 come back after the reload.
        EXPECT_EQ(page->SetKeywordValue(1, CellValue::OfText(QString(120, u'9'))), TableStatus::kOk);
        EXPECT_EQ(page->SetKeywordValue(2, CellValue::OfNumber(2026)), TableStatus::kOk);
        EXPECT_EQ(page->SetKeywordValue(8, CellValue::OfText(QStringLiteral("2026-12-31"))), TableStatus::kOk);
        page->SetNoCalcMark(1);
        CellRange ticks{{0, 2, 1}, {0, 6, 3}};
        EXPECT_TRUE(page->SetTickLineArea(ticks));
        // Sync writes the page and clears its changed flag. Without it the values would live in
        // this record alone and vanish at the end of the block.
        ASSERT_EQ(page->Sync(1), TableStatus::kOk);
        EXPECT_FALSE(page->IsChanged());
    }
    Reopen();
    auto page = Load(2);
    EXPECT_EQ(NumberOf(*page, 4, 2), 12.5);
    CellValue text;
    page->GetCellValue(text, 5, 3);
    EXPECT_EQ(text.text, QStringLiteral("0123456789")); // a text as wide as its cell, every unit kept
    CellValue keyword;
    page->GetKeywordValue(0, keyword);
    EXPECT_EQ(keyword.text, QStringLiteral("北京分公司"));
    page->GetKeywordValue(1, keyword);
    EXPECT_EQ(keyword.text, QString(99, u'9'));
    page->GetKeywordValue(2, keyword);
    EXPECT_EQ(keyword.number, 2026);
    page->GetKeywordValue(8, keyword);
    EXPECT_EQ(keyword.text, QStringLiteral("2026-12-31"));
    EXPECT_EQ(page->GetNoCalcMark(), 1);
    CellRange ticks;
    ASSERT_TRUE(page->GetTickLineArea(ticks));
    EXPECT_EQ(ticks.last.row, 6);
    // The other page kept nothing of it.
    auto first = Load(1);
    EXPECT_TRUE(first->IsCellUnset(4, 2));
    EXPECT_EQ(first->GetNoCalcMark(), 0);
}

// A number that a keyword cannot hold is refused outright, neither clamped nor wrapped, and
// infinity is treated the same way.
TEST_F(TablePageTest, KeywordNumbersOutsideTheirFieldAreRefused)
{
    MakeFormat(0, 0, 0, 1);
    auto page = Load(1);
    for (double refused : {40000.0, -40000.0, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(page->SetKeywordValue(3, CellValue::OfNumber(refused)), TableStatus::kRefused) << refused;
    // The fraction is dropped, not rounded: 4.9 is accepted here and reads back as 4.
    EXPECT_EQ(page->SetKeywordValue(3, CellValue::OfNumber(4.9)), TableStatus::kOk);
    // Keyword 9 refuses the write even for a small number such as 1; the highest keyword written
    // with success in these tests is 8.
    EXPECT_EQ(page->SetKeywordValue(9, CellValue::OfNumber(1)), TableStatus::kRefused);
    // Placed after the value was stored. The placement matters when reading, not when writing, so
    // the 4 becomes visible now.
    m_File->SetKeywordCell(3, 1, 5);
    CellValue quarter;
    page->GetKeywordValue(3, quarter);
    EXPECT_EQ(quarter.number, 4);
}

// All three writes succeed although nothing is placed; the difference shows in GetKeywordValue,
// which gives back keyword 0 but reports 4 and 8 as empty.
TEST_F(TablePageTest, UnplacedKeywordsReadEmptyExceptUnitNameAndNumber)
{
    MakeFormat(0, 0, 0, 1);
    auto page = Load(1);
    EXPECT_EQ(page->SetKeywordValue(0, CellValue::OfText(QStringLiteral("unit"))), TableStatus::kOk);
    EXPECT_EQ(page->SetKeywordValue(4, CellValue::OfNumber(7)), TableStatus::kOk);
    EXPECT_EQ(page->SetKeywordValue(8, CellValue::OfText(QStringLiteral("2026-01-01"))), TableStatus::kOk);
    CellValue value;
    page->GetKeywordValue(0, value);
    EXPECT_EQ(value.text, QStringLiteral("unit"));
    page->GetKeywordValue(4, value);
    EXPECT_TRUE(value.IsEmpty());
    page->GetKeywordValue(8, value);
    EXPECT_TRUE(value.text.isEmpty());
}

TEST_F(TablePageTest, CellTypeDecidesWhatIsReadAndWritten)
{
    MakeFormat(0, 0, 0, 1);
    EXPECT_EQ(m_File->SetCellType(2, 1, 0), TableStatus::kOk); // an empty cell: reserves 8 bytes, holds no value
    auto page = Load(1);
    // The three refusals that follow are mismatches of value and cell type: a number into an empty
    // cell, a text into numeric column 2, and a number into character column 3. SetCellValue
    // signals each by returning false.
    EXPECT_FALSE(page->SetCellValue(CellValue::OfNumber(3), 2, 1));
    EXPECT_FALSE(page->SetCellValue(CellValue::OfText(QStringLiteral("x")), 2, 2));
    EXPECT_FALSE(page->SetCellValue(CellValue::OfNumber(1), 2, 3));
    EXPECT_FALSE(page->SetCellValue(CellValue::OfNumber(1), 51, 1)); // outside the table
    // Whatever the bytes of a type-0 cell hold, it reads as nothing.
    EXPECT_EQ(m_File->SetCellType(2, 1, kNumeric), TableStatus::kOk);
    // The record was loaded while this cell had type 0, yet it now takes a number: the type is
    // looked up in the table file at the time of the call. Setting the type back to 0 afterwards
    // hides the 99 without a write to the page.
    ASSERT_TRUE(page->SetCellValue(CellValue::OfNumber(99), 2, 1));
    EXPECT_EQ(m_File->SetCellType(2, 1, 0), TableStatus::kOk);
    CellValue value;
    page->GetCellValue(value, 2, 1);
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(value.number, 0);
}

// The widths stand for a narrow cell, an ordinary one and one wider than the 31 characters a cell
// text can have. Before the first write, the fill pattern in the cell must not show through as
// characters, whatever number of units it covers.
TEST_F(TablePageTest, UnwrittenCharacterCellReadsEmptyWhateverItsWidth)
{
    for (int width : {4, 10, 32})
    {
        SCOPED_TRACE(width);
        // Starts a new report for each width. Without removing page.rep, Open() would find the
        // report of the previous width and open that one.
        m_Storage.reset();
        m_File.reset();
        QFile::remove(m_Dir.filePath(QStringLiteral("page.rep")));
        Open();
        MakeFormat(0, 0, 0, 1, width);
        auto page = Load(1);
        CellValue value;
        page->GetCellValue(value, 1, 3);
        EXPECT_TRUE(value.text.isEmpty());
        // A text longer than the cell keeps what fits, at most 31 characters.
        EXPECT_TRUE(page->SetCellValue(CellValue::OfText(QString(40, u'x')), 1, 3));
        page->GetCellValue(value, 1, 3);
        EXPECT_EQ(value.text, QString(std::min(width, 31), u'x'));
    }
}

TEST_F(TablePageTest, RowAreaLinesLiveInTheVariablePart)
{
    MakeFormat(kRowArea, 3, 5, 2);
    {
        auto page = Load(1);
        EXPECT_EQ(page->GetUsedVarAreaLines(), 1);
        EXPECT_TRUE(page->IsCellPresent(3, 1));
        EXPECT_FALSE(page->IsCellPresent(4, 1)); // capacity 5, one line in use
        EXPECT_TRUE(page->IsCellPresent(8, 1));  // format row 4
        // One line is in use from the start, so appending 2 gives 3 lines, at rows 3, 4 and 5.
        ASSERT_TRUE(page->AppendVarAreaLines(2));
        for (int line = 0; line < 3; ++line)
            ASSERT_TRUE(page->SetCellValue(CellValue::OfNumber(10 + line), 3 + line, 1));
        ASSERT_TRUE(page->SetCellValue(CellValue::OfNumber(77), 8, 2));
        ASSERT_EQ(page->Sync(1), TableStatus::kOk);
    }
    Reopen();
    auto page = Load(1);
    EXPECT_EQ(page->GetUsedVarAreaLines(), 3);
    EXPECT_EQ(NumberOf(*page, 3, 1), 10);
    EXPECT_EQ(NumberOf(*page, 5, 1), 12);
    EXPECT_EQ(NumberOf(*page, 8, 2), 77);
    EXPECT_TRUE(page->IsCellUnset(3, 2));
    // The count of used lines belongs to the page: page 2 still has its single line after page 1
    // grew to three.
    auto second = Load(2);
    EXPECT_EQ(second->GetUsedVarAreaLines(), 1);
    EXPECT_TRUE(second->IsCellUnset(3, 1));
}

TEST_F(TablePageTest, ColumnAreaLinesReadBack)
{
    // The area starts at column 2 with capacity 4, so expanded columns 2 to 5 are lines and format
    // column 3 moves to 2 + 4 = 6. Appending one line puts columns 2 and 3 in use, both numeric
    // because both stand for format column 2.
    MakeFormat(kColumnArea, 2, 4, 1);
    {
        auto page = Load(1);
        ASSERT_TRUE(page->AppendVarAreaLines(1));
        ASSERT_TRUE(page->SetCellValue(CellValue::OfNumber(5), 7, 2));
        ASSERT_TRUE(page->SetCellValue(CellValue::OfNumber(6), 7, 3));
        ASSERT_TRUE(page->SetCellValue(CellValue::OfText(QStringLiteral("after")), 7, 6)); // format column 3
        ASSERT_EQ(page->Sync(1), TableStatus::kOk);
    }
    Reopen();
    auto page = Load(1);
    EXPECT_EQ(NumberOf(*page, 7, 2), 5);
    EXPECT_EQ(NumberOf(*page, 7, 3), 6);
    CellValue text;
    page->GetCellValue(text, 7, 6);
    EXPECT_EQ(text.text, QStringLiteral("after"));
}

// The line operations run one after another on the same page, so each expectation rests on the
// result of the step before. The lines start as 1, 2, 3 in column 1, at rows 3 to 5.
TEST_F(TablePageTest, LineOperations)
{
    MakeFormat(kRowArea, 3, 5, 1);
    auto page = Load(1);
    ASSERT_TRUE(page->AppendVarAreaLines(2));
    for (int line = 0; line < 3; ++line)
        EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(line + 1), 3 + line, 1));

    // Three lines are in use, and 3 + 3 would pass the capacity of 5. The refused calls leave the
    // lines as they were, on which the steps below depend.
    EXPECT_FALSE(page->AppendVarAreaLines(3)); // past the capacity
    EXPECT_FALSE(page->InsertVarAreaLines(4, 1)); // position past the used lines
    ASSERT_TRUE(page->InsertVarAreaLines(2, 1));
    EXPECT_EQ(page->GetUsedVarAreaLines(), 4);
    EXPECT_TRUE(page->IsCellUnset(4, 1)); // the new line: numeric cells unset
    EXPECT_EQ(NumberOf(*page, 5, 1), 2);

    ASSERT_TRUE(page->SwapVarAreaLines(1, 4));
    EXPECT_EQ(NumberOf(*page, 3, 1), 3);
    EXPECT_EQ(NumberOf(*page, 6, 1), 1);
    EXPECT_FALSE(page->SwapVarAreaLines(1, 5));

    ASSERT_TRUE(page->DeleteVarAreaLines(2, 2));
    EXPECT_EQ(page->GetUsedVarAreaLines(), 2);
    EXPECT_EQ(NumberOf(*page, 4, 1), 1);
    EXPECT_FALSE(page->DeleteVarAreaLines(2, 2));

    // Raising the count to 4 keeps the existing lines and adds to the end. A count of 6 is beyond
    // the capacity and refused.
    ASSERT_TRUE(page->SetUsedVarAreaLines(4));
    EXPECT_EQ(page->GetUsedVarAreaLines(), 4);
    EXPECT_EQ(NumberOf(*page, 3, 1), 3);
    EXPECT_FALSE(page->SetUsedVarAreaLines(6));
}

// A variable area does not shrink to zero lines. Deleting all three leaves a count of 1, and the
// remaining line is cleared in its numeric and character cells alike.
TEST_F(TablePageTest, DeletingEveryLineLeavesOneUnsetLine)
{
    MakeFormat(kRowArea, 3, 5, 1);
    auto page = Load(1);
    ASSERT_TRUE(page->AppendVarAreaLines(2));
    EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(1), 3, 1));
    ASSERT_TRUE(page->DeleteVarAreaLines(1, 3));
    EXPECT_EQ(page->GetUsedVarAreaLines(), 1);
    EXPECT_TRUE(page->IsCellUnset(3, 1));
    EXPECT_TRUE(page->IsCellUnset(3, 3));
}

TEST_F(TablePageTest, SortingTakesTheUnsetPatternAsZero)
{
    MakeFormat(kRowArea, 3, 5, 1);
    auto page = Load(1);
    ASSERT_TRUE(page->AppendVarAreaLines(2));
    EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(5), 3, 1));
    EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(2), 5, 1));
    EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(50), 3, 2));
    EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(20), 5, 2));
    // The arguments are key column, ascending, first line and last line. Column 1 holds 5, unset,
    // 2; with unset counted as 0 the ascending order is unset, 2, 5, and the later descending sort
    // puts the 5 first.
    ASSERT_TRUE(page->SortVarAreaLines(1, true, 1, 3));
    EXPECT_TRUE(page->IsCellUnset(3, 1));
    EXPECT_EQ(NumberOf(*page, 4, 1), 2);
    EXPECT_EQ(NumberOf(*page, 5, 1), 5);
    EXPECT_EQ(NumberOf(*page, 5, 2), 50); // whole lines move
    ASSERT_TRUE(page->SortVarAreaLines(1, false, 1, 3));
    EXPECT_EQ(NumberOf(*page, 3, 1), 5);
    EXPECT_FALSE(page->SortVarAreaLines(1, true, 2, 4));

    EXPECT_TRUE(page->SetCellValue(CellValue::OfText(QStringLiteral("b")), 3, 3));
    EXPECT_TRUE(page->SetCellValue(CellValue::OfText(QStringLiteral("a")), 4, 3));
    // Column 3 holds b, a and an unwritten cell. An unwritten text sorts as empty, so ascending
    // order is empty, a, b.
    ASSERT_TRUE(page->SortVarAreaLines(3, true, 1, 3));
    CellValue text;
    page->GetCellValue(text, 3, 3);
    EXPECT_TRUE(text.text.isEmpty()); // the unwritten text first
    page->GetCellValue(text, 4, 3);
    EXPECT_EQ(text.text, QStringLiteral("a"));
}

TEST_F(TablePageTest, DirectoryEntryInsideTheDirectoryIsALostLineAndGetsANewBlock)
{
    // Capacity 2 on one page gives a directory of two 8-byte entries after 4 leading bytes, so
    // line data cannot begin before offset 4 + 8 * 2 = 20.
    MakeFormat(kRowArea, 3, 2, 1);
    {
        auto page = Load(1);
        EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(8), 3, 1));
        ASSERT_EQ(page->Sync(1), TableStatus::kOk);
    }
    // Point line 1 of page 1 into the directory.
    CCompoundStream* vep = m_File->VepStream();
    char offset[4];
    qToLittleEndian<quint32>(2, offset);
    // The first entry begins at byte 4 with the offset of its line as a little-endian 32-bit
    // number. The offset 2 written here lies below 20, so it cannot be the start of a line.
    ASSERT_TRUE(vep->WriteAt(4, offset, 4));
    int notices = 0;
    TableServices services;
    // Counts the notices through a reference to the local counter, so the scope has to put the
    // former services back before that counter is gone; RestoreAll does so below.
    services.showNotice = [&notices](int id) {
        EXPECT_EQ(id, CTablePage::kVarDataLostNotice);
        ++notices;
    };
    ServiceScope scope;
    scope.UseTableServices(services);
    {
        auto page = Load(1);
        EXPECT_TRUE(page->IsCellUnset(3, 1));
        // Loading alone leaves the record changed, because the lost line was replaced by an unset
        // one that the stream does not have yet. One notice is shown for the loss.
        EXPECT_TRUE(page->IsChanged());
        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(9), 3, 1));
        ASSERT_EQ(page->Sync(1), TableStatus::kOk);
    }
    scope.RestoreAll();
    char bytes[4];
    ASSERT_EQ(m_File->VepStream()->ReadAt(4, bytes, 4), 4);
    EXPECT_GE(qFromLittleEndian<quint32>(bytes), 4u + 8u * 2u); // a block after the directory
    auto page = Load(1);
    EXPECT_EQ(NumberOf(*page, 3, 1), 9);
}

// Page 1 has two lines in the stream before the page count goes from 1 to 6. Laying out the stream
// for more pages must carry these lines and their count along, and give each new page one unset
// line.
TEST_F(TablePageTest, AppendingPagesKeepsTheLinesOfEarlierPages)
{
    MakeFormat(kRowArea, 3, 3, 1);
    {
        auto page = Load(1);
        EXPECT_TRUE(page->AppendVarAreaLines(1));
        EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(31), 4, 1));
        ASSERT_EQ(page->Sync(1), TableStatus::kOk);
    }
    ASSERT_EQ(m_File->SetPageCount(6), TableStatus::kOk); // the stream is laid out anew
    Reopen();
    auto page = Load(1);
    EXPECT_EQ(page->GetUsedVarAreaLines(), 2);
    EXPECT_EQ(NumberOf(*page, 4, 1), 31);
    auto last = Load(6);
    EXPECT_EQ(last->GetUsedVarAreaLines(), 1);
    EXPECT_TRUE(last->IsCellUnset(3, 1));
}

TEST_F(TablePageTest, DirectAccessReadsAndWritesOneCellInTheStreams)
{
    // With the area at row 3 and capacity 3, rows 3 to 5 are lines and row 7 is format row 5. The
    // test thus touches both kinds of cell: row 4 in the variable part and row 7 in the fixed one.
    MakeFormat(kRowArea, 3, 3, 2);
    {
        auto page = Load(2);
        EXPECT_TRUE(page->AppendVarAreaLines(1));
        EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(4), 4, 1));
        EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(6), 7, 2));
        ASSERT_EQ(page->Sync(1), TableStatus::kOk);
    }
    // These functions take the table file and no page record, so they see what the Sync above
    // wrote. Note the argument order: IsCellPresentOnPage takes the page last, the read and write
    // functions take it before row and column.
    EXPECT_EQ(ReadUsedVarLines(*m_File, 2), 2);
    EXPECT_TRUE(IsCellPresentOnPage(*m_File, 4, 1, 2));
    EXPECT_FALSE(IsCellPresentOnPage(*m_File, 4, 1, 1));
    CellValue value;
    ReadCellDirect(*m_File, value, 2, 4, 1);
    EXPECT_EQ(value.number, 4);
    ReadCellDirect(*m_File, value, 2, 7, 2);
    EXPECT_EQ(value.number, 6);
    EXPECT_EQ(WriteCellDirect(*m_File, CellValue::OfNumber(44), 2, 4, 1), TableStatus::kOk);
    EXPECT_EQ(WriteCellDirect(*m_File, CellValue::OfText(QStringLiteral("z")), 2, 7, 3), TableStatus::kOk);
    EXPECT_EQ(WriteCellDirect(*m_File, CellValue::OfNumber(1), 1, 4, 1), TableStatus::kRefused);
    auto page = Load(2);
    EXPECT_EQ(NumberOf(*page, 4, 1), 44);
    page->GetCellValue(value, 7, 3);
    EXPECT_EQ(value.text, QStringLiteral("z"));
}

TEST_F(TablePageTest, RenumberedRecordWritesToItsNewPage)
{
    MakeFormat(0, 0, 0, 3);
    auto page = Load(1);
    EXPECT_TRUE(page->SetCellValue(CellValue::OfNumber(1.25), 1, 1));
    // SetPageNo returns the number in force after the call: 3 when accepted, and still 3 when page
    // 9 is asked for in a file of three pages. The data in the record stays, so Sync writes the
    // value to page 3 and page 1 remains unset.
    EXPECT_EQ(page->SetPageNo(3), 3u);
    EXPECT_EQ(page->SetPageNo(9), 3u); // past the count: unchanged
    EXPECT_EQ(page->GetPageNo(), 3u);
    ASSERT_EQ(page->Sync(1), TableStatus::kOk);
    EXPECT_EQ(NumberOf(*Load(3), 1, 1), 1.25);
    EXPECT_TRUE(Load(1)->IsCellUnset(1, 1));
}

// Where a cell lies by summing the sizes of the cells before it in its row (or, in a variable column, in its
// column): the rule cell placement must give, however it keeps its offsets.
qint64 SummedOffset(const CTableFile& file, int usedLines, int row, int col, bool& inVarPart)
{
    int storedRow = 0, storedCol = 0;
    EXPECT_TRUE(file.MapToStoredCell(row, col, storedRow, storedCol));
    const int kind = file.GetVarAreaKind();
    const int start = file.GetVarAreaStart();
    if (kind == kColumnArea && col >= start && col < start + usedLines) {
        qint64 above = 0;
        for (int r = 1; r < storedRow; ++r)
            above += file.CellValueSize(r, storedCol);
        inVarPart = true;
        // A variable column is stored as one block per line, its cells from top to bottom. With
        // the area at column 3, a cell in column 4 lies one whole column block in, plus the sizes
        // of the cells above it.
        return qint64(col - start) * file.GetColumnDataSize(storedCol) + above;
    }
    qint64 left = 0;
    for (int c = 1; c < storedCol; ++c)
        left += file.CellValueSize(storedRow, c);
    inVarPart = kind == kRowArea && row >= start && row < start + usedLines;
    // In a variable row the lines follow one another at GetVarLineSize: row start + 2 begins two
    // line sizes in. For other cells the stored row has its own offset in the fixed part.
    return inVarPart ? qint64(row - start) * file.GetVarLineSize() + left : file.GetRowDataOffset(storedRow) + left;
}

// Every present cell of the expanded table lies where the summing rule puts it; the count of cells placed.
int ExpectPlacedAsSummed(const CTableFile& file, const CTablePage& page)
{
    const int capacity = file.GetVarAreaKind() == 0 ? 0 : file.GetVarAreaCapacity();
    int placed = 0;
    for (int row = 1; row <= file.GetRowCount() + capacity; ++row)
        for (int col = 1; col <= file.GetColumnCount() + capacity; ++col) {
            bool inVarPart = false;
            // Starts at -1, so a LocateCell that returned true without setting the offset could
            // not match a sum of sizes.
            qint64 offset = -1;
            if (!page.LocateCell(row, col, inVarPart, offset))
                continue;
            bool summedInVarPart = false;
            EXPECT_EQ(offset, SummedOffset(file, page.GetUsedVarAreaLines(), row, col, summedInVarPart))
                << "cell " << row << "," << col;
            EXPECT_EQ(inVarPart, summedInVarPart) << "cell " << row << "," << col;
            ++placed;
        }
    return placed;
}

// Cells of every type (table-style ones take no bytes, character ones their column's width) and
// character columns of different widths.
void MixCellSizes(CTableFile& file)
{
    for (int row = 1; row <= file.GetRowCount(); ++row)
        for (int col = 1; col <= file.GetColumnCount(); ++col)
            EXPECT_EQ(file.SetCellType(row, col, (row * 3 + col) % 4), TableStatus::kOk);
    for (int col = 1; col <= file.GetColumnCount(); ++col)
        file.SetTextWidth(col, 2 + 3 * col);
}

TEST_F(TablePageTest, CellsArePlacedAsTheSumOfTheCellsBeforeThem)
{
    struct Case
    {
        const char* name;
        int varKind;
        int varStart;
        int capacity;
        int usedLines;
    };
    const Case cases[] = {
        {"no variable area", 0, 0, 0, 0},
        {"variable rows, some used", kRowArea, 4, 5, 3},
        {"variable rows, all used", kRowArea, 1, 3, 3},
        {"variable columns, some used", kColumnArea, 3, 4, 2},
        {"variable columns at the last column", kColumnArea, 7, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A table file with no storage attached is enough, since placement depends on the format
        // and the number of used lines. The page is therefore set up with Reset() and not loaded.
        m_File = std::make_unique<CTableFile>();
        ASSERT_TRUE(m_File->InitNewTableHeader());
        MixCellSizes(*m_File);
        m_File->SetVarArea(c.varKind, c.varStart, c.capacity);
        m_File->RecomputeLayout();
        CTablePage page(*m_File, 1);
        ASSERT_TRUE(page.Reset());
        if (c.usedLines > 0) {
            ASSERT_TRUE(page.SetUsedVarAreaLines(c.usedLines));
        }
        // Absent cells are skipped in the comparison, so a LocateCell that rejected everything
        // would pass unnoticed. Requiring more than half of the format's cells rules that out.
        EXPECT_GT(ExpectPlacedAsSummed(*m_File, page), m_File->GetRowCount() * m_File->GetColumnCount() / 2);
    }
}

TEST_F(TablePageTest, CellsArePlacedAnewAfterEachFormatChange)
{
    struct Change
    {
        const char* name;
        std::function<void(CTableFile&)> apply;
    };
    // The changes are applied in turn to the same table file, so each one starts from the format
    // the previous one left; the new format comes last because it replaces the rest. One entry
    // sets the type field in the cell record without going through SetCellType, and placement must
    // follow that change too.
    const Change changes[] = {
        {"a numeric cell made a character cell", [](CTableFile& f) { EXPECT_EQ(f.SetCellType(2, 1, kCharacter), 0); }},
        {"a character cell made table-style", [](CTableFile& f) { EXPECT_EQ(f.SetCellType(3, 2, 3), 0); }},
        {"a cell's type changed in its record",
         [](CTableFile& f) { f.Cell(5, 3).Set(ReportLayout::CellFields::kType, kCharacter); }},
        {"a column's text width", [](CTableFile& f) { f.SetTextWidth(2, 31); }},
        {"a column inserted", [](CTableFile& f) { EXPECT_EQ(f.InsertColumns(2, 1), 0); }},
        {"rows deleted", [](CTableFile& f) { EXPECT_EQ(f.DeleteRows(1, 2), 0); }},
        {"columns swapped", [](CTableFile& f) { EXPECT_EQ(f.SwapColumns(1, 4), 0); }},
        {"a column appended", [](CTableFile& f) { EXPECT_EQ(f.AppendColumns(1), 0); }},
        {"the layout recomputed", [](CTableFile& f) { f.RecomputeLayout(); }},
        {"a new format", [](CTableFile& f) { EXPECT_TRUE(f.InitNewTableHeader()); }},
    };
    for (const int varKind : {0, kRowArea, kColumnArea}) {
        SCOPED_TRACE(varKind);
        m_File = std::make_unique<CTableFile>();
        ASSERT_TRUE(m_File->InitNewTableHeader());
        MixCellSizes(*m_File);
        m_File->SetVarArea(varKind, varKind == 0 ? 0 : 5, varKind == 0 ? 0 : 3);
        m_File->RecomputeLayout();
        CTablePage page(*m_File, 1);
        ASSERT_TRUE(page.Reset());
        if (varKind != 0) {
            ASSERT_TRUE(page.SetUsedVarAreaLines(2));
        }
        ExpectPlacedAsSummed(*m_File, page); // the offsets are now kept
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            change.apply(*m_File);
            // Uses the same page record as before the change, so offsets kept from the old format
            // would show up as a mismatch here. The count is not checked, as the changes alter how
            // many cells there are.
            ExpectPlacedAsSummed(*m_File, page);
        }
    }
}

} // namespace

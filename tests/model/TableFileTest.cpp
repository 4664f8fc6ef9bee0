// The table file: what it writes it reads back, it refuses damaged files without writing to
// them, it never writes a read-only file, and its page count and coordinate mapping hold.
#include "tests/model/TableFileFixture.h"

#include <QFile>
#include <QtEndian>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using OpenMode = CCompoundStorage::OpenMode;

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TableFileTest : public TableFileFixture
{
protected:
    // A closed report with the default format.
    QString MakeReport(const QString& name)
    {
        const QString path = PathOf(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile
        // in a method that returns a QString.
        EXPECT_EQ(OpenTable(path), TableStatus::kOk);
        StoreAndClose();
        return path;
    }
};

// Sets one value or more of many kinds of format data, closes the report and compares what a fresh
// open reads. The values differ from one another where they could be mixed up, such as row, column
// and value of a call.
TEST_F(TableFileTest, FormatSurvivesWriteAndRead)
{
    const QString path = PathOf(QStringLiteral("round.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_EQ(m_File->SetCellType(3, 2, 2), TableStatus::kOk);
    m_File->SetTextWidth(2, 10);
    m_File->SetDecimals(3, 2, 5);
    m_File->SetBackColor(4, 4, 9);
    m_File->SetWrap(5, 5, 1);
    // The cell has to become type 3 before its text is set: on a cell of another type
    // SetTableStyleText does nothing.
    EXPECT_EQ(m_File->SetCellType(1, 1, 3), TableStatus::kOk);
    m_File->SetTableStyleText(1, 1, QStringLiteral("项目"));
    m_File->SetRowHeight(7, 40);
    m_File->SetColumnWidth(6, 99);
    m_File->SetRowEdgeLine(1, 2);
    m_File->SetColumnEdgeLine(1, -1);
    m_File->SetKeywordCell(2, 1, 7);
    m_File->SetKeywordOffset(2, 3);
    m_File->SetKeywordCell(8, 2, 7);
    m_File->SetKeywordCell(7, 3, 7); // stored as the custom keyword, kind 6
    m_File->SetCustomKeywordName(QStringLiteral("部门"));
    m_File->SetCustomKeywordNumeric(false);
    // 6000 units is the longest formula text that survives; one of 6001 is dropped, as
    // FormulaRecordsOutsideTheirLimitsAreDropped shows.
    const QString longFormula(6000, QChar(u'9'));
    m_File->Formulas().Set(32, CellFormulaRecord{CellRange{{0, 2, 2}, {0, 9, 2}}, 1, longFormula});
    m_File->SetTextBlock(3, QStringLiteral("C3>0"));
    m_File->SetPageSetup({1, 2, 3, 4, 5, 6, 7, 10, 20, 10, 20, 0x3F800000});
    m_File->SetVarArea(1, 9, 5);
    const QByteArray password(110, '\x5a');
    m_File->SetPasswordSlot(1, &password);
    m_File->SetDiagonalLine(CellRange{{0, 2, 2}, {0, 3, 3}}, 4, 0);
    // The settings above change the size of the format, so the layout is computed anew before
    // pages are added and the stride is noted. After reopening, the stride must come out the same.
    m_File->RecomputeLayout();
    ASSERT_EQ(m_File->SetPageCount(2), TableStatus::kOk);
    const quint32 stride = m_File->GetPageStride();
    StoreAndClose();

    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    int value = 0;
    m_File->GetCellType(3, 2, value);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(m_File->GetTextWidth(2), 10);
    m_File->GetDecimals(3, 2, value);
    EXPECT_EQ(value, 5);
    m_File->GetBackColor(4, 4, value);
    EXPECT_EQ(value, 9);
    m_File->GetWrap(5, 5, value);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(m_File->TableStyleTextOf(1, 1), QStringLiteral("项目"));
    qint16 size = 0;
    m_File->GetRowHeight(7, size);
    EXPECT_EQ(size, 40);
    m_File->GetColumnWidth(6, size);
    EXPECT_EQ(size, 99);
    m_File->GetRowEdgeLine(1, value);
    EXPECT_EQ(value, 2);
    m_File->GetColumnEdgeLine(1, value);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(m_File->GetKeywordRow(2), 1);
    EXPECT_EQ(m_File->GetKeywordOffset(2), 3);
    EXPECT_EQ(m_File->GetKeywordRow(8), 2);
    // Kind 7 was set and kind 6 is what is stored, so asking for either must give row 3.
    EXPECT_EQ(m_File->GetKeywordRow(6), 3);
    EXPECT_EQ(m_File->GetKeywordRow(7), 3);
    EXPECT_EQ(m_File->GetCustomKeywordName(), QStringLiteral("部门"));
    EXPECT_FALSE(m_File->IsCustomKeywordNumeric());
    ASSERT_TRUE(m_File->Formulas().Find(32));
    EXPECT_EQ(m_File->Formulas().Find(32)->text, longFormula);
    EXPECT_EQ(m_File->GetTextBlock(3), QStringLiteral("C3>0"));
    std::array<qint32, 12> setup{};
    m_File->GetPageSetup(setup);
    // Index 7 is the eighth of the twelve values given above and index 11 the last, so a shift
    // within the block would show.
    EXPECT_EQ(setup[7], 10);
    EXPECT_EQ(setup[11], 0x3F800000);
    EXPECT_EQ(m_File->GetVarAreaKind(), 1);
    EXPECT_EQ(m_File->GetVarAreaStart(), 9);
    EXPECT_EQ(m_File->GetVarAreaCapacity(), 5);
    // The line size was not set by the test: for a row area it follows from the data size of the
    // row where the area starts, here row 9.
    EXPECT_EQ(m_File->GetVarLineSize(), m_File->GetRowDataSize(9));
    EXPECT_EQ(m_File->GetPasswordSlot(1), password);
    // Only slot 1 was filled, and an unused slot has to read as absent, not as 110 bytes of
    // something.
    EXPECT_FALSE(m_File->GetPasswordSlot(0));
    int style = 0;
    EXPECT_EQ(m_File->FindDiagonalLine(CellRange{{0, 2, 2}, {0, 3, 3}}, 0, style), 1);
    EXPECT_EQ(style, 4);
    EXPECT_EQ(m_File->GetPageCount(), 2u);
    EXPECT_EQ(m_File->GetPageStride(), stride);
}

// Each case damages one thing in an otherwise good main stream. Opening must report an invalid
// header and leave the damaged file byte for byte as it was.
TEST_F(TableFileTest, DamagedHeadersAreRefusedAndLeftAlone)
{
    const QString good = MakeReport(QStringLiteral("good.rep"));
    const QByteArray rep = StreamBytes(good, QStringLiteral("ZAQ~REP"));
    const qint64 start = qFromLittleEndian<quint32>(rep.constData() + 48);
    // Cell entries follow the 50 row entries of 16 bytes and the 7 column entries of 12 bytes:
    // 1816 + 800 + 84 = 2700.
    const qint64 firstCell = 1816 + 16 * 50 + 12 * 7;

    struct Case
    {
        // Serves as file name and as failure message, so it must be unique: QFile::copy does not
        // overwrite a file that exists.
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    // The type of value decides how many bytes qToLittleEndian writes, two here and four in
    // putI32. The inner lambda captures by copy because it outlives the call that creates it.
    auto putI16 = [](int at, qint16 value) { return [=](QByteArray& b) { qToLittleEndian(value, b.data() + at); }; };
    auto putI32 = [](int at, qint32 value) { return [=](QByteArray& b) { qToLittleEndian(value, b.data() + at); }; };
    // The numbers sit just past a limit or break a single relation. A new report has no pages, so
    // a count of 3 already exceeds the stream. 9999 rows need 159984 bytes for their row entries
    // alone, which runs into the page data. A stride of 179 is one below the minimum.
    const Case cases[] = {
        {"one byte", [](QByteArray& b) { b.truncate(1); }},
        {"shorter than a header", [](QByteArray& b) { b.truncate(4135); }},
        {"unknown version", [](QByteArray& b) { std::memcpy(b.data() + 1, "ZAQ9.99", 7); }},
        {"wrong marker", [](QByteArray& b) { b[1808] = char(b[1808] ^ 1); }},
        {"no rows", putI16(452, 0)},
        {"too many rows", putI16(452, 10000)},
        {"too many columns", putI16(454, 256)},
        {"rows past the pages", putI16(452, 9999)},
        {"page count too large", putI32(44, 100000)},
        {"more pages than the stream holds", putI32(44, 3)},
        {"page data far beyond the stream", putI32(48, 0x7FFFFFF0)},
        {"page data at the end of the address space", putI32(48, -1)},
        {"stride in the gigabytes", putI32(516, 0x40000000)},
        {"stride of all ones", putI32(516, -1)},
        {"stride beyond the data of its rows", putI32(516, 2 * 1024 * 1024)},
        {"row data wider than any row of cells", [&](QByteArray& b) {
             // The last row claims 2 GB of the page; the stride claims the same, so that only the rows' own
             // limit is left to tell.
             qToLittleEndian<qint32>(0x7FFF0000, b.data() + 1816 + 16 * 49 + 12);
             qToLittleEndian<qint32>(0x7FFFFFF0, b.data() + 516);
         }},
        {"chart count", putI16(176, 13)},
        {"negative diagonal count", putI32(512, -1)},
        {"table-style block not of whole entries", putI32(508, 75)},
        {"text block reaching the pages", putI32(480, qint32(start))},
        {"stride below its minimum", putI32(516, 179)},
        {"row data outside the page", putI32(1816 + 16 * 49 + 8, 1000000)},
        {"row data smaller than its cells", putI32(1816 + 12, 8)},
        {"variable-area kind", putI32(496, 3)},
        {"variable area outside the rows", [&](QByteArray& b) {
             // Kind 1 is an area of rows, and its start 51 is one past the last of the 50 rows.
             qToLittleEndian<qint32>(1, b.data() + 496);
             qToLittleEndian<qint16>(51, b.data() + 504);
             qToLittleEndian<qint16>(2, b.data() + 506);
         }},
        {"keyword cell outside any table", putI16(424 + 4, -3)},
        {"character cell wider than its row", [&](QByteArray& b) {
             // Only the type byte changes. The data size kept in the row entry stays at 56, so the
             // cells no longer fit into it.
             b[firstCell + 4] = 2; // A1 becomes a character cell: 64 bytes in a row of 56
         }},
    };
    for (const Case& c : cases) {
        const QString path = PathOf(QString::fromLatin1(c.what) + QStringLiteral(".rep"));
        QFile::copy(good, path);
        QByteArray damaged = rep;
        c.damage(damaged);
        ReplaceStream(path, QStringLiteral("ZAQ~REP"), damaged);
        // Taken after the stream was replaced: the damaged file, not the good one, is what opening
        // must leave alone.
        const QByteArray before = FileBytes(path);
        EXPECT_EQ(OpenTable(path), TableStatus::kHeaderInvalid) << c.what;
        // The table file goes before the storage it works on, and both go before the comparison,
        // so that anything written on closing would show as well.
        m_File.reset();
        m_Storage.reset();
        EXPECT_EQ(FileBytes(path), before) << c.what;
    }
}

// The table has 50 rows and 7 columns, so row 51 and column 8 are the first ones outside. Set
// takes all four records without complaint; the three bad ones must be gone once the report is
// opened again.
TEST_F(TableFileTest, FormulaRecordsOutsideTheirLimitsAreDropped)
{
    const QString path = PathOf(QStringLiteral("formulas.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    auto formula = [](qint16 lastRow, qint16 lastCol, int length) {
        return CellFormulaRecord{CellRange{{0, 1, 1}, {0, lastRow, lastCol}}, 1, QString(length, QChar(u'x'))};
    };
    m_File->Formulas().Set(16, formula(5, 5, 3));     // kept
    m_File->Formulas().Set(32, formula(51, 5, 3));    // past the last row
    m_File->Formulas().Set(48, formula(5, 8, 3));     // past the last column
    m_File->Formulas().Set(64, formula(5, 5, 6001));  // too long
    StoreAndClose();

    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_EQ(m_File->Formulas().Size(), 1);
    EXPECT_TRUE(m_File->Formulas().Find(16));
    // Marking the header makes the second store write it again, now with the size of the one
    // record left.
    m_File->MarkHeader();
    StoreAndClose();
    const QByteArray rep = StreamBytes(path, QStringLiteral("ZAQ~REP"));
    // A record takes 22 bytes plus two for each unit of its text: 22 + 3 * 2 = 28.
    EXPECT_EQ(qFromLittleEndian<quint32>(rep.constData() + 488), 22u + 6);
}

// An edit in memory is allowed on a read-only report, and Sync and CommitStorage still return kOk;
// they just must not change the file.
TEST_F(TableFileTest, ReadOnlyFileIsNeverWritten)
{
    const QString path = MakeReport(QStringLiteral("ro.rep"));
    const QByteArray before = FileBytes(path);
    ASSERT_EQ(OpenTable(path, OpenMode::ReadOnly), TableStatus::kOk);
    EXPECT_TRUE(m_File->IsReadOnly());
    m_File->SetDecimals(1, 1, 4);
    EXPECT_EQ(m_File->Sync(1), TableStatus::kOk);
    EXPECT_EQ(m_File->CommitStorage(), TableStatus::kOk);
    m_File.reset();
    // The storage is released explicitly to check its result, and only after the table file that
    // uses it is gone.
    EXPECT_TRUE(m_Storage->Release());
    m_Storage.reset();
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(TableFileTest, PageCountGrowsAndShrinks)
{
    const QString path = PathOf(QStringLiteral("count.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    ASSERT_EQ(m_File->SetPageCount(2), TableStatus::kOk);
    // Mark page 2 so that growing leaves it alone.
    const qint64 page2 = m_File->GetPageOffset(2);
    ASSERT_TRUE(m_File->RepStream()->WriteAt(page2 + 116, "\1\2\3\4\5\6\7\x08", 8));
    const qint64 lengthBefore = m_File->RepStream()->Size();

    // A refused count must change nothing, neither the page count nor the length of the stream.
    EXPECT_EQ(m_File->SetPageCount(100000), TableStatus::kRefused);
    EXPECT_EQ(m_File->GetPageCount(), 2u);
    EXPECT_EQ(m_File->RepStream()->Size(), lengthBefore);

    ASSERT_EQ(m_File->SetPageCount(5), TableStatus::kOk);
    EXPECT_EQ(m_File->GetPageCount(), 5u);
    const qint64 stride = m_File->GetPageStride();
    // Pages lie back to back with the same stride, and the stream ends right after the last one.
    // Growing from 2 to 5 moves neither the start nor page 2, so the old offset still finds the
    // mark.
    EXPECT_EQ(m_File->RepStream()->Size(), m_File->GetPageDataStart() + 5 * stride);
    QByteArray data(8, '\0');
    m_File->RepStream()->ReadAt(page2 + 116, data.data(), 8);
    EXPECT_EQ(data, QByteArray("\1\2\3\4\5\6\7\x08", 8));
    m_File->RepStream()->ReadAt(m_File->GetPageOffset(5) + 116, data.data(), 8);
    // A new page is filled with 0x75 at this place, not with zeros or left-over data.
    EXPECT_EQ(data, QByteArray(8, '\x75'));

    // Shrinking cuts the stream down to the one page left; the count is then checked again from
    // the file.
    ASSERT_EQ(m_File->SetPageCount(1), TableStatus::kOk);
    EXPECT_EQ(m_File->RepStream()->Size(), m_File->GetPageDataStart() + stride);
    StoreAndClose();
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_EQ(m_File->GetPageCount(), 1u);
}

// A limit on file size stands in for a full disk. It applies to a whole process and cannot easily
// be lifted again, so the work is done in a forked child while the parent judges its exit code and
// the file.
TEST_F(TableFileTest, FullDiskIsReportedAndTheReportKept)
{
    const QString path = MakeReport(QStringLiteral("full.rep"));
    const QByteArray before = FileBytes(path);
    const pid_t child = ::fork();
    if (child == 0) {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Leaves 4096 bytes for growth. Even at the smallest stride of 180 bytes, 100 pages need
        // 18000.
        const auto room = rlim_t(before.size() + 4096);
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Exit code 2 means that opening failed, 1 a wrong result and 0 success. _exit skips the
        // exit handlers and destructors inherited from the parent, which must run there only.
        if (OpenTable(path) != TableStatus::kOk)
            ::_exit(2);
        // Growing must still succeed here; the lack of room may show only when the storage is
        // committed.
        const int grown = m_File->SetPageCount(100);
        ::_exit(grown == TableStatus::kOk && m_File->CommitStorage() == TableStatus::kDiskFull ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code means something only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileBytes(path), before);
}

// Page data lies behind the format, so a format that outgrows its room must push the pages back.
// Each page carries a mark of its own, eight times its number as a digit, which shows whether it
// arrived at its new offset.
TEST_F(TableFileTest, PagesMoveWhenTheFormatGrowsIntoThem)
{
    const QString path = PathOf(QStringLiteral("grow.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    ASSERT_EQ(m_File->SetPageCount(2), TableStatus::kOk);
    for (quint32 page = 1; page <= 2; ++page) {
        const QByteArray mark(8, char('0' + page));
        ASSERT_TRUE(m_File->RepStream()->WriteAt(m_File->GetPageOffset(page) + 116, mark.constData(), 8));
    }
    const quint32 oldStart = m_File->GetPageDataStart();
    // 3 formulas of 6000 units take 36000 bytes: far more than the room before the pages.
    for (quint32 key = 1; key <= 3; ++key)
        m_File->Formulas().Set(key * 16, CellFormulaRecord{CellRange{{0, 1, 1}, {0, 1, 1}}, 1, QString(6000, QChar(u'1'))});
    // The formulas were changed directly in their collection, so the block is marked as changed
    // before the new layout is computed.
    m_File->MarkFormulaBlockChanged();
    m_File->RecomputeLayout();
    EXPECT_GT(m_File->GetPageDataStart(), oldStart);
    // A newly placed page area starts 12000 bytes behind the end of the format, which leaves room
    // for it to grow.
    EXPECT_EQ(m_File->GetPageDataStart(), m_File->GetFormatAreaSize() + 12000);
    StoreAndClose();

    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    for (quint32 page = 1; page <= 2; ++page) {
        QByteArray mark(8, '\0');
        // The offset now comes from the new start read from the file, so finding the mark proves
        // that the data moved along with it.
        m_File->RepStream()->ReadAt(m_File->GetPageOffset(page) + 116, mark.data(), 8);
        EXPECT_EQ(mark, QByteArray(8, char('0' + page))) << page;
    }
    EXPECT_EQ(m_File->Formulas().Size(), 3);
}

// A variable area is stored as one row or column but shown as many as its capacity. Lines behind
// it are therefore shown capacity - 1 places further on.
TEST_F(TableFileTest, ExpandedRowsMapToTheStoredFormat)
{
    ASSERT_EQ(OpenTable(PathOf(QStringLiteral("map.rep"))), TableStatus::kOk);
    // A row variable area at row 5 of capacity 10 in the table of 50 rows.
    m_File->SetVarArea(1, 5, 10);
    struct Case
    {
        int row;
        int expected; // 0: outside
    };
    const int rows = m_File->GetRowCount();
    // Rows 5 to 14 all show stored row 5, and later ones lie 9 further on: 15 maps to 6 and 59 to
    // 50. Row 60 is the first one outside.
    const Case cases[] = {{1, 1}, {5, 5}, {6, 5}, {14, 5}, {15, 6}, {rows + 9, rows}, {rows + 10, 0}, {0, 0}};
    for (const Case& c : cases) {
        // -1 is no valid row or column, so an output that was never written is noticed.
        int storedRow = -1, storedCol = -1;
        const int inside = m_File->MapToStoredCell(c.row, 3, storedRow, storedCol);
        EXPECT_EQ(inside, c.expected != 0 ? 1 : 0) << c.row;
        if (inside) {
            EXPECT_EQ(storedRow, c.expected) << c.row;
            EXPECT_EQ(storedCol, 3);
        }
    }
    int displayRow = 0, displayCol = 0;
    // The way back: stored row 6 is shown at 6 + 9 = 15, while the stored row of the area gives
    // the first row it is shown in.
    m_File->MapToDisplayCell(6, 2, displayRow, displayCol);
    EXPECT_EQ(displayRow, 15);
    m_File->MapToDisplayCell(5, 2, displayRow, displayCol);
    EXPECT_EQ(displayRow, 5);

    CellRange stored;
    // The corners come in reverse order and are sorted for rows and columns separately: row 16
    // maps to 7 and becomes the last, row 2 the first. The flags stay with their position, so 7
    // remains in the first corner.
    EXPECT_EQ(m_File->MapToStoredRange(CellRange{{7, 16, 4}, {9, 2, 1}}, stored), 1);
    EXPECT_EQ(stored.first.row, 2);
    EXPECT_EQ(stored.first.col, 1);
    EXPECT_EQ(stored.last.row, 7);
    EXPECT_EQ(stored.last.col, 4);
    EXPECT_EQ(stored.first.flags, 7);
    // One corner outside, here column 8 of 7, makes the whole range count as outside.
    EXPECT_EQ(m_File->MapToStoredRange(CellRange{{0, 1, 1}, {0, 1, 8}}, stored), 0);

    // Now columns 3 to 6 show stored column 3 and later ones lie 3 further on: 7 maps to 4, while
    // 11 would be column 8 and is outside.
    m_File->SetVarArea(2, 3, 4);
    int storedRow = 0, storedCol = 0;
    EXPECT_EQ(m_File->MapToStoredCell(2, 6, storedRow, storedCol), 1);
    EXPECT_EQ(storedCol, 3);
    EXPECT_EQ(m_File->MapToStoredCell(2, 7, storedRow, storedCol), 1);
    EXPECT_EQ(storedCol, 4);
    EXPECT_EQ(m_File->MapToStoredCell(2, 11, storedRow, storedCol), 0);
}

TEST_F(TableFileTest, TableStyleTextsKeepAtMost31Characters)
{
    ASSERT_EQ(OpenTable(PathOf(QStringLiteral("style.rep"))), TableStatus::kOk);
    m_File->SetTableStyleText(1, 1, QStringLiteral("ignored")); // not a table-style cell
    EXPECT_EQ(m_File->Cell(1, 1).Id(), 0u);
    EXPECT_EQ(m_File->SetCellType(1, 1, 3), TableStatus::kOk);
    EXPECT_EQ(m_File->SetCellType(1, 2, 3), TableStatus::kOk);
    // Only the first 31 of the 40 characters are kept.
    m_File->SetTableStyleText(1, 1, QString(40, QChar(u'表')));
    EXPECT_EQ(m_File->TableStyleTextOf(1, 1), QString(31, QChar(u'表')));
    m_File->SetTableStyleText(1, 2, QStringLiteral("second"));
    EXPECT_EQ(m_File->Cell(1, 2).Id(), 2u);
    m_File->RemoveTableStyleText(1, 1);
    EXPECT_EQ(m_File->Cell(1, 1).Id(), 0u);
    EXPECT_EQ(m_File->TableStyleTextOf(1, 1), QString());
    // The first key above the number of texts that is free.
    m_File->SetTableStyleText(1, 1, QStringLiteral("again"));
    // One text is left, so the search starts at 2. That key still belongs to the other cell, hence
    // 3; the freed key 1 is not used again.
    EXPECT_EQ(m_File->Cell(1, 1).Id(), 3u);
}

TEST_F(TableFileTest, StreamsOfANewFileAndReopen)
{
    const QString path = PathOf(QStringLiteral("streams.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_TRUE(m_File->IsStreamOpen());
    EXPECT_EQ(m_File->GetRowCount(), 50);
    EXPECT_EQ(m_File->GetColumnCount(), 7);
    EXPECT_EQ(m_File->GetPageCount(), 0u);
    EXPECT_EQ(m_File->Path(), QFileInfo(path).absoluteFilePath());
    // Closing the streams leaves the storage attached, so the same object can open them again by
    // name.
    m_File->CloseStreams();
    EXPECT_FALSE(m_File->IsStreamOpen());
    EXPECT_EQ(m_File->OpenTableStreams(QStringLiteral("ZAQ~REP"), QStringLiteral("ZAQ~VEP"), QStringLiteral("PAGEEX")),
              TableStatus::kOk);

    // A storage that is no report: its name does not end in ".rep", so no path is kept.
    auto other = CCompoundStorage::CreateFile(PathOf(QStringLiteral("other.bin")));
    // Declared after the storage and so destroyed before it, since it is handed only a plain
    // pointer.
    CTableFile file;
    file.AttachStorage(other.get());
    EXPECT_TRUE(file.Path().isEmpty());
    // Without an attached storage there is nothing to open streams in, which is reported and not
    // treated as a new file.
    EXPECT_EQ(CTableFile().OpenTableStreams(QStringLiteral("ZAQ~REP"), QStringLiteral("ZAQ~VEP"), QStringLiteral("PAGEEX")),
              TableStatus::kNotOpened);
}

} // namespace

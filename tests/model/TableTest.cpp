/*
 * Checks how a report table keeps its cells, keywords, long strings and page marks, from opening a
 * file through Flush to reading it back. Most tests build a report in a temporary folder, change
 * it through CTable, let the table go and open the file again to see what was really stored.
 * Others follow the table's life: which openings are refused, what the registry lists, and who
 * owns the storage. Services such as recalculation and rounding are installed through a
 * ServiceScope, so a test can supply its own. Cell calls count rows and columns from 1, while
 * ReadCellForCalc, StoreCalcResult and PlaceNumberCell count from 0.
 */
#include "model/Table.h"

#include "model/TableRegistry.h"
#include "model/TableStatus.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csignal>

#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The cell types given to SetCellType. A text written to a numeric cell is refused, so NewReport
// gives each kind its own column.
constexpr int kNumeric = 1;
constexpr int kCharacter = 2;

// Opens a table the way every creator does: the table, or the status that refused it.
std::unique_ptr<CTable> OpenTable(const QString& path, int& status)
{
    // The opening carries both a status and a table; the table is moved out and the caller owns
    // it. When the file is refused the pointer is empty and status tells why.
    TableOpening opening = CTable::Open(path);
    status = opening.status;
    return std::move(opening.table);
}

// Gives each test default services and an empty folder of its own. Tables are held in the test
// bodies, so they are gone before the folder is removed and the services are taken down.
class TableTest : public ::testing::Test
{
protected:
    void SetUp() override { m_services.UseTableServices(); }

    QString PathOf(const QString& name) const { return m_Dir.filePath(name); }

    std::unique_ptr<CTable> Open(const QString& name)
    {
        int status = -1;
        auto table = OpenTable(PathOf(name), status);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns the table.
        EXPECT_EQ(status, TableStatus::kOk) << name.toStdString();
        return table;
    }

    // A new report: column 1 numeric, column 2 of characters, then `pages` pages.
    std::unique_ptr<CTable> NewReport(const QString& name, quint32 pages)
    {
        auto table = Open(name);
        for (int row = 1; row <= table->File().GetRowCount(); ++row)
        {
            EXPECT_EQ(table->File().SetCellType(row, 1, kNumeric), TableStatus::kOk);
            EXPECT_EQ(table->File().SetCellType(row, 2, kCharacter), TableStatus::kOk);
        }
        // The cell types are set and the layout recomputed before any page exists, so all pages
        // are made for the final layout. A newly created report has no page until SetPageCount
        // adds some.
        table->File().RecomputeLayout();
        EXPECT_EQ(table->File().SetPageCount(pages), TableStatus::kOk);
        return table;
    }

    ServiceScope m_services;
    QTemporaryDir m_Dir;
};

TEST_F(TableTest, ReportReadsBackIdenticallyAfterFlushCloseAndReopen)
{
    const QString longText = QStringLiteral("这是一个超过三十二个字符的很长的单元格文本，要放在长字符串里保存");
    // Guards the test itself: with a shorter text the cell would hold the text directly and no
    // long string would be tested.
    ASSERT_GE(longText.size(), 32);
    {
        auto table = NewReport(QStringLiteral("report.rep"), 3);
        int row = 1, col = 5;
        ASSERT_EQ(table->AccessKeywordCell(1, 2, row, col), TableStatus::kOk); // year placed at E1
        for (quint32 page = 1; page <= 3; ++page)
        {
            ASSERT_EQ(table->SetCurrentPage(page), TableStatus::kOk);
            CellValue value = CellValue::OfNumber(100.0 * page + 0.25);
            ASSERT_EQ(table->AccessCurrentPageCell(1, 2, 1, value), TableStatus::kOk);
            // Written by page number, while the cell above goes through the current page; both
            // ways must end up in the same file.
            ASSERT_EQ(table->SetCellValue(CellValue::OfText(QStringLiteral("短文本%1").arg(page)), 3, 2, page),
                      TableStatus::kOk);
            // Keyword 2 was placed on the table above, which happens once for the whole table,
            // while its value is kept for each page.
            ASSERT_EQ(table->SetPageKeyword(2, CellValue::OfNumber(2020 + page), page), TableStatus::kOk);
            ASSERT_EQ(table->SetPageKeyword(0, CellValue::OfText(QStringLiteral("单位%1").arg(page)), page),
                      TableStatus::kOk);
        }
        ASSERT_EQ(table->SetCellValue(CellValue::OfText(longText), 4, 2, 2), TableStatus::kOk);
        // A number into a new, empty cell makes it numeric.
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(7), 9, 3, 1), TableStatus::kOk);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    auto table = Open(QStringLiteral("report.rep"));
    EXPECT_EQ(table->GetPageCount(), 3u);
    // The current page is not kept in the file: a reopened table starts with none, shown as 0.
    EXPECT_EQ(table->GetCurrentPage(), 0u);
    for (quint32 page = 1; page <= 3; ++page)
    {
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, 2, 1, page), TableStatus::kOk);
        // The quarter has an exact binary form, so the number can be compared for equality.
        EXPECT_EQ(value.number, 100.0 * page + 0.25);
        EXPECT_EQ(table->GetCellValue(value, 3, 2, page), TableStatus::kOk);
        EXPECT_EQ(value.text, QStringLiteral("短文本%1").arg(page));
        EXPECT_EQ(table->GetPageKeyword(2, value, page), TableStatus::kOk);
        EXPECT_EQ(value.number, 2020 + page);
        EXPECT_EQ(table->GetPageKeyword(0, value, page), TableStatus::kOk);
        EXPECT_EQ(value.text, QStringLiteral("单位%1").arg(page));
    }
    CellValue value;
    EXPECT_EQ(table->GetCellValue(value, 4, 2, 2), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("#ZAQver#1")); // the cell keeps the marker
    // Position (3, 1) counts from 0 and is the same cell as (4, 2) above. This call follows the
    // marker to entry 1 and returns the full text, whereas GetCellValue returns the marker as
    // stored.
    ASSERT_EQ(table->ReadCellForCalc(3, 1, 2, value), TableStatus::kOk);
    EXPECT_EQ(value.text, longText);
    // Each entry records the page whose cell uses it.
    EXPECT_EQ(table->LongStrings().OwnerPage(1), 2);
    EXPECT_EQ(table->GetCellValue(value, 9, 3, 1), TableStatus::kOk);
    EXPECT_EQ(value.number, 7);
    int row = 0, col = 0;
    EXPECT_EQ(table->AccessKeywordCell(0, 2, row, col), TableStatus::kOk);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 5);
}

TEST_F(TableTest, ChangesThatWereNotFlushedAreDropped)
{
    {
        auto table = NewReport(QStringLiteral("drop.rep"), 1);
        // The flushed empty report is the state that must come back, so the number written
        // afterwards can only be seen if it reached the file without a Flush.
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
        ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(5), 1, 1, 1), TableStatus::kOk);
    }
    auto table = Open(QStringLiteral("drop.rep"));
    CellValue value;
    EXPECT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
    EXPECT_TRUE(value.IsEmpty());
}

// The report's file may grow to `bytes` bytes at most, as on a full disk, until the limit is lifted; the soft
// limit only, so that a process of root can lift it again too.
void LimitFileSize(rlim_t bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit may not exceed the hard one, or setrlimit fails and no limit is set.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void LiftFileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Raising the soft limit back up to the hard one is allowed to any process.
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened is given as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A table whose write fails on a full disk: the report's file stays the one before, also when the table goes
// after the disk has room again, and a commit that fails when the table goes is shown as a failed save.
TEST_F(TableTest, AReportWhoseWriteFailedKeepsTheFileOfTheLastFlush)
{
    {
        auto table = NewReport(QStringLiteral("kept.rep"), 1);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    const QString path = PathOf(QStringLiteral("kept.rep"));
    const QByteArray before = FileBytes(path);
    // The child process can report only through its exit code, so each way it can end has a value
    // of its own and the parent can tell which step went wrong.
    enum Outcome { kAsExpected, kNotOpened, kNotGrown, kFlushPassed, kNotShown };
    struct Case
    {
        const char* name;
        bool flushes; // the failing write is a Flush; otherwise the commit of the table's going
    } cases[] = {{"a failed flush", true}, {"a failed commit on closing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file size limit holds for the whole process, so it is set in a child and cannot
        // disturb the other tests. The child leaves only by _exit, which runs no destructors: an
        // ordinary end would remove the temporary folder that the parent still uses.
        const pid_t child = ::fork();
        if (child == 0) {
            // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored,
            // the write fails with an error instead, as it would on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            auto& host = m_services.UseUiHost(std::make_unique<CRecordingUiHost>());
            int status = -1;
            auto table = OpenTable(path, status);
            if (!table)
                ::_exit(kNotOpened);
            // The growth guarantees that writing the table needs more room than the limit set next
            // allows.
            if (table->File().SetPageCount(50) != TableStatus::kOk) // far more than the file holds now
                ::_exit(kNotGrown);
            // The file may keep its present size but not grow by a single byte.
            LimitFileSize(rlim_t(before.size()));
            if (c.flushes) {
                if (table->Flush() == TableStatus::kOk)
                    ::_exit(kFlushPassed);
                // With room again, the table's going could write successfully. The file must still
                // not change, because the flush it belonged to has failed.
                LiftFileSizeLimit();
            }
            // In the second case the limit is still in force here, so the commit made as the table
            // goes is the write that fails. It has no caller to return a status to, so the failure
            // is looked for in the status text of the host.
            table.reset();
            const bool shown = host.m_statusTexts.contains(QStringLiteral("保存文件失败！"));
            ::_exit(c.flushes || shown ? kAsExpected : kNotShown);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Tells a child that ended by itself from one ended by a signal, whose exit code would
        // mean nothing.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), kAsExpected);
        // This also prepares the next round, which opens the same file and uses its size as the
        // limit.
        EXPECT_EQ(FileBytes(path), before);
    }
}

TEST_F(TableTest, NumbersReadRoundedAndUnsetOrHugeNumbersReadEmpty)
{
    TableServices services;
    // Rounds half away from zero at the given decimals: -2.26 with 1 decimal becomes -22.6, then
    // -23, then -2.3.
    services.roundToDecimals = [](double value, int decimals) {
        return std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    };
    ServiceScope scope;
    scope.UseTableServices(services);
    auto table = NewReport(QStringLiteral("numbers.rep"), 1);
    table->File().SetDecimals(1, 1, 1);
    ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
    // 1e17 is still read as a number and 1.5e17 is not: it is accepted when written but reads as
    // empty, with 0 as its number.
    struct Case
    {
        double stored;
        bool empty;
        double read;
    } cases[] = {{3.14159, false, 3.1}, {1e17, false, 1e17}, {1.5e17, true, 0}, {-2.26, false, -2.3}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(c.stored), 1, 1, 1), TableStatus::kOk);
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
        EXPECT_EQ(value.IsEmpty(), c.empty) << c.stored;
        EXPECT_DOUBLE_EQ(value.number, c.read) << c.stored;
        EXPECT_EQ(value.decimals, 1);
    }
    // A cell never written is no error; it answers kOk and an empty value.
    CellValue never;
    EXPECT_EQ(table->GetCellValue(never, 2, 1, 1), TableStatus::kOk);
    EXPECT_TRUE(never.IsEmpty());
    // An empty value clears a cell again.
    EXPECT_EQ(table->SetCellValue(CellValue(), 1, 1, 1), TableStatus::kOk);
    EXPECT_EQ(table->GetCellValue(never, 1, 1, 1), TableStatus::kOk);
    EXPECT_TRUE(never.IsEmpty());
}

TEST_F(TableTest, CellAccessChecksTheTableAndTheState)
{
    auto table = NewReport(QStringLiteral("bounds.rep"), 2);
    CellValue value = CellValue::OfNumber(1);
    // The cell lies inside the table, but there is no current page to find it on.
    EXPECT_EQ(table->AccessCurrentPageCell(1, 1, 1, value), TableStatus::kRefused); // no current page
    ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
    // A position outside the table and a page that does not exist have different codes: row 51 and
    // column 8 give kOutsideTable, while page 3 of 2 gives kRefused.
    EXPECT_EQ(table->AccessCurrentPageCell(1, 51, 1, value), TableStatus::kOutsideTable);
    EXPECT_EQ(table->AccessCurrentPageCell(0, 1, 8, value), TableStatus::kOutsideTable);
    EXPECT_EQ(table->SetCellValue(value, 1, 1, 3), TableStatus::kRefused); // past the pages
    // Column 1 is numeric and does not take a text.
    EXPECT_EQ(table->SetCellValue(CellValue::OfText(QStringLiteral("x")), 1, 1, 1), TableStatus::kRefused);
    CellValue style;
    style.type = CellValue::TableStyle;
    EXPECT_EQ(table->SetCellValue(style, 1, 1, 1), TableStatus::kRefused); // only in format state
}

TEST_F(TableTest, LongTextsShareAndFreeTheirEntries)
{
    auto table = NewReport(QStringLiteral("long.rep"), 1);
    const QString first(40, u'a'), second(35, u'b');
    ASSERT_EQ(table->SetCellValue(CellValue::OfText(first), 1, 2, 1), TableStatus::kOk);
    // The cell already owns a long string, so the second text takes over entry 1 instead of adding
    // a new one.
    ASSERT_EQ(table->SetCellValue(CellValue::OfText(second), 1, 2, 1), TableStatus::kOk);
    EXPECT_EQ(table->LongStrings().Count(), 2); // overwritten in place
    // A short text fits into the cell, so the entry is no longer needed: its text is emptied and
    // its owner set to kFreeOwner.
    ASSERT_EQ(table->SetCellValue(CellValue::OfText(QStringLiteral("short")), 1, 2, 1), TableStatus::kOk);
    EXPECT_EQ(table->LongStrings().Text(1), QString());
    EXPECT_EQ(table->LongStrings().OwnerPage(1), CLongStrings::kFreeOwner);
    CellValue value;
    EXPECT_EQ(table->ReadCellForCalc(0, 1, 1, value), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("short"));
}

TEST_F(TableTest, CopiedPageGetsItsOwnLongStrings)
{
    const QString longText(33, u'q');
    auto source = NewReport(QStringLiteral("source.rep"), 1);
    // Fills entry 1, so the text to be copied gets entry 2 in the source. The target fills its own
    // entries 1 and 2 with other texts, so a number taken over unchanged would name the wrong
    // text.
    ASSERT_EQ(source->SetCellValue(CellValue::OfText(QString(40, u'p')), 1, 2, 1), TableStatus::kOk);
    ASSERT_EQ(source->SetCellValue(CellValue::OfText(longText), 2, 2, 1), TableStatus::kOk);
    auto target = NewReport(QStringLiteral("target.rep"), 2);
    ASSERT_EQ(target->SetCellValue(CellValue::OfText(QString(50, u't')), 1, 2, 1), TableStatus::kOk);
    ASSERT_EQ(target->SetCellValue(CellValue::OfText(QString(50, u'u')), 2, 2, 1), TableStatus::kOk);
    // The page as a copy brings it: the marker of the source's entry 2.
    ASSERT_EQ(target->SetCurrentPage(2), TableStatus::kOk);
    // The marker is itself short and is stored as it stands. In the target it names the 50 letters
    // u until the copy puts it right.
    CellValue copied = CellValue::OfText(QStringLiteral("#ZAQver#2"));
    ASSERT_EQ(target->AccessCurrentPageCell(1, 5, 2, copied), TableStatus::kOk);
    // Works on the current page. The marker's entry 2 is looked up in the source, its text is
    // added to the target as entry 3 owned by page 2, and the cell is rewritten to name entry 3.
    target->CopyLongStringsOfPage(*source);
    CellValue value;
    EXPECT_EQ(target->GetCellValue(value, 5, 2, 2), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("#ZAQver#3"));
    EXPECT_EQ(target->ReadCellForCalc(4, 1, 2, value), TableStatus::kOk);
    EXPECT_EQ(value.text, longText);
    EXPECT_EQ(target->LongStrings().OwnerPage(3), 2);
    EXPECT_EQ(target->ReadCellForCalc(0, 1, 1, value), TableStatus::kOk);
    EXPECT_EQ(value.text, QString(50, u't')); // the entry already there is left alone
}

TEST_F(TableTest, CalculatedZeroBlanksTheCellUnlessZerosAreShown)
{
    bool showZero = false;
    TableServices services;
    // Holds a reference to showZero, so the loop can switch the answer without installing the
    // services again.
    services.showZeroResult = [&showZero] { return showZero; };
    ServiceScope scope;
    scope.UseTableServices(services);
    auto table = NewReport(QStringLiteral("zero.rep"), 1);
    for (bool shown : {false, true})
    {
        showZero = shown;
        // 4e-8 is small enough to count as zero. The cell ends up empty while zeros are hidden and
        // keeps a value once they are shown.
        ASSERT_EQ(table->StoreCalcResult(0, 0, 1, CellValue::OfNumber(4e-8)), TableStatus::kOk);
        CellValue value;
        EXPECT_EQ(table->ReadCellForCalc(0, 0, 1, value), TableStatus::kOk);
        EXPECT_EQ(value.IsEmpty(), !shown);
    }
    ASSERT_EQ(table->StoreCalcResult(0, 0, 1, CellValue::OfNumber(1e-7)), TableStatus::kOk);
    CellValue value;
    EXPECT_EQ(table->ReadCellForCalc(0, 0, 1, value), TableStatus::kOk);
    EXPECT_FALSE(value.IsEmpty());
}

TEST_F(TableTest, WritingRecalculatesDependentsExceptWhileResultsAreWritten)
{
    std::vector<int> recalculated;
    TableServices services;
    // Packs the cell into one number: row 3 and column 1 give 301.
    services.recalcDependents = [&](CTable&, int row, int col, quint32) { recalculated.push_back(row * 100 + col); };
    ServiceScope scope;
    scope.UseTableServices(services);
    auto table = NewReport(QStringLiteral("recalc.rep"), 1);
    EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(1), 3, 1, 1), TableStatus::kOk);
    // The last argument turns the recalculation off for this one write.
    EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(1), 4, 1, 1, false), TableStatus::kOk);
    // While results are being written, storing one must not start another calculation. The mark
    // stays until it is cleared, so a caller has to pair the two calls.
    table->SetWritingResults(true);
    EXPECT_EQ(table->StoreCalcResult(4, 0, 1, CellValue::OfNumber(2)), TableStatus::kOk);
    table->SetWritingResults(false);
    // Only the first of the three writes reached the service.
    EXPECT_EQ(recalculated, std::vector<int>{301});
}

TEST_F(TableTest, CurrentPageMovesAndWritesThePageItLeaves)
{
    auto table = Open(QStringLiteral("pages.rep"));
    EXPECT_EQ(table->GetCurrentPage(), 0u);
    // Going to page 0 is accepted and creates no page.
    EXPECT_EQ(table->GoToPage(0), TableStatus::kOk);
    EXPECT_EQ(table->GetPageCount(), 0u);
    // Page 4 is asked for, but the table has none; one page is made and becomes current.
    ASSERT_EQ(table->SetCurrentPage(4), TableStatus::kOk); // a table without pages gets one
    EXPECT_EQ(table->GetPageCount(), 1u);
    EXPECT_EQ(table->GetCurrentPage(), 1u);
    ASSERT_EQ(table->File().SetPageCount(3), TableStatus::kOk);
    ASSERT_EQ(table->GoToPage(3), TableStatus::kOk);
    EXPECT_EQ(table->GetCurrentPage(), 3u);
    EXPECT_EQ(table->File().SetCellType(1, 1, kNumeric), TableStatus::kOk);
    CellValue value = CellValue::OfNumber(42);
    // Written through the current page only; nothing here flushes the table.
    ASSERT_EQ(table->AccessCurrentPageCell(1, 1, 1, value), TableStatus::kOk);
    ASSERT_EQ(table->SetCurrentPage(9), TableStatus::kOk); // past the count: page 1
    EXPECT_EQ(table->GetCurrentPage(), 1u);
    // Page 1 is current by now, so finding 42 on page 3 shows that the page was written when it
    // was left.
    ASSERT_EQ(table->GetCellValue(value, 1, 1, 3), TableStatus::kOk);
    EXPECT_EQ(value.number, 42);
}

TEST_F(TableTest, PageCalculatedMarkIsKeptWithThePage)
{
    {
        auto table = NewReport(QStringLiteral("calc.rep"), 2);
        // Without a current page the mark cannot be set, and reading it gives 0.
        EXPECT_EQ(table->SetPageCalculated(0), TableStatus::kRefused); // no current page
        EXPECT_EQ(table->IsCurrentPageCalculated(), 0);
        ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
        // A new page counts as calculated until it is marked otherwise.
        EXPECT_EQ(table->IsCurrentPageCalculated(), 1);
        ASSERT_EQ(table->SetPageCalculated(0), TableStatus::kOk);
        EXPECT_EQ(table->IsCurrentPageCalculated(), 0);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    auto table = Open(QStringLiteral("calc.rep"));
    EXPECT_EQ(table->IsPageCalculated(1), 1);
    EXPECT_EQ(table->IsPageCalculated(2), 0);
    // Asking about a page past the last gives 0, the same answer as for a page not calculated.
    EXPECT_EQ(table->IsPageCalculated(3), 0);
    ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
    ASSERT_EQ(table->SetPageCalculated(1), TableStatus::kOk);
    EXPECT_EQ(table->IsCurrentPageCalculated(), 1);
}

TEST_F(TableTest, KeywordCellsAndValues)
{
    auto table = NewReport(QStringLiteral("keywords.rep"), 2);
    int row = 1, col = 1;
    // A keyword that does not exist is refused, while a valid one placed in row 60 lies outside
    // the table; the two have different codes.
    EXPECT_EQ(table->AccessKeywordCell(1, 9, row, col), TableStatus::kRefused);
    row = 60;
    EXPECT_EQ(table->AccessKeywordCell(1, 4, row, col), TableStatus::kOutsideTable);
    row = 2, col = 6;
    ASSERT_EQ(table->AccessKeywordCell(1, 7, row, col), TableStatus::kOk); // kind 7 is placed as 6
    // Starts from values no position can have, so the numbers found can only come from the call.
    row = col = -1;
    EXPECT_EQ(table->AccessKeywordCell(0, 6, row, col), TableStatus::kOk);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 6);

    // A numeric custom keyword keeps a number; a text-type one a text, whichever kind is named.
    ASSERT_EQ(table->SetPageKeyword(6, CellValue::OfNumber(12), 1), TableStatus::kOk);
    CellValue value;
    EXPECT_EQ(table->GetPageKeyword(7, value, 1), TableStatus::kOk);
    EXPECT_EQ(value.number, 12);
    // The type belongs to the table, not to a page. From here on the custom keyword takes texts.
    table->File().SetCustomKeywordNumeric(false);
    ASSERT_EQ(table->SetPageKeyword(6, CellValue::OfText(QStringLiteral("一部")), 2), TableStatus::kOk);
    EXPECT_EQ(table->GetPageKeyword(6, value, 2), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("一部"));

    // The number is too large for this keyword and is refused, not shortened.
    EXPECT_EQ(table->SetPageKeyword(4, CellValue::OfNumber(70000), 1), TableStatus::kRefused);
    EXPECT_EQ(table->GetPageKeyword(-1, value, 1), TableStatus::kRefused);

    // Setting the position to 0, 0 takes the keyword off the table.
    row = col = 0;
    ASSERT_EQ(table->AccessKeywordCell(1, 6, row, col), TableStatus::kOk); // removed
    EXPECT_EQ(table->AccessKeywordCell(0, 6, row, col), TableStatus::kOk);
    EXPECT_EQ(row, 0);
    // Page 2 was given a text above, but reading a keyword that is not placed returns kOk with an
    // empty text, not an error.
    EXPECT_EQ(table->GetPageKeyword(6, value, 2), TableStatus::kOk);
    EXPECT_TRUE(value.text.isEmpty()); // not placed: no value

    ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
    CellValue unit = CellValue::OfText(QStringLiteral("总公司"));
    // Mode 1 writes and mode 0 reads, here on the page made current just before.
    ASSERT_EQ(table->AccessCurrentPageKeyword(1, 0, unit), TableStatus::kOk);
    ASSERT_EQ(table->AccessCurrentPageKeyword(0, 0, value), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("总公司"));
}

TEST_F(TableTest, PageSetupAndViewStateAreKeptInTheHeader)
{
    // Both arrays are kept as plain integers and must come back unchanged, position by position.
    const std::array<qint32, 12> setup = {1, 0, 1, 2, 3, 4, 5, 20, 21, 22, 23, 0x3f800000};
    const std::array<quint32, 4> view = {0x0015001e, 0x808080, 1, 0x3fb33333};
    {
        auto table = Open(QStringLiteral("setup.rep"));
        // Read before anything is set, to see what a new file starts with.
        std::array<qint32, 12> fresh{};
        table->GetPageSetup(fresh);
        EXPECT_EQ(fresh[7], 25); // margins of a new file
        EXPECT_EQ(fresh[8], 30);
        table->SetPageSetup(setup);
        table->SetViewState(view);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    auto table = Open(QStringLiteral("setup.rep"));
    std::array<qint32, 12> readSetup{};
    std::array<quint32, 4> readView{};
    table->GetPageSetup(readSetup);
    table->GetViewState(readView);
    EXPECT_EQ(readSetup, setup);
    EXPECT_EQ(readView, view);
}

TEST_F(TableTest, PageCountOfAFileThatIsNotOpen)
{
    {
        auto table = NewReport(QStringLiteral("count.rep"), 4);
        // Nothing has been flushed yet, so the count of 4 can only come from the open table and
        // not from the file.
        EXPECT_EQ(CTable::ReadPageCountOfFile(PathOf(QStringLiteral("count.rep"))), 4u); // open: asked of it
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    EXPECT_EQ(CTable::ReadPageCountOfFile(PathOf(QStringLiteral("count.rep"))), 4u);
    // A missing file and one that is no compound file both answer 0, so a caller cannot tell them
    // from a report without pages.
    EXPECT_EQ(CTable::ReadPageCountOfFile(PathOf(QStringLiteral("missing.rep"))), 0u);
    QFile plain(PathOf(QStringLiteral("plain.rep")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a report");
    plain.close();
    EXPECT_EQ(CTable::ReadPageCountOfFile(plain.fileName()), 0u);
}

TEST_F(TableTest, PageCountAbove99999ReadsAsZero)
{
    {
        auto table = NewReport(QStringLiteral("big.rep"), 1);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    // The count is changed in the file itself, because a table does not go above 99999 pages.
    auto storage = CCompoundStorage::OpenFile(PathOf(QStringLiteral("big.rep")), CCompoundStorage::OpenMode::ReadWrite);
    ASSERT_TRUE(storage);
    auto rep = storage->OpenStream(QStringLiteral("ZAQ~REP"), StorageAccess::ReadWrite);
    char count[4];
    // The count is stored as four bytes in little-endian order at position 44 of this stream.
    qToLittleEndian<quint32>(100000, count);
    ASSERT_TRUE(rep->WriteAt(44, count, 4));
    // The stream is closed before its storage is released.
    rep.reset();
    ASSERT_TRUE(storage->Release());
    EXPECT_EQ(CTable::ReadPageCountOfFile(PathOf(QStringLiteral("big.rep"))), 0u);
}

// --- construction, registry and lifetime

TEST_F(TableTest, OpeningAnOpenFileAgainIsRefused)
{
    auto table = NewReport(QStringLiteral("Shared.rep"), 1);
    ASSERT_EQ(table->Flush(), TableStatus::kOk);
    // All four names lead to the same report: upper and lower case are not distinguished, and the
    // extension is replaced by .rep before the comparison.
    const QString variants[] = {
        QStringLiteral("Shared.rep"), QStringLiteral("SHARED.REP"), QStringLiteral("shared.txt"),
        QStringLiteral("Shared"),
    };
    for (const QString& name : variants)
    {
        int status = -1;
        EXPECT_FALSE(OpenTable(PathOf(name), status)) << name.toStdString();
        EXPECT_EQ(status, TableStatus::kAlreadyOpen) << name.toStdString();
    }
    EXPECT_EQ(CTable::FindOpenTable(PathOf(QStringLiteral("shared.REP"))), table.get());
    // A path no table uses gives a null pointer.
    EXPECT_EQ(CTable::FindOpenTable(PathOf(QStringLiteral("other.rep"))), nullptr);
}

TEST_F(TableTest, ExtensionIsReplacedButADotInAFolderIsNoExtension)
{
    ASSERT_TRUE(QDir(m_Dir.path()).mkdir(QStringLiteral("year.2026")));
    int status = -1;
    // The only dot is in the folder's name, so .rep is added to the file name. In the second name
    // .xls follows the last slash and is replaced.
    auto table = OpenTable(PathOf(QStringLiteral("year.2026/report")), status);
    ASSERT_EQ(status, TableStatus::kOk);
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("year.2026/report.rep"))));
    auto other = OpenTable(PathOf(QStringLiteral("year.2026/other.xls")), status);
    ASSERT_EQ(status, TableStatus::kOk);
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("year.2026/other.rep"))));
}

TEST_F(TableTest, TableWithAUserPathIsFoundByIt)
{
    auto copy = Open(QStringLiteral("working-copy.rep"));
    QFile user(PathOf(QStringLiteral("user.rep")));
    // The file is created empty only so that it exists; the table goes on working on its copy.
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.close();
    copy->SetOriginalPath(user.fileName());
    // If an empty path were taken over, the search for the user's file below would fail.
    copy->SetOriginalPath(QString()); // an empty path changes nothing
    EXPECT_EQ(CTable::FindOpenTable(user.fileName()), copy.get());
    // Once a user path is set, it takes the place of the working file's path in the search.
    EXPECT_EQ(CTable::FindOpenTable(PathOf(QStringLiteral("working-copy.rep"))), nullptr);
    int status = -1;
    // Opening the user's file is refused as if it were open itself, although the open table works
    // on another file.
    EXPECT_FALSE(OpenTable(user.fileName(), status));
    EXPECT_EQ(status, TableStatus::kAlreadyOpen);
}

TEST_F(TableTest, At999OpenTablesTheNextIsRefusedUntilOneCloses)
{
    std::vector<std::unique_ptr<CTable>> tables;
    // Tables that are already registered count towards the limit, so only the remaining places are
    // filled.
    const int already = CTableRegistry::Count();
    for (int i = already; i < CTableRegistry::kMaxTables; ++i)
        tables.push_back(Open(QStringLiteral("t%1.rep").arg(i)));
    ASSERT_EQ(CTableRegistry::Count(), CTableRegistry::kMaxTables);
    int status = -1;
    EXPECT_FALSE(OpenTable(PathOf(QStringLiteral("one-more.rep")), status));
    EXPECT_EQ(status, TableStatus::kTooManyTables);
    // The limit is checked before the file is created, so a refused opening leaves no empty report
    // behind.
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("one-more.rep")))); // nothing changed
    EXPECT_EQ(CTableRegistry::Count(), CTableRegistry::kMaxTables);
    // One table closing frees its place at once, and the same name then opens.
    tables.pop_back();
    EXPECT_TRUE(OpenTable(PathOf(QStringLiteral("one-more.rep")), status));
    EXPECT_EQ(status, TableStatus::kOk);
}

TEST_F(TableTest, FailedConstructionLeavesNoRegisteredTable)
{
    QFile damaged(PathOf(QStringLiteral("damaged.rep")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // These bytes are no compound file, so opening ends with kNotOpened before any report is
    // looked for in it.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    const int before = CTableRegistry::Count();
    int status = -1;
    EXPECT_FALSE(OpenTable(damaged.fileName(), status));
    EXPECT_EQ(status, TableStatus::kNotOpened);
    EXPECT_EQ(CTableRegistry::Count(), before);

    // A compound file whose header is damaged is refused by the table file.
    {
        // Here the container is valid and only the report stream in it is junk, so the opening
        // gets further and ends with kHeaderInvalid. In both cases the registry must be back to
        // its earlier count.
        auto storage = CCompoundStorage::CreateFile(PathOf(QStringLiteral("badheader.rep")));
        auto rep = storage->CreateStream(QStringLiteral("ZAQ~REP"));
        const QByteArray junk(5000, 'j');
        ASSERT_TRUE(rep->WriteAt(0, junk.constData(), junk.size()));
        rep.reset();
        ASSERT_TRUE(storage->Release());
    }
    EXPECT_FALSE(OpenTable(PathOf(QStringLiteral("badheader.rep")), status));
    EXPECT_EQ(status, TableStatus::kHeaderInvalid);
    EXPECT_EQ(CTableRegistry::Count(), before);
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("badheader.rep")))); // the file is left as it was
}

TEST_F(TableTest, AReportRefusedOrOnlyReadIsNeverWritten)
{
    auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // A report of one stream with a damaged header: refused, and left without the streams opening would add.
    const QString damaged = PathOf(QStringLiteral("refused.rep"));
    {
        auto storage = CCompoundStorage::CreateFile(damaged);
        auto rep = storage->CreateStream(QStringLiteral("ZAQ~REP"));
        const QByteArray junk(5000, 'j');
        ASSERT_TRUE(rep->WriteAt(0, junk.constData(), junk.size()));
        rep.reset();
        ASSERT_TRUE(storage->Release());
    }
    // Taken after the storage is released, so the bytes are those of the finished file.
    const QByteArray damagedBefore = bytesOf(damaged);
    int status = -1;
    EXPECT_FALSE(OpenTable(damaged, status));
    EXPECT_EQ(status, TableStatus::kHeaderInvalid);
    EXPECT_EQ(bytesOf(damaged), damagedBefore);

    // A sound report without "PAGEEX" and "ZAQ~VEP" (as an older writer leaves it): reading it writes nothing.
    const QString lean = PathOf(QStringLiteral("lean.rep"));
    {
        auto table = NewReport(QStringLiteral("lean.rep"), 1);
        // A known value, so the later steps can tell that the report still reads correctly without
        // the two streams.
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(7), 1, 1, 1, false), TableStatus::kOk);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    {
        auto storage = CCompoundStorage::OpenFile(lean, CCompoundStorage::OpenMode::ReadWrite);
        ASSERT_TRUE(storage);
        // Removing both streams by hand leaves a report that has to be readable without them.
        ASSERT_TRUE(storage->DestroyElement(QStringLiteral("PAGEEX")));
        ASSERT_TRUE(storage->DestroyElement(QStringLiteral("ZAQ~VEP")));
        ASSERT_TRUE(storage->Release());
    }
    const QByteArray leanBefore = bytesOf(lean);
    {
        auto table = Open(QStringLiteral("lean.rep"));
        ASSERT_TRUE(table);
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
        EXPECT_EQ(value.number, 7);
        // A Flush with nothing changed succeeds without writing, so the missing streams are not
        // added just because the file was opened.
        EXPECT_EQ(table->Flush(), TableStatus::kOk);
    }
    EXPECT_EQ(bytesOf(lean), leanBefore);

    // A change to it brings the missing streams along and reads back.
    {
        auto table = Open(QStringLiteral("lean.rep"));
        ASSERT_TRUE(table);
        // The first real change, which allows the file to be written. The number stored earlier
        // has to survive it.
        ASSERT_EQ(table->SetCellValue(CellValue::OfText(QStringLiteral("收入")), 1, 2, 1, false), TableStatus::kOk);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    {
        auto table = Open(QStringLiteral("lean.rep"));
        ASSERT_TRUE(table);
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, 1, 2, 1), TableStatus::kOk);
        EXPECT_EQ(value.text, QStringLiteral("收入"));
        ASSERT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
        EXPECT_EQ(value.number, 7);
    }
}

TEST_F(TableTest, TableOnAGivenStorageLeavesItToTheGiver)
{
    auto storage = CCompoundStorage::CreateFile(PathOf(QStringLiteral("embedded.rep")));
    ASSERT_TRUE(storage);
    {
        const std::unique_ptr<CTable> table = OpenedTable(storage.get());
        // The new table has no page, so this adds one; it is the page the second table must find.
        ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    EXPECT_TRUE(storage->IsOpen()); // not released by the table
    // The second table works on the same storage, so the first must have stored its page there and
    // left the storage usable. It is declared after the storage and so goes before it.
    const std::unique_ptr<CTable> again = OpenedTable(storage.get());
    EXPECT_EQ(again->GetPageCount(), 1u);
}

TEST_F(TableTest, StreamsCloseForACopyAndOpenAgain)
{
    auto table = NewReport(QStringLiteral("streams.rep"), 2);
    EXPECT_EQ(QFileInfo(table->GetPathName()).fileName(), QStringLiteral("streams.rep"));
    // Not flushed: the value still has to be found after the streams have been closed and opened
    // again.
    ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(2), 1, 1, 2), TableStatus::kOk);
    table->CloseStreams();
    EXPECT_FALSE(table->File().IsStreamOpen());
    table->CloseStreams(); // closing twice is harmless
    ASSERT_EQ(table->ReopenStreams(), TableStatus::kOk);
    // Opening streams that are already open succeeds too.
    ASSERT_EQ(table->ReopenStreams(), TableStatus::kOk);
    CellValue value;
    ASSERT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk); // page 1 read from the streams
    EXPECT_TRUE(value.IsEmpty());
    ASSERT_EQ(table->GetCellValue(value, 1, 1, 2), TableStatus::kOk); // and page 2 again
    EXPECT_EQ(value.number, 2);
}

TEST_F(TableTest, ReadOnlyReportReadsAndWritesNothing)
{
    {
        auto table = NewReport(QStringLiteral("readonly.rep"), 1);
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(3), 1, 1, 1), TableStatus::kOk);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    const QString path = PathOf(QStringLiteral("readonly.rep"));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // Kept to compare the file byte by byte once the table and the storage are gone.
    const QByteArray bytes = before.readAll();
    before.close();
    auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadOnly);
    ASSERT_TRUE(storage);
    {
        const std::unique_ptr<CTable> table = OpenedTable(storage.get());
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
        EXPECT_EQ(value.number, 3);
        ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
        // Changes are accepted and answer kOk, and so does Flush, although nothing reaches the
        // file. The status does not tell a caller that the report is read-only.
        EXPECT_EQ(table->SetCellValue(CellValue::OfText(QString(40, u'r')), 1, 2, 1), TableStatus::kOk);
        EXPECT_EQ(table->SetPageKeyword(0, CellValue::OfText(QStringLiteral("x")), 1), TableStatus::kOk);
        EXPECT_EQ(table->Flush(), TableStatus::kOk);
    }
    // The storage is let go before the file is read, so anything written while it closes would be
    // seen as well.
    storage.reset();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

TEST_F(TableTest, DestroyedTableIsReportedAndLeavesTheRegistry)
{
    std::vector<CTable*> destroyed;
    TableServices services;
    // Collects the reported pointers. The vector is declared before the tables, so it still exists
    // when the second one goes at the end of the test.
    services.tableDestroyed = [&destroyed](CTable* table) { destroyed.push_back(table); };
    ServiceScope scope;
    scope.UseTableServices(services);
    const int before = CTableRegistry::Count();
    auto first = Open(QStringLiteral("a.rep"));
    auto second = Open(QStringLiteral("b.rep"));
    ASSERT_EQ(CTableRegistry::Count(), before + 2);
    EXPECT_EQ(CTableRegistry::Tables().front(), second.get()); // newest first
    // Taken before the table is deleted and used afterwards only to compare addresses.
    CTable* gone = first.get();
    first.reset();
    // Exactly one report, for the table that went; the second is still open.
    EXPECT_EQ(destroyed, std::vector<CTable*>{gone});
    EXPECT_EQ(CTableRegistry::Count(), before + 1);
    EXPECT_EQ(CTable::FindOpenTable(PathOf(QStringLiteral("a.rep"))), nullptr);
    // Its file is free again.
    EXPECT_TRUE(Open(QStringLiteral("a.rep")));
}

} // namespace

// A cell can be placed alone, by its page number, or together with others through a CellPlacement
// made once for a page. The test walks over every position of three layouts and demands the same
// answer from both ways, then checks it against LocateCell of the page record.
TEST_F(TableTest, CellsPlacedTogetherLieWhereEachPlacedAloneLies)
{
    // Every cell of a few layouts, and cells beyond the table, with and without a variable area.
    struct Case
    {
        const char* name;
        int varAreaKind;
        int start;
        int capacity;
    } cases[] = {{"plain.rep", ReportLayout::VarArea::kNone, 0, 0},
                 {"rows.rep", ReportLayout::VarArea::kRows, 3, 4},
                 {"columns.rep", ReportLayout::VarArea::kColumns, 2, 3}};
    for (const Case& c : cases)
    {
        auto table = NewReport(QString::fromLatin1(c.name), 2);
        // The layout is recomputed after the area and the decimals are set, because the positions
        // compared below depend on it.
        table->File().SetVarArea(c.varAreaKind, c.start, c.capacity);
        // Gives one cell decimals chosen by the test, so that the comparison of decimals has a
        // known setting to meet.
        table->File().SetDecimals(2, 1, 3);
        table->File().RecomputeLayout();
        ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
        // The page's used lines of the variable area, fewest and most.
        for (const int used : {1, std::max(c.capacity, 1)})
        {
            CTablePage* record = table->CalcPageRecord(2);
            ASSERT_NE(record, nullptr);
            if (c.varAreaKind != ReportLayout::VarArea::kNone)
            {
                ASSERT_TRUE(record->SetUsedVarAreaLines(used));
            }
            // Built after the used lines are set and anew for each count, so that it starts from
            // the page as it is now.
            CTable::CellPlacement placement(*table, 2);
            // Starting at -1 and going past the largest displayed size takes in positions outside
            // the table on every side. With an area of 4 rows, R stored rows are displayed as R +
            // 3, whose last index is R + 2, and the loop runs on to R + 4.
            const int rows = table->File().GetRowCount() + c.capacity + 1;
            const int columns = table->File().GetColumnCount() + c.capacity + 1;
            int placed = 0;
            for (int row0 = -1; row0 < rows; ++row0)
                for (int col0 = -1; col0 < columns; ++col0)
                {
                    const std::string where = std::string(c.name) + ' ' + std::to_string(used) + ' '
                                              + std::to_string(row0) + ' ' + std::to_string(col0);
                    const auto alone = table->PlaceNumberCell(row0, col0, 2);
                    const auto together = table->PlaceNumberCell(row0, col0, placement);
                    // Both ways must also agree on the positions that have no placement. ASSERT,
                    // because the values are read right after.
                    ASSERT_EQ(alone.has_value(), together.has_value()) << where;
                    if (!alone)
                        continue;
                    ++placed;
                    EXPECT_EQ(alone->offset, together->offset) << where;
                    EXPECT_EQ(alone->decimals, together->decimals) << where;
                    // Where the page record itself finds the cell, reading its variable area for the cell.
                    bool inVarPart = true;
                    // Both results start with values the checks would reject, so a call that
                    // leaves them unset is noticed.
                    qint64 offset = -1;
                    // The page record counts from 1, so the indexes are raised by one.
                    EXPECT_TRUE(record->LocateCell(row0 + 1, col0 + 1, inVarPart, offset)) << where;
                    EXPECT_FALSE(inVarPart) << where;
                    EXPECT_EQ(offset, together->offset) << where;
                }
            // Without this the test would also pass if neither way placed a single cell.
            EXPECT_GT(placed, 0) << c.name;
        }
    }
}

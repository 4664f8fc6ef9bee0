// Pages per second of the exchange files: a 100-page report of 50 x 10 cells (fixed texts, numbers, a
// combined title, lines) written as an .xlsx workbook and read back, and the same with the XML exchange format.
#include "bench/BenchStatus.h"
#include "exchange/ExcelPageSaves.h"
#include "exchange/XmlExchange.h"
#include "model/AreaPropertyOp.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kPages = 100;
constexpr int kRows = 50;
constexpr int kColumns = 10;

CellRange Area(int firstRow, int firstCol, int lastRow, int lastCol)
{
    // The casts are required: brace initialisation rejects an implicit narrowing from int to
    // qint16.
    return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
}

// Opens the table at `path` and passes its ownership to the caller; when there is none, the status
// is thrown instead of a null pointer being returned.
std::unique_ptr<CTable> NewTable(const QString& path)
{
    TableOpening opening = CTable::Open(path);
    if (!opening.table)
        throw CTableError(opening.status);
    // The explicit move is needed because `table` is a member of a local object, which a return
    // statement does not move by itself.
    return std::move(opening.table);
}

// Works in a fixed order: size, combined title, types, texts and lines are set between
// EnterFormatState and LeaveFormatState, then the pages are appended, and the numbers come last
// because they are addressed by page.
std::unique_ptr<CTable> BenchReport(const QString& path)
{
    using namespace AreaProperty;
    auto table = NewTable(path);
    CTable& t = *table;
    RequireOk(t.EnterFormatState());
    quint16 rows = kRows, columns = kColumns;
    RequireOk(t.AccessTableSize(1, rows, columns));
    RequireOk(t.CombineCells(Area(1, 1, 1, kColumns)));
    for (int row = 1; row <= kRows; ++row) {
        int text = 3;
        AreaPropertyOp(t, 1, kDataType, text, Area(row, 1, row, 1));
        int storedRow = 0, storedCol = 0;
        // The style text is addressed by the stored cell, so the visible row and column are mapped
        // first. In row 1 the text lands in the combined title.
        RequireOk(t.File().MapToStoredCell(row, 1, storedRow, storedCol));
        t.File().SetTableStyleText(storedRow, storedCol, QStringLiteral("项目%1").arg(row));
    }
    int numeric = 1, decimals = 2, thousands = 1;
    // The numeric area starts at row 2, column 2, leaving out the title row and the text column.
    // That makes 49 * 9 = 441 numbers on a page.
    AreaPropertyOp(t, 1, kDataType, numeric, Area(2, 2, kRows, kColumns));
    AreaPropertyOp(t, 1, kDecimals, decimals, Area(2, 2, kRows, kColumns));
    AreaPropertyOp(t, 1, kThousands, thousands, Area(2, 2, kRows, kColumns));
    RequireOk(t.SetAreaLines(Area(1, 1, kRows, kColumns), 1, 0));
    RequireOk(t.SetAreaLines(Area(1, 1, kRows, kColumns), 1, 3));
    RequireOk(t.LeaveFormatState(0));
    // The two names differ: the first kPages is this benchmark's 100, the second is the constant
    // that selects pages over rows and columns.
    RequireOk(t.AppendRowsColsPages(kPages, TableStructure::kPages));
    for (quint32 page = 1; page <= kPages; ++page)
        for (int row = 2; row <= kRows; ++row)
            for (int col = 2; col <= kColumns; ++col) {
                // No two cells share a number: row * 10 + col runs from 22 to 510, below the step
                // of 1000 between pages. Page 3, row 4, column 5 holds 3045.25.
                const CellValue number = CellValue::OfNumber(page * 1000.0 + row * 10 + col + 0.25);
                RequireOk(t.SetCellValue(number, row, col, page, false));
            }
    if (t.Flush() != 0)
        qFatal("the benchmark report cannot be written");
    return table;
}

struct Fixture
{
    // Must stay declared before `report`: the folder has to exist when the report is created in
    // it, and members are destroyed in reverse order, so the table goes before its folder is
    // deleted.
    QTemporaryDir dir;
    std::unique_ptr<CTable> report = BenchReport(dir.filePath(QStringLiteral("bench.rep")));
    int round = 0;
    // The counter gives each call a new file name, such as out1.xlsx and then out2.rep, so no
    // round meets the file of an earlier one.
    QString Next(const QString& suffix) { return dir.filePath(QStringLiteral("out%1%2").arg(++round).arg(suffix)); }
};

void ReportToXlsx(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state)
        if (!ExcelPageSaves::SavePagesToExcel(fixture.report.get(), fixture.Next(QStringLiteral(".xlsx"))))
            state.SkipWithError("the workbook was not written");
    // Counts 100 items for each iteration, so the items per second shown are pages per second.
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(ReportToXlsx)->Unit(benchmark::kMillisecond);

void XlsxToReport(benchmark::State& state)
{
    Fixture fixture;
    // The workbook is written once, before the loop, so that only reading is timed.
    const QString workbook = fixture.Next(QStringLiteral(".xlsx"));
    if (!ExcelPageSaves::SavePagesToExcel(fixture.report.get(), workbook)) {
        state.SkipWithError("the workbook was not written");
        return;
    }
    for (auto _ : state) {
        // Each round imports into a new table. Opening it and destroying it at the end of the
        // round are part of the measured time.
        auto table = NewTable(fixture.Next(QStringLiteral(".rep")));
        // The page count is compared as well, so an import that reports success but brings in
        // fewer pages is not taken for a result.
        if (!ExcelPageSaves::ImportWorkbook(workbook, *table) || table->GetPageCount() != kPages)
            state.SkipWithError("the workbook was not read");
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(XlsxToReport)->Unit(benchmark::kMillisecond);

XmlExchange::ExportSettings AllPages()
{
    XmlExchange::ExportSettings settings;
    settings.allPages = true;
    return settings;
}

void ReportToXml(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state)
        if (XmlExchange::WriteReport(*fixture.report, fixture.report->GetPathName(), AllPages(),
                                     fixture.Next(QStringLiteral(".xml"))) != 1)
            state.SkipWithError("the XML file was not written");
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(ReportToXml)->Unit(benchmark::kMillisecond);

void XmlToReport(benchmark::State& state)
{
    Fixture fixture;
    const QString xml = fixture.Next(QStringLiteral(".xml"));
    if (XmlExchange::WriteReport(*fixture.report, fixture.report->GetPathName(), AllPages(), xml) != 1) {
        state.SkipWithError("the XML file was not written");
        return;
    }
    for (auto _ : state) {
        auto table = NewTable(fixture.Next(QStringLiteral(".rep")));
        // The file is read twice into the same table, first with kFormatPass and then with 1. The
        // chain stops at the first failure, so the page count is checked only after both passes
        // returned 1. Both belong to the measured time.
        if (XmlExchange::ImportReportFromXml(*table, xml, XmlExchange::kFormatPass) != 1 ||
            XmlExchange::ImportReportFromXml(*table, xml, 1) != 1 || table->GetPageCount() != kPages)
            state.SkipWithError("the XML file was not read");
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(XmlToReport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

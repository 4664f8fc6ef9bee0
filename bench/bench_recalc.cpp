// Recalculation on three workloads, each beside a plain loop that computes the same arithmetic over a
// std::vector<double>: the distance to that loop is the distance to the limit.
//  page : P pages of one format, 500 rows; A = r + p, B = r % 7 + 1; C = A*B, D = C+A, E = D*0.5 on every
//         row, column totals in row 501 (1,503 evaluations a page); stored as one formula per column area
//         (argument 0) or one per cell (argument 1). Whole-report recalculation, the formula set built, on
//         one thread or with the pages spread over eight (argument threads); timed by the clock.
//  grid : one page of 280 x 101; every cell = its left neighbour + 1 (28,000 formulas); the formula set
//         built, checked and recalculated in each iteration.
//  chain: one page of 9,999 rows; B = the running total of A; built, checked and recalculated.
// Every benchmark reports formulas evaluated per second and heap allocations per evaluated formula; the
// page workload also the heap held at the peak of the recalculation against the report's page data.

#include "app/wiring/ProgramWiring.h"
#include "bench/BenchStatus.h"
#include "calc/RunContext.h"
#include "command/CalcStatementEngine.h"
#include "command/ShlInterpreter.h"

#include "calc/Recalc.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/UiHost.h"

#include "HeapCounter.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

class CSilentUiHost : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return {}; }
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString&) override {}
    Answer AskYesNo(const QString&, Answer unattendedAnswer) override { return unattendedAnswer; }
    bool PollEscape() override { return false; }
};

QTemporaryDir& BenchDir()
{
    static QTemporaryDir dir;
    return dir;
}

void PrepareServices()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    const QString root = BenchDir().path();
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/xdgconfig")).toLocal8Bit());
    qputenv("ZAQ_INSTALL_DIR", (root + QStringLiteral("/install")).toLocal8Bit());
    qputenv("ZAQ_REGISTRY_FILE", (root + QStringLiteral("/registry.conf")).toLocal8Bit());
    GlobalServices().SetUiHost(std::make_unique<CSilentUiHost>());
    // The program's run context, interpreter and tables' services, as the headless program wires them.
    WireOutsideServices();
    static ProgramWiring wiring = WireInterpreter({});
}

// The road of a benchmark argument: 1 the interpreter's statements, 2 compiled once.
void UseRoad(int road)
{
    CRecalculation::SetCompileOnce(road == 2);
}

CellRange At(int row, int col)
{
    return {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

CellRange Area(int firstRow, int firstCol, int lastRow, int lastCol)
{
    return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
}

// The letters of 1-based column `col`: A .. Z, AA ..
QString ColumnLetters(int col)
{
    QString letters;
    for (; col > 0; col = (col - 1) / 26)
        letters.prepend(QChar(u'A' + (col - 1) % 26));
    return letters;
}

// A report of `rows` x `cols` numeric cells with the formulas `define` stores and `pages` pages, whose
// cells `fill` fills page by page. Each report gets a file of its own.
template <class Define, class Fill>
std::unique_ptr<CTable> MakeReport(const QString& name, int rows, int cols, quint32 pages, Define define, Fill fill)
{
    static int made = 0;
    PrepareServices();
    TableOpening opening = CTable::Open(BenchDir().filePath(QStringLiteral("%1-%2.rep").arg(name).arg(++made)));
    if (!opening.table)
        throw CTableError(opening.status);
    std::unique_ptr<CTable> table = std::move(opening.table);
    RequireOk(table->EnterFormatState());
    RequireOk(table->File().SetRowCount(rows));
    RequireOk(table->File().SetColumnCount(cols));
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col)
            RequireOk(table->File().SetCellType(row, col, 1));
    define(*table);
    RequireOk(table->LeaveFormatState(0));
    RequireOk(table->File().SetPageCount(pages));
    for (quint32 page = 1; page <= pages; ++page)
        fill(*table, page);
    if (table->SetCurrentPage(1) != 0)
        qFatal("the benchmark report cannot be written");
    return table;
}

double NumberAt(CTable& table, int row, int col, quint32 page)
{
    CellValue value;
    RequireOk(table.GetCellValue(value, row, col, page));
    return value.type == CellValue::Number ? value.number : 0.0;
}

// Runs `iteration` in the benchmark's timed loop, then once more with the heap counted: formulas per
// second, heap allocations per formula and, given the report's page data, the heap's peak growth
// during the run against it.
template <class Iteration>
void Measure(benchmark::State& state, double formulas, Iteration iteration, double pageBytes = 0)
{
    for (auto _ : state)
        iteration();
    state.counters["evaluations/s"] = benchmark::Counter(formulas * double(state.iterations()), benchmark::Counter::kIsRate);
    if (!HeapCounter::Counts())
        return;
    HeapCounter::Start();
    iteration();
    HeapCounter::Stop();
    state.counters["allocations/formula"] = double(HeapCounter::allocations.load()) / formulas;
    if (pageBytes > 0)
        state.counters["peak heap growth/page data"] = double(HeapCounter::peakBytes.load()) / pageBytes;
}

// The bytes of the report's page data: every line of every page.
double PageDataBytes(CTable& table)
{
    double lineBytes = 0;
    for (int row = 1; row <= table.File().GetRowCount(); ++row)
        lineBytes += table.File().GetRowDataSize(row);
    return lineBytes * double(table.GetPageCount());
}


// ---- page

constexpr int kPageRows = 500;
constexpr int kPageEvaluations = 3 * kPageRows + 3;

void DefinePageFormulas(CTable& table, bool oneFormulaPerCell)
{
    if (oneFormulaPerCell) {
        for (int row = 1; row <= kPageRows; ++row) {
            RequireOk(table.SetAreaFormula(At(row, 3), QStringLiteral("A%1*B%1").arg(row)));
            RequireOk(table.SetAreaFormula(At(row, 4), QStringLiteral("C%1+A%1").arg(row)));
            RequireOk(table.SetAreaFormula(At(row, 5), QStringLiteral("D%1*0.5").arg(row)));
        }
    } else {
        RequireOk(table.SetAreaFormula(Area(1, 3, kPageRows, 3), QStringLiteral("A1:A%1*B1:B%1").arg(kPageRows)));
        RequireOk(table.SetAreaFormula(Area(1, 4, kPageRows, 4), QStringLiteral("C1:C%1+A1:A%1").arg(kPageRows)));
        RequireOk(table.SetAreaFormula(Area(1, 5, kPageRows, 5), QStringLiteral("D1:D%1*0.5").arg(kPageRows)));
    }
    for (int col = 3; col <= 5; ++col) {
        const QString total = QStringLiteral("ptotal(%1%2:%1%3)").arg(ColumnLetters(col)).arg(1).arg(kPageRows);
        RequireOk(table.SetAreaFormula(At(kPageRows + 1, col), total));
    }
}

void FillPage(CTable& table, quint32 page)
{
    for (int row = 1; row <= kPageRows; ++row) {
        RequireOk(table.SetCellValue(CellValue::OfNumber(double(row) + page), row, 1, page, false));
        RequireOk(table.SetCellValue(CellValue::OfNumber(double(row % 7 + 1)), row, 2, page, false));
    }
}

// The page total of E on `page`, as the workload defines it.
double ExpectedPageTotal(quint32 page)
{
    double total = 0;
    for (int row = 1; row <= kPageRows; ++row) {
        const double a = double(row) + page;
        const double b = double(row % 7 + 1);
        total += (a * b + a) * 0.5;
    }
    return total;
}

// Arguments: pages, 1 one formula per cell / 0 one per column area, the threads.
void RecalcPages(benchmark::State& state)
{
    const auto pages = quint32(state.range(0));
    const bool perCell = state.range(1) == 1;
    CRecalculation::SetPageThreads(int(state.range(2)));
    auto table = MakeReport(QStringLiteral("page"), kPageRows + 1, 5, pages,
                            [&](CTable& report) { DefinePageFormulas(report, perCell); }, FillPage);
    UseRoad(2);
    CRecalculation::RecalcAllPages(*table); // builds the formula set: the check pass is not measured here
    const double pageBytes = PageDataBytes(*table);
    Measure(state, double(pages) * kPageEvaluations, [&] {
        if (CRecalculation::RecalcAllPages(*table) != 0)
            state.SkipWithError("recalculation refused");
    }, pageBytes);
    state.counters["page data MB"] = pageBytes / 1e6;
    CRecalculation::SetPageThreads(0);
    for (quint32 page = 1; page <= pages; ++page)
        if (NumberAt(*table, kPageRows + 1, 5, page) != ExpectedPageTotal(page)) {
            state.SkipWithError("wrong page total");
            break;
        }
}
BENCHMARK(RecalcPages)
    ->ArgsProduct({{10, 100, 1000}, {0, 1}, {1, 8}})
    ->ArgNames({"pages", "per_cell", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The page workload's arithmetic over plain columns of doubles.
void PlainLoopPages(benchmark::State& state)
{
    const auto pages = size_t(state.range(0));
    std::vector<double> a(pages * kPageRows), b(a.size()), c(a.size()), d(a.size()), e(a.size());
    std::vector<double> totals(pages * 3);
    for (size_t page = 0; page < pages; ++page)
        for (size_t row = 0; row < kPageRows; ++row) {
            a[page * kPageRows + row] = double(row + 1 + page + 1);
            b[page * kPageRows + row] = double((row + 1) % 7 + 1);
        }
    Measure(state, double(pages) * kPageEvaluations, [&] {
        for (size_t page = 0; page < pages; ++page) {
            double sumC = 0, sumD = 0, sumE = 0;
            for (size_t i = page * kPageRows; i < (page + 1) * kPageRows; ++i) {
                c[i] = a[i] * b[i];
                d[i] = c[i] + a[i];
                e[i] = d[i] * 0.5;
                sumC += c[i];
                sumD += d[i];
                sumE += e[i];
            }
            totals[page * 3] = sumC;
            totals[page * 3 + 1] = sumD;
            totals[page * 3 + 2] = sumE;
        }
        benchmark::DoNotOptimize(totals.data());
        benchmark::ClobberMemory();
    });
    if (totals[pages * 3 - 1] != ExpectedPageTotal(quint32(pages)))
        state.SkipWithError("wrong page total");
}
BENCHMARK(PlainLoopPages)->Arg(10)->Arg(100)->Arg(1000)->ArgName("pages")->Unit(benchmark::kMillisecond);

// ---- grid

constexpr int kGridRows = 280;
constexpr int kGridColumns = 101;
constexpr int kGridFormulas = kGridRows * (kGridColumns - 1);

void FillFirstColumn(CTable& table, int rows)
{
    for (int row = 1; row <= rows; ++row)
        RequireOk(table.SetCellValue(CellValue::OfNumber(double(row)), row, 1, 1, false));
}

// Each iteration builds the formula set, checks every formula and recalculates the page.
void RecalcBuildCheckPage(benchmark::State& state, CTable& table, double formulas)
{
    GlobalServices().GetInterpreter()->SwitchOff = 1;
    Measure(state, formulas, [&] {
        table.DropFormulaSet();
        if (CRecalculation::RecalcPage(table, 1) != 0)
            state.SkipWithError("recalculation refused");
    });
    GlobalServices().GetInterpreter()->SwitchOff = 0;
}

void RecalcGrid(benchmark::State& state)
{
    auto table = MakeReport(QStringLiteral("grid"), kGridRows, kGridColumns, 1, [](CTable& report) {
        for (int row = 1; row <= kGridRows; ++row)
            for (int col = 2; col <= kGridColumns; ++col) {
                const QString next = QStringLiteral("%1%2+1").arg(ColumnLetters(col - 1)).arg(row);
                RequireOk(report.SetAreaFormula(At(row, col), next));
            }
    }, [](CTable& report, quint32) { FillFirstColumn(report, kGridRows); });
    UseRoad(2);
    RecalcBuildCheckPage(state, *table, kGridFormulas);
    if (NumberAt(*table, kGridRows, kGridColumns, 1) != double(kGridRows + kGridColumns - 1))
        state.SkipWithError("wrong grid value");
}
BENCHMARK(RecalcGrid)->Unit(benchmark::kMillisecond);

void PlainLoopGrid(benchmark::State& state)
{
    std::vector<double> grid(size_t(kGridRows) * kGridColumns);
    for (size_t row = 0; row < kGridRows; ++row)
        grid[row * kGridColumns] = double(row + 1);
    Measure(state, kGridFormulas, [&] {
        for (size_t row = 0; row < kGridRows; ++row)
            for (size_t col = 1; col < kGridColumns; ++col)
                grid[row * kGridColumns + col] = grid[row * kGridColumns + col - 1] + 1;
        benchmark::DoNotOptimize(grid.data());
        benchmark::ClobberMemory();
    });
    if (grid.back() != double(kGridRows + kGridColumns - 1))
        state.SkipWithError("wrong grid value");
}
BENCHMARK(PlainLoopGrid)->Unit(benchmark::kMicrosecond);

// ---- chain

constexpr int kChainRows = 9999;

// Argument: the road (2 compiled once, 1 every statement through the interpreter).
void RecalcChain(benchmark::State& state)
{
    auto table = MakeReport(QStringLiteral("chain"), kChainRows, 2, 1, [](CTable& report) {
        RequireOk(report.SetAreaFormula(At(1, 2), QStringLiteral("A1")));
        for (int row = 2; row <= kChainRows; ++row)
            RequireOk(report.SetAreaFormula(At(row, 2), QStringLiteral("B%1+A%2").arg(row - 1).arg(row)));
    }, [](CTable& report, quint32) { FillFirstColumn(report, kChainRows); });
    UseRoad(int(state.range(0)));
    RecalcBuildCheckPage(state, *table, kChainRows);
    if (NumberAt(*table, kChainRows, 2, 1) != double(kChainRows) * (kChainRows + 1) / 2)
        state.SkipWithError("wrong running total");
}
BENCHMARK(RecalcChain)->Arg(2)->Arg(1)->ArgName("road")->Unit(benchmark::kMillisecond);

void PlainLoopChain(benchmark::State& state)
{
    std::vector<double> a(kChainRows), b(kChainRows);
    for (size_t row = 0; row < kChainRows; ++row)
        a[row] = double(row + 1);
    Measure(state, kChainRows, [&] {
        b[0] = a[0];
        for (size_t row = 1; row < kChainRows; ++row)
            b[row] = b[row - 1] + a[row];
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    });
    if (b.back() != double(kChainRows) * (kChainRows + 1) / 2)
        state.SkipWithError("wrong running total");
}
BENCHMARK(PlainLoopChain)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

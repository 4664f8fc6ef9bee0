// Recalculation through the command interpreter's statements: (a) 100 pages of one format with 500
// rows of 3 formula columns and page totals, (b) one page of 9,999 rows with a running total. The
// interpreter is the small test interpreter, which compiles every statement it is given, so the
// figures are those of the recalculation's order, statements, progress and cell writes around a
// plain compile per statement.
#include "tests/calc/RecalcTestInterpreter.h"

#include "calc/Recalc.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/UiHost.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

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
    auto interpreter = std::make_unique<CRecalcTestInterpreter>();
    interpreter->recordRuns = false;
    GlobalServices().SetInterpreter(std::move(interpreter));
    CRecalculation::InstallIntoTables();
}

CellRange At(int row, int col)
{
    return {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

// A report of `rows` x `cols` numeric cells with the formulas `define` stores, `pages` pages and
// column A filled with 1 on every page.
template <class Define>
std::unique_ptr<CTable> MakeReport(const QString& name, int rows, int cols, quint32 pages, Define define)
{
    PrepareServices();
    auto table = std::make_unique<CTable>(BenchDir().filePath(name));
    CTable::ThrowPendingTableError();
    table->EnterFormatState();
    table->File().SetRowCount(rows);
    table->File().SetColumnCount(cols);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col)
            table->File().SetCellType(row, col, 1);
    define(*table);
    table->LeaveFormatState(0);
    table->File().SetPageCount(pages);
    for (quint32 page = 1; page <= pages; ++page)
        for (int row = 1; row <= rows; ++row)
            table->SetCellValue(CellValue::OfNumber(1), row, 1, page, false);
    table->SetCurrentPage(1);
    return table;
}

void ReportEvaluations(benchmark::State& state, double perIteration)
{
    state.counters["evaluations/s"] =
        benchmark::Counter(perIteration * double(state.iterations()), benchmark::Counter::kIsRate);
}

CRecalcTestInterpreter& Interpreter()
{
    return static_cast<CRecalcTestInterpreter&>(*GlobalServices().GetInterpreter());
}

// (a) 100 pages x (500 rows x 3 formula columns + 3 page totals). With the argument 0 the statements
// are handed over but not run: the cost of the recalculation around the interpreter.
void RecalcHundredPages(benchmark::State& state)
{
    constexpr int kRows = 500;
    constexpr quint32 kPages = 100;
    auto table = MakeReport(QStringLiteral("pages.rep"), kRows + 1, 4, kPages, [](CTable& table) {
        for (int row = 1; row <= kRows; ++row) {
            table.SetAreaFormula(At(row, 2), QStringLiteral("a%1*2").arg(row));
            table.SetAreaFormula(At(row, 3), QStringLiteral("b%1+a%1").arg(row));
            table.SetAreaFormula(At(row, 4), QStringLiteral("c%1-1").arg(row));
        }
        for (int col = 2; col <= 4; ++col) {
            const QChar letter(u'a' + col - 1);
            table.SetAreaFormula(At(kRows + 1, col), QStringLiteral("total(%1%2:%1%3)").arg(letter).arg(1).arg(kRows));
        }
    });
    Interpreter().evaluate = state.range(0) != 0;
    CRecalculation::RecalcAllPages(*table); // builds the formula set: the check pass is not measured here
    for (auto _ : state)
        if (CRecalculation::RecalcAllPages(*table) != 0)
            state.SkipWithError("recalculation refused");
    Interpreter().evaluate = true;
    ReportEvaluations(state, double(kPages) * (3 * kRows + 3));
}
BENCHMARK(RecalcHundredPages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// (b) one page of 9,999 rows: B1 = A1, B(n) = B(n-1) + A(n).
void RecalcRunningTotal(benchmark::State& state)
{
    constexpr int kRows = 9999;
    auto table = MakeReport(QStringLiteral("chain.rep"), kRows, 2, 1, [](CTable& table) {
        table.SetAreaFormula(At(1, 2), QStringLiteral("a1"));
        for (int row = 2; row <= kRows; ++row)
            table.SetAreaFormula(At(row, 2), QStringLiteral("b%1+a%2").arg(row - 1).arg(row));
    });
    GlobalServices().GetInterpreter()->SwitchOff = 1;
    Interpreter().evaluate = state.range(0) != 0;
    CRecalculation::RecalcPage(*table, 1);
    for (auto _ : state)
        if (CRecalculation::RecalcPage(*table, 1) != 0)
            state.SkipWithError("recalculation refused");
    Interpreter().evaluate = true;
    GlobalServices().GetInterpreter()->SwitchOff = 0;
    ReportEvaluations(state, kRows);
}
BENCHMARK(RecalcRunningTotal)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

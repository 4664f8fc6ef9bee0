// Cost of leaving format state after a column was inserted: every page is rewritten in the new
// layout, each value carried to its new cell.
#include "bench/BenchStatus.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/VarAreaMap.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void LeaveFormatStateAfterInsertingAColumn(benchmark::State& state)
{
    // Declared before the opening, so destroyed after it: the table is gone before its directory
    // is removed.
    QTemporaryDir dir;
    TableOpening opening = CTable::Open(dir.filePath(QStringLiteral("bench.rep")));
    if (!opening.table)
        return;
    CTable& table = *opening.table;
    RequireOk(table.EnterFormatState());
    for (int row = 1; row <= table.File().GetRowCount(); ++row)
        for (int col = 1; col <= table.File().GetColumnCount(); ++col)
            RequireOk(table.File().SetCellType(row, col, 1));
    RequireOk(table.LeaveFormatState(0));
    RequireOk(table.File().SetPageCount(quint32(state.range(0))));
    for (auto _ : state) {
        RequireOk(table.EnterFormatState());
        RequireOk(table.File().InsertColumns(1, 1));
        // InsertColumns on the file is not relied on to move the map's areas, so the same position
        // and count are passed here while format state still holds.
        table.VarAreaMap()->ShiftColumnsOnInsert(1, 1);
        table.MarkStructureChanged();
        if (table.LeaveFormatState(0) != TableStatus::kOk)
            state.SkipWithError("rewrite failed");
        // Deleting the column again is kept off the clock. Without it the table would be one
        // column wider on every pass, and later iterations would time a larger rewrite than the
        // first.
        state.PauseTiming();
        RequireOk(table.EnterFormatState());
        RequireOk(table.File().DeleteColumns(1, 1));
        table.VarAreaMap()->ShiftColumnsOnDelete(1, 1);
        table.MarkStructureChanged();
        RequireOk(table.LeaveFormatState(0));
        state.ResumeTiming();
    }
    // An item is a page: argument 200 counts 200 items per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LeaveFormatStateAfterInsertingAColumn)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

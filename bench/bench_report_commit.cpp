// Cost of a commit of a report: the whole file is written anew beside the old one and renamed.
#include "bench/BenchStatus.h"
#include "model/TableFile.h"
#include "model/TableStatus.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void CommitReportWithPages(benchmark::State& state)
{
    QTemporaryDir dir;
    auto storage = CCompoundStorage::CreateFile(dir.filePath(QStringLiteral("bench.rep")));
    CTableFile file;
    file.AttachStorage(storage.get());
    RequireOk(file.OpenTableStreams(QStringLiteral("ZAQ~REP"), QStringLiteral("ZAQ~VEP"), QStringLiteral("PAGEEX")));
    RequireOk(file.Sync(0));
    RequireOk(file.SetPageCount(quint32(state.range(0))));
    RequireOk(file.CommitStorage());
    const char changed = 1;
    for (auto _ : state) {
        // One cell of the first page changes, and the whole file is committed.
        if (!file.RepStream()->WriteAt(file.GetPageOffset(1) + 116, &changed, 1) ||
            file.CommitStorage() != TableStatus::kOk)
            state.SkipWithError("commit failed");
    }
    state.SetBytesProcessed(state.iterations() * file.RepStream()->Size());
}
BENCHMARK(CommitReportWithPages)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Cost of painting a full 1280 x 1024 viewport and of a page-down on reports of numbers: a 10,000-row report
// must cost what a 50-row one does, the work following the visible cells, never the table's size.
#include "tests/fakes/FakeReportViewModel.h"
#include "view/ViewUnits.h"
#include "view/ZaqsView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

namespace {

constexpr int kColumns = 50;

// A report of `rows` x 50 numbers in data state.
void FillWithNumbers(CFakeReportViewModel& model, int rows)
{
    model.rows = rows;
    model.cols = kColumns;
    model.dataState = true;
    model.pageCount = 1;
    model.currentPage = 1;
    model.viewState.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(ViewUnits::kDefaultZoom));
    model.viewState.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(ViewUnits::kDefaultZoom));
    model.selection = DocSelection::AtCell(0, 0);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            CFakeReportViewModel::Cell& cell = model.At(row, col);
            cell.type = 1;
            cell.hasNumber = true;
            cell.number = row * 100.0 + col + 0.25;
        }
}

const QRect kViewport(0, 0, 1280, 1024);

// A view of 1280 x 1024 over such a report, painted once.
struct NumbersView
{
    explicit NumbersView(int rows)
    {
        FillWithNumbers(model, rows);
        view.resize(kViewport.size());
        view.OnInitialUpdate();
        view.RenderToImage(image, kViewport);
    }

    CFakeReportViewModel model;
    CZaqsView view{model};
    QImage image;
};

void PaintAFullViewport(benchmark::State& state)
{
    NumbersView numbers(int(state.range(0)));
    CZaqsView& view = numbers.view;
    QImage& image = numbers.image;
    for (auto _ : state) {
        view.RenderToImage(image, kViewport);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PaintAFullViewport)->Arg(50)->Arg(10000)->Unit(benchmark::kMillisecond);

// The step alone: where the page ends is found from the first visible row, whatever follows it.
void PageDown(benchmark::State& state)
{
    NumbersView numbers(int(state.range(0)));
    CZaqsView& view = numbers.view;
    for (auto _ : state) {
        if (!view.OnVScroll(ScrollCode::PageDown)) {
            state.PauseTiming();
            view.OnVScroll(ScrollCode::Top);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PageDown)->Arg(50)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

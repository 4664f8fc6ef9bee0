// Building the formula set of a table with 28,000 formulas (the most a table holds), and asking it
// for the calculation order and for the dependents of one cell.
#include "calc/CalcAreaList.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRows = 280;
constexpr int kColumns = 100; // 280 x 100 = 28,000 formulas

AreaDescriptor CellReference(int row0, int col0)
{
    AreaDescriptor area;
    area.flags = AreaDescriptor::kSingleValue | AreaDescriptor::kNoPage;
    area.firstRow = row0;
    area.firstColumn = col0;
    return area;
}

AreaDescriptor ColumnReference(int col0, int lastRow0)
{
    AreaDescriptor area;
    area.flags = AreaDescriptor::kNoPage;
    area.firstColumn = area.lastColumn = col0;
    area.firstRow = 0;
    area.lastRow = lastRow0;
    return area;
}

CellRange Cell(int row, int col)
{
    return {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

// Every cell reads the cell above and the cell to its left; the last row totals its column.
std::vector<FormulaReferenceList> GridFormulas()
{
    std::vector<FormulaReferenceList> formulas;
    formulas.reserve(kRows * kColumns);
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kColumns; ++col) {
            FormulaReferenceList formula{AreaFromCellRange(Cell(row, col)), {}};
            if (row == kRows)
                formula.references.push_back(ColumnReference(col - 1, kRows - 2));
            else {
                if (row > 1)
                    formula.references.push_back(CellReference(row - 2, col - 1));
                if (col > 1)
                    formula.references.push_back(CellReference(row - 1, col - 2));
            }
            formulas.push_back(formula);
        }
    return formulas;
}

void BuildFormulaSet(benchmark::State& state)
{
    const std::vector<FormulaReferenceList> formulas = GridFormulas();
    for (auto _ : state) {
        CCalcAreaList set(nullptr);
        for (const FormulaReferenceList& formula : formulas)
            if (set.CanAddArea(formula) != 1 || !set.AddArea(formula))
                state.SkipWithError("formula refused");
        benchmark::DoNotOptimize(set.GetAllAreas());
    }
    state.counters["formulas/s"] =
        benchmark::Counter(double(formulas.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BuildFormulaSet)->Unit(benchmark::kMillisecond);

void DependentsOfTopLeftCell(benchmark::State& state)
{
    CCalcAreaList set(nullptr);
    for (const FormulaReferenceList& formula : GridFormulas())
        (void)set.AddArea(formula); // the grid's formulas close no circle
    const CellRange topLeft = Cell(1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(set.GetDependentAreas(&topLeft));
}
BENCHMARK(DependentsOfTopLeftCell)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

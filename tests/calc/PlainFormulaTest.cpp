#include "EvalTestFixture.h"

#include "calc/PlainFormula.h"
#include "calc/RecalcCompiledFormulas.h"
#include "calc/RecalcStatement.h"
#include "model/GlobalServices.h"
#include "model/ServiceHelpers.h"
#include "tests/model/CellAreas.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kRows = 16;
constexpr int kColumns = 5;
constexpr double kEarlierResult = 99.0;

class PlainFormulaTest : public EvalBench
{
protected:
    // A report of numeric cells on one page: column A holds the inputs, columns C and D earlier results.
    CTable& Report(const QString& name, const std::vector<std::pair<CellRange, QString>>& formulas)
    {
        std::unique_ptr<CTable> table = NumericFormat(name, kRows, kColumns);
        CTableFile& file = table->File();
        file.SetDecimals(15, 1, 2);
        for (const auto& [area, text] : formulas)
            EXPECT_EQ(table->StoreAreaFormula(area, text), FormulaStoreOutcome::Stored);
        EXPECT_EQ(table->LeaveFormatState(0), 0);
        EXPECT_EQ(file.SetPageCount(1), 0);
        const double inputs[] = {7, 0, 3, 1e300, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1e-9, 2.345678, 16};
        for (int row = 1; row <= kRows; ++row) {
            EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(inputs[row - 1]), row, 1, 1, false), 0);
            for (int col = 3; col <= 4; ++col)
                EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(kEarlierResult), row, col, 1, false), 0);
        }
        EXPECT_EQ(table->SetCurrentPage(1), 0);
        m_tables.push_back(std::move(table));
        return *m_tables.back();
    }

    struct PageRun
    {
        std::vector<int> ran; // per formula: 1 stored, 0 left to the assignment, -1 no quick road
        QByteArray data;      // the page data afterwards
    };

    // The formulas on the page data of `table`, in order, each with its target emptied first when
    // `emptiedFirst`, as the recalculation empties a formula's area before it runs the statement.
    PageRun RunOnPage(CTable& table, const std::vector<std::pair<CellRange, QString>>& formulas, bool emptiedFirst)
    {
        PageRun run;
        m_interpreter->SetCurrentTable(&table);
        m_interpreter->SetCalcPage(1);
        CRecalcCompiledFormulas compiled(*m_interpreter, *m_context, true);
        std::vector<double> values;
        for (size_t i = 0; i < formulas.size(); ++i) {
            const auto& [area, text] = formulas[i];
            const CPlainFormula* quick = compiled.PrepareQuickRoad(i, LetStatementText(table, area, text));
            CTablePage* page = table.CalcPageRecord(1);
            if (quick == nullptr || page == nullptr || !quick->ReadsOnlyPageData(table)) {
                run.ran.push_back(-1);
                continue;
            }
            if (emptiedFirst) {
                EXPECT_TRUE(quick->EmptyTarget(*page));
            }
            run.ran.push_back(quick->RunOnPageData(table, *page, values) ? 1 : 0);
        }
        run.data = table.CalcPageRecord(1)->PageData();
        return run;
    }

    double NumberAt(CTable& table, int row, int col)
    {
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, row, col, 1), 0);
        return value.IsEmpty() ? -1.0 : value.number;
    }
};

// A formula that writes one cell it does not read writes it once; what it leaves on the page data is what
// emptying the cell first leaves, byte for byte, also when the assignment has to run it, whatever rounds the
// numbers read.
TEST_F(PlainFormulaTest, OneCellWrittenOnceLeavesWhatEmptyingItFirstLeaves)
{
    const std::vector<std::pair<CellRange, QString>> formulas = {
        {At(1, 3), QStringLiteral("a1*2")},
        {At(2, 3), QStringLiteral("a1/a2")},        // a zero divisor: left to the assignment, emptied
        {At(3, 3), QStringLiteral("c3+a1")},        // reads its own target, which reads empty
        {At(4, 3), QStringLiteral("a4*a4")},        // a number too large to read is empty
        {At(5, 3), QStringLiteral("a5-a5")},        // a zero result blanks the cell
        {At(6, 3), QStringLiteral("a15*3")},        // a number read at its cell's decimals
        {At(7, 3), QStringLiteral("a5:a9")},        // an area read into one cell
        {At(8, 3), QStringLiteral("-a5^2+a6*(a7-a8)/4")},
        {At(9, 3), QStringLiteral("a3+c1")},        // reads a cell an earlier formula wrote
        {At(10, 3), QStringLiteral("a1/a14")},      // a divisor too close to zero
        {Area(1, 4, 3, 4), QStringLiteral("a6:a8*2")}, // an area target, emptied first as before
        {Area(4, 4, 5, 4), QStringLiteral("d4+1")},    // an area that reads itself
    };
    const struct
    {
        const char* name;
        std::function<double(double, int)> rounding;
    } roundings[] = {
        {"the program's own", GlobalServices().ProgramTableServices().roundToDecimals},
        {"a service of its own",
         [calls = std::make_shared<int>(0)](double value, int decimals) {
             ++*calls;
             RoundToDecimals(value, decimals);
             return value;
         }},
        {"none", nullptr},
    };
    std::optional<PageRun> programs;
    for (const auto& rounding : roundings) {
        ServiceScope scope;
        scope.ChangeTableServices([&](TableServices& services) { services.roundToDecimals = rounding.rounding; });
        const QString tag = QString::number(&rounding - roundings);
        CTable& once = Report(QStringLiteral("once%1.rep").arg(tag), formulas);
        const PageRun written = RunOnPage(once, formulas, false);
        CTable& emptied = Report(QStringLiteral("emptied%1.rep").arg(tag), formulas);
        const PageRun reference = RunOnPage(emptied, formulas, true);

        EXPECT_EQ(written.ran, reference.ran) << rounding.name;
        EXPECT_EQ(written.data, reference.data) << rounding.name;
        EXPECT_EQ(written.ran, (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1})) << rounding.name;
        EXPECT_EQ(NumberAt(once, 1, 3), 14.0) << rounding.name;
        EXPECT_EQ(NumberAt(once, 2, 3), -1.0) << rounding.name;
        EXPECT_EQ(NumberAt(once, 3, 3), 7.0) << rounding.name;
        EXPECT_EQ(NumberAt(once, 4, 3), -1.0) << rounding.name;
        EXPECT_EQ(NumberAt(once, 5, 3), -1.0) << rounding.name;
        EXPECT_EQ(NumberAt(once, 9, 3), 3.0 + 14.0) << rounding.name;
        EXPECT_EQ(NumberAt(once, 4, 4), 1.0) << rounding.name;
        if (rounding.rounding) {
            EXPECT_DOUBLE_EQ(NumberAt(once, 6, 3), 2.35 * 3) << rounding.name;
            // The program's own rounding, called without its std::function, gives what any service gives.
            if (programs) {
                EXPECT_EQ(written.data, programs->data) << rounding.name;
            }
            programs = written;
        } else {
            EXPECT_DOUBLE_EQ(NumberAt(once, 6, 3), 2.345678 * 3) << rounding.name;
        }
        m_interpreter->SetCurrentTable(nullptr);
        m_tables.clear();
    }
}

} // namespace

// The moving-reference marks of stored formulas ("?A5") mean nothing to the calculation: the table's
// formulas compile and calculate with them as without them.
#include "EvalTestFixture.h"

#include "calc/CalcAreaList.h"
#include "calc/FormulaCheck.h"
#include "calc/RecalcCompiledFormulas.h"
#include "calc/RecalcStatement.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/CellAreas.h"

namespace {

TEST_F(EvalBench, MarkedReferencesCalculateOnTheCompiledRoad)
{
    // Both settings of compileOnce must give the same result, so the whole scenario runs twice,
    // and the flag in the file name gives each pass its own table file.
    for (const bool compileOnce : {true, false}) {
        const std::unique_ptr<CTable> table = OpenedTable(m_dir.filePath(QStringLiteral("marks%1.rep").arg(compileOnce)));
        ASSERT_EQ(table->EnterFormatState(), 0);
        ASSERT_EQ(table->File().SetRowCount(3), 0);
        ASSERT_EQ(table->File().SetColumnCount(3), 0);
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 3; ++col)
                EXPECT_EQ(table->File().SetCellType(row, col, 1), TableStatus::kOk);
        // The text mixes a small and a capital column letter, both marked, so the letter case is
        // covered along with the marks.
        EXPECT_EQ(table->StoreAreaFormula(At(1, 2), QStringLiteral("?a1*2+?A2")), FormulaStoreOutcome::Stored);
        ASSERT_EQ(table->LeaveFormatState(0), 0);
        ASSERT_EQ(table->File().SetPageCount(1), 0);
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(4), 1, 1, 1, false), 0);
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(5), 2, 1, 1, false), 0);
        ASSERT_EQ(table->SetCurrentPage(1), 0);
        ASSERT_EQ(CFormulaCheck::Check(*table, 1), 0);
        // Check has built the formula set from the stored records, and the one formula must appear
        // there as one area.
        ASSERT_EQ(table->FormulaSet()->GetAllAreas()->size(), 1u);

        CRecalcCompiledFormulas formulas(*m_interpreter, *m_context, compileOnce);
        m_interpreter->SetCurrentTable(table.get());
        m_interpreter->SetInterpreterMode(0, IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage);
        m_interpreter->SetCalcPage(1);
        CellFormulaRecord record;
        // Success is 1 here, unlike the neighbouring calls, which return 0.
        ASSERT_EQ(table->GetCellFormula(1, 2, record), 1);
        EXPECT_EQ(formulas.Run(0, LetStatementText(*table, At(1, 2), record.text)), 0) << compileOnce;
        // The interpreter outlives this pass but the table does not, so mode and table pointer are
        // reset before the table is destroyed.
        m_interpreter->SetInterpreterMode(0xFF, 0);
        m_interpreter->SetCurrentTable(nullptr);
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, 1, 2, 1), 0);
        // A1 is 4 and A2 is 5, so B1 = 4*2+5 = 13.
        EXPECT_EQ(value.number, 13.0) << compileOnce;
    }
}

} // namespace

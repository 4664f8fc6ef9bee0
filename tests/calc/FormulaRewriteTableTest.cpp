// The cell formulas of a table following its rows and columns, the formula set built again after
// every move, and pasting a copied formula.
#include "RecalcTestFixture.h"

#include "calc/CalcAreaList.h"
#include "calc/FormulaCheck.h"
#include "calc/FormulaRewriter.h"
#include "model/A1Reference.h"
#include "model/TableStructure.h"

#include <map>

namespace {

using namespace TableStructure;

// The program's interpreter blanks the moving-reference marks of a statement the table runs.
class CMarkBlankingInterpreter : public CRecalcTestInterpreter
{
public:
    // Each mark becomes one space, so the text keeps its length and every other character its
    // position before the base class runs it. The replacement does not look at quotes: a question
    // mark inside a quoted text is blanked too.
    int ExecuteCommandText() override
    {
        CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
        buffer->SetCommandText(QString(buffer->CommandText()).replace(u'?', u' '));
        return CRecalcTestInterpreter::ExecuteCommandText();
    }
};

// Runs the table's own row, column and page operations with the rewriter hooked in, then compares
// the stored texts, the formula set and, in some tests, the calculated values.
class FormulaRewriteTableTest : public RecalcTestFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the steps below change the services it prepares. The
        // hooks of recalculation and rewriter are collected in one TableServices object and
        // installed together.
        RecalcTestFixture::SetUp();
        interpreter = &m_services.UseInterpreter(std::make_unique<CMarkBlankingInterpreter>());
        TableServices tables;
        CRecalculation::AddTableHooks(tables);
        CFormulaRewriter::AddTableHooks(tables);
        m_services.UseTableServices(tables);
    }

    // Formulas by their first cell: "C7" -> text, with "!" in front of a formula marked in error.
    using Formulas = std::map<QString, QString>;
    static Formulas FormulasOf(CTable& table)
    {
        Formulas formulas;
        table.File().Formulas().ForEach([&](quint32, const CellFormulaRecord& record) {
            const QString cell = ColumnLetters(record.area.first.col) + QString::number(record.area.first.row);
            // Flags of 0 mean a formula in error. The "!" is added only here for comparison and is
            // not part of the stored text.
            formulas[cell] = (record.flags == 0 ? QStringLiteral("!") : QString()) + record.text;
        });
        return formulas;
    }
    static QStringList SetAreas(CTable& table)
    {
        QStringList names;
        // "no set" keeps a missing formula set apart from one that holds no areas, which gives an
        // empty list.
        if (table.FormulaSet() == nullptr)
            return {QStringLiteral("no set")};
        if (const std::vector<CellRange>* areas = table.FormulaSet()->GetAllAreas())
            for (const CellRange& area : *areas)
                names << ColumnLetters(area.first.col) + QString::number(area.first.row);
        // The order is that of text, not of rows: "C10" comes before "C5", and the expected lists
        // are written that way.
        names.sort();
        return names;
    }
    // The function returns void because the ASSERT macros need it. A failed one leaves only this
    // helper, not the calling test.
    void SetFormulas(CTable& table, const Formulas& formulas)
    {
        for (const auto& [cell, text] : formulas) {
            int column0 = 0, row0 = 0;
            ASSERT_TRUE(ParseCellName(cell, column0, row0));
            // ParseCellName counts from 0 and the table from 1: "C5" gives column 2 and row 4,
            // stored at row 5, column 3.
            ASSERT_EQ(table.SetAreaFormula(At(row0 + 1, column0 + 1), text), TableStatus::kOk) << text.toStdString();
        }
    }
    // Every numeric cell of the first page after a recalculation of inputs in columns A and B.
    std::vector<double> Recalculated(CTable& table)
    {
        // Inputs are A = row and B = 100 * row, written even where a formula stands, and the
        // recalculation then overwrites those cells. The result lists the cells row by row, so row
        // r, column c is at index (r-1) * columns + (c-1).
        ToDataState(table, 1);
        for (int row = 1; row <= table.File().GetRowCount(); ++row) {
            SetNumber(table, row, 1, 1, row);
            SetNumber(table, row, 2, 1, 100 * row);
        }
        EXPECT_EQ(CRecalculation::RecalcAllPages(table), 0);
        std::vector<double> values;
        for (int row = 1; row <= table.File().GetRowCount(); ++row)
            for (int col = 1; col <= table.File().GetColumnCount(); ++col)
                values.push_back(NumberAt(table, row, col, 1));
        return values;
    }
};

TEST_F(FormulaRewriteTableTest, InsertedRowsGiveTheValuesOfAReportBuiltWithTheMovedFormulas)
{
    auto table = NewFormat(10, 4);
    SetFormulas(*table, {{"C5", "?A5+?B5"}, {"A10", "total(?A1:?A9)"}, {"D1", "?A10*2"}, {"D2", "A5"}});
    int count = 2;
    ASSERT_EQ(table->InsertRowsColsPages(3, count, kRows), TableStatus::kOk);
    // Two rows come in before row 3. C5 moves to C7 and its marked references go from row 5 to 7,
    // the total's end goes from A9 to A11, while D2 keeps its unmarked A5.
    const Formulas moved = {{"C7", "?A7+?B7"}, {"A12", "total(?A1:?A11)"}, {"D1", "?A12*2"}, {"D2", "A5"}};
    EXPECT_EQ(FormulasOf(*table), moved);
    EXPECT_EQ(SetAreas(*table), QStringList({"A12", "C7", "D1", "D2"}));

    auto fresh = NewFormat(12, 4, QStringLiteral("fresh.rep"));
    SetFormulas(*fresh, moved);
    // Rewritten formulas must calculate like the same texts entered afresh in a table of the final
    // size, which also catches a stale formula set that the text comparison cannot show.
    EXPECT_EQ(Recalculated(*table), Recalculated(*fresh));
    // A12 totals the inputs of rows 1 to 11, which is 66, so D1 is 132.
    EXPECT_EQ(NumberAt(*table, 1, 4, 1), 2.0 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11));
}

TEST_F(FormulaRewriteTableTest, AFormulaWhoseCellsWereDeletedStaysInErrorWithItsText)
{
    auto table = NewFormat(10, 4);
    SetFormulas(*table, {{"C8", "total(?A3:?A4)"}, {"C9", "?A9*3"}, {"C1", "?A5"}, {"D1", "?A1:?A5"}});
    ASSERT_EQ(table->DeleteRowsColsPages(3, 2, kRows), TableStatus::kOk);
    // Rows 3 and 4 go. The total in C8 read only those rows, so it moves to C6 in error with its
    // old text. D1's range merely loses two lines, and its end moves from A5 to A3.
    EXPECT_EQ(FormulasOf(*table), (Formulas{{"C6", "!total(?A3:?A4)"}, {"C7", "?A7*3"}, {"C1", "?A3"},
                                            {"D1", "?A1:?A3"}}));
    // The formula in error, C6, is left out of the set, so it takes no part in the calculation.
    EXPECT_EQ(SetAreas(*table), QStringList({"C1", "C7", "D1"}));

    // Later passes do not take it up again.
    table->DropFormulaSet();
    EXPECT_EQ(CFormulaCheck::Check(*table, 1), 0);
    EXPECT_EQ(FormulasOf(*table)["C6"], QStringLiteral("!total(?A3:?A4)"));
    const std::vector<double> values = Recalculated(*table);
    // With four columns, index (6-1)*4+2 = 22 is row 6, column 3.
    EXPECT_EQ(values[(6 - 1) * 4 + 2], 0.0);  // C6 is not calculated
    EXPECT_EQ(values[(7 - 1) * 4 + 2], 21.0); // C7 = A7 * 3
    EXPECT_EQ(values[2], 3.0);                // C1 = A3
}

TEST_F(FormulaRewriteTableTest, ExchangedRowsAndColumnsTakeTheirFormulasAlong)
{
    auto table = NewFormat(10, 4);
    SetFormulas(*table, {{"C3", "?A3*2"}, {"C9", "?A3+?A5"}, {"C10", "?A4+1"}, {"D1", "?B1+?A1"}});
    ASSERT_EQ(table->SwapRowsColsPages(3, 5, kRows), TableStatus::kOk);
    // C3 moves to C5 with its reference. In C9 both references change in one pass: replacing 3 by
    // 5 and then 5 by 3 would turn them into the same cell. Row 4 lies between the exchanged rows
    // and stays.
    EXPECT_EQ(FormulasOf(*table),
              (Formulas{{"C5", "?A5*2"}, {"C9", "?A5+?A3"}, {"C10", "?A4+1"}, {"D1", "?B1+?A1"}}));
    ASSERT_EQ(table->SwapRowsColsPages(1, 2, kColumns), TableStatus::kOk);
    // The formulas stand in columns C and D, outside the exchange, so their places stay and only
    // the letters A and B change over.
    EXPECT_EQ(FormulasOf(*table),
              (Formulas{{"C5", "?B5*2"}, {"C9", "?B5+?B3"}, {"C10", "?B4+1"}, {"D1", "?A1+?B1"}}));
    EXPECT_EQ(SetAreas(*table), QStringList({"C10", "C5", "C9", "D1"}));
}

TEST_F(FormulaRewriteTableTest, ShrinkingTheTableMarksFormulasThatReadCutRows)
{
    auto table = NewFormat(10, 4);
    SetFormulas(*table, {{"C1", "?A9"}, {"C2", "?A1:?A10"}, {"C3", "A9"}});
    ASSERT_EQ(table->ResizeRows(8), TableStatus::kOk);
    // Rows 9 and 10 are cut. A single marked cell there has nowhere to go and puts C1 in error, a
    // range is shortened to its last remaining row, and the unmarked A9 is neither changed nor
    // marked.
    EXPECT_EQ(FormulasOf(*table), (Formulas{{"C1", "!?A9"}, {"C2", "?A1:?A8"}, {"C3", "A9"}}));
}

TEST_F(FormulaRewriteTableTest, TextsFollowTheLinesThatTheVariableAreaMoves)
{
    auto table = NewFormat(10, 4);
    SetFormulas(*table, {{"C10", "?A8+?A3"}, {"C1", "?A2"}});
    // These are named variables because they are passed again, with only kind changed, when the
    // area is removed below.
    int kind = ReportLayout::VarArea::kRows, start = 3, capacity = 4;
    ASSERT_EQ(table->AccessVarArea(1, kind, start, capacity), TableStatus::kOk);
    // A capacity of 4 from row 3 adds three rows, since the existing row 3 counts as the first
    // line: C10 becomes C13 and A8 becomes A11. A3 stays because the new rows come after it.
    EXPECT_EQ(FormulasOf(*table), (Formulas{{"C13", "?A11+?A3"}, {"C1", "?A2"}}));
    ASSERT_EQ(table->SetVarAreaSize(2), TableStatus::kOk);
    // Going from four lines to two takes two rows back, so C13 becomes C11.
    EXPECT_EQ(FormulasOf(*table), (Formulas{{"C11", "?A9+?A3"}, {"C1", "?A2"}}));
    kind = ReportLayout::VarArea::kNone;
    ASSERT_EQ(table->AccessVarArea(1, kind, start, capacity), TableStatus::kOk);
    // Removing the area takes back the last added row, and the formulas have their first texts
    // again.
    EXPECT_EQ(FormulasOf(*table), (Formulas{{"C10", "?A8+?A3"}, {"C1", "?A2"}}));
    EXPECT_EQ(SetAreas(*table), QStringList({"C1", "C10"}));
}

TEST_F(FormulaRewriteTableTest, PastingShiftsTheFormulaAndARefusalKeepsTheOldOne)
{
    auto table = NewFormat(10, 4);
    SetFormulas(*table, {{"B1", "7"}, {"A2", "?B1"}});
    // The copy comes from C1 and goes to D3, two rows down and one column right: ?A1 becomes ?B3,
    // while the unmarked B1 stays. PasteFormulaRecord returns 1 when it stores the formula and 0
    // when it refuses.
    const CellFormulaRecord copied{At(1, 3), 1, QStringLiteral("?A1+B1")};
    EXPECT_EQ(CFormulaRewriter::PasteFormulaRecord(*table, copied, 3, 4), 1);
    // B1 = ?A2 would close a circle with A2 = ?B1: refused, B1 keeps its formula.
    EXPECT_EQ(CFormulaRewriter::PasteFormulaRecord(*table, CellFormulaRecord{At(1, 3), 1, "?B2"}, 1, 2), 0);
    // The area would leave the table.
    const CellFormulaRecord twoRows{Area(1, 1, 2, 1), 1, QStringLiteral("5")};
    // Two rows starting at row 10 would end at row 11 of a table with 10 rows.
    EXPECT_EQ(CFormulaRewriter::PasteFormulaRecord(*table, twoRows, 10, 1), 0);
    // A reference would leave it.
    EXPECT_EQ(CFormulaRewriter::PasteFormulaRecord(*table, CellFormulaRecord{At(5, 1), 1, "?A1"}, 1, 1), 0);
    EXPECT_EQ(FormulasOf(*table), (Formulas{{"B1", "7"}, {"A2", "?B1"}, {"D3", "?B3+B1"}}));
}

TEST_F(FormulaRewriteTableTest, DataStateMovesDropTheFormulaSetButAppendingPagesKeepsIt)
{
    auto table = NewFormat(10, 4);
    SetFormulas(*table, {{"C1", "?A1*2"}});
    ToDataState(*table, 2);
    ASSERT_EQ(CRecalculation::RecalcAllPages(*table), 0);
    ASSERT_NE(table->FormulaSet(), nullptr);
    EXPECT_EQ(table->AppendRowsColsPages(1, kPages), TableStatus::kOk);
    // Appending leaves the positions of the existing pages alone, and the set survives. The
    // exchange of pages 1 and 3 drops it, and the next recalculation builds it again.
    EXPECT_NE(table->FormulaSet(), nullptr);
    EXPECT_EQ(table->SwapRowsColsPages(1, 3, kPages), TableStatus::kOk);
    EXPECT_EQ(table->FormulaSet(), nullptr);
    ASSERT_EQ(CRecalculation::RecalcAllPages(*table), 0);
    EXPECT_NE(table->FormulaSet(), nullptr);
}

} // namespace

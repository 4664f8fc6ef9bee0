/*
 * Checks the rules for working record by record in a variable area: which areas a condition may
 * name, how one cell value is accumulated into another, and how the lines of a grown report map to
 * records and fixed cells. Conditions are compiled from text and passed to the interpreter, while
 * the line mapping is read from CRecordConditions built over the same kind of report.
 */
#include "command/RecordConditions.h"
#include "tests/command/ConsolidationTestFixture.h"

namespace {

class RecordConditionTest : public ConsolidationTest
{
};

TEST_F(RecordConditionTest, OperandsMustSpanWholeRecords)
{
    const struct
    {
        const char* condition;
        int expected;
    } cases[] = {
        {"V_B > 1", 1},          // one column of every record
        {"V_B > 1 and V_A = \"x\"", 1},
        {"V_C5 > 1", 1},         // one cell: not tested
        {"B2 > 1", 1},           // not written relative to the variable area
        {"V_5 > 1", -1},         // one record across the columns
        {"V_B:V_C > 1", -1},     // two columns
        {"V_B1:V_B3 > 1", -1},   // part of the records
    };
    MakeReport(1, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // Expected results: 1 accepts the condition, -1 refuses it because an operand does not
        // cover one column of every record.
        const CompiledExpr condition = Compile(QString::fromLatin1(c.condition), true);
        EXPECT_EQ(m_pInterpreter->CheckRecordConditionAreas(condition), c.expected);
    }
    EXPECT_EQ(m_pInterpreter->CheckRecordConditionAreas(CompiledExpr()), 1);
    m_tables.clear();
    MakeReport(1, 0);
    // A condition accepted above gives 0 here, where the report is made with 0 instead of 5 as
    // second argument; the empty expression gave 1 before that.
    EXPECT_EQ(m_pInterpreter->CheckRecordConditionAreas(Compile(QStringLiteral("V_B > 1"), true)), 0);
}

TEST(RecordCellSum, NumbersAddTextsReplaceEmptyPasses)
{
    const struct
    {
        CellValue sum;
        CellValue source;
        CellValue expected;
    } cases[] = {
        {CellValue(), CellValue::OfNumber(2), CellValue::OfNumber(2)},
        {CellValue::OfNumber(1.5), CellValue::OfNumber(2), CellValue::OfNumber(3.5)},
        {CellValue::OfText(QStringLiteral("a")), CellValue::OfNumber(2), CellValue::OfNumber(2)},
        {CellValue::OfNumber(1), CellValue::OfText(QStringLiteral("b")), CellValue::OfText(QStringLiteral("b"))},
        {CellValue::OfText(QStringLiteral("a")), CellValue(), CellValue::OfText(QStringLiteral("a"))},
    };
    for (const auto& c : cases) {
        // AddCellInto changes its first argument, so it works on a copy of the const case. Number
        // plus number adds (1.5 + 2 = 3.5), a differing type replaces the old value, and an empty
        // source leaves it alone.
        CellValue sum = c.sum;
        AddCellInto(sum, c.source);
        EXPECT_EQ(sum.type, c.expected.type);
        EXPECT_EQ(sum.number, c.expected.number);
        EXPECT_EQ(sum.text, c.expected.text);
    }
}

TEST_F(RecordConditionTest, RecordsAndFixedCellsOfARowArea)
{
    CTable* table = MakeReport(1, 3);
    const CRecordConditions records(*table);
    // Three records occupy three lines where the layout has one, hence kRows + 2 lines. Taking the
    // three record lines away leaves kRows - 1 fixed lines.
    EXPECT_EQ(records.Rows(), kRows + 2);
    EXPECT_EQ(records.Columns(), kColumns);
    // Records count from 0 but cell rows from 1, so record 1 is the second line of the area.
    EXPECT_EQ(records.CellsOfRecord(1).front(), (CRecordConditions::Cell{kVarStart + 1, 1}));
    EXPECT_EQ(records.CellsOfRecord(1).size(), size_t(kColumns));
    EXPECT_EQ(records.FixedCells().size(), size_t((kRows - 1) * kColumns));
    EXPECT_EQ(records.RecordOfLine(kVarStart - 1), 0); // 0-based line of the area's first row
    // The area's 0-based lines run from kVarStart - 1 to kVarStart + 1; the next one belongs to no
    // record and gives -1.
    EXPECT_EQ(records.RecordOfLine(kVarStart + 2), -1);
}

} // namespace

// Results of stored formulas that a user checks against a peer spreadsheet, recalculated on the program's road
// and read back from the saved file.
#include "tests/command/ProgramRoadFixture.h"

namespace {

struct ResultCase
{
    const char* formula;
    CellValue expected; // Empty: the formula fails and stores nothing
};

class FormulaResultRoadTest : public ProgramRoadTest
{
protected:
    // Column A holds 1, 10, 20, 100; B is a character column with "abcdef", an empty cell, "𠀀名字" and an
    // empty cell; C is empty; E holds 100000001 to 100000003; F holds 4294967290 and 5. D1 takes the formula
    // (a character cell when a text is expected).
    CellValue Recalculated(const ResultCase& resultCase)
    {
        const QString report = MakeReport(
            QStringLiteral("results.rep"), 4, 6, 1, {{"D1", resultCase.formula}},
            [&](CTable& table) {
                for (int row = 1; row <= 4; ++row)
                    EXPECT_EQ(table.File().SetCellType(row, 2, CellValue::Text), TableStatus::kOk);
                const int type = resultCase.expected.type == CellValue::Text ? CellValue::Text : CellValue::Number;
                EXPECT_EQ(table.File().SetCellType(1, 4, type), TableStatus::kOk);
            },
            [](CTable& table, quint32) {
                const double numbers[] = {1, 10, 20, 100};
                for (int row = 1; row <= 4; ++row)
                    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(numbers[row - 1]), row, 1, 0, false),
                              TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("abcdef")), 1, 2, 0, false),
                          TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("𠀀名字")), 3, 2, 0, false),
                          TableStatus::kOk);
                for (int row = 1; row <= 3; ++row)
                    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(100000000 + row), row, 5, 0, false),
                              TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(4294967290.0), 1, 6, 0, false), TableStatus::kOk);
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(5), 2, 6, 0, false), TableStatus::kOk);
            });
        EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nrecal\nsave\n").arg(report)), 0)
            << Shown().toStdString();
        const CellValue value = SavedCell(report, QStringLiteral("D1"), 1);
        QFile::remove(report);
        return value;
    }
};

} // namespace

TEST_F(FormulaResultRoadTest, ResultsAgreeWithWhatTheFiguresSay)
{
    const ResultCase cases[] = {
        {"max(B1:B4) + 5", CellValue::OfNumber(5)},          // no numbers: 0, not -1.7E+308
        {"min(C1:C4) + 5", CellValue::OfNumber(5)},          // no numbers: 0, not 1.7E+308
        {"std(E1:E3)", CellValue::OfNumber(1)},              // no cancellation of the large common part
        {"var(E1:E3) * 3", CellValue::OfNumber(std::sqrt(2.0 / 3.0) * 3)},
        {"total(F1:F2)", CellValue::OfNumber(4294967295.0)}, // the value, not a failure
        {"int(19.99*100)", CellValue::OfNumber(1999)},
        {"iff(B2 = \"\", 1, 2)", CellValue::OfNumber(1)},    // an empty character cell is the empty text
        {"len(B2) + 3", CellValue::OfNumber(3)},
        {"substr(B1, 200, 2) + \"|\"", CellValue::OfText(QStringLiteral("|"))},
        {"substr(B1, 2, 3)", CellValue::OfText(QStringLiteral("bcd"))},
        {"substr(B3, 1, 1)", CellValue::OfText(QStringLiteral("𠀀"))}, // never half a character
        {"substr(B3, 2, 1)", CellValue::OfText(QStringLiteral("名"))},
        {"substr(iff(A1 > 0, \"abc\", \"x\"), 2, 1)", CellValue::OfText(QStringLiteral("b"))},
        {"len(substr(iff(ptotal(A1:A2) > 10, B1, \"x\"), 2))", CellValue::OfNumber(5)},
    };
    for (const ResultCase& resultCase : cases) {
        SCOPED_TRACE(resultCase.formula);
        const CellValue value = Recalculated(resultCase);
        ASSERT_EQ(value.type, resultCase.expected.type) << Shown().toStdString();
        if (value.type == CellValue::Text)
            EXPECT_EQ(value.text.toStdString(), resultCase.expected.text.toStdString());
        else
            EXPECT_NEAR(value.number, resultCase.expected.number, 1e-9);
    }
}

TEST_F(FormulaResultRoadTest, AResultThatIsNoFiniteNumberIsTheFormulasErrorAndIsNotStored)
{
    for (const char* formula : {"(0-8)^(1/3)", "10^400", "exp(710)", "val(\"1e400\")"}) {
        SCOPED_TRACE(formula);
        m_pHost->m_statusTexts.clear();
        m_pHost->m_messages.clear();
        EXPECT_EQ(Recalculated({formula, CellValue()}).type, CellValue::Empty);
        EXPECT_TRUE(WasShown(QStringLiteral("计算结果不是有效的数值！"))) << Shown().toStdString();
    }
}

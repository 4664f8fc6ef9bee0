/*
 * Checks how the text of a rounding command is prepared and parsed. The first tests call the text
 * helpers directly: one finds the formula keyword, the other rewrites partial totals after it into
 * plain sums. The fixture then runs whole commands through Parse with a compiler set on a test
 * environment, and looks at the filled record on success, or at the thrown code and the
 * environment's error context on failure.
 */
#include "command/RoundingFormula.h"

#include "calc/CmdCompiler.h"
#include "calc/ErrorCodes.h"
#include "tests/calc/CompileTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The result is the index of the keyword's first character, or -1. Case does not matter, line
// breaks separate words just as blanks do, and a longer word such as formulas is no match.
TEST(RoundingFormulaTest, TheFormulaKeywordIsAWholeWordOutsideQuotes)
{
    const struct
    {
        QString text;
        qsizetype expected;
    } cases[] = {
        {QStringLiteral("report \"a\" range A1 wei 3 formula A4 = A1"), 26},
        {QStringLiteral("report \"d:\\formula\\a.rep\" range A1 wei 3 FORMULA A1 = A2"), 41},
        {QStringLiteral("report \"formula\" range A1 wei 3"), -1},
        {QStringLiteral("report \"a\" range A1 wei 3 formulas"), -1},
        {QStringLiteral("report \"a\" range A1 wei 3\r\nformula\r\nA4 = A1"), 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CRoundingFormula::FindFormulaKeyword(c.text), c.expected);
    }
}

// The cells run down one column before the next starts, so B1:C2 gives B1+B2+C1+C2. The brackets
// keep the sum whole inside a larger expression such as 2 * PTotal (A1). One malformed total
// cancels the rewrite of the others too, so the text is never half expanded.
TEST(RoundingFormulaTest, PartialTotalsBecomeSumsOfTheirCellsColumnByColumn)
{
    const QString head = QStringLiteral("report \"a\" range A1:C9 wei 3\r\nformula ");
    const struct
    {
        QString tail;
        QString expected;
    } cases[] = {
        {QStringLiteral("A4 = PTOTAL(A1:A3)\r\n"), QStringLiteral("A4 = (A1+A2+A3)\r\n")},
        {QStringLiteral("B4 = PTOTAL( B1:B3 )\r\n"), QStringLiteral("B4 = (B1+B2+B3)\r\n")},
        {QStringLiteral("C9 = ptot(B1:C2)"), QStringLiteral("C9 = (B1+B2+C1+C2)")},
        {QStringLiteral("C9 = 2 * PTotal (A1)"), QStringLiteral("C9 = 2 * (A1)")},
        {QStringLiteral("A4 = PTOTAL(A1:A2), B4 = PTOTAL(B1:B2)"), QStringLiteral("A4 = (A1+A2), B4 = (B1+B2)")},
        // Abandoned rewrites leave the text as it was.
        {QStringLiteral("A4 = PTOTAL + A1"), QStringLiteral("A4 = PTOTAL + A1")},
        {QStringLiteral("A4 = PTOTAL(A1:A3"), QStringLiteral("A4 = PTOTAL(A1:A3")},
        {QStringLiteral("A4 = PTOTAL(A1:A2) + PTOTAL(x)"), QStringLiteral("A4 = PTOTAL(A1:A2) + PTOTAL(x)")},
        // Other words and quoted texts are not partial totals.
        {QStringLiteral("A4 = PTOTALS(A1:A2)"), QStringLiteral("A4 = PTOTALS(A1:A2)")},
        {QStringLiteral("A4 = \"PTOT(A1:A2)\""), QStringLiteral("A4 = \"PTOT(A1:A2)\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail.toStdString());
        EXPECT_EQ(CRoundingFormula::ExpandPartialTotals(head + c.tail), head + c.expected);
    }
}

TEST(RoundingFormulaTest, APartialTotalBeforeTheFormulaKeywordOrWithoutOneStays)
{
    const QString text = QStringLiteral("report \"ptot(a1:a2)\" range A1:A2 wei 3");
    EXPECT_EQ(CRoundingFormula::ExpandPartialTotals(text), text);
}

TEST(RoundingFormulaTest, SumsTooLongForTheTextAreRefused)
{
    // A1:IV200 spans 256 columns and 200 rows, which makes 51200 references. The refusal is an
    // empty optional, unlike an abandoned rewrite, which returns the text unchanged.
    EXPECT_FALSE(CRoundingFormula::ExpandPartialTotals(
                     QStringLiteral("report \"a\" range A1 wei 3 formula A1 = PTOTAL(A1:IV200)"))
                     .has_value());
}

class RoundingFormulaParseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.mode = 0x01;
        environment.table = CurrentTableFacts{QString(), 1, 5};
        // The target report in the tests is given by a bare name; its folder is expected to match
        // the one in this path.
        environment.activeReportPath = QStringLiteral("/data/reports/source.rep");
    }

    // The code thrown by the parse, 0 when it succeeded.
    int ParseError(const QString& text)
    {
        // Only CRunError is turned into a code; another exception type would escape and fail the
        // test. The record is a member, so a test can look at it after the call.
        try {
            CRoundingFormula::Parse(compiler, text, record);
        } catch (const CRunError& error) {
            return error.Code();
        }
        return 0;
    }

    // Must stay declared before the compiler, which is constructed from it: members are
    // initialised in the order of their declaration.
    CompileTestEnvironment environment;
    CCmdCompiler compiler{environment};
    RoundCommandRecord record;
};

TEST_F(RoundingFormulaParseTest, EveryClauseIsRead)
{
    ASSERT_EQ(ParseError(QStringLiteral("report \"target\"\r\nrange A1:A3, B2\r\nwei 3\r\n"
                                        "formula A4 = A1+A2+A3, B4 = B2\r\nfor A1 > 0\r\n")),
              0);
    EXPECT_EQ(record.targetReport, QStringLiteral("/data/reports/target.rep"));
    ASSERT_EQ(record.areas.size(), 2u);
    // Rows are stored from zero and the last one is included, so A1:A3 becomes 0 to 2.
    EXPECT_EQ(record.areas[0].firstRow, 0);
    EXPECT_EQ(record.areas[0].lastRow, 2);
    EXPECT_TRUE(record.areas[1].IsSingleValue());
    EXPECT_EQ(record.digits, 3);
    ASSERT_EQ(record.formulas.size(), 2u);
    // The right side is held in postfix order and groups from the left: A1 and A2 are added first,
    // then A3 is added to that result.
    EXPECT_EQ(DescribeItems(record.formulas[0].right), QStringLiteral("ref ref op0 ref op0"));
    EXPECT_FALSE(record.filter.pageCondition.IsEmpty());
}

TEST_F(RoundingFormulaParseTest, TheFormulaAndForClausesMayBeLeftOutOrEmpty)
{
    // The last text shows that the for clause is recognised straight after an empty formula clause
    // and is not read as the start of a formula.
    for (const QString& text : {QStringLiteral("report \"t\" range A1 wei 8"),
                                QStringLiteral("report \"t\" range A1 wei 1 formula\r\n"),
                                QStringLiteral("report \"t\" range A1 wei 2 formula for A1 > 0")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseError(text), 0);
        EXPECT_TRUE(record.formulas.empty());
    }
}

// The digits must be a number from 1 to 8, a formula needs an equals sign and nothing after its
// end, and the report and range clauses are required. These different mistakes share one code, so
// the error context is checked as well.
TEST_F(RoundingFormulaParseTest, BadTextsAreFormulaErrors)
{
    const QString texts[] = {
        QStringLiteral("report \"t\" range A1 wei 0"),
        QStringLiteral("report \"t\" range A1 wei 9"),
        QStringLiteral("report \"t\" range A1 wei"),
        QStringLiteral("report \"t\" range A1 wei formula A1 = A2"),
        QStringLiteral("report \"t\" range A1 wei 3 formula A1 > A2"),
        QStringLiteral("report \"t\" range A1 wei 3 formula A1 = A2 extra"),
        QStringLiteral("range A1 wei 3"),
        QStringLiteral("report \"t\" wei 3"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseError(text), ERR_MISSING_TOKEN);
        EXPECT_EQ(environment.errorState.context, CRoundingFormula::kErrorContext);
    }
}

TEST_F(RoundingFormulaParseTest, AtMost255AreasAreTaken)
{
    QStringList areas;
    for (int i = 1; i <= 255; ++i)
        areas << QStringLiteral("A%1").arg(i);
    const QString text = QStringLiteral("report \"t\" range %1 wei 3");
    // arg returns a new string and leaves the template alone, so the same text serves again for
    // the list of 256 areas.
    EXPECT_EQ(ParseError(text.arg(areas.join(u','))), 0);
    EXPECT_EQ(record.areas.size(), 255u);
    areas << QStringLiteral("A256");
    EXPECT_EQ(ParseError(text.arg(areas.join(u','))), ERR_MISSING_TOKEN);
}

} // namespace

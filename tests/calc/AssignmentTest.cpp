/*
 * Runs assignment statements against real report tables and checks the cells, variables, keywords
 * and messages they leave behind. A test makes a report with NewReport, which the statement then
 * works on, and Statement compiles the target and source texts into one entry. Run hands that to
 * ExecuteAssignment and returns its result. A result of 1 can still come with a message, so tests
 * of refused values look at the status as well. The mode set on the interpreter carries over to
 * later statements, which is why tests put it back to 0 before going on.
 */
#include "EvalTestFixture.h"
#include "model/MessageIds.h"
#include "model/TableStatus.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"

namespace {

class AssignmentTest : public EvalBench
{
protected:
    AssignmentStatement Statement(const QString& target, const QString& source)
    {
        AssignmentStatement statement;
        AssignmentEntry entry;
        entry.target = Expression(target);
        entry.source = Expression(source);
        // A variable target is also passed by name, with its & kept; for cells and keywords
        // variableName stays as a new entry has it.
        if (target.startsWith(u'&'))
            entry.variableName = target;
        statement.assignments.push_back(entry);
        return statement;
    }
    int Run(const QString& target, const QString& source)
    {
        return m_assignment->ExecuteAssignment(Statement(target, source));
    }
};

TEST_F(AssignmentTest, AreaTargetTakesTheSourceRowByRow)
{
    // Source and target differ in shape on purpose, 3 rows by 2 columns against 2 by 3, so values
    // must pair up by their place in row order and not by row and column. The fourth value, 4,
    // comes from E2 and lands in A2.
    NewReport(QStringLiteral("area.rep"), 1);
    // Source D1:E3 holds 1..6 row by row.
    for (int n = 0; n < 6; ++n)
        SetNumber(1 + n / 2, 4 + n % 2, n + 1);
    EXPECT_EQ(Run(QStringLiteral("A1:C2"), QStringLiteral("D1:E3")), 1);
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(NumberAt(1 + n / 3, 1 + n % 3), n + 1) << n;

    // A smaller source repeats its last cell.
    EXPECT_EQ(Run(QStringLiteral("A4:A7"), QStringLiteral("D1:D2*10")), 1);
    // D1 holds 1 and D2 holds 3, so the source yields 10 and 30; A6 and A7 then repeat the 30.
    const double expected[] = {10, 30, 30, 30};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(NumberAt(4 + n, 1), expected[n]) << n;
}

TEST_F(AssignmentTest, EveryValueIsComputedBeforeAnyIsWritten)
{
    NewReport(QStringLiteral("shift.rep"), 1);
    SetNumber(1, 1, 1);
    SetNumber(2, 1, 2);
    SetNumber(3, 1, 3);
    // Each cell takes the one above it; writing as it goes would copy A1 downwards.
    EXPECT_EQ(Run(QStringLiteral("A2:A4"), QStringLiteral("A1:A3")), 1);
    EXPECT_EQ(NumberAt(2, 1), 1);
    EXPECT_EQ(NumberAt(3, 1), 2);
    EXPECT_EQ(NumberAt(4, 1), 3);
}

TEST_F(AssignmentTest, AreaAssignmentRecalculatesThePageOnce)
{
    // Declared ahead of the scope, the counter outlives the services whose callback refers to it.
    int recalculations = 0;
    TableServices services;
    services.recalcPage = [&](CTable&, quint32) { ++recalculations; };
    ServiceScope scope;
    scope.UseTableServices(services);
    NewReport(QStringLiteral("recalc.rep"), 1);
    EXPECT_EQ(Run(QStringLiteral("A1:B5"), QStringLiteral("7")), 1);
    // Ten cells are written, A1 to B5, yet the page is recalculated once for the statement and not
    // once per cell.
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(NumberAt(5, 2), 7);
}

TEST_F(AssignmentTest, ModeBitsDecideWhetherACalculationAssigns)
{
    NewReport(QStringLiteral("mode.rep"), 1);
    struct Case { quint16 mode; int result; double cell; };
    // Recalculation mode alone makes the statement return 0 and leave the cell untouched; either
    // of the two further bits lets it assign again.
    const Case cases[] = {
        {0, 1, 1},
        {IShlInterpreter::kModeRecalculation, 0, 0},
        {IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeAssignInCalculation, 1, 1},
        {IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage, 1, 1},
    };
    for (const Case& c : cases) {
        // The cell goes back to 0 while the mode is still 0, so a 1 left by the case before cannot
        // pass for this one's result.
        SetNumber(1, 1, 0);
        m_interpreter->SetMode(c.mode);
        m_interpreter->SetCalcPage(1);
        EXPECT_EQ(Run(QStringLiteral("A1"), QStringLiteral("1")), c.result) << c.mode;
        m_interpreter->SetMode(0);
        EXPECT_EQ(NumberAt(1, 1), c.cell) << c.mode;
    }
}

TEST_F(AssignmentTest, LongTextLiteralIsCutTo255)
{
    NewReport(QStringLiteral("text.rep"), 1);
    // The character takes one UTF-16 unit but several bytes in UTF-8, so the limit of 255 is shown
    // to count QChars, not bytes.
    const QString text(300, u'字');
    EXPECT_EQ(Run(QStringLiteral("F1"), u'"' + text + u'"'), 1);
    CellValue value;
    // Row and column count from 0 here while the page counts from 1, unlike SetNumber and
    // NumberAt, which take both from 1.
    EXPECT_EQ(Table().ReadCellForCalc(0, kTextColumn - 1, 1, value), TableStatus::kOk);
    EXPECT_EQ(value.text, text.left(255));
}

TEST_F(AssignmentTest, KeywordTargets)
{
    NewReport(QStringLiteral("keys.rep"), 1);
    // A fraction in the year raises no message. The next two statements also return 1, so the
    // status is what tells them apart from this one.
    EXPECT_EQ(Run(QStringLiteral("年"), QStringLiteral("2005.7")), 1);
    EXPECT_TRUE(m_host->status.isEmpty());
    EXPECT_EQ(Run(QStringLiteral("年"), QStringLiteral("1979")), 1);
    EXPECT_EQ(Status(), Text(62929));
    EXPECT_EQ(Run(QStringLiteral("季"), QStringLiteral("\"一\"")), 1);
    EXPECT_EQ(Status(), Text(61900));
}

TEST_F(AssignmentTest, VariablesAndRefusals)
{
    NewReport(QStringLiteral("vars.rep"), 1);
    // Neither exists: the source's unknown variable is refused and nothing is made under any name.
    EXPECT_EQ(Run(QStringLiteral("&x"), QStringLiteral("&y+1")), 1);
    EXPECT_EQ(Status(), Text(62875));
    // The target exists after the statement even though its source could not be computed, whereas
    // reading &y does not create it.
    EXPECT_NE(m_context->FindVariable(QStringLiteral("&x")), nullptr);
    EXPECT_EQ(m_context->FindVariable(QStringLiteral("&y")), nullptr);

    EXPECT_EQ(Run(QStringLiteral("&total"), QStringLiteral("2*21")), 1);
    // Variable names are found whatever their case: &total was assigned and &TOTAL finds it.
    EXPECT_EQ(m_context->FindVariable(QStringLiteral("&TOTAL"))->number, 42);

    // Without a current table a cell target gives -1, a different result from the 0 of a statement
    // that is skipped or refused.
    m_interpreter->SetCurrentTable(nullptr);
    EXPECT_EQ(Run(QStringLiteral("A1"), QStringLiteral("1")), -1);
    EXPECT_EQ(Status(), Text(61891));
}

TEST_F(AssignmentTest, ArrayOperandIsTakenElementByElementAndRepeatsItsLast)
{
    NewReport(QStringLiteral("array.rep"), 1);
    // An array of the command layer: n elements, each a value of its own.
    EvalValue elements[] = {EvalValue::Number(1), EvalValue::Number(2), EvalValue::Number(3)};
    // The item holds a pointer to this list of pointers and the count travels apart in the
    // payload, so both must agree, and the local arrays have to live until ExecuteAssignment
    // returns.
    EvalValue* list[] = {&elements[0], &elements[1], &elements[2]};
    CodeItem array;
    array.kind = CodeKind::Array;
    array.payload.elementCount = 3;
    array.list = list;
    CodeItem ten;
    ten.payload.number = 10;
    CodeItem times;
    times.kind = CodeKind::Operator;
    times.payload.operatorCode = OP_MULTIPLY;
    // Operands come before their operator, so this reads as array * 10.
    CodeItem items[] = {array, ten, times};

    AssignmentStatement statement;
    AssignmentEntry entry;
    entry.target = Expression(QStringLiteral("A1:A5"));
    entry.source.resultKind = CompiledExpr::kNotSingle;
    entry.source.count = 3;
    entry.source.items = items;
    statement.assignments.push_back(entry);
    EXPECT_EQ(m_assignment->ExecuteAssignment(statement), 1);
    // The product is taken per element, 1*10, 2*10 and 3*10, and A4 and A5 repeat the last.
    const double expected[] = {10, 20, 30, 30, 30};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(NumberAt(1 + n, 1), expected[n]) << n;
}

TEST_F(AssignmentTest, BatchRunAppendsItsProgressToTheCommandBuffer)
{
    CTable& table = NewReport(QStringLiteral("progress.rep"), 1);
    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    ASSERT_NE(buffer, nullptr);
    ASSERT_TRUE(buffer->SetCommandText(QStringLiteral("let A1=1")));
    m_interpreter->SetMode(IShlInterpreter::kModeBatch);
    EXPECT_EQ(Run(QStringLiteral("A1"), QStringLiteral("1")), 1);
    // The progress text is added behind the command already in the buffer, which has to survive.
    // It names page 0; no calculation page is set in this test.
    EXPECT_EQ(buffer->CommandText(), QStringLiteral("let A1=1计算") + table.GetPathName() + QStringLiteral("文件的第0页..."));

    m_interpreter->SetMode(0);
    ASSERT_TRUE(buffer->SetCommandText(QStringLiteral("let A1=2")));
    EXPECT_EQ(Run(QStringLiteral("A1"), QStringLiteral("2")), 1);
    EXPECT_EQ(buffer->CommandText(), QStringLiteral("let A1=2"));
    EXPECT_EQ(NumberAt(1, 1), 2);
}

TEST_F(AssignmentTest, TargetInAnotherReportIsRefused)
{
    CTable& other = NewReport(QStringLiteral("other.rep"), 1);
    // Flushed first, so the report named by the target is on disk and the refusal is not about a
    // missing file.
    EXPECT_EQ(other.Flush(), 0);
    NewReport(QStringLiteral("main.rep"), 1);
    EXPECT_EQ(Run(QStringLiteral("\"other\"->A1"), QStringLiteral("1")), 0);
    EXPECT_EQ(Status(), Text(62420));
}

TEST_F(AssignmentTest, AValueThatCannotBeWrittenReachesTheUser)
{
    // One cell and an area of cells on page 2 of a report whose streams are gone, as a lost file leaves them.
    struct Case { const char* target; const char* report; };
    for (const Case& c : {Case{"A1@2", "cell.rep"}, Case{"A1:B2@2", "area.rep"}}) {
        SCOPED_TRACE(c.target);
        NewReport(QString::fromLatin1(c.report), 2);
        // Both rounds share the host; without clearing, the message from the first would satisfy
        // the second.
        m_host->status.clear();
        Table().CloseStreams();
        (void)Run(QString::fromLatin1(c.target), QStringLiteral("7"));
        EXPECT_TRUE(m_host->status.contains(Text(MessageId::kSaveFailed))) << m_host->status.join(u'|').toStdString();
        // Each round leaves its table with open streams again.
        ASSERT_EQ(Table().ReopenStreams(), TableStatus::kOk);
    }
}

} // namespace

namespace {

// Keyword values are kept in the page header; a table shows only the keywords its format places in a cell.
class KeywordAssignmentTest : public AssignmentTest
{
protected:
    // These kinds are one below the low three bits of the parser's flags: the year parses to 2b,
    // low bits 3, and the month to 2d, low bits 5.
    static constexpr int kYear = 2;
    static constexpr int kMonth = 4;

    void Place(int kind, int row, int column)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(Table().AccessKeywordCell(1, kind, row, column), 0);
    }
    double KeywordOnPage(int kind, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(Table().GetPageKeyword(kind, value, page), 0);
        return value.number;
    }
};

TEST_F(KeywordAssignmentTest, AssignedYearLandsOnEveryChosenPageAndSurvivesReopening)
{
    const QString name = QStringLiteral("years.rep");
    NewReport(name, 3);
    Place(kYear, 1, 1);
    AssignmentStatement statement = Statement(QStringLiteral("年"), QStringLiteral("2005"));
    // Run has no way to pass a page condition, so the statement is built first and the condition
    // added by hand. With "all", pages 1 to 3 each get 2005.
    statement.pageCondition = Condition(QStringLiteral("all"));
    m_interpreter->SetMode(IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeAssignInCalculation);
    EXPECT_EQ(m_assignment->ExecuteAssignment(statement), 1);
    m_interpreter->SetMode(0);
    for (quint32 page = 1; page <= 3; ++page)
        EXPECT_EQ(KeywordOnPage(kYear, page), 2005) << page;
    EXPECT_EQ(Evaluate(QStringLiteral("年")).number, 2005);

    ASSERT_EQ(Table().Flush(), 0);
    // The interpreter is given a plain pointer to the table, so it is detached before clear
    // destroys that table. The report is then opened again from its file, which the Flush above
    // must have written.
    m_interpreter->SetCurrentTable(nullptr);
    m_tables.clear();
    m_tables.push_back(OpenedTable(m_dir.filePath(name)));
    m_interpreter->SetCurrentTable(&Table());
    EXPECT_EQ(KeywordOnPage(kYear, 2), 2005);
}

TEST_F(KeywordAssignmentTest, KeywordWithoutACellIsKeptAndShownOncePlaced)
{
    // A fresh report places no keyword, so its pages read every keyword as empty; the value written is kept
    // all the same and reads back as soon as the format gives the keyword a cell.
    NewReport(QStringLiteral("fresh.rep"), 1);
    EXPECT_EQ(Run(QStringLiteral("年"), QStringLiteral("2005")), 1);
    // Two keywords are written before either has a cell, so the checks below also show that they
    // are kept apart.
    EXPECT_EQ(Run(QStringLiteral("月"), QStringLiteral("7")), 1);
    EXPECT_EQ(KeywordOnPage(kYear, 1), 0);
    Place(kYear, 1, 1);
    Place(kMonth, 1, 2);
    EXPECT_EQ(KeywordOnPage(kYear, 1), 2005);
    EXPECT_EQ(KeywordOnPage(kMonth, 1), 7);
}

} // namespace

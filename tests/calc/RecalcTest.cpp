/*
 * Runs recalculations of small reports and checks which statements reach the test interpreter, in
 * what order and on which page, and what values, status texts and questions they leave. A test
 * enters its formulas first, turns the report to data state with ToDataState, fills in the input
 * cells and then calls CRecalculation or writes a cell. Interpreter, command buffer, switches and
 * UI host are shared through the global services and the fixture. The recorded runs and texts add
 * up within a test, so a later count includes the earlier calls unless the list was cleared in
 * between.
 */
#include "RecalcTestFixture.h"

#include "calc/CalcAreaList.h"
#include "calc/FormulaCheck.h"

namespace {

using Answer = IUiHost::Answer;

// Adds the three-formula chain most tests use, and the check that a recalculation, finished or
// stopped, leaves no trace in the shared state.
class RecalcTest : public RecalcTestFixture
{
protected:
    // Column A holds inputs; B1 = A1 * 2, C1 = B1 + A2, D1 = total(a1:c1), stored out of order.
    std::unique_ptr<CTable> ChainReport(quint32 pages)
    {
        auto table = NewFormat(5, 5);
        // D1 is entered first and B1 last, so a run in the order of entry would read cells not yet
        // computed. With A1 = 10 * page and A2 = 1 the right order gives B1 = 20p, C1 = 20p + 1
        // and D1 = 50p + 1, which is 101 on page 2.
        EXPECT_EQ(table->SetAreaFormula(At(1, 4), QStringLiteral("total(a1:c1)")), TableStatus::kOk);
        EXPECT_EQ(table->SetAreaFormula(At(1, 3), QStringLiteral("b1+a2")), TableStatus::kOk);
        EXPECT_EQ(table->SetAreaFormula(At(1, 2), QStringLiteral("a1*2")), TableStatus::kOk);
        ToDataState(*table, pages);
        for (quint32 page = 1; page <= pages; ++page) {
            // Filling the inputs must leave no recorded run: the tests count runs from an empty
            // list right after this.
            SetNumber(*table, 1, 1, page, 10.0 * page);
            SetNumber(*table, 2, 1, page, 1);
        }
        return table;
    }
    QString FirstProgressText() const
    {
        // The list also holds texts that are not progress, such as the closing one. Without a
        // progress text the result is an empty string, which fails the comparison in the caller.
        for (const QString& text : ui->statusTexts)
            if (text.startsWith(QStringLiteral("正在计算")))
                return text;
        return {};
    }
    static quint8 Modes() { return GlobalServices().GetInterpreter()->TestInterpreterMode(0xFF); }
    // The caller passes the modes it had set before the recalculation; 0 fits a test that set
    // none.
    void ExpectStateRestored(CTable& table, quint8 modesBefore) const
    {
        EXPECT_EQ(Modes(), modesBefore);
        EXPECT_FALSE(table.IsWritingResults());
        EXPECT_EQ(GlobalServices().GetCommandBuffer()->m_nCalcKind, CCommandBuffer::kCalcNone);
        EXPECT_EQ(GlobalServices().GetInterpreter()->m_bCalcStatement, 0);
    }
};

TEST_F(RecalcTest, WholeTableRunsEveryPageInCalculationOrder)
{
    auto table = ChainReport(3);
    // A mode set beforehand gives the restore check something to lose: during the runs the mode
    // must equal exactly the two recalculation bits, and afterwards interactive must be back.
    GlobalServices().GetInterpreter()->SetInterpreterMode(0, IShlInterpreter::kModeInteractive);
    EXPECT_EQ(CRecalculation::RecalcAllPages(*table), 0);
    for (quint32 page = 1; page <= 3; ++page) {
        EXPECT_EQ(NumberAt(*table, 1, 2, page), 20.0 * page);
        EXPECT_EQ(NumberAt(*table, 1, 3, page), 20.0 * page + 1);
        EXPECT_EQ(NumberAt(*table, 1, 4, page), 50.0 * page + 1);
    }
    EXPECT_EQ(Statements().mid(0, 3), QStringList({"let B1=a1*2", "let C1=b1+a2", "let D1=total(a1:c1)"}));
    ASSERT_EQ(interpreter->runs.size(), size_t(9));
    for (size_t i = 0; i < interpreter->runs.size(); ++i) {
        // Three statements a page, pages in turn: runs 0 to 2 belong to page 1, 3 to 5 to page 2,
        // 6 to 8 to page 3.
        EXPECT_EQ(interpreter->runs[i].page, int(i / 3) + 1);
        EXPECT_EQ(interpreter->runs[i].mode, IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage);
        EXPECT_EQ(interpreter->runs[i].calcStatementFlag, 1);
    }
    // Unlike the recalculation of one page, the whole-table run ends with the last page current.
    EXPECT_EQ(table->GetCurrentPage(), 3u);
    EXPECT_EQ(ui->statusTexts.last(), QStringLiteral("计算完毕！"));
    // Three formulas on three pages are 9 steps, so a step counts 100 / 9 = 11 percent.
    EXPECT_EQ(FirstProgressText(), QStringLiteral("正在计算第1页,共3页,已经完成11%,  [按Esc键终止计算]"));
    ExpectStateRestored(*table, IShlInterpreter::kModeInteractive);
    EXPECT_NE(table->FormulaSet(), nullptr);
}

TEST_F(RecalcTest, RefusalsAndNoOps)
{
    auto table = ChainReport(2);
    // A suppressed recalculation counts as success and returns 0, while format state and a report
    // without formulas are refused with 1. No statement runs in the first two cases.
    GlobalServices().GetCommandBuffer()->m_bSuppressRecalc = 1;
    EXPECT_EQ(CRecalculation::RecalcAllPages(*table), 0);
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 1), 0);
    EXPECT_EQ(CRecalculation::RecalcDependents(*table, 1, 1, 1), 0);
    GlobalServices().GetCommandBuffer()->m_bSuppressRecalc = 0;
    EXPECT_TRUE(interpreter->runs.empty());

    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    EXPECT_EQ(CRecalculation::RecalcAllPages(*table), 1);
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 1), 1);
    EXPECT_EQ(CRecalculation::RecalcDependents(*table, 1, 1, 1), 1);
    EXPECT_TRUE(interpreter->runs.empty());

    auto empty = NewFormat(3, 3, QStringLiteral("empty.rep"));
    ToDataState(*empty, 1);
    EXPECT_EQ(CRecalculation::RecalcAllPages(*empty), 1);
    EXPECT_EQ(CRecalculation::RecalcPage(*empty, 1), 1);
}

TEST_F(RecalcTest, PageRecalculationAsksAndLeavesTheCurrentPageAlone)
{
    auto table = ChainReport(2);
    // Page 1 is current and holds values of its own in the formula cells.
    SetNumber(*table, 1, 2, 1, 7);
    // Declining the question is no failure: the call returns 0 without running a statement.
    ui->answers = {Answer::No};
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 2), 0);
    EXPECT_EQ(ui->questions, QStringList({"是否重算第2页？"}));
    EXPECT_TRUE(interpreter->runs.empty());

    EXPECT_EQ(CRecalculation::RecalcPage(*table, 2), 0);
    EXPECT_EQ(NumberAt(*table, 1, 4, 2), 101);
    // Page 1 keeps its 7; had its formula been run as well, B1 would hold 20.
    EXPECT_EQ(NumberAt(*table, 1, 2, 1), 7);
    EXPECT_EQ(table->GetCurrentPage(), 1u);
    EXPECT_EQ(FirstProgressText(), QStringLiteral("正在计算第2页,已经完成33%  [按Esc键终止计算]　"));
    ExpectStateRestored(*table, 0);
}

TEST_F(RecalcTest, SwitchesOfThePageRecalculation)
{
    auto table = ChainReport(2);
    IShlInterpreter* shl = GlobalServices().GetInterpreter();
    CGlobalServices& services = GlobalServices();

    // With both switches off the call still returns 0 but runs nothing. The run counts below build
    // on this: 3 after the first page that is calculated, still 3 after the deferred one, 6 at the
    // end.
    services.RecalcSwitches().Set(RecalcSwitch::AutoCalc, false);
    services.RecalcSwitches().Set(RecalcSwitch::ExplicitRecalc, false);
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 1), 0);
    EXPECT_TRUE(interpreter->runs.empty());
    // SET SWITCH OFF: no question and no look at the switches.
    shl->SwitchOff = 1;
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 1), 0);
    EXPECT_EQ(interpreter->runs.size(), size_t(3));
    EXPECT_TRUE(ui->questions.isEmpty());
    shl->SwitchOff = 0;
    services.RecalcSwitches().Set(RecalcSwitch::AutoCalc, true);

    // While a command of the command window runs, the page only waits.
    services.RecalcSwitches().Set(RecalcSwitch::Deferred, true);
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 2), 0);
    EXPECT_EQ(services.RecalcSwitches().DeferredPage(), 2);
    EXPECT_EQ(interpreter->runs.size(), size_t(3));
    services.RecalcSwitches().Set(RecalcSwitch::Deferred, false);

    // A PDF batch asks nothing.
    m_services.UseRecalcHooks({[] { return true; }, nullptr, nullptr});
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 2), 0);
    EXPECT_TRUE(ui->questions.isEmpty());
    EXPECT_EQ(interpreter->runs.size(), size_t(6));
}

TEST_F(RecalcTest, PageWithTheNoCalculationMark)
{
    auto table = ChainReport(2);
    // SetPageCalculated takes no page number, so page 2 is made current for it and page 1 again
    // afterwards. The 7 in B1 would turn into 40 if the page were calculated.
    ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
    ASSERT_EQ(table->SetPageCalculated(0), TableStatus::kOk);
    SetNumber(*table, 1, 2, 2, 7);
    ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 2), 0);
    EXPECT_TRUE(ui->questions.isEmpty());
    EXPECT_TRUE(interpreter->runs.empty());
    // The whole table hands that page's statements over too (the interpreter skips them) and
    // leaves its values.
    EXPECT_EQ(CRecalculation::RecalcAllPages(*table), 0);
    EXPECT_EQ(interpreter->runs.size(), size_t(6));
    EXPECT_EQ(NumberAt(*table, 1, 2, 2), 7);
    EXPECT_EQ(NumberAt(*table, 1, 2, 1), 20);
}

TEST_F(RecalcTest, EscAsksAndYesStops)
{
    struct Case
    {
        // Which poll reports Esc, counted from the reset of ui->polls in the loop; 0 stands for no
        // Esc at all.
        int escapeAtPoll;
        Answer answer;
        qint16 result;
        size_t statements;
    };
    const Case cases[] = {
        {0, Answer::Yes, 0, 6}, // never pressed
        {2, Answer::No, 0, 6},  // Esc, then No: goes on
        {2, Answer::Yes, 1, 2}, // Esc after the second statement, then Yes: stops
    };
    for (const Case& one : cases) {
        auto table = ChainReport(2);
        ASSERT_EQ(CFormulaCheck::Check(*table, 1), 0); // so that only the statements poll
        interpreter->runs.clear();
        ui->statusTexts.clear();
        ui->polls = 0;
        ui->escapeAtPoll = one.escapeAtPoll;
        ui->answers = {one.answer};
        // The batch mode must come back in the stopped case too, not just after a full run.
        GlobalServices().GetInterpreter()->SetInterpreterMode(0, IShlInterpreter::kModeBatch);
        EXPECT_EQ(CRecalculation::RecalcAllPages(*table), one.result) << one.escapeAtPoll;
        EXPECT_EQ(interpreter->runs.size(), one.statements);
        if (one.result == 1) {
            EXPECT_EQ(ui->statusTexts.last(), QStringLiteral("公式检查被终止！"));
            ASSERT_FALSE(ui->questions.isEmpty());
            EXPECT_EQ(ui->questions.last(), QStringLiteral("确认是否终止当前计算？"));
        }
        ExpectStateRestored(*table, IShlInterpreter::kModeBatch);
        // The table goes before its file is removed, and both before the next round, which builds
        // its report anew.
        table.reset();
        QFile::remove(m_Dir.filePath(QStringLiteral("report.rep")));
    }
}

TEST_F(RecalcTest, EscInsideAStatementStops)
{
    auto table = ChainReport(1);
    // The error code is set as the second statement starts, so two runs are recorded and the third
    // never starts. The recalculation returns 1 and resets the code to 0, so that it does not
    // linger for later calls.
    interpreter->beforeRun = [](size_t index) {
        if (index == 1)
            GlobalServices().GetRunContext()->SetLastErrorCode(108);
    };
    EXPECT_EQ(CRecalculation::RecalcPage(*table, 1), 1);
    EXPECT_EQ(interpreter->runs.size(), size_t(2));
    EXPECT_EQ(GlobalServices().GetRunContext()->GetLastErrorCode(), 0);
    ExpectStateRestored(*table, 0);
}

TEST_F(RecalcTest, ProgressOfAPage)
{
    struct Case
    {
        // Up to 100 formulas a step counts 100 / formulas, here 100 / 50 = 2 percent. Above that a
        // percent takes formulas / 100 steps, here 200 / 100 = 2 formulas, the first one counting
        // at once. Both cases would reach 100 and are shown as 99.
        int formulas;
        QStringList firstPercents;
        int lastPercent;
    };
    const Case cases[] = {
        {50, {"2", "4", "6"}, 99},
        {200, {"1", "2", "3"}, 99},
    };
    for (const Case& one : cases) {
        auto table = NewFormat(one.formulas, 2, QStringLiteral("p%1.rep").arg(one.formulas));
        for (int row = 1; row <= one.formulas; ++row)
            ASSERT_EQ(table->SetAreaFormula(At(row, 2), QStringLiteral("a%1").arg(row)), TableStatus::kOk);
        ToDataState(*table, 1);
        ui->statusTexts.clear();
        ASSERT_EQ(CRecalculation::RecalcPage(*table, 1), 0);
        QStringList percents;
        // Cuts the number out between 成 and the percent sign: "已经完成2%" gives "2".
        for (const QString& text : ui->statusTexts)
            if (text.startsWith(QStringLiteral("正在计算第1页,已经完成")))
                percents << text.section(u'成', 1).section(u'%', 0, 0);
        EXPECT_EQ(percents.mid(0, 3), one.firstPercents) << one.formulas;
        EXPECT_EQ(percents.last(), QString::number(one.lastPercent));
        // Shown once per percentage, not once per formula.
        EXPECT_EQ(percents.removeDuplicates(), 0);
    }
}

TEST_F(RecalcTest, DependentsOfAChangedCell)
{
    auto table = ChainReport(2);
    // The arguments are row, column and page of the changed cell: A1 on page 2 here, A2 on page 1
    // below, where B1 does not depend on it and is left out.
    EXPECT_EQ(CRecalculation::RecalcDependents(*table, 1, 1, 2), 0);
    EXPECT_EQ(Statements(), QStringList({"let B1=a1*2", "let C1=b1+a2", "let D1=total(a1:c1)"}));
    for (const CRecalcTestInterpreter::Run& run : interpreter->runs) {
        EXPECT_EQ(run.page, 2);
        // The statement flag stays 0 here, whereas the whole-table run sets it to 1 for its
        // statements.
        EXPECT_EQ(run.calcStatementFlag, 0);
    }
    EXPECT_EQ(NumberAt(*table, 1, 4, 2), 101);
    ExpectStateRestored(*table, 0);

    interpreter->runs.clear();
    EXPECT_EQ(CRecalculation::RecalcDependents(*table, 2, 1, 1), 0);
    EXPECT_EQ(Statements(), QStringList({"let C1=b1+a2", "let D1=total(a1:c1)"}));
    interpreter->runs.clear();
    // No formula reads E5, and a call with nothing to recalculate returns 1, the same result as a
    // failed statement.
    EXPECT_EQ(CRecalculation::RecalcDependents(*table, 5, 5, 1), 1);
    EXPECT_TRUE(interpreter->runs.empty());

    // A failing statement ends the run.
    interpreter->failing = {interpreter->RunCount()};
    // The index put into failing is the count of runs so far, so the next statement, B1, fails and
    // C1 and D1 are not tried.
    EXPECT_EQ(CRecalculation::RecalcDependents(*table, 1, 1, 1), 1);
    EXPECT_EQ(interpreter->runs.size(), size_t(1));
    ExpectStateRestored(*table, 0);
}

TEST_F(RecalcTest, WritingACellRecalculatesWhatReadsIt)
{
    auto table = ChainReport(1);
    // No recalculation is called here: the write itself sets it off. A1 = 4 gives B1 = 8, C1 = 8 +
    // 1 = 9 and D1 = 4 + 8 + 9 = 21.
    ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(4), 1, 1, 1), TableStatus::kOk);
    EXPECT_EQ(NumberAt(*table, 1, 2, 1), 8);
    EXPECT_EQ(NumberAt(*table, 1, 4, 1), 8 + 9 + 4);
    // A dropped set is built again, and kept, by the dependents recalculation.
    table->DropFormulaSet();
    ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(5), 1, 1, 1), TableStatus::kOk);
    EXPECT_EQ(NumberAt(*table, 1, 2, 1), 10);
    EXPECT_NE(table->FormulaSet(), nullptr);
}

TEST_F(RecalcTest, RunningTotalDownAPage)
{
    // Each formula from row 2 on adds its input to the total one row above, a chain of 1999 links.
    // B1 has no formula and is seeded with 1, and all inputs are 1, so row n must hold n; a row
    // taken before the one above it would break the sum from there down.
    constexpr int kRows = 2000;
    auto table = NewFormat(kRows, 2);
    for (int row = 2; row <= kRows; ++row)
        ASSERT_EQ(table->SetAreaFormula(At(row, 2), QStringLiteral("b%1+a%2").arg(row - 1).arg(row)),
                  TableStatus::kOk);
    ToDataState(*table, 1);
    // Switches off the recording of runs, which this test does not look at.
    interpreter->recordRuns = false;
    for (int row = 1; row <= kRows; ++row)
        SetNumber(*table, row, 1, 1, 1);
    SetNumber(*table, 1, 2, 1, 1);
    ASSERT_EQ(CRecalculation::RecalcPage(*table, 1), 0);
    EXPECT_EQ(NumberAt(*table, kRows, 2, 1), kRows);
}

} // namespace

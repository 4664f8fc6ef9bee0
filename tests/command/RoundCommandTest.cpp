/*
 * Runs the round command from the report's rounding text to the written target report. A temporary
 * source report is filled with figures, the command scales and rounds them into a second report,
 * and the balance formulas then move the rounding remainder so that items and totals agree again.
 * The engine is a fake, but it evaluates expressions through the real operand binding, so formulas
 * read the very cells the command writes. Status texts, questions and errors are recorded by the
 * host and the engine, and the tests read page order and refusals from them.
 */
#include "app/wiring/ProgramWiring.h"
#include "calc/Evaluator.h"
#include "calc/ExpressionCopy.h"
#include "calc/OperandBinding.h"
#include "calc/RunContext.h"
#include "model/CommandBuffer.h"
#include "model/ReportFileLayout.h"
#include "tests/command/InterpreterTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QFileInfo>

#include <deque>
#include <functional>

namespace {

// The program's run context for every test of this program, installed before any is made.
class RunContextEnvironment : public ::testing::Environment
{
public:
    // Global environments are set up before the first test runs, so SetUp of the fixture can
    // already rely on RunContext being non-null.
    void SetUp() override { WireRunContext(); }
};
::testing::Environment* const g_runContextEnvironment =
    ::testing::AddGlobalTestEnvironment(new RunContextEnvironment);

// The fake engine with the calculation library's own binding and evaluation of references, so that the
// balance formulas read and the command writes the same report cells.
class CellEngine : public FakeStatementEngine
{
public:
    CShlInterpreter* interpreter = nullptr;

    CompiledExpr CopyExpression(const CompiledExpr& source) override
    {
        // Growing a deque at its end does not move the elements already there, so an expression
        // handed out earlier keeps referring to a copy that stays in place as long as the engine
        // lives.
        m_copies.emplace_back();
        EXPECT_TRUE(m_copies.back().CopyFrom(source));
        return m_copies.back().Expr();
    }
    EvalValue EvaluateExpression(const CompiledExpr& expression) override
    {
        // The binding is made anew for each call from the interpreter pointer, which therefore has
        // to be set before the first formula is evaluated.
        COperandBinding binding(*interpreter, *RunContext());
        return CEvaluator(binding).EvaluateExpression(expression);
    }
    int BindPageAndRecord(CompiledExpr& expression, int page, int record) override
    {
        COperandBinding binding(*interpreter, *RunContext());
        binding.BindPageAndRecord(expression, QString(), page, record, 1);
        return 1;
    }

private:
    std::deque<CExpressionCopy> m_copies;
};

// Answers every question with `answer` and keeps what it was asked.
class AnsweringHost : public CRecordingUiHost
{
public:
    Answer answer = Answer::Yes;
    QStringList questions;
    std::function<void(const QString& text)> onStatus; // told of every status text as it is shown

    void SetStatusText(const QString& text) override
    {
        // The text is recorded before the callback runs, so a test that interferes with the run
        // from onStatus still finds that text among those shown.
        CRecordingUiHost::SetStatusText(text);
        if (onStatus)
            onStatus(text);
    }

    Answer AskYesNo(const QString& text, Answer) override
    {
        // The suggested default answer is ignored; only the configured answer counts.
        questions << text;
        return answer;
    }
};

constexpr int kRows = 6;
constexpr int kColumns = 3;

// Holds the interpreter, its engine and its host for one test, with raw pointers to the engine and
// host so that tests can steer and inspect them after ownership has passed on.
class RoundCommandTest : public InterpreterTest
{
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        ASSERT_NE(RunContext(), nullptr);
        auto engine = std::make_unique<CellEngine>();
        // The raw pointers are taken before the engine is moved into the interpreter; afterwards
        // the local pointer is null.
        m_pCells = engine.get();
        m_pEngine = engine.get();
        m_pInterpreter = std::make_unique<CShlInterpreter>(std::move(engine), &m_shell);
        // Closes the circle: the engine needs the interpreter for binding, and the interpreter
        // exists only once it has been given the engine.
        m_pCells->interpreter = m_pInterpreter.get();
        m_pAnswers = &m_services.UseUiHost(std::make_unique<AnsweringHost>());
        m_pHost = m_pAnswers;
    }
    void TearDown() override
    {
        // Reports still open in the run context are closed first, then the one opened by Target,
        // and only then does the base class take down what they were using.
        RunContext()->CloseOtherCommandFiles();
        RunContext()->FreeFileList();
        m_pTarget.reset();
        InterpreterTest::TearDown();
    }

    // A report of `pages` pages with numeric cells of `decimals` decimals in rows 1-6 and columns A-C (A1 a
    // text cell when asked), made the current table, with `rounding` as its rounding text.
    CTable* Source(quint32 pages, const QString& rounding, int decimals = 2, bool textInA1 = false)
    {
        const QString path = m_dir.filePath(QStringLiteral("source.rep"));
        // The path is the same for every call, so a test that calls this repeatedly clears
        // m_tables first to let go of the earlier table.
        auto table = OpenedTable(path);
        CTableFile& file = table->File();
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                EXPECT_EQ(file.SetCellType(row, column, 1), TableStatus::kOk);
                file.SetDecimals(row, column, decimals);
            }
        }
        if (textInA1) {
            // Runs after the loop, which has given A1 the numeric type like the other cells.
            EXPECT_EQ(file.SetCellType(1, 1, 2), TableStatus::kOk);
        }
        // Cell types and decimals are settled before the layout is recomputed, and pages are added
        // only then, so that they are made with the final layout.
        file.RecomputeLayout();
        EXPECT_EQ(file.SetPageCount(pages), 0);
        EXPECT_EQ(table->SetCurrentPage(1), 0);
        // Tests write the short names target and source; these become full paths in the temporary
        // directory. A text without either phrase, such as an empty one, passes through unchanged.
        QString text = rounding;
        text.replace(QStringLiteral("report \"target\""), QStringLiteral("report \"%1\"").arg(TargetPath()));
        text.replace(QStringLiteral("report \"source\""), QStringLiteral("report \"%1\"").arg(path));
        EXPECT_EQ(table->SetRoundingFormulas(text), 0);
        // Kept before the move, since m_tables owns the table from the next line on.
        CTable* source = table.get();
        m_tables.push_back(std::move(table));
        m_shell.table = source; // the source's window
        m_pInterpreter->SetCurrentDocument(m_shell.document);
        m_pInterpreter->SetCurrentTable(source);
        return source;
    }
    static void Put(CTable* table, int row, int column, double value, quint32 page = 1)
    {
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(value), row, column, page, false), 0);
    }
    static double At(CTable* table, int row, int column, quint32 page = 1)
    {
        CellValue value;
        EXPECT_EQ(table->GetCellValue(value, row, column, page), TableStatus::kOk);
        return value.number;
    }
    QString TargetPath() const { return m_dir.filePath(QStringLiteral("target.rep")); }
    // The rounded report: still open after a batch run, opened here once the command window's run let it go.
    CTable* Target()
    {
        // An open table is preferred because it is the one the run wrote through. Otherwise the
        // file is opened and owned by m_pTarget, and null comes back when the open fails or no
        // such file exists on disk.
        if (CTable* open = CTable::FindOpenTable(TargetPath()))
            return open;
        m_pTarget = CTable::Open(TargetPath()).table;
        return m_pTarget && QFileInfo::exists(TargetPath()) ? m_pTarget.get() : nullptr;
    }
    int Round() { return Run(QStringLiteral("round"), CShlInterpreter::kModeInteractive); }

    // Items 3333.33, 3333.33, 3333.34 in rows 1-3 and their total 10000 in row 4 of columns A-C.
    static void PutItemsAndTotals(CTable* table, quint32 page = 1)
    {
        // The items add up exactly: 3333.33 + 3333.33 + 3333.34 = 10000. Rounded to thousands they
        // give 3 x 3.33 = 9.99 against 10.00, so balancing has 0.01 to place.
        const double figures[] = {3333.33, 3333.33, 3333.34, 10000.00};
        for (int column = 1; column <= kColumns; ++column)
            for (int row = 1; row <= 4; ++row)
                Put(table, row, column, figures[row - 1], page);
    }

    CellEngine* m_pCells = nullptr;
    AnsweringHost* m_pAnswers = nullptr;
    std::unique_ptr<CTable> m_pTarget;
};

TEST_F(RoundCommandTest, ItemsAndTheirTotalAreRoundedToThousandsAndStillAddUp)
{
    CTable* source = Source(1, QStringLiteral("report \"target\"\r\nrange A1:A4\r\nwei 3\r\n"
                                              "formula A4 = PTOTAL(A1:A3)\r\n"));
    const double figures[] = {3333.33, 3333.33, 3333.34, 10000.00};
    for (int row = 1; row <= 4; ++row)
        Put(source, row, 1, figures[row - 1]);

    EXPECT_EQ(Round(), 1);

    CTable* target = Target();
    ASSERT_NE(target, nullptr);
    // wei 3 divides by 1000 and the cells keep two decimals. Each item rounds to 3.33, 0.01 short
    // of the total 10.00; the missing 0.01 goes to the third item, whose source figure is the
    // largest, making it 3.34.
    EXPECT_DOUBLE_EQ(At(target, 1, 1), 3.33);
    EXPECT_DOUBLE_EQ(At(target, 2, 1), 3.33);
    EXPECT_DOUBLE_EQ(At(target, 3, 1), 3.34);
    EXPECT_DOUBLE_EQ(At(target, 4, 1), 10.00);
    // The rounding text does not travel to the rounded report, although the source keeps its own.
    EXPECT_TRUE(target->GetRoundingFormulas().isEmpty());
    EXPECT_TRUE(StatusShown(QStringLiteral("正在舍位第1页！")));
    EXPECT_TRUE(StatusShown(QStringLiteral("正在平衡第1页！")));
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("舍位平衡完毕！"));

    // The source keeps its figures, its text and its place as the current table.
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), source);
    EXPECT_DOUBLE_EQ(At(source, 3, 1), 3333.34);
    EXPECT_TRUE(source->GetRoundingFormulas().contains(QStringLiteral("PTOTAL(A1:A3)")));
    // The skip counter must be back at 0, or a later recalculation of a table would be left out.
    EXPECT_EQ(m_pInterpreter->SkipNextTableRecalc, 0);
}

TEST_F(RoundCommandTest, APageOfTheRoundedReportThatCannotBeWrittenFailsTheCommandAndTheRun)
{
    CTable* source = Source(2, QStringLiteral("report \"target\" range A1:A4 wei 3"));
    PutItemsAndTotals(source, 1);
    PutItemsAndTotals(source, 2);
    // Once page 1 is rounded the rounded report loses its streams, as a full disk or a lost file would leave it:
    // moving on to page 2 must write page 1, and cannot.
    m_pAnswers->onStatus = [this](const QString& text) {
        // The table may not be open yet when early status texts arrive, hence the null check. Page
        // 2's text is the moment when page 1 is changed but not yet written.
        CTable* target = CTable::FindOpenTable(TargetPath());
        if (target && text == QStringLiteral("正在舍位第2页！"))
            target->CloseStreams();
    };

    EXPECT_EQ(Round(), -1);

    EXPECT_TRUE(StatusShown(QStringLiteral("保存文件失败！"))) << StatusTexts().join(u'|').toStdString();
    EXPECT_FALSE(StatusShown(QStringLiteral("正在平衡第1页！"))); // nothing is balanced over a lost page
    EXPECT_TRUE(RunContext()->SaveFailed());                      // the batch run ends with exit code 1
    // The callback is removed before the streams are reopened, so no later status text can close
    // them again.
    m_pAnswers->onStatus = nullptr;
    CTable* target = CTable::FindOpenTable(TargetPath());
    ASSERT_NE(target, nullptr);
    // Gives the report its streams back, so that the teardown deals with a table whose file is
    // accessible.
    ASSERT_EQ(target->ReopenStreams(), TableStatus::kOk);
}

TEST_F(RoundCommandTest, CellsOutsideTheRangeAndEmptyCellsStayAsTheyWere)
{
    // wei 1 divides by 10 and the cells have no decimals: 4 becomes 0.4 and then 0, while -15
    // becomes -1.5 and then -2, a half going away from zero. B1 lies outside A1:A2 and keeps 1234.
    CTable* source = Source(1, QStringLiteral("report \"target\" range A1:A2 wei 1"), 0);
    Put(source, 1, 1, 4);
    Put(source, 2, 1, -15);
    Put(source, 1, 2, 1234);
    EXPECT_EQ(Round(), 1);
    CTable* target = Target();
    ASSERT_NE(target, nullptr);
    CellValue first;
    EXPECT_EQ(target->GetCellValue(first, 1, 1, 1), TableStatus::kOk);
    EXPECT_TRUE(first.IsEmpty()); // 0.4 rounds to a zero, which blanks the cell
    EXPECT_DOUBLE_EQ(At(target, 2, 1), -2);
    EXPECT_DOUBLE_EQ(At(target, 1, 2), 1234);
    CellValue empty;
    EXPECT_EQ(target->GetCellValue(empty, 3, 1, 1), TableStatus::kOk);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(RoundCommandTest, AForConditionKeepsTheChosenPagesAndThoseAfterTheLast)
{
    CTable* source = Source(5, QStringLiteral("report \"target\" range A1:A4 wei 3 "
                                              "formula A4 = A1 + A2 + A3 for A6 = 1"));
    for (quint32 page = 1; page <= 5; ++page) {
        Put(source, 1, 1, 3333.33, page);
        Put(source, 2, 1, 3333.33, page);
        Put(source, 3, 1, 3333.34, page);
        Put(source, 4, 1, 10000.00, page);
        Put(source, 5, 1, page, page); // marks the page
    }
    // A6 is never filled in; the fake engine takes the pages that satisfy the condition from this
    // list.
    m_pCells->pagesHolding = {2, 4};

    EXPECT_EQ(Round(), 1);

    CTable* target = Target();
    ASSERT_NE(target, nullptr);
    // Pages 1 and 3 precede the last chosen page without being chosen and are removed. Page 5
    // comes after it and stays, so source pages 2, 4 and 5 become 1, 2 and 3.
    ASSERT_EQ(target->GetPageCount(), 3u);
    const double marks[] = {2, 4, 5};
    // Balancing lifts the third item from 3.33 to 3.34; on the last page it keeps the plain
    // rounded 3.33, so that page shows it was not balanced.
    const double thirdItems[] = {3.34, 3.34, 3.33}; // the last page is rounded only
    for (quint32 page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_DOUBLE_EQ(At(target, 5, 1, page), marks[page - 1]);
        EXPECT_DOUBLE_EQ(At(target, 3, 1, page), thirdItems[page - 1]);
    }
    EXPECT_TRUE(StatusShown(QStringLiteral("正在平衡第2页！")));
    EXPECT_FALSE(StatusShown(QStringLiteral("正在平衡第3页！")));
    EXPECT_EQ(source->GetPageCount(), 5u);
}

TEST_F(RoundCommandTest, OutsideTheCommandWindowOnlyTheCurrentPageIsBalanced)
{
    CTable* source = Source(3, QStringLiteral("report \"target\" range A1:A4 wei 3 formula A4 = A1 + A2 + A3"));
    for (quint32 page = 1; page <= 3; ++page) {
        Put(source, 1, 1, 3333.33, page);
        Put(source, 2, 1, 3333.33, page);
        Put(source, 3, 1, 3333.34, page);
        Put(source, 4, 1, 10000.00, page);
    }
    EXPECT_EQ(source->SetCurrentPage(2), 0);
    // In batch mode the current page 2 acts as the single chosen page: the page before it is
    // removed, it is balanced itself, and the page after it is kept.
    EXPECT_EQ(Run(QStringLiteral("round"), CShlInterpreter::kModeBatch), 1);
    CTable* target = Target();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->GetPageCount(), 2u); // page 1 went, page 3 stays rounded only
    // Target page 1 is source page 2, whose third item received the missing 0.01; target page 2 is
    // source page 3 and did not.
    EXPECT_DOUBLE_EQ(At(target, 3, 1, 1), 3.34);
    EXPECT_DOUBLE_EQ(At(target, 3, 1, 2), 3.33);
}

TEST_F(RoundCommandTest, BadTextsAreRefusedWithTheirMessagesAndNothingIsWritten)
{
    const struct
    {
        QString text;
        QString shown;
    } cases[] = {
        {QString(), QStringLiteral("无效命令或错误参数！请查阅帮助。")},
        {QStringLiteral("rep"), QStringLiteral("无效命令或错误参数！请查阅帮助。")},
        {QStringLiteral("report \"target\" range A1 wei 0"), QString()},
        {QStringLiteral("report \"target\" range A1 wei 9"), QString()},
        {QStringLiteral("report \"target\" range A1 wei"), QString()},
        {QStringLiteral("report \"source\" range A1 wei 3"), QStringLiteral("请另取文件名。")},
        {QStringLiteral("report \"target\" range A999 wei 3"), QStringLiteral("无效命令或错误参数！请查阅帮助。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Releases the previous case's source before the same file is set up again.
        m_tables.clear();
        CTable* source = Source(1, c.text);
        Put(source, 1, 1, 1234.0);
        // Copied by value, because the engine's list goes on growing and only the change in its
        // length matters.
        const std::vector<int> shownBefore = m_pEngine->shownErrors;
        // Naming the source as its own target is declined with a message but still returns 1; the
        // other bad texts return -1.
        const bool refusedTarget = c.shown == QStringLiteral("请另取文件名。");
        EXPECT_EQ(Round(), refusedTarget ? 1 : -1);
        if (c.shown.isEmpty())
            EXPECT_GT(m_pEngine->shownErrors.size(), shownBefore.size()); // shown through the error context
        else
            EXPECT_EQ(StatusTexts().last(), c.shown);
        // Whatever the reason for the refusal, no target file may appear, the current table stays
        // the source, and its figure is untouched.
        EXPECT_FALSE(QFileInfo::exists(TargetPath()));
        EXPECT_EQ(m_pInterpreter->GetCurrentTable(), source);
        EXPECT_DOUBLE_EQ(At(source, 1, 1), 1234.0);
        EXPECT_EQ(m_pInterpreter->SkipNextTableRecalc, 0);
    }
}

TEST_F(RoundCommandTest, FormulasOverAreasAreBalancedCellByCell)
{
    CTable* source = Source(1, QStringLiteral("report \"target\" range A1:C4 wei 3 "
                                              "formula A4:C4 = A1:C1 + A2:C2 + A3:C3"));
    PutItemsAndTotals(source);
    // The column still adds up: 3333.33 + 3333.35 + 3333.34 = 10000.02. After rounding it is again
    // 9.99 against 10.00, but now the 0.01 belongs to row 2.
    Put(source, 2, 2, 3333.35); // column B: the second item has the largest figure
    Put(source, 4, 2, 10000.02);
    EXPECT_EQ(Round(), 1);
    CTable* target = Target();
    ASSERT_NE(target, nullptr);
    // Indexed by column first and then by row, so each inner triple is one column's items from top
    // to bottom.
    const double expected[3][3] = {{3.33, 3.33, 3.34}, {3.33, 3.34, 3.33}, {3.33, 3.33, 3.34}};
    for (int column = 1; column <= kColumns; ++column) {
        SCOPED_TRACE(column);
        for (int row = 1; row <= 3; ++row)
            EXPECT_DOUBLE_EQ(At(target, row, column), expected[column - 1][row - 1]);
        EXPECT_DOUBLE_EQ(At(target, 4, column), 10.00);
    }
}

TEST_F(RoundCommandTest, AVariableAreaColumnIsRoundedForTheRecordsInUseOnEachPage)
{
    CTable* source = Source(2, QStringLiteral("report \"target\" range V_A wei 3"));
    // The variable area can only be defined in format state. It starts at row 2 with room for 3
    // records, covering rows 2 to 4, so row 5 is the first fixed line after it.
    ASSERT_EQ(source->EnterFormatState(), 0);
    int kind = ReportLayout::VarArea::kRows, start = 2, capacity = 3;
    ASSERT_EQ(source->AccessVarArea(1, kind, start, capacity), 0);
    ASSERT_EQ(source->LeaveFormatState(0), 0);
    const int usedOnPage[] = {2, 1};
    for (quint32 page = 1; page <= 2; ++page) {
        // The number of records in use belongs to the current page, so the page has to be selected
        // before it is set: two on page 1, one on page 2.
        ASSERT_EQ(source->SetCurrentPage(page), 0);
        int used = usedOnPage[page - 1];
        ASSERT_EQ(source->AccessVarAreaUsed(1, used), 0);
    }
    Put(source, 2, 1, 1234.5, 1);
    Put(source, 3, 1, 5678.9, 1);
    Put(source, 5, 1, 4321.0, 1); // the first line after the area
    Put(source, 2, 1, 999.99, 2);
    EXPECT_EQ(source->SetCurrentPage(1), 0);

    EXPECT_EQ(Round(), 1);
    CTable* target = Target();
    ASSERT_NE(target, nullptr);
    // 1234.5 gives 1.2345 and so 1.23, 5678.9 gives 5.68, and 999.99 on page 2 gives 0.99999 and
    // so 1.00. Row 5 keeps 4321 because V_A stops at the area's end.
    EXPECT_DOUBLE_EQ(At(target, 2, 1, 1), 1.23);
    EXPECT_DOUBLE_EQ(At(target, 3, 1, 1), 5.68);
    EXPECT_DOUBLE_EQ(At(target, 5, 1, 1), 4321.0);
    EXPECT_DOUBLE_EQ(At(target, 2, 1, 2), 1.00);
}

TEST_F(RoundCommandTest, TextCellsAndFormulasWithoutCellsAreLeftAlone)
{
    CTable* source = Source(1, QStringLiteral("report \"target\" range A1:A4 wei 3 "
                                              "formula A4 = 1 + 2, A4 = A1 + A2 + A3"),
                            2, true);
    for (int row = 2; row <= 3; ++row)
        Put(source, row, 1, 3333.33);
    Put(source, 4, 1, 10000.00);
    // With text in A1 the sum A1 + A2 + A3 gives no number. The other formula, A4 = 1 + 2, has no
    // cell on its right side to adjust.
    ASSERT_EQ(source->SetCellValue(CellValue::OfText(QStringLiteral("备注")), 1, 1, 1, false), 0);
    EXPECT_EQ(Round(), 1);
    CTable* target = Target();
    ASSERT_NE(target, nullptr);
    CellValue text;
    EXPECT_EQ(target->GetCellValue(text, 1, 1, 1), TableStatus::kOk);
    EXPECT_EQ(text.text, QStringLiteral("备注"));
    // A side that gives no number leaves its equation alone.
    EXPECT_DOUBLE_EQ(At(target, 2, 1), 3.33);
    // The items stay at 3.33 and the total at 10.00 even though 3.33 + 3.33 is far from it, and A4
    // is not turned into 3 by the constant formula.
    EXPECT_DOUBLE_EQ(At(target, 3, 1), 3.33);
    EXPECT_DOUBLE_EQ(At(target, 4, 1), 10.00);
}

TEST_F(RoundCommandTest, AnExistingTargetIsOverwrittenOnlyAfterYesOrWithTheDialogSwitchOff)
{
    const struct
    {
        IUiHost::Answer answer;
        int switchOff;
        int questions;
        bool written;
    } cases[] = {
        {IUiHost::Answer::No, 0, 1, false},
        {IUiHost::Answer::Yes, 0, 1, true},
        {IUiHost::Answer::No, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchOff);
        // Tables left from the previous case are let go before the file is removed; one still open
        // would be found by Target and hide the new file.
        m_pTarget.reset();
        RunContext()->CloseOtherCommandFiles();
        m_tables.clear();
        QFile::remove(TargetPath());
        {
            // The inner block destroys the table when it ends, so the command meets an existing
            // file on disk and not an open report.
            const std::unique_ptr<CTable> existing = OpenedTable(TargetPath());
            ASSERT_EQ(existing->File().SetPageCount(1), 0);
            ASSERT_EQ(existing->Flush(), 0);
        }
        CTable* source = Source(1, QStringLiteral("report \"target\" range A1:A4 wei 3"));
        PutItemsAndTotals(source);
        m_pAnswers->answer = c.answer;
        m_pAnswers->questions.clear();
        // With the switch at 1 no question is asked, and the target is overwritten although the
        // configured answer is No.
        m_pInterpreter->SwitchOff = c.switchOff;

        // Declining the overwrite is not an error: the command returns 1 in that case too.
        EXPECT_EQ(Round(), 1);
        EXPECT_EQ(m_pAnswers->questions.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(m_pAnswers->questions.value(0),
                      QStringLiteral("目标文件已存在或已打开；其内容将被改为与当前文件的相同，是否继续？"));
        }
        CTable* target = Target();
        ASSERT_NE(target, nullptr);
        // The existing target has one page without figures, so an untouched file reads as 0.0 in
        // A4, whereas an overwritten one holds the rounded total 10.00.
        EXPECT_DOUBLE_EQ(At(target, 4, 1), c.written ? 10.00 : 0.0);
    }
}

} // namespace

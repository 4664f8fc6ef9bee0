// The consolidation and record commands over the calculation library: conditions as users write them, evaluated
// on the report's own pages and records.
#include "calc/RunContext.h"
#include "command/BatchFileCommandSet.h"
#include "command/CalcStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "tests/calc/EvalTestFixture.h"
#include "tests/command/WiredProgram.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/ServiceScope.h"

namespace {

// Unlike tests that list the pages and records which hold, these let the real evaluator decide
// from the cell values. The members are set up by the constructor, and each test then calls
// NewReport before Run.
class TotalOverTheEvaluatorTest : public ::testing::Test
{
protected:
    static constexpr int kVarStart = 3;

    TotalOverTheEvaluatorTest()
    {
        m_services.UseUiHost(std::make_unique<RecordingHost>());
        ProgramWiring wiring = WireProgramInto(m_services);
        // The wiring is a local of this constructor, while both pointers are used until the
        // destructor, so they have to name objects that live beyond it.
        m_context = &wiring.context;
        m_interpreter = &wiring.interpreter;
        // The tables on their own: numbers read as stored, nothing recalculated behind the statements.
        m_services.UseTableServices();
    }
    ~TotalOverTheEvaluatorTest() override
    {
        // The order matters. Compiled items and the file list are released while the interpreter
        // and the context still exist, and the interpreter lets go of the table before the table
        // is destroyed.
        m_interpreter->Compiler().FreeAllTracked();
        m_context->FreeFileList();
        m_interpreter->SetCurrentTable(nullptr);
        m_table.reset();
        m_services.RestoreAll(); // the interpreter goes before the run context it works over
    }

    // A report of 6 rows and 3 columns (A characters, B and C numbers) with a row variable area of 5 records at
    // row 3; page n holds the records of numbers[n-1] (text "r" and the number) and n in B1.
    CTable& NewReport(const std::vector<std::vector<double>>& numbers)
    {
        m_table = OpenedTable(m_dir.filePath(QStringLiteral("evaluated.rep")));
        // The rows, columns, cell types and variable area are all set between entering and leaving
        // the format state; pages and values follow after it.
        EXPECT_EQ(m_table->EnterFormatState(), 0);
        CTableFile& file = m_table->File();
        EXPECT_EQ(file.SetRowCount(6), 0);
        EXPECT_EQ(file.SetColumnCount(3), 0);
        for (int row = 1; row <= 6; ++row) {
            EXPECT_EQ(file.SetCellType(row, 1, CellValue::Text), TableStatus::kOk);
            EXPECT_EQ(file.SetCellType(row, 2, CellValue::Number), TableStatus::kOk);
            EXPECT_EQ(file.SetCellType(row, 3, CellValue::Number), TableStatus::kOk);
        }
        // Room for five records: gtotal appends one, so a test that uses it may fill four at most.
        int kind = 1, start = kVarStart, count = 5;
        EXPECT_EQ(m_table->AccessVarArea(1, kind, start, count), 0);
        EXPECT_EQ(m_table->LeaveFormatState(0), 0);
        EXPECT_EQ(file.SetPageCount(quint32(numbers.size())), 0);
        for (quint32 page = 1; page <= numbers.size(); ++page) {
            // The call that sets the number of used records takes no page and works on the current
            // one, so the page has to be chosen first.
            EXPECT_EQ(m_table->SetCurrentPage(page), 0);
            int used = int(numbers[page - 1].size());
            EXPECT_EQ(m_table->AccessVarAreaUsed(1, used), 0);
            EXPECT_EQ(m_table->SetCellValue(CellValue::OfNumber(page), 1, 2, page, false), 0);
            for (int i = 0; i < used; ++i) {
                EXPECT_EQ(m_table->SetCellValue(CellValue::OfText(QStringLiteral("r")), kVarStart + i, 1, page, false), 0);
                // Record i lies in row 3 + i, and its number is in column B, which the statements
                // call V_B.
                EXPECT_EQ(m_table->SetCellValue(CellValue::OfNumber(numbers[page - 1][size_t(i)]), kVarStart + i, 2,
                                                page, false),
                          0);
            }
        }
        // Every test starts on page 1, whichever page was filled last.
        EXPECT_EQ(m_table->SetCurrentPage(1), 0);
        m_interpreter->SetCurrentTable(m_table.get());
        return *m_table;
    }
    int Run(const QString& text)
    {
        // The mask 0xFF reads all the mode bits, so the whole mode can be put back after the run.
        const quint8 kept = m_interpreter->TestInterpreterMode(0xFF);
        m_interpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
        GlobalServices().GetCommandBuffer()->SetCommandText(text);
        const int result = m_interpreter->ExecuteCommandText();
        // The first argument names the bits to clear, the second those to set: whatever the run
        // left is cleared and the kept mode restored.
        m_interpreter->SetInterpreterMode(m_interpreter->TestInterpreterMode(0xFF), kept);
        return result;
    }
    // Column B of the records in use on `page`.
    std::vector<double> RecordNumbers(quint32 page)
    {
        std::vector<double> numbers;
        // Only the records in use are read, so the length of the result also shows whether a
        // record was added or deleted.
        for (int i = 0; i < m_table->GetVarAreaCount(page); ++i) {
            CellValue value;
            EXPECT_EQ(m_table->GetCellValue(value, kVarStart + i, 2, page), TableStatus::kOk);
            numbers.push_back(value.number);
        }
        return numbers;
    }
    double B1(quint32 page)
    {
        CellValue value;
        EXPECT_EQ(m_table->GetCellValue(value, 1, 2, page), TableStatus::kOk);
        return value.number;
    }

    ServiceScope m_services;
    QTemporaryDir m_dir;
    CRunContext* m_context = nullptr;
    CShlInterpreter* m_interpreter = nullptr; // owned by the services
    std::unique_ptr<CTable> m_table;
};

TEST_F(TotalOverTheEvaluatorTest, GtotalSumsTheRecordsTheConditionChooses)
{
    NewReport({{1, 2, 4}});
    ASSERT_EQ(Run(QStringLiteral("gtotal for ; V_B > 1")), 0);
    // The empty part before the semicolon sets no page condition. Of 1, 2 and 4 only 2 and 4 pass,
    // and their sum 6 is appended as a fourth record.
    EXPECT_EQ(RecordNumbers(1), (std::vector<double>{1, 2, 4, 6}));
}

TEST_F(TotalOverTheEvaluatorTest, TotalSumsThePagesTheConditionChooses)
{
    NewReport({{1}, {2}, {3}});
    ASSERT_EQ(Run(QStringLiteral("total for B1 <> 2")), 0);
    ASSERT_EQ(m_table->GetPageCount(), 4u);
    EXPECT_EQ(B1(4), 4.0);                                     // pages 1 and 3
    EXPECT_EQ(RecordNumbers(4), (std::vector<double>{4}));      // record 0 of pages 1 and 3
}

TEST_F(TotalOverTheEvaluatorTest, WithoutAConditionEveryPageCounts)
{
    NewReport({{1}, {2}, {3}});
    ASSERT_EQ(Run(QStringLiteral("total")), 0);
    EXPECT_EQ(B1(4), 6.0);
    ASSERT_EQ(Run(QStringLiteral("gtotal for all")), 0);
    // "for all" gives each page a total of its own: page 2 held one record of 2 and gets another
    // 2.
    EXPECT_EQ(RecordNumbers(2), (std::vector<double>{2, 2}));
}

TEST_F(TotalOverTheEvaluatorTest, GdeleteDeletesTheRecordsTheConditionChooses)
{
    NewReport({{10, 20, 30, 40}, {20, 5}});
    ASSERT_EQ(Run(QStringLiteral("gdelete for all; V_B >= 20 and V_B < 40")), 0);
    // 20 is deleted and 40 stays, following >= and <. The records 20 and 30 are neighbours, so the
    // walk must not skip the one that moves up after a deletion.
    EXPECT_EQ(RecordNumbers(1), (std::vector<double>{10, 40}));
    EXPECT_EQ(RecordNumbers(2), (std::vector<double>{5}));
}

TEST_F(TotalOverTheEvaluatorTest, DeleteWalksThePagesTheConditionChooses)
{
    NewReport({{1}, {2}, {3}, {4}});
    ASSERT_EQ(Run(QStringLiteral("delete for B1 > 2")), 0);
    // Pages 3 and 4 both go. Once page 3 is deleted the former page 4 takes its number, and the
    // walk still has to reach it.
    ASSERT_EQ(m_table->GetPageCount(), 2u);
    EXPECT_EQ(B1(1), 1.0);
    EXPECT_EQ(B1(2), 2.0);
}

} // namespace

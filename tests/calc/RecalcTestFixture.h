/*
 * The fixture's SetUp puts a scripted user interface and the test interpreter into a ServiceScope,
 * keeps a pointer to both, and then brings options, command buffer and recalculation switches to a
 * known start. A test takes a table from NewFormat, moves it on with ToDataState, and writes and
 * reads cells with SetNumber and NumberAt. What a recalculation did is then read from the lists in
 * ui and from the runs of interpreter.
 */
#pragma once
// A report table in a temporary folder with the calculation installed into the table's seam, the
// test interpreter as the program's interpreter and a user interface that records what it is shown
// and answers as the test says. The services' folders are those of the evaluator's test bench.
#include "EvalTestFixture.h"
#include "RecalcTestInterpreter.h"

#include "calc/Recalc.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/UiHost.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

class CScriptedUiHost : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    // Before the first text is set the answer is an empty string, because last() may not be called
    // on an empty list.
    QString GetStatusText() const override { return statusTexts.isEmpty() ? QString() : statusTexts.last(); }
    void SetStatusText(const QString& text) override { statusTexts.append(text); }
    void ShowMessage(const QString& text) override { messages.append(text); }
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override
    {
        questions.append(text);
        // Scripted answers are used up from the front. Once none is left the question gets the
        // answer its caller named for an unattended run, so a test lists answers only as far as it
        // wants to decide them.
        if (answers.empty())
            return unattendedAnswer;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool PollEscape() override
    {
        // The poll is counted before it is compared, so escapeAtPoll = 1 hits the first one. With
        // 3, polls 1 and 2 return false, poll 3 returns true and poll 4 returns false again.
        ++polls;
        if (escapeAtPoll > 0 && polls == escapeAtPoll)
            return true;
        return false;
    }

    QStringList statusTexts;
    QStringList messages;
    QStringList questions;
    std::deque<Answer> answers;
    int polls = 0;
    int escapeAtPoll = 0; // the poll (1-based) at which Esc is pressed; 0 never
};

class RecalcTestFixture : public ::testing::Test
{
protected:
    static constexpr int kNumeric = 1;

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(m_Dir.isValid());
        ui = &m_services.UseUiHost(std::make_unique<CScriptedUiHost>());
        interpreter = &m_services.UseInterpreter(std::make_unique<CRecalcTestInterpreter>());
        TableServices tables;
        // The calculation's hooks are added before the struct is handed to the services in the
        // next call.
        CRecalculation::AddTableHooks(tables);
        m_services.UseTableServices(tables);
        m_services.UseRecalcHooks();
        // Options, buffer and switches from here on belong to the global services, so they are set
        // one by one and no test depends on what they held before.
        SetOption("Formula", "OnlyCheckBeforeCalculate", 0);
        SetOption("Individualing", "Calculate Error Formula", 1);
        CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
        buffer->m_bSuppressRecalc = 0;
        buffer->m_nCalcKind = CCommandBuffer::kCalcNone;
        GlobalServices().GetRunContext()->SetLastErrorCode(0);
        GlobalServices().RecalcSwitches().Set(RecalcSwitch::AutoCalc, true);
        GlobalServices().RecalcSwitches().Set(RecalcSwitch::ExplicitRecalc, true);
        GlobalServices().RecalcSwitches().Set(RecalcSwitch::Deferred, false);
        GlobalServices().RecalcSwitches().SetDeferredPage(-1);
    }

    static void SetOption(const char* section, const char* entry, int value)
    {
        GlobalServices().GetPersonalProfile()->SetProfileInt(QLatin1String(section), QLatin1String(entry), value);
    }

    // A new report of `rows` x `cols` numeric cells with `pages` pages, in format state.
    std::unique_ptr<CTable> NewFormat(int rows, int cols, const QString& name = QStringLiteral("report.rep"))
    {
        auto table = OpenedTable(m_Dir.filePath(name));
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and does not
        // compile in a function that returns a table.
        EXPECT_EQ(table->EnterFormatState(), TableStatus::kOk);
        EXPECT_EQ(table->File().SetRowCount(rows), TableStatus::kOk);
        EXPECT_EQ(table->File().SetColumnCount(cols), TableStatus::kOk);
        // Rows and columns count from 1 and both ends are included: a 2 x 3 table has its type set
        // for six cells, (1,1) to (2,3).
        for (int row = 1; row <= rows; ++row)
            for (int col = 1; col <= cols; ++col)
                EXPECT_EQ(table->File().SetCellType(row, col, kNumeric), TableStatus::kOk);
        return table;
    }
    // Leaves format state without recalculating and gives the table `pages` pages.
    static void ToDataState(CTable& table, quint32 pages)
    {
        // Format state is left first, then the pages are made, and only then is page 1 made
        // current. A failing ASSERT leaves just this function; the calling test goes on unless it
        // checks for the failure.
        ASSERT_EQ(table.LeaveFormatState(0), TableStatus::kOk);
        ASSERT_EQ(table.File().SetPageCount(pages), TableStatus::kOk);
        ASSERT_EQ(table.SetCurrentPage(1), TableStatus::kOk);
    }

    static CellRange Area(int firstRow, int firstCol, int lastRow, int lastCol)
    {
        // Rows and columns are narrowed to qint16, so they have to stay within 32767.
        return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
    }
    static CellRange At(int row, int col) { return Area(row, col, row, col); }

    static void SetNumber(CTable& table, int row, int col, quint32 page, double value)
    {
        ASSERT_EQ(table.SetCellValue(CellValue::OfNumber(value), row, col, page, false), TableStatus::kOk);
    }
    static double NumberAt(CTable& table, int row, int col, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, row, col, page), TableStatus::kOk);
        // A cell that holds no number reads as 0.0, so a check for 0 alone does not tell a stored
        // zero from a cell of another type.
        return value.type == CellValue::Number ? value.number : 0.0;
    }
    QStringList Statements() const
    {
        QStringList texts;
        // The texts come in the order the statements were given to the interpreter, including
        // those that failed.
        for (const CRecalcTestInterpreter::Run& run : interpreter->runs)
            texts << run.statement;
        return texts;
    }

    // Declared first and so destroyed last: the services are still there while the folder is
    // removed.
    ServiceScope m_services;
    QTemporaryDir m_Dir;
    CScriptedUiHost* ui = nullptr;
    CRecalcTestInterpreter* interpreter = nullptr;
};

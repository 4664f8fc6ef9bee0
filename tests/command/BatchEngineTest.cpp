// Batch files run end to end as the headless program runs them: the real interpreter on the statement engine
// of the run context, the table's own recalculation of stored formulas, checks and text export.
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/BatchFileCommandSet.h"
#include "command/CalcStatementEngine.h"
#include "command/BatchFileRunner.h"
#include "command/BatchFileText.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "tests/model/ServicesTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kItems[2][3] = {{10, 20, 30.25}, {1, 2, 3}};

CellRange Cell(int row, int column)
{
    CellRange cell;
    cell.first.row = cell.last.row = qint16(row);
    cell.first.col = cell.last.col = qint16(column);
    return cell;
}

} // namespace

class BatchEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto host = std::make_unique<CRecordingUiHost>();
        m_pHost = host.get();
        GlobalServices().SetUiHost(std::move(host));
        CTable::SetServices({});
        InstallRunContext();
        m_pContext = dynamic_cast<CRunContext*>(GlobalServices().GetRunContext());
        ASSERT_NE(m_pContext, nullptr);
        RunContextHost contextHost;
        contextHost.openInWindow = [](const QString&) { return true; };
        m_pContext->SetHost(contextHost);
        auto interpreter = MakeShlInterpreter(*m_pContext);
        m_pInterpreter = interpreter.get();
        m_commands = InstallBatchCommandSet(*m_pInterpreter);
        GlobalServices().SetInterpreter(std::move(interpreter));
        TableServices tables;
        CRecalculation::AddTableHooks(tables);
        CTable::SetServices(tables);
        m_pInterpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
    }
    void TearDown() override
    {
        m_pContext->FreeFileList();
        m_pContext->SetHost({});
        m_commands = {};
        GlobalServices().SetInterpreter(std::make_unique<CBasicShlInterpreter>());
        GlobalServices().SetUiHost(std::make_unique<CHeadlessUiHost>());
        CTable::SetServices({});
    }

    // Two pages of items in B1:B3 with the stored formulas B4 = B1+B2+B3 and B5 = B4*2.
    QString MakeReport()
    {
        const QString path = m_dir.filePath(QStringLiteral("report.rep"));
        CTable table(path);
        EXPECT_EQ(table.OpenStatus(), 0);
        EXPECT_EQ(table.EnterFormatState(), 0);
        EXPECT_EQ(table.SetAreaFormula(Cell(4, 2), QStringLiteral("B1+B2+B3")), 0);
        EXPECT_EQ(table.SetAreaFormula(Cell(5, 2), QStringLiteral("B4*2")), 0);
        EXPECT_EQ(table.LeaveFormatState(0), 0);
        EXPECT_EQ(table.File().SetPageCount(2), 0);
        for (quint32 page = 1; page <= 2; ++page) {
            EXPECT_EQ(table.SetCurrentPage(page), 0);
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(kItems[page - 1][row - 1]), row, 2, 0, false),
                          TableStatus::kOk);
        }
        EXPECT_EQ(table.Flush(), 0);
        return path;
    }
    int RunBatch(const QString& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("job.shl"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        return m_commands.runner->RunFile(path, {});
    }
    static double NumberAt(const QString& path, int row, int column, quint32 page)
    {
        CTable table(path);
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, row, column, page), TableStatus::kOk);
        return value.number;
    }

    QTemporaryDir m_dir;
    CRecordingUiHost* m_pHost = nullptr;
    CRunContext* m_pContext = nullptr;
    CShlInterpreter* m_pInterpreter = nullptr;
    BatchCommandSet m_commands;
};

TEST_F(BatchEngineTest, RecalculatesChecksExportsAndSaves)
{
    const QString report = MakeReport();
    const QString text = m_dir.filePath(QStringLiteral("page1.txt"));
    const int result = RunBatch(QStringLiteral("set switch off\n"
                                               "open \"%1\"\n"
                                               "recal\n"
                                               "check b4 = b1 + b2 + b3\n"
                                               "let &total = 0\n"
                                               "setpage 1\n"
                                               "outtext \"%2\" B1:B5\n"
                                               "save\n")
                                .arg(report, text));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(m_commands.runner->StoppedOnError());
    EXPECT_TRUE(m_pHost->m_statusTexts.contains(QStringLiteral("计算完毕！")));
    EXPECT_TRUE(m_pHost->m_statusTexts.contains(QStringLiteral("完全正确！")));

    QFile exported(text);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(CBatchFileText::Decode(exported.readAll()),
              QStringLiteral("\"A\"\r\n10.00,20.00,30.25,60.25,120.50\r\n"));
    // The recalculated figures are in the file once the run has ended.
    EXPECT_DOUBLE_EQ(NumberAt(report, 4, 2, 2), 6);
    EXPECT_DOUBLE_EQ(NumberAt(report, 5, 2, 2), 12);
}

TEST_F(BatchEngineTest, AssignmentsAndConditionsUseTheReport)
{
    const QString report = MakeReport();
    const int result = RunBatch(QStringLiteral("open \"%1\"\n"
                                               "let &n = 0\n"
                                               "while &n < 3\n"
                                               "  let &n = &n + 1\n"
                                               "end\n"
                                               "if b1 > 5\n"
                                               "  let c1 = b1 * &n\n"
                                               "end\n"
                                               "save\n")
                                .arg(report));
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(NumberAt(report, 1, 3, 1), 30) << m_pHost->m_statusTexts.join(u'\n').toStdString();
}

TEST_F(BatchEngineTest, ExitEndsTheRunAndWritesBack)
{
    const QString report = MakeReport();
    const int result = RunBatch(QStringLiteral("open \"%1\"\nlet b1 = 99\nexit\nlet b1 = 1\n").arg(report));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(m_commands.runner->ExitRequested());
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), nullptr);
    EXPECT_DOUBLE_EQ(NumberAt(report, 1, 2, 1), 99);
}

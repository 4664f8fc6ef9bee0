#pragma once
// A calculation bench for the evaluator's tests: a report with numeric columns A to E and a text column F,
// the run context as the compiler's environment, an interpreter that keeps its mode and current table, and an
// interface host that records every notice and message box.
#include "calc/ArgumentBlocks.h"
#include "calc/Assignment.h"
#include "calc/CmdCompiler.h"
#include "calc/Conditions.h"
#include "calc/DecimalRounding.h"
#include "calc/Evaluator.h"
#include "calc/OperandBinding.h"
#include "calc/RunContext.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Points every folder of the services at a temporary directory and shuts the services down while the
// string table still exists.
class EvalServicesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const QString root = m_root.path();
        qputenv("XDG_DATA_HOME", QDir(root).filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(root).filePath(QStringLiteral("xdgconfig")).toLocal8Bit());
        qputenv("ZAQ_INSTALL_DIR", QDir(root).filePath(QStringLiteral("install")).toLocal8Bit());
        qputenv("ZAQ_REGISTRY_FILE", QDir(root).filePath(QStringLiteral("registry.conf")).toLocal8Bit());
        qunsetenv("ZAQ_WORK_DIR");
        qunsetenv("ZAQ_CONFIG_DIR");
    }
    void TearDown() override { GlobalServices().Shutdown(); }

private:
    QTemporaryDir m_root;
};

inline ::testing::Environment* const g_evalServicesEnvironment =
    ::testing::AddGlobalTestEnvironment(new EvalServicesEnvironment);

class RecordingHost : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return status.isEmpty() ? QString() : status.last(); }
    void SetStatusText(const QString& text) override { status.append(text); }
    void ShowMessage(const QString& text) override { messages.append(text); }
    Answer AskYesNo(const QString&, Answer unattended) override { return unattended; }
    bool PollEscape() override { return false; }

    QStringList status;
    QStringList messages;
};

class BenchInterpreter : public CBasicShlInterpreter
{
public:
    // Aggregates belong to the command layer; these tests hold none.
    int EvaluateAreaAggregates(CompiledExpr&) override { return 0; }
    int EvaluateAggregateCalls(CompiledExpr&) override { return 0; }
    // Rounding belongs to the command layer too: the argument is evaluated and rounded as it rounds.
    double EvaluateRoundCall(RoundSubstrArgs& arguments) override
    {
        const EvalValue value = evaluator ? evaluator->EvaluateExpression(arguments.argument) : EvalValue::Error();
        return value.IsText() ? 0.0 : RoundHalfAwayFromZero(value.number, arguments.first);
    }
    void GetCurrentRow(int& row) const override { row = cursorRow; }
    void GetCurrentColumn(int& column) const override { column = cursorColumn; }
    void SetMode(quint16 mode) { m_nMode = mode; }
    void MoveToVarAreaRecord(int record) override { movedToRecord = record; }
    void UpdateTableWindow(CTable* table, bool) override { updatedWindows.push_back(table); }

    int cursorRow = 0;
    int cursorColumn = 0;
    int movedToRecord = 0;
    std::vector<CTable*> updatedWindows;
    CEvaluator* evaluator = nullptr;
};

class EvalBench : public ::testing::Test
{
protected:
    static constexpr int kTextColumn = 6;

    EvalBench()
    {
        m_host = &m_services.UseUiHost(std::make_unique<RecordingHost>());
        m_interpreter = &m_services.UseInterpreter(std::make_unique<BenchInterpreter>());
        m_context = std::make_unique<CRunContext>();
        m_binding = std::make_unique<COperandBinding>(*m_interpreter, *m_context);
        m_evaluator = std::make_unique<CEvaluator>(*m_binding);
        m_interpreter->evaluator = m_evaluator.get();
        m_conditions = std::make_unique<CConditions>(*m_binding, *m_evaluator);
        m_assignment = std::make_unique<CAssignment>(*m_binding, *m_evaluator, *m_conditions);
        m_compiler = std::make_unique<CCmdCompiler>(*m_context);
        m_savedDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        m_services.UseTableServices();
    }

    ~EvalBench() override
    {
        m_compiler->FreeAllTracked();
        m_context->FreeFileList();
        m_interpreter->SetCurrentTable(nullptr);
        m_tables.clear();
        QDir::setCurrent(m_savedDir);
        m_services.RestoreAll(); // the interpreter goes before the run context it works over
    }

    // A new report of `pages` pages made current; columns A-E numeric, F text.
    CTable& NewReport(const QString& name, quint32 pages)
    {
        auto table = OpenedTable(m_dir.filePath(name));
        CTableFile& file = table->File();
        for (int row = 1; row <= file.GetRowCount(); ++row) {
            for (int column = 1; column < kTextColumn; ++column)
                EXPECT_EQ(file.SetCellType(row, column, 1), TableStatus::kOk);
            EXPECT_EQ(file.SetCellType(row, kTextColumn, 2), TableStatus::kOk);
        }
        file.RecomputeLayout();
        EXPECT_EQ(file.SetPageCount(pages), 0);
        EXPECT_EQ(table->SetCurrentPage(1), 0);
        m_tables.push_back(std::move(table));
        m_interpreter->SetCurrentTable(m_tables.back().get());
        return *m_tables.back();
    }
    CTable& Table() { return *m_tables.back(); }

    // A report of `rows` x `columns` numeric cells in format state, for the caller to store its formulas in.
    std::unique_ptr<CTable> NumericFormat(const QString& name, int rows, int columns)
    {
        auto table = OpenedTable(m_dir.filePath(name));
        EXPECT_EQ(table->EnterFormatState(), 0);
        CTableFile& file = table->File();
        EXPECT_EQ(file.SetRowCount(rows), 0);
        EXPECT_EQ(file.SetColumnCount(columns), 0);
        for (int row = 1; row <= rows; ++row)
            for (int col = 1; col <= columns; ++col)
                EXPECT_EQ(file.SetCellType(row, col, 1), TableStatus::kOk);
        return table;
    }

    // 1-based row and column.
    void SetNumber(int row, int column, double value, quint32 page = 1)
    {
        ASSERT_EQ(Table().SetCellValue(CellValue::OfNumber(value), row, column, page, false), 0);
    }
    double NumberAt(int row, int column, quint32 page = 1)
    {
        CellValue value;
        EXPECT_EQ(Table().GetCellValue(value, row, column, page), TableStatus::kOk);
        return value.number;
    }

    // Compiles without freeing what earlier texts compiled, so a statement can be put together.
    CompiledExpr Expression(const QString& text)
    {
        StartCompile(text);
        CompiledExpr expression;
        m_compiler->CompileExpression(expression);
        return expression;
    }
    CompiledExpr Condition(const QString& text)
    {
        StartCompile(text);
        CompiledExpr condition;
        m_compiler->CompileCondition(condition);
        return condition;
    }
    CompiledExpr RecordCondition(const QString& text)
    {
        StartCompile(text);
        CompiledExpr condition;
        m_compiler->CompileRecordCondition(condition);
        return condition;
    }
    EvalValue Evaluate(const QString& text) { return m_evaluator->EvaluateExpression(Expression(text)); }
    QString Status() const { return m_host->GetStatusText(); }
    static QString Text(int id) { return LoadResString(id); }

    ServiceScope m_services;
    QTemporaryDir m_dir;
    RecordingHost* m_host = nullptr;
    BenchInterpreter* m_interpreter = nullptr;
    std::unique_ptr<CRunContext> m_context;
    std::unique_ptr<COperandBinding> m_binding;
    std::unique_ptr<CEvaluator> m_evaluator;
    std::unique_ptr<CConditions> m_conditions;
    std::unique_ptr<CAssignment> m_assignment;
    std::unique_ptr<CCmdCompiler> m_compiler;
    std::vector<std::unique_ptr<CTable>> m_tables;

private:
    void StartCompile(const QString& text)
    {
        m_compiler->Reset();
        m_compiler->SetSourceText(text, 0);
        m_compiler->NextToken();
    }

    QString m_savedDir;
};

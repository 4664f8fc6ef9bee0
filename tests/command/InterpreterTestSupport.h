#pragma once
// Test support of the interpreter: an engine whose evaluation covers numbers, texts, variables and the
// arithmetic and relational operators, a shell with one document window, and a fixture that runs command
// texts the way every caller does and watches the status bar.
#include "command/IShellHost.h"
#include "command/IStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "command/StatementRecord.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "tests/calc/CompileTestEnvironment.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/model/ServiceScope.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class FakeStatementEngine : public IStatementEngine
{
public:
    CompileTestEnvironment environment;
    std::vector<int> shownErrors;    // codes given to ShowRunError
    std::vector<int> shownTextIds;   // ids given to ShowRunErrorById
    QString currentFormula;
    QStringList formulasSet;
    QStringList errorLog;
    int assignments = 0;
    std::vector<QStringList> assignedItems; // each assignment's items as "left = right" in code words
    int assignmentResult = 0;
    bool lastHadPageCondition = false;
    bool lastHadRecordCondition = false;
    std::set<int> pagesHolding;      // pages where a non-empty page condition holds
    std::set<std::pair<int, int>> recordsHolding; // (page, record) where a non-empty record condition holds
    int pageCount = 1;
    std::vector<std::pair<CTable*, int>> recalculatedPages;
    int recalcPageResult = 0; // what RecalcPage answers
    QStringList openedPaths;
    int releases = 0;
    std::function<void()> duringAssignment; // run inside ExecuteAssignment

    ICompileEnvironment& CompileEnvironment() override { return environment; }
    int ShowRunError(int code) override
    {
        shownErrors.push_back(code);
        return -1;
    }
    int ShowRunErrorById(int id) override
    {
        shownTextIds.push_back(id);
        return -1;
    }
    void SetCurrentFormula(const QString& statement) override
    {
        currentFormula = statement;
        formulasSet << statement;
    }
    void WriteErrorLog(const QString& line) override { errorLog << line; }
    int StoreVariable(const QString& name, const EvalValue& value) override
    {
        environment.variables[name.toLower()] = value;
        return 0;
    }
    EvalValue EvaluateExpression(const CompiledExpr& expression) override;
    int TestPageCondition(CTable*, int page, const CompiledExpr& condition) override
    {
        return condition.IsEmpty() || pagesHolding.count(page) ? 1 : 0;
    }
    int TestRecordCondition(CTable*, int page, int record, const CompiledExpr& condition) override
    {
        return condition.IsEmpty() || recordsHolding.count({page, record}) ? 1 : 0;
    }
    int CompareValues(const EvalValue& left, const EvalValue& right) override
    {
        if (left.isText || right.isText)
            return QString::compare(left.text.trimmed(), right.text.trimmed());
        return left.number < right.number ? -1 : left.number > right.number ? 1 : 0;
    }
    int ExecuteAssignment(StatementRecord& statement) override
    {
        ++assignments;
        if (duringAssignment)
            duringAssignment();
        QStringList items;
        for (const StatementItem& item : statement.items)
            items << DescribeItems(item.left) + QStringLiteral(" = ") + DescribeItems(item.right);
        assignedItems.push_back(items);
        lastHadPageCondition = !statement.filter.pageCondition.IsEmpty();
        lastHadRecordCondition = !statement.filter.recordCondition.IsEmpty();
        return assignmentResult;
    }
    int RecalcPage(CTable* table, int page) override
    {
        recalculatedPages.emplace_back(table, page);
        return recalcPageResult;
    }
    CTable* OpenCommandFile(const QString& path) override
    {
        openedPaths << path;
        return nullptr;
    }
    void CloseCommandFile(CTable*) override {}
    void ReleaseCommandFiles() override { ++releases; }
    int OpenStatementFiles(StatementRecord&) override { return 0; }
    void FreeStatementFiles() override {}
    int NextSelectedPage(const CompiledExpr&, int page) override { return page < pageCount ? page + 1 : -1; }
    int EvaluateCheckOperand(const CompiledExpr& expression, const CompiledExpr&, int,
                             std::vector<EvalValue>& cells) override
    {
        cells = {EvaluateExpression(expression)};
        return 1;
    }
};

// One document window that shows `table`.
class FakeShellHost : public IShellHost
{
public:
    CZaqsDoc* document = reinterpret_cast<CZaqsDoc*>(&m_documentStorage);
    CTable* table = nullptr;
    bool windowOpen = true;
    int currentRow = 0;
    int currentColumn = 0;
    int modifiedMarks = 0;
    std::vector<bool> pageTabRefreshes; // the redraw flag of each refresh
    std::vector<std::pair<int, int>> cursorPlacements;

    CTable* TableOfDocument(CZaqsDoc* doc) const override { return doc == document ? table : nullptr; }
    CZaqsDoc* FindDocumentOfTable(CTable* shown) const override
    {
        return windowOpen && shown == table ? document : nullptr;
    }
    bool HasDocumentWindows() const override { return windowOpen; }
    int CurrentRow(CZaqsDoc*) const override { return currentRow; }
    int CurrentColumn(CZaqsDoc*) const override { return currentColumn; }
    void PlaceCursor(CZaqsDoc*, int row, int column) override { cursorPlacements.emplace_back(row, column); }
    void CloseDocumentWindow(CZaqsDoc*) override { windowOpen = false; }
    void SwitchDocumentState(CZaqsDoc*, bool) override {}
    void MarkDocumentModified(CZaqsDoc*) override { ++modifiedMarks; }
    void RefreshPageTabs(CZaqsDoc*, CTable*, bool redraw) override { pageTabRefreshes.push_back(redraw); }

private:
    int m_documentStorage = 0;
};

class InterpreterTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `text` as a caller does: keeps the mode byte, sets its bit, runs and puts the byte back.
    int Run(const QString& text, quint8 modeBit);
    // A new report of `pages` pages in data state, made current (and shown in the shell's window).
    CTable* OpenReport(quint32 pages);
    // Compiles `text` with the interpreter's compiler: an expression, or a record condition.
    CompiledExpr Compile(const QString& text, bool recordCondition = false);
    QStringList StatusTexts() const { return m_pHost->m_statusTexts; }
    bool StatusShown(const QString& text) const { return m_pHost->m_statusTexts.contains(text); }

    ServiceScope m_services; // given back after the interpreter and the reports are gone
    FakeStatementEngine* m_pEngine = nullptr; // owned by the interpreter
    FakeShellHost m_shell;
    std::unique_ptr<CShlInterpreter> m_pInterpreter;
    CRecordingUiHost* m_pHost = nullptr; // kept by the program's services while the test runs
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<CTable>> m_tables;
};

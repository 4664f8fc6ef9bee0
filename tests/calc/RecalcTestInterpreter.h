/*
 * Runs statements for the recalculation in place of the full interpreter. ExecuteCommandText
 * numbers and records the statement, lets the hook and the failure list act, and then hands it to
 * RunLet. RunLet parses with the program's own area compiler; just the arithmetic is done here, by
 * Evaluate on a stack of numbers and by AreaSum on the table's cells. The result codes are 0 for
 * done, -1 for failed and 1 for a page left out.
 */
#pragma once
// A small command interpreter for the tests of the recalculation: it runs "let"
// statements whose expressions hold numbers, single cells, + - * / and total() over an area, on
// the current table and the calculation page, and records what it was given.
#include "calc/ArgumentBlocks.h"
#include "calc/CalcAreaCompiler.h"
#include "calc/CalcAreaResolver.h"
#include "calc/ErrorCodes.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IRunContext.h"
#include "model/IShlInterpreter.h"
#include "model/Table.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CRecalcTestInterpreter : public CBasicShlInterpreter
{
public:
    struct Run
    {
        QString statement;
        int page;
        quint8 mode;
        int calcStatementFlag;
    };

    // One entry for each statement given while recordRuns is on, whatever came of it.
    std::vector<Run> runs;
    bool recordRuns = true;
    // Called before a statement runs (its index); may set the run context's error code.
    std::function<void(size_t index)> beforeRun;
    // Statements whose index is listed fail (-1).
    std::vector<size_t> failing;

    int ExecuteCommandText() override
    {
        const QString statement = GlobalServices().GetCommandBuffer()->CommandText();
        // The index counts from 0 over the calls, also while recordRuns is off. The numbers in
        // failing and those given to beforeRun are therefore positions among the calls, not in
        // runs, and RunCount may be larger than runs.size().
        const size_t index = m_nRunCount++;
        if (recordRuns)
            runs.push_back({statement, GetCalcPage(), TestInterpreterMode(0xFF), m_bCalcStatement});
        // The hook runs after the recording and before the failure list is searched, so it can add
        // its own index to failing and make this very statement fail.
        if (beforeRun)
            beforeRun(index);
        if (std::find(failing.begin(), failing.end(), index) != failing.end())
            return -1;
        CTable* table = GetCurrentTable();
        if (table == nullptr)
            return -1;
        // In recalculation mode a page for which IsPageCalculated answers 0 is left alone: the
        // statement has been counted and recorded, but it is not compiled and no cell is written.
        if (TestInterpreterMode(kModeRecalculation) && table->IsPageCalculated(quint32(GetCalcPage())) == 0)
            return 1;
        return RunLet(*table, statement) ? 0 : -1;
    }

    size_t RunCount() const { return m_nRunCount; }

private:
    bool RunLet(CTable& table, const QString& statement)
    {
        // Environment, compiler and extent are kept as long as the same table stays current. The
        // extent is taken at this moment, so a table's rows and columns need to be final before
        // its first statement.
        if (!m_pCompiler || m_pCompiledFor != &table) {
            m_pEnvironment = std::make_unique<CCalcAreaCompileEnvironment>(&table);
            m_pCompiler = std::make_unique<CCmdCompiler>(*m_pEnvironment);
            m_pCompiledFor = &table;
            m_Extent = CalcTableExtent::Of(&table);
        }
        bool done = false;
        try {
            m_pCompiler->Reset();
            m_pCompiler->SetSourceText(statement, 0);
            // For "let A1=B1+2" the first call reads "let", which is not compared with anything,
            // and the second moves to A1. ParseArea takes the target, and the next call steps over
            // the equals sign to B1.
            m_pCompiler->NextToken();
            m_pCompiler->NextToken();
            AreaDescriptor target;
            m_pCompiler->ParseArea(target);
            m_pCompiler->NextToken();
            CompiledExpr expression;
            m_pCompiler->CompileExpression(expression);
            // The value is worked out once, before any cell is stored. So "let A1=A1+1" reads the
            // old A1, and a target of several cells gets the same number throughout.
            const double value = Evaluate(table, expression);
            // A target that does not overlap the table leaves done false, and the statement fails
            // with -1.
            if (std::optional<CalcRect> rect = ResolveForOverlap(target, m_Extent)) {
                for (int row = rect->firstRow; row <= rect->lastRow; ++row)
                    for (int col = rect->firstCol; col <= rect->lastCol; ++col)
                        EXPECT_EQ(table.StoreCalcResult(row, col, quint32(GetCalcPage()), CellValue::OfNumber(value)),
                                  TableStatus::kOk);
                done = true;
            }
        } catch (const CRunError&) {
            // Errors thrown while parsing and while evaluating end here alike, as an ordinary
            // failed statement.
            done = false;
        }
        // Runs after success and failure alike, and only when expression and target have gone out
        // of scope with the try block.
        m_pCompiler->FreeAllTracked();
        return done;
    }

    double CellNumber(CTable& table, int row0, int col0)
    {
        CellValue value;
        // A cell that cannot be read or holds no number counts as 0, so total() passes over text.
        if (table.ReadCellForCalc(row0, col0, quint32(GetCalcPage()), value) != 0 || value.type != CellValue::Number)
            return 0;
        return value.number;
    }

    double AreaSum(CTable& table, const AreaDescriptor& area)
    {
        double sum = 0;
        // Both ends of the rectangle belong to it. An area wholly outside the table has no
        // rectangle and sums to 0.
        if (std::optional<CalcRect> rect = ResolveForOverlap(area, m_Extent))
            for (int row = rect->firstRow; row <= rect->lastRow; ++row)
                for (int col = rect->firstCol; col <= rect->lastCol; ++col)
                    sum += CellNumber(table, row, col);
        return sum;
    }

    double Evaluate(CTable& table, const CompiledExpr& expression)
    {
        // The items come with operands before their operator. For A1+2*3 with 4 in A1 the stack
        // takes 4, 2, 3; the multiplication turns 2 and 3 into 6, the addition turns 4 and 6 into
        // 10, and 10 is the result.
        std::vector<double> stack;
        auto pop = [&stack] {
            // Checked before back() is called, which is undefined on an empty vector; an operator
            // short of operands becomes a failed statement.
            if (stack.empty())
                ThrowRunError(ERR_INTERNAL);
            const double top = stack.back();
            stack.pop_back();
            return top;
        };
        for (const CodeItem& item : expression.Items()) {
            switch (item.kind) {
            case CodeKind::Number:
                stack.push_back(item.payload.number);
                break;
            case CodeKind::Reference:
                // A single cell is an area of one cell, so a plain reference goes the same way as
                // total().
                stack.push_back(AreaSum(table, *item.payload.area));
                break;
            case CodeKind::FunctionCall: {
                // The function itself is not looked at: a call whose arguments are of this type is
                // taken as a sum, and any other is an internal error.
                const auto* aggregate = dynamic_cast<const AreaAggregateArgs*>(item.payload.call.arguments);
                if (aggregate == nullptr)
                    ThrowRunError(ERR_INTERNAL);
                stack.push_back(AreaSum(table, aggregate->area));
                break;
            }
            case CodeKind::Operator: {
                // Negation takes one operand and has to be handled before the two pops below.
                if (item.payload.operatorCode == OP_NEGATE) {
                    stack.push_back(-pop());
                    break;
                }
                // The right operand was pushed last and so comes off first: for 8-3 the first pop
                // gives 3, the second 8, and the result is 5.
                const double right = pop();
                const double left = pop();
                switch (item.payload.operatorCode) {
                case OP_ADD: stack.push_back(left + right); break;
                case OP_SUBTRACT: stack.push_back(left - right); break;
                case OP_MULTIPLY: stack.push_back(left * right); break;
                // Division by zero gives 0 and no error. A test that needs a failing statement
                // uses failing or beforeRun.
                case OP_DIVIDE: stack.push_back(right == 0 ? 0 : left / right); break;
                default: ThrowRunError(ERR_INTERNAL);
                }
                break;
            }
            default:
                ThrowRunError(ERR_INTERNAL);
            }
        }
        return pop();
    }

    size_t m_nRunCount = 0;
    CTable* m_pCompiledFor = nullptr;
    CalcTableExtent m_Extent;
    // The compiler is built on a reference to the environment, so the environment is declared
    // first and destroyed after it.
    std::unique_ptr<CCalcAreaCompileEnvironment> m_pEnvironment;
    std::unique_ptr<CCmdCompiler> m_pCompiler;
};

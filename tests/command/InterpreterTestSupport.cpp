/*
 * Implements the fake engine's expression evaluation and the fixture that interpreter tests share.
 * The evaluator walks compiled code in postfix order over a value stack. The fixture installs the
 * services and the recording host, builds an interpreter around the fake engine, and opens reports
 * that become current in both the shell and the interpreter. Statements then run under a temporary
 * mode bit, and teardown releases things in the order of their dependencies.
 */
#include "tests/command/InterpreterTestSupport.h"

#include "calc/CmdCompiler.h"
#include "command/Relations.h"
#include "tests/model/OpenedTable.h"

#include <cmath>

namespace {

// Covers the five binary operators; another code yields 0 and raises no error.
double Arithmetic(int code, double a, double b)
{
    switch (code) {
    case OP_ADD: return a + b;
    case OP_SUBTRACT: return a - b;
    case OP_MULTIPLY: return a * b;
    case OP_DIVIDE: return a / b;
    case OP_POWER: return std::pow(a, b);
    default: return 0.0;
    }
}

} // namespace

EvalValue FakeStatementEngine::EvaluateExpression(const CompiledExpr& expression)
{
    std::vector<EvalValue> stack;
    // An operator without enough operands ends in a run error instead of reading an empty stack.
    auto pop = [&stack] {
        if (stack.empty())
            ThrowRunError(ERR_INTERNAL);
        EvalValue top = stack.back();
        stack.pop_back();
        return top;
    };
    for (const CodeItem& item : expression.Items()) {
        switch (item.kind) {
        case CodeKind::Number: stack.push_back(EvalValue::Number(item.payload.number)); break;
        case CodeKind::Text: stack.push_back(EvalValue::Text(*item.payload.text)); break;
        case CodeKind::Variable:
        case CodeKind::Value:
            if (!item.payload.value)
                ThrowRunError(ERR_BAD_ARGUMENT);
            stack.push_back(*item.payload.value);
            break;
        case CodeKind::Operator: {
            const int code = item.payload.operatorCode;
            // Negation is tested first because it takes one operand. Codes from OP_EQUAL upward
            // are treated as relations and the rest as arithmetic, so the split depends on the
            // numbering of the operators.
            if (code == OP_NEGATE) {
                EvalValue value = pop();
                value.number = -value.number;
                stack.push_back(value);
            } else if (code >= OP_EQUAL) {
                // The right operand was pushed last and comes off first. For 2 < 1 this gives b =
                // 1 and a = 2, so order is 1 and the relation yields 0.
                const EvalValue b = pop();
                const EvalValue a = pop();
                const int order = a.isText ? QString::compare(a.text, b.text) : (a.number > b.number) - (a.number < b.number);
                stack.push_back(EvalValue::Number(RelationHolds(order, code) ? 1 : 0));
            } else {
                const EvalValue b = pop();
                const EvalValue a = pop();
                stack.push_back(EvalValue::Number(Arithmetic(code, a.number, b.number)));
            }
            break;
        }
        // References and calls end here, so aggregates have to be replaced by their values before
        // an expression is evaluated.
        default: ThrowRunError(ERR_BAD_ARGUMENT);
        }
    }
    // Empty code gives a default value and no error.
    return stack.empty() ? EvalValue() : stack.back();
}

void InterpreterTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_services.UseTableServices();
    m_pHost = &m_services.UseUiHost(std::make_unique<CRecordingUiHost>());
    // The command buffer and the recalculation switches belong to the whole program, so leftovers
    // of an earlier test are cleared here.
    GlobalServices().GetCommandBuffer()->SetCommandText(QString());
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::Deferred, false);
    GlobalServices().RecalcSwitches().SetDeferredPage(-1);
    auto engine = std::make_unique<FakeStatementEngine>();
    // The raw pointer is taken before the move, which empties the unique_ptr. It is valid until
    // TearDown destroys the interpreter.
    m_pEngine = engine.get();
    m_pInterpreter = std::make_unique<CShlInterpreter>(std::move(engine), &m_shell);
}

CompiledExpr InterpreterTest::Compile(const QString& text, bool recordCondition)
{
    CCmdCompiler& compiler = m_pInterpreter->Compiler();
    compiler.Reset();
    compiler.SetSourceText(text, 0);
    // The first token is read here, before either compile function starts on the text.
    compiler.NextToken();
    CompiledExpr expression;
    if (recordCondition)
        compiler.CompileRecordCondition(expression);
    else
        compiler.CompileExpression(expression);
    return expression;
}

void InterpreterTest::TearDown()
{
    // The compiler is reached through the interpreter, so its tracked memory goes first. The
    // interpreter goes before the reports because it refers to one of them as its current table.
    m_pInterpreter->Compiler().FreeAllTracked();
    m_pInterpreter.reset();
    m_tables.clear();
}

int InterpreterTest::Run(const QString& text, quint8 modeBit)
{
    const quint8 kept = m_pInterpreter->TestInterpreterMode(0xFF);
    m_pInterpreter->SetInterpreterMode(0, modeBit);
    EXPECT_TRUE(GlobalServices().GetCommandBuffer()->SetCommandText(text));
    const int result = m_pInterpreter->ExecuteCommandText();
    // Clears whatever bits the run left and sets the kept ones. Failures arrive as a return value,
    // so the byte is put back after them too.
    m_pInterpreter->SetInterpreterMode(m_pInterpreter->TestInterpreterMode(0xFF), kept);
    return result;
}

CTable* InterpreterTest::OpenReport(quint32 pages)
{
    // The number grows with the reports held, so a second report in the same test gets its own
    // file.
    const QString path = m_dir.filePath(QStringLiteral("report%1.rep").arg(m_tables.size() + 1));
    auto table = OpenedTable(path);
    EXPECT_EQ(table->File().SetPageCount(pages), 0);
    CTable* shown = table.get();
    m_tables.push_back(std::move(table));
    // The window shows one table at a time: a later report replaces an earlier one here, while
    // m_tables keeps both alive.
    m_shell.table = shown;
    m_pInterpreter->SetCurrentDocument(m_shell.document);
    m_pInterpreter->SetCurrentTable(shown);
    return shown;
}

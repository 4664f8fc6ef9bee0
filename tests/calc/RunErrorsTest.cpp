#include "calc/RunErrors.h"

#include "calc/ErrorCodes.h"
#include "calc/KeywordTables.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"

#include <gtest/gtest.h>

namespace {

// Which message a run error shows: the code's own wins over the compiler's context, a function or command
// context names what failed, and a context without a message of its own shows the code as a string id.
TEST(RunErrorsTest, MessageOfACodeInItsContext)
{
    const FunctionEntry total{QStringLiteral("total"), 72, 3};
    struct Case { int code; int context; const FunctionEntry* function; int id; const char* argument; };
    const Case cases[] = {
        {5, CTX_FUNCTION_CALL, &total, 61901, ""},                      // own text before the function context
        {57, 13, nullptr, 62875, ""},                                   // own entry naming the generic text
        {12, CTX_FUNCTION_CALL, &total, 62876, "total"},
        {12, CTX_FUNCTION_CALL, nullptr, 62876, ""},
        {12, 4, nullptr, 62877, "gtotal"},                              // the command being run
        {12, 13, nullptr, 62881, ""},
        {ERR_INTERNAL, 2, nullptr, 62884, ""},
        {61944, 6, nullptr, 61944, ""},                                 // no context text: the code itself
    };
    for (const Case& c : cases) {
        CRunErrors errors;
        errors.CompileState().context = c.context;
        errors.CompileState().function = c.function;
        const CRunErrors::Message expected{c.id, QString::fromUtf8(c.argument)};
        EXPECT_EQ(errors.MessageOf(c.code, QStringLiteral("gtotal")), expected) << c.code << " in " << c.context;
    }
}

TEST(RunErrorsTest, TextsFillTheirPlaceholderAndFallBackToTheGenericText)
{
    EXPECT_EQ(CRunErrors::TextOf(62876, QStringLiteral("sum")), QStringLiteral("sum 函数语法错误！"));
    EXPECT_EQ(CRunErrors::TextOf(1, QStringLiteral("x")), QStringLiteral("无效命令或错误参数！请查阅帮助。"));
}

// The formula being calculated heads the next message shown while calculating, and only that one.
TEST(RunErrorsTest, FormulaHeadsOneMessageWhileCalculating)
{
    CRunErrors errors;
    const QString divided = QStringLiteral("除法溢出！");
    errors.SetFormula(QStringLiteral("let C3=A1/B1"));
    EXPECT_EQ(errors.AfterFormula(divided, false), divided);
    EXPECT_EQ(errors.AfterFormula(divided, true), LoadResString(MessageId::kCellFormula) + QStringLiteral("C3=A1/B1\n\n") + divided);
    EXPECT_EQ(errors.AfterFormula(divided, true), divided);
}

} // namespace

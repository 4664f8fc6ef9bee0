#include "document/ConditionCheck.h"

#include "calc/CalcAreaCompiler.h"
#include "calc/CmdCompiler.h"
#include "calc/RunContext.h"
#include "model/GlobalServices.h"

int CConditionCheck::Compile(CTable* table, const QString& condition)
{
    CCalcAreaCompileEnvironment environment(table);
    environment.SetCommandText(condition);
    CCmdCompiler compiler(environment);
    int code = 0;
    try {
        compiler.Reset();
        compiler.SetSourceText(condition, 0);
        compiler.NextToken();
        CompiledExpr expression;
        compiler.CompileCondition(expression);
        compiler.RequireToken(-TK_END_STATEMENT, ERR_COMMAND);
    } catch (const CRunError& error) {
        code = error.Code() != 0 ? error.Code() : ERR_COMMAND;
    }
    compiler.FreeAllTracked();
    return code;
}

int CConditionCheck::Check(CTable* table, const QString& condition)
{
    const int code = Compile(table, condition);
    if (code == 0)
        return 0;
    if (CRunContext* context = RunContext()) {
        context->SetCurrentFormula(condition);
        context->ShowRunError(code);
    } else {
        IRunContext* basic = GlobalServices().GetRunContext();
        basic->SetLastErrorCode(code);
        basic->ShowRunText(condition);
    }
    return code;
}

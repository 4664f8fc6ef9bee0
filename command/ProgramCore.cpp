#include "command/ProgramCore.h"

#include "calc/AccountFunctionHook.h"
#include "calc/AccountSetLogin.h"
#include "calc/FormulaRewriter.h"
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/ShlInterpreter.h"
#include "command/SortCommand.h"
#include "model/GlobalServices.h"
#include "model/Table.h"

CRunContext& InstallCoreServices()
{
    InstallRunContext();
    CRecalculation::InstallIntoTables();
    CFormulaRewriter::InstallIntoTables();
    CSortCommand::SetLineExchange([](CTable& table, int first, int second, int kind) {
        return table.SwapRowsColsPages(first, second, kind);
    });
    return *RunContext();
}

void ConnectInterpreter(CShlInterpreter& interpreter, CRunContext& context)
{
    TableServices services = CTable::Services();
    services.tableDestroyed = [&interpreter](CTable* table) { interpreter.ForgetTable(table); };
    CTable::SetServices(std::move(services));
    // The formula servers are loaded when a formula first needs one.
    context.SetServerFunctionsFactory([&interpreter, &context]() -> std::unique_ptr<IServerFunctionHook> {
        return std::make_unique<CAccountFunctionHook>(ProgramAccountSetLogin(), interpreter, context);
    });
}

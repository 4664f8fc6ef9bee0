#include "command/ProgramCore.h"

#include "calc/AccountFunctionHook.h"
#include "calc/AccountSetLogin.h"
#include "calc/FormulaRewriter.h"
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/ShlInterpreter.h"
#include "command/SortCommand.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "platform/CompoundStorage.h"

namespace {


// A report of an older version is brought to the current one before anything opens it, so that every text it
// holds is read, and saved, in the current form.
bool ConvertOldVersion(const QString& path)
{
    // A report that another process holds cannot be read here: the open that follows says it is in use.
    if (CCompoundStorage::IsHeldByAnotherProcess(path) ||
        GlobalServices().m_fileService.ConvertOldVersionFile(path) == 1)
        return true;
    ShowMessageBox(LoadResString(MessageId::kConversionFailed));
    return false;
}

} // namespace

CRunContext& InstallCoreServices()
{
    InstallRunContext();
    CRecalculation::InstallIntoTables();
    CFormulaRewriter::InstallIntoTables();
    CSortCommand::SetLineExchange([](CTable& table, int first, int second, int kind) {
        return table.SwapRowsColsPages(first, second, kind);
    });
    RunContext()->convertOldVersion = &ConvertOldVersion;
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

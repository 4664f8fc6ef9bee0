#include "app/wiring/ProgramWiring.h"

#include "calc/AccountFunctionHook.h"
#include "calc/AccountSetLogin.h"
#include "calc/FormulaRewriter.h"
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/BatchFileRunner.h"
#include "command/CalcStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "document/DocumentEnvironment.h"
#include "exchange/ExchangeInstall.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "platform/CompoundStorage.h"
#include "services/FormulaServerPluginInstall.h"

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

// c.
void WireTables(CShlInterpreter& interpreter)
{
    TableServices tables = GlobalServices().ProgramTableServices();
    CRecalculation::AddTableHooks(tables);
    CFormulaRewriter::AddTableHooks(tables);
    tables.tableDestroyed = [&interpreter](CTable* table) { interpreter.ForgetTable(table); };
    CTable::SetServices(std::move(tables));
}

// d.
void WireRunContextHost(CShlInterpreter& interpreter, CRunContext& context, const ProgramSeams& seams)
{
    RunContextHost host;
    host.openInWindow = seams.openInWindow;
    // A protected report opens for a command or a formula only with its password, as it does in a window. One
    // that another process holds cannot be read here: the open that follows refuses it as in use.
    host.checkFilePassword = [](const QString& path) {
        return CCompoundStorage::IsHeldByAnotherProcess(path) ||
               GlobalServices().m_fileService.CheckFilePassword(path) != 0;
    };
    host.convertOldVersion = &ConvertOldVersion;
    host.makeServerFunctions = [&interpreter, &context]() -> std::unique_ptr<IServerFunctionHook> {
        return std::make_unique<CAccountFunctionHook>(ProgramAccountSetLogin(), interpreter, context);
    };
    context.SetHost(std::move(host));
}

// e.
void WireSortExchange(CShlInterpreter& interpreter)
{
    interpreter.SetLineExchange([](CTable& table, int first, int second, int kind) {
        return table.SwapRowsColsPages(first, second, kind);
    });
}

// f. The recalculation reads the document settings at the moment it asks.
void WireRecalcHooks()
{
    RecalcHooks hooks;
    hooks.pdfBatchPending = [] { return CDocumentEnvironment::Instance().settings.pdfBatchRun; };
    hooks.askAccountSetWhenCalculating = [] { return CDocumentEnvironment::Instance().settings.askAccountSetOnCalc; };
    hooks.renewErpLogin = [] {
        const std::function<void()>& renew = CDocumentEnvironment::Instance().settings.renewErpLogin;
        if (renew)
            renew();
    };
    GlobalServices().SetRecalcHooks(std::move(hooks));
}

void WireAround(CShlInterpreter& interpreter, CRunContext& context, const ProgramSeams& seams)
{
    WireTables(interpreter);
    WireRunContextHost(interpreter, context, seams);
    WireSortExchange(interpreter);
    WireRecalcHooks();
}

} // namespace

CRunContext& WireRunContext()
{
    InstallRunContext();
    return *RunContext();
}

void WireOutsideServices()
{
    InstallFormulaServerPlugins(ProgramAccountSetLogin());
    InstallDataExchange();
}

ProgramWiring WireInterpreter(ProgramSeams seams)
{
    CRunContext& context = WireRunContext();
    // b.
    auto interpreter = MakeShlInterpreter(context);
    CShlInterpreter& shl = *interpreter;
    BatchCommandSet commands = InstallBatchCommandSet(shl);
    commands.runner->SetPromptReader(seams.readPrompt);
    GlobalServices().SetInterpreter(std::move(interpreter));
    WireAround(shl, context, seams);
    return {context, shl, std::move(commands)};
}

CRunContext& WireAroundInterpreter(CShlInterpreter& interpreter, ProgramSeams seams)
{
    CRunContext& context = WireRunContext();
    WireAround(interpreter, context, seams);
    return context;
}

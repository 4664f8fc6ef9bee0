#include "app/ProgramWiring.h"

#include "calc/AccountSetLogin.h"
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/BatchFileRunner.h"
#include "command/CalcStatementEngine.h"
#include "command/ProgramCore.h"
#include "command/ShlInterpreter.h"
#include "document/DocumentEnvironment.h"
#include "exchange/ExchangeInstall.h"
#include "model/GlobalServices.h"
#include "services/FormulaServerPluginInstall.h"

namespace {

// The recalculation reads the document settings at the moment it asks: the option "计算时提示选择账套" and the
// application's renewal of the ERP login.
void InstallRecalcHooks()
{
    RecalcHooks hooks;
    hooks.askAccountSetWhenCalculating = [] { return CDocumentEnvironment::Instance().settings.askAccountSetOnCalc; };
    hooks.renewErpLogin = [] {
        const std::function<void()>& renew = CDocumentEnvironment::Instance().settings.renewErpLogin;
        if (renew)
            renew();
    };
    CRecalculation::SetHooks(std::move(hooks));
}

} // namespace

void WireOutsideServices()
{
    InstallFormulaServerPlugins(ProgramAccountSetLogin());
    InstallDataExchange();
}

ProgramWiring WireInterpreter(std::function<std::optional<QString>(const QString& title, bool number)> readPrompt)
{
    CRunContext& context = InstallCoreServices();
    auto interpreter = MakeShlInterpreter(context);
    CShlInterpreter& shl = *interpreter;
    BatchCommandSet commands = InstallBatchCommandSet(shl);
    commands.runner->SetPromptReader(std::move(readPrompt));
    GlobalServices().SetInterpreter(std::move(interpreter));
    ConnectInterpreter(shl, context);
    InstallRecalcHooks();
    return {context, shl, std::move(commands)};
}

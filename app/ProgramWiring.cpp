#include "app/ProgramWiring.h"

#include "calc/AccountSetLogin.h"
#include "calc/RunContext.h"
#include "command/BatchFileRunner.h"
#include "command/CalcStatementEngine.h"
#include "command/ProgramCore.h"
#include "command/ShlInterpreter.h"
#include "exchange/ExchangeInstall.h"
#include "model/GlobalServices.h"
#include "services/FormulaServerPluginInstall.h"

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
    return {context, shl, std::move(commands)};
}

#include "services/FormulaServerPluginInstall.h"

#include "calc/AccountSetLogin.h"
#include "services/FormulaServerPluginFactory.h"

void InstallFormulaServerPlugins(CAccountSetLogin& accountSet)
{
    accountSet.SetServerFactoryMaker([](const QString& pluginFolder) -> std::unique_ptr<IFormulaServerFactory> {
        return std::make_unique<CFormulaServerPluginFactory>(pluginFolder);
    });
}

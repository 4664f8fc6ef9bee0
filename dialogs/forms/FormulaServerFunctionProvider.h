#pragma once
// The function wizard's provider over the program's formula-server manager, which is built on first use.
#include "dialogs/forms/FunctionProvider.h"

#include <functional>

class CFormulaServerManager;

class CFormulaServerFunctionProvider : public IFunctionProvider
{
public:
    // `manager` gives the manager when the wizard first asks (building it may fail and throw).
    explicit CFormulaServerFunctionProvider(std::function<CFormulaServerManager&()> manager)
        : m_manager(std::move(manager))
    {
    }

    int ServerCount() override;
    FunctionServerRecord Server(int index) override;
    QStringList ListFunctionsOfServer(int serverId, bool names) override;
    QString ServerDescription(int serverId) override;
    AccountFunctionIdentity FindFunction(const QString& name) override;
    QString FunctionForm(const QString& name) override;
    QString FunctionDescription(const QString& name) override;
    QString FunctionReference(const AccountFunctionIdentity& function) override;

private:
    std::function<CFormulaServerManager&()> m_manager;
};

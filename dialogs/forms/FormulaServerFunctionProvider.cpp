#include "dialogs/forms/FormulaServerFunctionProvider.h"

#include "calc/FormulaServerManager.h"

int CFormulaServerFunctionProvider::ServerCount()
{
    return m_manager().ServerCount();
}

FunctionServerRecord CFormulaServerFunctionProvider::Server(int index)
{
    CFormulaServerManager& manager = m_manager();
    FunctionServerRecord record;
    record.name = manager.ServerDescriptionAt(index);
    record.serverId = index;
    record.functionCount = manager.GetFunctionCount(manager.ServerAt(index));
    return record;
}

QStringList CFormulaServerFunctionProvider::ListFunctionsOfServer(int serverId, bool names)
{
    CFormulaServerManager& manager = m_manager();
    // A function named in two languages has a record under each name; the wizard lists it once.
    return manager.ListFunctionsOfServer(manager.ServerAt(serverId), !names, true);
}

QString CFormulaServerFunctionProvider::ServerDescription(int serverId)
{
    CFormulaServerManager& manager = m_manager();
    return manager.GetServerDescription(manager.ServerAt(serverId));
}

AccountFunctionIdentity CFormulaServerFunctionProvider::FindFunction(const QString& name)
{
    CFormulaServerManager& manager = m_manager();
    const FormulaServerCallArgs found = manager.FindFunction(name);
    int serverIndex = 0;
    for (int index = 0; index < manager.ServerCount(); ++index) {
        if (manager.ServerAt(index) == found.server)
            serverIndex = index;
    }
    return {found.name, found.otherName, found.itemIndex, serverIndex};
}

QString CFormulaServerFunctionProvider::FunctionForm(const QString& name)
{
    return m_manager().GetFunctionForm(name);
}

QString CFormulaServerFunctionProvider::FunctionDescription(const QString& name)
{
    return m_manager().GetFunctionDescription(name);
}

QString CFormulaServerFunctionProvider::FunctionReference(const AccountFunctionIdentity& function)
{
    return m_manager().GetFunctionReference(function.name);
}

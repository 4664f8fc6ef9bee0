#pragma once
// What the function wizard asks of the account-function servers: their list, their functions, descriptions,
// forms and reference texts. Any call may throw (a server that fails); the wizard catches at its boundary.
#include "dialogs/forms/FunctionCallFields.h"

#include <QString>
#include <QStringList>

// One server: its name, its id, the number of its functions and its help offset.
struct FunctionServerRecord
{
    QString name;
    int serverId = 0;
    int functionCount = 0;
    int helpOffset = 1;
};

class IFunctionProvider
{
public:
    virtual ~IFunctionProvider() = default;

    virtual int ServerCount() = 0;
    virtual FunctionServerRecord Server(int index) = 0;
    // The functions of a server: their names, or (`names` false) their other names, in the server's order.
    virtual QStringList ListFunctionsOfServer(int serverId, bool names) = 0;
    virtual QString ServerDescription(int serverId) = 0;
    virtual AccountFunctionIdentity FindFunction(const QString& name) = 0;
    virtual QString FunctionForm(const QString& name) = 0;
    virtual QString FunctionDescription(const QString& name) = 0;
    virtual QString FunctionReference(const AccountFunctionIdentity& function) = 0;
};

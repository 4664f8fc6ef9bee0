#pragma once
// The record of one function of an external formula server.
#include <QString>

class IFormulaServer;

struct FormulaServerCallArgs
{
    QString name;               // as the manager's function table holds it
    QString otherName;          // the other-language name (the name again when there is none)
    qint32 itemIndex = -1;      // the function's number within its server; -1 when the name is not listed
    IFormulaServer* server = nullptr;  // not owned: the manager owns its servers

    bool HasServer() const { return server != nullptr; }
};

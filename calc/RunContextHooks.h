#pragma once
// What the run context reaches of the program around it: the hooks the wiring root gives once
// (RunContextHost) and the account functions' hook made from them on first need. Each hook answers for itself
// when the program gave none.
#include "calc/ServerFunctionHook.h"

#include <QString>

#include <functional>
#include <memory>

class IDataExchange;

// The hooks as the wiring root gives them.
struct RunContextHost
{
    std::function<bool(const QString& path)> openInWindow;      // open a report in a window
    std::function<bool(const QString& path)> checkFilePassword; // ask and test a report's password
    std::function<bool(const QString& path)> convertOldVersion; // convert a report of an older version
    IDataExchange* dataExchange = nullptr;                     // the program's when none is set
    // Makes the account functions' hook on first need (none: formulas know no server functions).
    std::function<std::unique_ptr<IServerFunctionHook>()> makeServerFunctions;
};

class CRunContextHooks
{
public:
    CRunContextHooks();
    ~CRunContextHooks();
    CRunContextHooks(const CRunContextHooks&) = delete;
    CRunContextHooks& operator=(const CRunContextHooks&) = delete;

    // Takes the program's hooks; the account functions' hook is made anew from them on next need.
    void Set(RunContextHost host);

    // Opens a report in a window; false when it failed or the program has no windows.
    bool OpenInWindow(const QString& path) const;
    // Whether a protected report may open; true when the program asks for no password.
    bool PasswordAccepted(const QString& path) const;
    // Whether a report is in the current version or was brought to it; true when the program converts nothing.
    bool InCurrentVersion(const QString& path) const;
    // The data exchange that writes working copies back: the one given, else the program's.
    IDataExchange& DataExchange() const;
    // The account functions of the external formula servers, made on first need; none when the program gave
    // no way to make them.
    IServerFunctionHook* ServerFunctions();

private:
    RunContextHost m_host;
    std::unique_ptr<IServerFunctionHook> m_pServerFunctions;
};

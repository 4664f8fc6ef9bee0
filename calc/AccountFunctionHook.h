#pragma once
// The compiler's road to the account functions: names are looked up in the program's formula servers, and a
// call compiles to the value that its server computes for the table page being calculated (or the current
// page), after the servers were initialised with that page's reference date.
#include "calc/FormulaServerCallArgs.h"
#include "calc/ServerFunctionHook.h"

class CAccountSetLogin;
class ICompileEnvironment;
class IShlInterpreter;
struct AccountPageKeywords;

class CAccountFunctionHook : public IServerFunctionHook
{
public:
    // `interpreter` gives the current table and the page being calculated, `environment` the clock.
    CAccountFunctionHook(CAccountSetLogin& accountSet, IShlInterpreter& interpreter,
                         const ICompileEnvironment& environment);

    bool FindFunction(QStringView phrase) override;
    bool MayFindFunctions() override;
    void ClearPendingFunction() override;
    // A syntax check neither initialises the servers nor asks them for values: the call is checked as if no
    // page were current.
    ServerCallResult CompileServerCall(const QStringList& arguments, const QString& displayText,
                                       bool syntaxCheckOnly) override;
    void ExtractYearPeriodArguments(const QString& callText, QString& year, QString& period) override;

    const FormulaServerCallArgs& PendingFunction() const { return m_pending; }

private:
    AccountPageKeywords CurrentPageKeywords() const;

    CAccountSetLogin& m_accountSet;
    IShlInterpreter& m_interpreter;
    const ICompileEnvironment& m_environment;
    FormulaServerCallArgs m_pending;
};

#pragma once
// The compiler's one road to the account functions of the external formula servers. The formula-server side
// implements it: it keeps the record of the last function name it recognised (the pending server function),
// composes and normalises the call text from the collected arguments, and checks or computes the call.
#include <QString>
#include <QStringList>

// What an account call compiles to.
struct ServerCallResult
{
    enum Kind
    {
        Nothing, // no code item (a syntax check, or no current page)
        Number,
        Text,
    };
    Kind kind = Nothing;
    double number = 0.0;
    QString text;
};

class IServerFunctionHook
{
public:
    virtual ~IServerFunctionHook() = default;

    // Looks a word or phrase up among the servers' functions; when one lists it, keeps its record as the
    // pending server function and returns true. The phrase may read a buffer of the caller's: a hook that keeps
    // it makes its own copy.
    virtual bool FindFunction(QStringView phrase) = 0;
    // False when FindFunction finds nothing whatever it is asked, so that a caller need not make the phrases.
    virtual bool MayFindFunctions() { return true; }
    // Forgets the pending server function (item index -1, empty name).
    virtual void ClearPendingFunction() = 0;

    // Compiles a call of the pending server function. `arguments` are the texts between the parentheses, one
    // per argument (variables already replaced by their values; a call without arguments has one empty
    // argument); `displayText` is the call as typed. With `syntaxCheckOnly` the call is only checked. A refusal
    // is thrown as CRunError (ERR_SERVER_CALL, or ERR_CALC_STOPPED when the user stops it).
    virtual ServerCallResult CompileServerCall(const QStringList& arguments, const QString& displayText,
                                               bool syntaxCheckOnly) = 0;

    // The accounting-year and accounting-period arguments of an account call's text.
    virtual void ExtractYearPeriodArguments(const QString& callText, QString& year, QString& period) = 0;
};

// The year and period arguments of an account call, for the drill-down from a cell to the ledger; both stay
// empty without formula servers.
inline void ParseAccountCall(IServerFunctionHook* servers, const QString& callText, QString& year, QString& period)
{
    year.clear();
    period.clear();
    if (servers != nullptr)
        servers->ExtractYearPeriodArguments(callText, year, period);
}

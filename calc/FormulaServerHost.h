#pragma once
// What the formula-server manager needs of the program around it: the user interface, the error log, the
// profile option for logging and the log-in to another account set.
#include <QDate>
#include <QString>

// The values handed to the login service for another account set. The operator's password is not here: the
// login service adds it itself, so the manager never holds it.
struct AccountSetLoginRequest
{
    QString subsystemCode;  // "DP"
    QString userId;
    QString year;
    QString serverText;
    QString loginDate;      // "%Y-%m-%d"
    QString accountId;
    QString taskId;
};

class IFormulaServerHost
{
public:
    virtual ~IFormulaServerHost() = default;

    virtual void ShowMessageBox(const QString& text) = 0;
    virtual void ShowStatusText(const QString& text) = 0;
    virtual void AppendErrorLog(const QString& text) = 0;
    // Takes one pending keyboard message; true when it is the Esc key going down.
    [[nodiscard]] virtual bool TakeEscapeKey() = 0;
    [[nodiscard]] virtual bool AskYesNo(const QString& question) = 0;
    // The profile option "Individualing"/"Other Product Formula into log file" is 0 (record).
    virtual bool RecordServerCalls() const = 0;
    // Logs in to another account set with a temporary login service and logs out again.
    [[nodiscard]] virtual bool LoginToAccountSet(const AccountSetLoginRequest& request) = 0;
};

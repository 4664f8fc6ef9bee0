#pragma once
// The formula-server manager: creates the listed formula servers, keeps one sorted table of all their
// functions, and is the only road by which a formula reaches such a function.
#include "calc/FormulaServer.h"
#include "calc/FormulaServerCallArgs.h"
#include "calc/FormulaServerHost.h"
#include "calc/FormulaServerTexts.h"
#include "calc/FormulaServerValue.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

// The logged-in account set that account calls are measured against.
struct FormulaServerLogin
{
    QString accountId;         // account identifier, "...@" followed by the account-set number
    QString accountSetNumber;
    QString accountYear;
    QString userId;
    QString serverText;
    QDate loginDate;
    bool isSupervisor = false;
};

class CFormulaServerManager
{
public:
    CFormulaServerManager(IFormulaServerHost& host, FormulaServerTexts texts);
    virtual ~CFormulaServerManager();
    CFormulaServerManager(const CFormulaServerManager&) = delete;
    CFormulaServerManager& operator=(const CFormulaServerManager&) = delete;

    // Creates the servers of `serviceNames` (the service list, in order) and reads their functions.
    void LoadServers(const QStringList& serviceNames, IFormulaServerFactory& factory);
    // Ends and releases every server and empties the function table.
    void ReleaseFormulaServers();
    int ServerCount() const { return static_cast<int>(m_servers.size()); }

    void SetLogin(const FormulaServerLogin& login) { m_login = login; }
    // The text that the result of a server call starts as when the caller gives none.
    void SetCallPreset(const QString& preset) { m_strCallPreset = preset; }

    FormulaServerCallArgs FindFunction(const QString& name) const;
    QString GetFunctionForm(const QString& name);

    bool InitializeServers(const QString& accountId, const QDateTime& loginDate, const QDateTime& currentTime);
    qint32 CheckFunction(const FormulaServerCallArgs& function, const QString& argumentText);
    // `callText` names the call for the log, the Esc check and the messages. Throws CAccountCallError(108)
    // when the user stops the calculation.
    bool CallFunction(const FormulaServerCallArgs& function, const QString& argumentText, const QString& callText,
                      FormulaServerValue& value, const QString& preset = QString(),
                      IFormulaServer* overrideServer = nullptr);

    bool CheckAccountSetLogin(const FormulaServerCallArgs& function, const QString& argumentText);
    void ClearAccountSetLoginCache() { m_loginCache.clear(); }
    // False (and `taskId` unchanged) when the service is not in the service list.
    bool GetServiceTaskId(const QString& serviceName, QString& taskId) const;
    void ExtractYearPeriodArguments(const QString& callText, QString& year, QString& period);

    // The function name of an argument form; `otherName` receives the name before a "|".
    static QString ParseItemForm(const QString& form, QString& otherName);

private:
    struct ServerEntry
    {
        QString description;
        std::unique_ptr<IFormulaServer> server;
        qint32 functionCount = 0;
        qint32 serviceNumber = 0;
    };

    void ForgetServers();
    void LoadFunctionsOf(const ServerEntry& entry, const QString& serviceName);
    void InsertFunction(const FormulaServerCallArgs& record, const QString& serviceName);
    bool InitializeServer(int index, const QString& accountId, const QDateTime& loginDate,
                          const QDateTime& currentTime);
    bool IsLedgerServer(const QString& description) const;
    void ConfirmNotStopped(const QString& callText);
    void Report(const QString& format, const QString& subject);
    QString LowerCaseFormOf(const QString& name);

    IFormulaServerHost& m_host;
    FormulaServerTexts m_texts;
    FormulaServerLogin m_login;
    QString m_strCallPreset;
    QStringList m_serviceNames;
    std::vector<ServerEntry> m_servers;
    std::vector<FormulaServerCallArgs> m_functions;  // sorted by m_sortKeys
    QStringList m_sortKeys;                          // lower-cased names, ascending in code-unit order
    QHash<QString, QString> m_functionServices;      // function name (and other name) to its service
    QHash<QString, bool> m_loginCache;               // account-set number followed by year
    std::set<int> m_reportedInitFailures;            // servers whose failure box was shown
    QByteArray m_lastInitialization;                 // digest of the last accepted initialisation
};

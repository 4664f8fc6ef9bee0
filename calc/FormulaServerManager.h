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
    // The server loaded in position `index` (0 to ServerCount() - 1) and the description read at loading.
    IFormulaServer* ServerAt(int index) const { return m_servers.at(index).server.get(); }
    QString ServerDescriptionAt(int index) const { return m_servers.at(index).description; }

    void SetLogin(const FormulaServerLogin& login) { m_login = login; }
    const FormulaServerLogin& Login() const { return m_login; }
    // The text that the result of a server call starts as when the caller gives none.
    void SetCallPreset(const QString& preset) { m_strCallPreset = preset; }

    FormulaServerCallArgs FindFunction(QStringView name) const;
    // Whether any function is listed: without one FindFunction finds nothing.
    bool HasFunctions() const { return !m_sortKeys.isEmpty(); }
    // The first function, in table order, that is called `otherName` in its other name and has a name of its own.
    FormulaServerCallArgs FindFunctionByOtherName(const QString& otherName) const;
    // The names (or other names) of `server`'s functions in table order; `skipSingleNamed` leaves out the
    // functions whose two names are equal. The answer stays valid until the next call.
    const QStringList& ListFunctionsOfServer(const IFormulaServer* server, bool useOtherNames, bool skipSingleNamed);
    QString GetServerDescription(IFormulaServer* server);
    qint32 GetFunctionCount(IFormulaServer* server);
    QString GetFunctionForm(const QString& name);
    QString GetFunctionDescription(const QString& name);
    QString GetFunctionReference(const QString& name);

    [[nodiscard]] bool InitializeServers(const QString& accountId, const QDateTime& loginDate,
                                         const QDateTime& currentTime);
    // Initialises the servers unless `initialisedFlag` (the program's, shared by every manager of the run) says
    // it was done; the flag is set once a server exists.
    void InitializeServersOnce(bool& initialisedFlag, const QString& accountId, const QDateTime& loginDate,
                               const QDateTime& currentTime);
    // The conversion date of the data interface; a value that is not positive is today's.
    void SetDate(int year, int month, int day);
    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    qint32 CheckFunction(const FormulaServerCallArgs& function, const QString& argumentText);
    // `callText` names the call for the log, the Esc check and the messages. Throws CAccountCallError(108)
    // when the user stops the calculation.
    [[nodiscard]] bool CallFunction(const FormulaServerCallArgs& function, const QString& argumentText,
                                    const QString& callText,
                                    FormulaServerValue& value, const QString& preset = QString(),
                                    IFormulaServer* overrideServer = nullptr);

    [[nodiscard]] bool CheckAccountSetLogin(const FormulaServerCallArgs& function, const QString& argumentText);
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
    [[nodiscard]] bool InitializeServer(int index, const QString& accountId, const QDateTime& loginDate,
                                        const QDateTime& currentTime);
    bool IsLedgerServer(const QString& description) const;
    void ConfirmNotStopped(const QString& callText);
    void Report(const QString& format, const QString& subject);
    QString LowerCaseFormOf(const QString& name);
    QString ItemTextOf(const QString& name, std::optional<QString> (IFormulaServer::*read)(qint32));

    IFormulaServerHost& m_host;
    FormulaServerTexts m_texts;
    FormulaServerLogin m_login;
    QString m_strCallPreset;
    QStringList m_serviceNames;
    QStringList m_listing;  // the answer of ListFunctionsOfServer
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    std::vector<ServerEntry> m_servers;
    std::vector<FormulaServerCallArgs> m_functions;  // sorted by m_sortKeys
    QStringList m_sortKeys;                          // lower-cased names, ascending in code-unit order
    QHash<QString, QString> m_functionServices;      // function name (and other name) to its service
    QHash<QString, bool> m_loginCache;               // account-set number followed by year
    std::set<int> m_reportedInitFailures;            // servers whose failure box was shown
    QByteArray m_lastInitialization;                 // digest of the last accepted initialisation
};

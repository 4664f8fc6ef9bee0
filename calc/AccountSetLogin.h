#pragma once
// The program's formula servers: the one place that builds the formula-server manager, on first use, from the
// service list of the settings and the plug-in libraries of the install's plug-in folder, and releases it
// again. Loading libraries belongs to a higher library; it installs its factory here at start-up.
#include "calc/AccountKeywords.h"
#include "calc/FormulaServerManager.h"

#include <functional>
#include <memory>
#include <optional>

#include <QDate>

class CFormulaServerHostAdapter;
class CGlobalServices;

class CAccountSetLogin
{
public:
    // Makes the factory of the servers found in `pluginFolder`.
    using ServerFactoryMaker = std::function<std::unique_ptr<IFormulaServerFactory>(const QString& pluginFolder)>;

    static const QString kPluginSubfolder;  // below the install directory

    CAccountSetLogin(CGlobalServices& services, IFormulaServerHost& host);
    ~CAccountSetLogin();
    CAccountSetLogin(const CAccountSetLogin&) = delete;
    CAccountSetLogin& operator=(const CAccountSetLogin&) = delete;

    // Until a maker is installed the manager is built without servers.
    void SetServerFactoryMaker(ServerFactoryMaker maker) { m_makeFactory = std::move(maker); }

    // The manager, built on first use: the listed servers are loaded, given the login and the default preset,
    // initialised once per program run with the account identifier, and then with the login's data source, the
    // login date and the current time.
    CFormulaServerManager& GetAccountSetLogin();
    bool IsLoggedIn() const { return m_manager != nullptr; }
    // Ends the servers and drops the manager; the next use builds it again.
    void ReleaseAccountSetLogin();

    // The text every server call's result starts from when its caller gives none (empty unless set).
    void SetDefaultCallPreset(const QString& preset) { m_strDefaultCallPreset = preset; }
    // The business date of the account functions (the data interface's end date). It goes to the manager now
    // if there is one, and to every manager built later; a date that is not valid stands for today.
    void SetBusinessDate(const QDate& date);

    // Set once the servers of this program run were first initialised; a later manager does not repeat it.
    bool ServersInitialised() const { return m_bServersInitialised; }

    QString PluginFolder() const;
    // Read from the login service on every use and never kept: the data-source text may hold credentials.
    QString LoginDataSource() const;
    QString LoginYear() const;
    // The number of the logged-in account set (the account identifier after its last "@", or all of it).
    QString LoginAccountSetNumber() const { return ReadLogin().accountSetNumber; }

    IFormulaServerHost& Host() { return m_host; }
    const FormulaServerTexts& Texts() const { return m_texts; }
    const CAccountKeywords& Keywords() const { return m_keywords; }

private:
    FormulaServerLogin ReadLogin() const;
    QString LoginProperty(const QString& name) const;

    CGlobalServices& m_services;
    IFormulaServerHost& m_host;
    FormulaServerTexts m_texts;
    CAccountKeywords m_keywords;
    ServerFactoryMaker m_makeFactory;
    std::unique_ptr<CFormulaServerManager> m_manager;
    QString m_strDefaultCallPreset;
    std::optional<QDate> m_businessDate;
    bool m_bServersInitialised = false;
};

// The program's formula servers over the program-wide services, and the host they report through.
CAccountSetLogin& ProgramAccountSetLogin();
CFormulaServerHostAdapter& ProgramFormulaServerHost();

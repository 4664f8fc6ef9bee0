#pragma once
// The ERP login and rights service as the core sees it. The application installs the real one; until then
// CBasicLoginService logs in to nothing.
#include <QString>
#include <QStringList>

class ILoginService
{
public:
    virtual ~ILoginService() = default;

    // Logs in to the suite; 0 when the login fails.
    virtual int InitSession() = 0;
    // The late-bound text property `name` of the login object ("SysPassword", "DataSource", "CIYear", ...);
    // empty when there is none. Secrets read here are handed on, never logged.
    virtual QString GetLoginProperty(const QString& name) = 0;
    // The account sets and years the login offers, each as the suite lists it: the account-set number, then
    // the year ("001账套2024年度").
    virtual QStringList GetAccountSets() { return {}; }
};

class CBasicLoginService : public ILoginService
{
public:
    int InitSession() override { return 0; }
    QString GetLoginProperty(const QString&) override { return QString(); }
};

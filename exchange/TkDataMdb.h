#pragma once
// The program's cache of open connections to the ERP account databases, one per (type, name): the
// application asks with its login year and its account-set text, so that every dictionary query of a run
// reuses one connection. Every connection is opened with the login service's account-database text.
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CAdoConnection;

class CTkDataMdb
{
public:
    // `accountDatabaseText` gives the connection text of the account database ("TkDbName" of the login).
    explicit CTkDataMdb(std::function<QString()> accountDatabaseText);
    ~CTkDataMdb();
    CTkDataMdb(const CTkDataMdb&) = delete;
    CTkDataMdb& operator=(const CTkDataMdb&) = delete;

    // The open connection of the pair (the name compared exactly), opened now when there is none; none when it
    // cannot be opened (the next call tries again).
    CAdoConnection* GetConnection(const QString& name, int type);
    int Count() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        int type = 0;
        QString name;
        std::unique_ptr<CAdoConnection> connection;
    };

    std::function<QString()> m_accountDatabaseText;
    std::vector<Entry> m_entries;
};

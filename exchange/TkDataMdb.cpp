/*
 * Keeps opened ADO connections and hands out raw pointers to them; a request is looked up by type
 * and name first, and only a miss opens a connection.
 */
#include "exchange/TkDataMdb.h"

#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"

CTkDataMdb::CTkDataMdb(std::function<QString()> accountDatabaseText)
    : m_accountDatabaseText(std::move(accountDatabaseText))
{
}

CTkDataMdb::~CTkDataMdb() = default;

CAdoConnection* CTkDataMdb::GetConnection(const QString& name, int type)
{
    for (const Entry& entry : m_entries)
        if (entry.type == type && entry.name == name)
            return entry.connection.get();
    auto connection = std::make_unique<CAdoConnection>();
    try {
        connection->Open(m_accountDatabaseText ? m_accountDatabaseText() : QString());
    } catch (const CAdoException&) {
        return nullptr;
    }
    // Held through unique_ptr, so pointers handed out earlier stay valid when the vector grows.
    m_entries.push_back({type, name, std::move(connection)});
    return m_entries.back().connection.get();
}

#pragma once
// The report dictionary read through CZaqDB on a connection, asked for at each read. A connection that is none
// or closed throws, as a query that fails does (CAdoException).
#include "dialogs/forms/ErpDictionary.h"

#include <functional>

class CAdoConnection;

class CZaqDictionary : public IErpDictionary
{
public:
    explicit CZaqDictionary(std::function<CAdoConnection*()> connection) : m_connection(std::move(connection)) {}

    std::vector<DictionarySystem> Systems() override;
    std::vector<DictionaryTable> AllTables() override;
    std::vector<DictionaryTable> TablesOfSystem(const QString& system) override;
    QString TableNameOf(const QString& definition) override;
    std::vector<DictionaryField> FieldsOfTable(const QString& tableName) override;

private:
    CAdoConnection& Connection() const;

    std::function<CAdoConnection*()> m_connection;
};

/*
 * Answers questions about the report dictionary by queries through CZaqDB. Each reading method
 * makes its own CZaqDB on the connection, calls the Select method for its question, opens the
 * query with the matching constant and copies the rows out of the object's members. Nothing is
 * cached, so each call queries again.
 */
#include "dialogs/forms/ZaqDictionary.h"

#include "exchange/AdoConnection.h"
#include "exchange/ZaqDB.h"

#include <stdexcept>

CAdoConnection& CZaqDictionary::Connection() const
{
    // The function is asked on each call, so a connection that was replaced meanwhile is picked
    // up; an empty function counts as no connection and ends in the exception below.
    CAdoConnection* connection = m_connection ? m_connection() : nullptr;
    if (connection == nullptr || !connection->IsOpen())
        throw std::runtime_error("the report dictionary's connection is not open");
    return *connection;
}

std::vector<DictionarySystem> CZaqDictionary::Systems()
{
    CZaqDB dictionary(&Connection());
    dictionary.SelectSystems();
    dictionary.OpenQuery(CZaqDB::kSystems);
    std::vector<DictionarySystem> systems;
    for (; !dictionary.IsEOF(); dictionary.MoveNext())
        systems.push_back({dictionary.m_strSystemId, dictionary.m_strSystemName});
    return systems;
}

std::vector<DictionaryTable> CZaqDictionary::AllTables()
{
    CZaqDB dictionary(&Connection());
    dictionary.SelectAllTables();
    dictionary.OpenQuery(CZaqDB::kAllTables);
    std::vector<DictionaryTable> tables;
    for (; !dictionary.IsEOF(); dictionary.MoveNext())
        tables.push_back({dictionary.m_strSystemId, dictionary.m_strTableName, dictionary.m_strTableDefinition});
    return tables;
}

std::vector<DictionaryTable> CZaqDictionary::TablesOfSystem(const QString& system)
{
    CZaqDB dictionary(&Connection());
    dictionary.SelectTablesOfSystem(system);
    dictionary.OpenQuery(CZaqDB::kTablesOfSystem);
    std::vector<DictionaryTable> tables;
    // The system id is the argument itself, while AllTables takes it from each row because its
    // rows can belong to different systems.
    for (; !dictionary.IsEOF(); dictionary.MoveNext())
        tables.push_back({system, dictionary.m_strTableName, dictionary.m_strTableDefinition});
    return tables;
}

QString CZaqDictionary::TableNameOf(const QString& definition)
{
    CZaqDB dictionary(&Connection());
    dictionary.SelectTableByDefinition(definition);
    dictionary.OpenQuery(CZaqDB::kTableName);
    // No row gives an empty name; of several rows the first one counts.
    return dictionary.IsEOF() ? QString() : dictionary.m_strTableName;
}

std::vector<DictionaryField> CZaqDictionary::FieldsOfTable(const QString& tableName)
{
    CZaqDB dictionary(&Connection());
    dictionary.SelectFieldsOfTable(tableName);
    dictionary.OpenQuery(CZaqDB::kFieldsOfTable);
    std::vector<DictionaryField> fields;
    for (; !dictionary.IsEOF(); dictionary.MoveNext())
        fields.push_back({dictionary.m_strFieldName, dictionary.m_strFieldDefinition, dictionary.m_strTableDefinition});
    return fields;
}

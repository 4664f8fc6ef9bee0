/*
 * Turns descriptive names from formulas into database names, with a new CZaqDB for each lookup on
 * the connection the caller supplied: select by definition, open the query, then read the name
 * from the record. A missing or closed connection, an empty result, an empty name and a
 * CAdoException all end as nullopt, so a caller cannot tell an unknown name from a dictionary that
 * failed.
 */
#include "exchange/ErpDictionaryNames.h"

#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"
#include "exchange/ZaqDB.h"

CErpDictionaryNames::CErpDictionaryNames(CAdoConnection* connection) : m_pConnection(connection) {}

std::optional<QString> CErpDictionaryNames::Bracketed(const QString& text)
{
    if (!text.startsWith(u'['))
        return std::nullopt;
    // The count leaves out both end characters: "[ab]" has size 4, so two characters from position
    // 1 give "ab".
    return text.mid(1, text.size() - 2);
}

std::optional<QString> CErpDictionaryNames::TableOf(const QString& definition) const
{
    if (m_pConnection == nullptr || !m_pConnection->IsOpen())
        return std::nullopt;
    try {
        CZaqDB dictionary(m_pConnection);
        dictionary.SelectTableByDefinition(definition);
        dictionary.OpenQuery(CZaqDB::kTableName);
        if (dictionary.IsEOF() || dictionary.m_strTableName.isEmpty())
            return std::nullopt;
        return dictionary.m_strTableName;
    } catch (const CAdoException&) {
        return std::nullopt;
    }
}

std::optional<QString> CErpDictionaryNames::FieldOf(const QString& tableName, const QString& definition) const
{
    if (m_pConnection == nullptr || !m_pConnection->IsOpen())
        return std::nullopt;
    try {
        CZaqDB dictionary(m_pConnection);
        dictionary.SelectFieldByDefinition(tableName, definition);
        dictionary.OpenQuery(CZaqDB::kFieldName);
        if (dictionary.IsEOF() || dictionary.m_strFieldName.isEmpty())
            return std::nullopt;
        return dictionary.m_strFieldName;
    } catch (const CAdoException&) {
        return std::nullopt;
    }
}

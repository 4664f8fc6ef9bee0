#pragma once
// The ERP database's own table and field names for the descriptive names (definitions) that formulas write in
// square brackets, looked up in the report data dictionary (CZaqDB) on the account connection.
#include <QString>

#include <optional>

class CAdoConnection;

class CErpDictionaryNames
{
public:
    // `connection` may be none: every lookup then finds nothing.
    explicit CErpDictionaryNames(CAdoConnection* connection);

    // The table named `definition`; none when the dictionary does not know it or cannot be read.
    std::optional<QString> TableOf(const QString& definition) const;
    // The field of `tableName` named `definition`; none as above.
    std::optional<QString> FieldOf(const QString& tableName, const QString& definition) const;

    // The text between the first and the last character of a bracketed name ("[科目]" gives "科目"); none for
    // a text that does not begin with "[".
    static std::optional<QString> Bracketed(const QString& text);

private:
    CAdoConnection* m_pConnection;
};

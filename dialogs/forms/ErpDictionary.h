#pragma once
// The ERP report dictionary as the formula wizards read it: the systems, their tables with their
// definitions, a table's fields, and the table named by a definition. Any call may throw.
#include "dialogs/forms/SystemTableTree.h"

#include <vector>

class IErpDictionary
{
public:
    virtual ~IErpDictionary() = default;

    // Ordered by system id.
    virtual std::vector<DictionarySystem> Systems() = 0;
    // Ordered by system id and table name.
    virtual std::vector<DictionaryTable> AllTables() = 0;
    // The tables of the system with this id or name, ordered by table name.
    virtual std::vector<DictionaryTable> TablesOfSystem(const QString& system) = 0;
    // The table whose definition this is; empty when none.
    virtual QString TableNameOf(const QString& definition) = 0;
    // Ordered by field id.
    virtual std::vector<DictionaryField> FieldsOfTable(const QString& tableName) = 0;
};

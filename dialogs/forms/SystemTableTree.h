#pragma once
// The systems of the report dictionary with their tables, as the table trees of the SQL and condition wizards
// show them: one group per system (a system id differing from the previous record's), at most 40, and under
// each the definitions of its own tables (system ids compared upper-cased). A table whose definition holds a
// square bracket is left out: "[table].[field]" cannot carry it.
#include <QString>
#include <QStringList>

#include <vector>

struct DictionarySystem
{
    QString id;
    QString name;
};

struct DictionaryTable
{
    QString systemId;
    QString tableName;
    QString definition;
};

struct DictionaryField
{
    QString name;
    QString definition;
    QString tableDefinition;
};

struct SystemTableGroup
{
    QString systemId;
    QString systemName;
    QStringList tableDefinitions;
};

inline constexpr int kMaxTreeSystems = 40;

std::vector<SystemTableGroup> BuildSystemTableTree(const std::vector<DictionarySystem>& systems,
                                                   const std::vector<DictionaryTable>& tables);

// A definition that can stand between square brackets in a statement.
bool IsBracketableDefinition(const QString& definition);

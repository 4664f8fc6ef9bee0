/*
 * Builds a two-level tree from flat dictionary records in two passes. The first makes the groups
 * in record order, and the second hangs each table under its system through a hash of upper-cased
 * ids. The order of the tables within a group is that of the input.
 */
#include "dialogs/forms/SystemTableTree.h"

#include <QHash>

bool IsBracketableDefinition(const QString& definition)
{
    return !definition.contains(u'[') && !definition.contains(u']');
}

std::vector<SystemTableGroup> BuildSystemTableTree(const std::vector<DictionarySystem>& systems,
                                                   const std::vector<DictionaryTable>& tables)
{
    std::vector<SystemTableGroup> groups;
    QHash<QString, qsizetype> groupOfId; // upper-cased system id to its first group
    const QString* previousId = nullptr;
    for (const DictionarySystem& system : systems) {
        // Only neighbours are compared, and case counts: ids "A", "A", "B" give two groups. The
        // pointer refers into `systems`, which does not change meanwhile.
        if (previousId && *previousId == system.id)
            continue;
        previousId = &system.id;
        if (groups.size() == kMaxTreeSystems)
            break;
        groupOfId.insert(system.id.toUpper(), qsizetype(groups.size()));
        groups.push_back({system.id, system.name, {}});
    }
    // Tables whose system got no group, for instance because the limit was reached first, are
    // dropped, as are those with an empty definition.
    for (const DictionaryTable& table : tables) {
        const auto group = groupOfId.constFind(table.systemId.toUpper());
        // A system without tables is listed with an empty one.
        if (group != groupOfId.constEnd() && !table.definition.isEmpty() && IsBracketableDefinition(table.definition))
            groups[*group].tableDefinitions << table.definition;
    }
    return groups;
}

#pragma once
// Another report that a statement reads, with the relation that chooses its page (or its variable-area
// record) for the page (or record) the statement works on.
#include "calc/CompiledExpr.h"

#include <QString>

#include <vector>

struct RelationFile
{
    QString path;
    // The relation in postfix order: the equalities of the relation clauses attached to this report, joined
    // by "and". Its references point at the statement's own descriptors, which live as long as the statement.
    std::vector<CodeItem> items;

    bool HasRelation() const { return !items.empty(); }
    // The relation as an expression to copy; it is not to be changed in place.
    CompiledExpr Relation() const
    {
        CompiledExpr relation;
        relation.count = quint8(items.size());
        relation.items = const_cast<CodeItem*>(items.data());
        return relation;
    }
};

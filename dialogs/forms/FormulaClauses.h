#pragma once
// The clauses of a cell formula that the define-formula dialog adds: the filter clause (" For " and a
// condition) and the relation clause (" Relation " own item " with " "file"->other item), which stays last.
//
// Both markers are matched case-sensitively. " Rela" counts only outside double-quoted text, and " For " only
// before the relation clause, so a relation file named "My For x.rep" is never taken for a filter.
#include <QString>

// The formula with `condition` as its filter clause: an existing filter clause is replaced, a relation clause
// stays after it.
QString ApplyFilterClause(const QString& formula, const QString& condition);

// The formula with a relation clause to `otherItem` of the report `relatedFile`, matched by `ownItem`; an
// existing relation clause is replaced, a filter clause before it stays.
QString ApplyRelationClause(const QString& formula, const QString& ownItem, const QString& relatedFile,
                            const QString& otherItem);

// Where the relation clause of `formula` starts (the first " Rela" outside double quotes); -1 for none.
qsizetype RelationClauseStart(const QString& formula);

// A relation file goes between double quotes: a path holding a double quote, CR or LF cannot be written there.
bool IsWritableRelationPath(const QString& path);

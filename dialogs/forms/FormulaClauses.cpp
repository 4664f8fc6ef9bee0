#include "dialogs/forms/FormulaClauses.h"

namespace {
const QString kFilterMarker = QStringLiteral(" For ");
const QString kRelationMarker = QStringLiteral(" Rela");
} // namespace

qsizetype RelationClauseStart(const QString& formula)
{
    bool quoted = false;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        if (formula.at(i) == u'"')
            quoted = !quoted;
        else if (!quoted && QStringView(formula).mid(i).startsWith(kRelationMarker))
            return i;
    }
    return -1;
}

QString ApplyFilterClause(const QString& formula, const QString& condition)
{
    const qsizetype relation = RelationClauseStart(formula);
    const QString beforeRelation = relation < 0 ? formula : formula.left(relation);
    const QString relationPart = relation < 0 ? QString() : formula.mid(relation);
    const qsizetype filter = beforeRelation.indexOf(kFilterMarker);
    const QString expression = filter < 0 ? beforeRelation : beforeRelation.left(filter);
    return expression + kFilterMarker + condition + relationPart;
}

QString ApplyRelationClause(const QString& formula, const QString& ownItem, const QString& relatedFile,
                            const QString& otherItem)
{
    const qsizetype relation = RelationClauseStart(formula);
    const QString base = relation < 0 ? formula : formula.left(relation);
    return base + QStringLiteral(" Relation ") + ownItem + QStringLiteral(" with \"") + relatedFile
           + QStringLiteral("\"->") + otherItem;
}

bool IsWritableRelationPath(const QString& path)
{
    return !path.contains(u'"') && !path.contains(u'\r') && !path.contains(u'\n');
}

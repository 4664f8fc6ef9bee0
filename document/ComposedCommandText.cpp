#include "document/ComposedCommandText.h"

namespace ComposedCommandText {

bool IsQuotablePath(const QString& path)
{
    return !path.contains(u'"') && !path.contains(u'\r') && !path.contains(u'\n');
}

std::optional<QString> Total(const TableConsolidation& parts)
{
    QString text = QStringLiteral("TOTAL ");
    if (parts.toOtherFile) {
        if (!IsQuotablePath(parts.path))
            return std::nullopt;
        text += QStringLiteral("TO \"") + parts.path + QStringLiteral("\" ");
    }
    if (parts.byKey)
        text += QStringLiteral(" KEY ") + parts.key;
    if (!parts.condition.isEmpty())
        text += QStringLiteral(" FOR ") + parts.condition;
    return text;
}

QString GTotal(const QString& first, const QString& second)
{
    if (first.isEmpty() && second.isEmpty())
        return QStringLiteral("GTOTAL ");
    QString text = QStringLiteral("GTOTAL FOR ") + first;
    if (!second.isEmpty())
        text += QStringLiteral("; ") + second;
    return text;
}

QString Browse(const QString& areas, const QString& second)
{
    return QStringLiteral("BROWSE ") + areas + u'/' + second;
}

} // namespace ComposedCommandText

/*
 * Fills placeholders from left to right, one for each value; surplus values are dropped.
 */
#include "exchange/ResourceText.h"

#include "model/StringTable.h"

#include <QRegularExpression>

QString ResourceText::FilledText(QString text, const QStringList& values)
{
    static const QRegularExpression kPlaceholder(QStringLiteral("%(\\.0f|[dsfi])"));
    qsizetype from = 0;
    for (const QString& value : values) {
        const QRegularExpressionMatch match = kPlaceholder.match(text, from);
        if (!match.hasMatch())
            break;
        text.replace(match.capturedStart(), match.capturedLength(), value);
        // The search goes on behind the inserted value, so its own percent signs stay: "%s of %d"
        // with "50%d" and "3" gives "50%d of 3".
        from = match.capturedStart() + value.size();
    }
    return text;
}

QString ResourceText::Filled(int id, const QStringList& values)
{
    return FilledText(LoadResString(id), values);
}

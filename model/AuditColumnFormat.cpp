/*
 * Splits a list's column format into name, type and size, one AuditColumn per line with a comma.
 * Parse picks the lines and ParseLine takes each apart.
 */
#include "model/AuditColumnFormat.h"

#include <QStringList>

namespace AuditColumnFormat {

AuditColumn ParseLine(const QString& line)
{
    AuditColumn column;
    const qsizetype comma = line.indexOf(u',');
    column.name = line.left(comma);
    const QString rest = line.mid(comma + 1);
    qsizetype typeAt = -1;
    for (qsizetype i = 0; i < rest.size() && typeAt < 0; ++i) {
        if (rest[i] == u'C' || rest[i] == u'D')
            typeAt = i;
    }
    // Without a type letter the column holds text and its size begins right after the comma.
    column.type = typeAt < 0 ? kText : QString(rest[typeAt]);
    // Only what follows the first dot counts, and then all dots go: "C..20" leaves "20", "D20.2"
    // leaves "2". Without a dot the whole rest stays, so "C8" leaves "8".
    QString size = rest.mid(typeAt + 1);
    const qsizetype dot = size.indexOf(u'.');
    if (dot >= 0)
        size = size.mid(dot);
    size.remove(u'.');
    size.remove(u'\r');
    size.remove(u'\n');
    column.size = size;
    return column;
}

std::vector<AuditColumn> Parse(const QString& format)
{
    std::vector<AuditColumn> columns;
    QString text = format;
    text.remove(u'\r');
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        if (line.contains(u','))
            columns.push_back(ParseLine(line));
    }
    return columns;
}

} // namespace AuditColumnFormat

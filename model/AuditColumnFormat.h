#pragma once
// The column format of an audit-office list: one line per output column, "name,type size" in the notation of
// the accounting-software data-interface standard (C..n text of at most n characters, Cn text of exactly n,
// Dw.d a decimal number of w digits with d decimals). Lines are separated by line feeds; carriage returns are
// ignored.
#include <QString>

#include <vector>

struct AuditColumn
{
    QString name; // everything before the first comma, unchanged
    QString type; // "C" or "D"
    QString size; // "20" for C..20, "8" for C8, "2" for D20.2
};

namespace AuditColumnFormat {

inline const QString kText = QStringLiteral("C");
inline const QString kDecimal = QStringLiteral("D");

// The columns of `format` in order. A line without a comma (an empty last line included) is no column.
std::vector<AuditColumn> Parse(const QString& format);
AuditColumn ParseLine(const QString& line);

} // namespace AuditColumnFormat

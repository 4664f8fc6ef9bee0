#pragma once
// The check every composer of a condition makes on a value it puts between double quotes: a quote (", “, ”,
// ‘, ’), a carriage return or a line feed would end the literal and let the rest of the value become part of
// the command, so such a value is refused with "条件值不能含有引号或换行！".
#include "model/StringTable.h"

#include <QString>

inline bool IsQuotableConditionValue(const QString& value)
{
    for (const QChar c : value)
        switch (c.unicode()) {
        case u'"':
        case u'\u201C':
        case u'\u201D':
        case u'\u2018':
        case u'\u2019':
        case u'\r':
        case u'\n': return false;
        default: break;
        }
    return true;
}

inline QString ConditionValueRefusal()
{
    constexpr int kRefusalId = 64300;
    return LoadResString(kRefusalId);
}

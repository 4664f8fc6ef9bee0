#pragma once
// The command texts that the consolidation and pivot commands compose from what their wizards and dialogs
// collected, for the command interpreter to run.
#include <QString>

#include <optional>

namespace ComposedCommandText {

// A table-page consolidation as its wizard describes it.
struct TableConsolidation
{
    bool toOtherFile = false; // else into this report
    QString path;
    bool byKey = false; // else the wizard's "no key"
    QString key;
    QString condition;
};

// False for a path that cannot stand between double quotes in a command (a quote or a line break in it).
bool IsQuotablePath(const QString& path);
// "TOTAL " with its TO, KEY and FOR parts; none when the target path cannot be quoted.
std::optional<QString> Total(const TableConsolidation& parts);
// "GTOTAL " alone, or "GTOTAL FOR " with the first condition and "; " and the second when there is one.
QString GTotal(const QString& first, const QString& second);
// "BROWSE " with the area text, "/" and the second text.
QString Browse(const QString& areas, const QString& second);

} // namespace ComposedCommandText

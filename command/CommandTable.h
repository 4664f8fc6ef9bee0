#pragma once
// What the dispatcher knows of each command word besides the compiler's mode mask: the refresh of the windows
// after a successful run and whether the command runs without a current report.
#include <QString>

enum class UpdateKind
{
    None,         // no refresh
    PageTabs,     // the window of the current table gets fresh page tabs; the document is not marked modified
    TableChanged, // the table has changed
    AllTables,    // `do`: every open table's window is refreshed
};

struct CommandDefinition
{
    const char* name;
    UpdateKind update;
    bool runsWithoutReport;
};

// The entry of a command word of the compiler's command table; null for a word the table does not hold.
const CommandDefinition* FindCommandDefinition(const QString& name);

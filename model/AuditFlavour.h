#pragma once
// The two programs that read and write the audit-office settings from the same sources: ZaqW itself and
// the audit library that outside audit software loads. They differ in their built-in default lists, in the
// texts they show and in how a report path is given to a list.
enum class AuditFlavour
{
    Program, // ZaqW: default names and formats from the string table, one report feeds one list
    Library, // the audit library: its own fixed defaults, extra look-ups by name
};

#include "command/CommandTable.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr UpdateKind kNone = UpdateKind::None;
constexpr UpdateKind kTabs = UpdateKind::PageTabs;
constexpr UpdateKind kChanged = UpdateKind::TableChanged;
constexpr UpdateKind kAll = UpdateKind::AllTables;

// Sorted by name, as the compiler's command table.
constexpr CommandDefinition kCommandSpecs[] = {
    {"append", kChanged, false},   {"browse", kNone, false},      {"check", kNone, false},
    {"clear", kChanged, false},    {"close", kNone, true},        {"closecal", kChanged, false},
    {"continue", kTabs, false},    {"copy", kNone, false},        {"data", kTabs, false},
    {"delete", kChanged, false},   {"design", kTabs, false},      {"display", kNone, true},
    {"do", kAll, true},            {"draw", kChanged, false},     {"exchange", kChanged, false},
    {"exit", kNone, true},         {"find", kTabs, false},        {"free", kNone, true},
    {"gappend", kChanged, false},  {"gdelete", kChanged, false},  {"gfind", kTabs, false},
    {"gsort", kChanged, false},    {"gtotal", kChanged, false},   {"high", kChanged, false},
    {"insert", kChanged, false},   {"intext", kChanged, false},   {"let", kChanged, true},
    {"list", kNone, true},         {"mail", kNone, true},         {"new", kNone, true},
    {"open", kNone, true},         {"opencal", kChanged, false},  {"outtext", kNone, false},
    {"page", kNone, false},        {"pagerecal", kChanged, false}, {"print", kNone, false},
    {"protect", kNone, false},     {"recal", kChanged, false},    {"recheck", kNone, false},
    {"round", kNone, false},       {"save", kNone, false},        {"set", kNone, true},
    {"setfocus", kTabs, false},    {"setmenu", kNone, true},      {"setpage", kTabs, false},
    {"size", kChanged, false},     {"skip", kTabs, false},        {"sort", kChanged, false},
    {"total", kChanged, false},    {"type", kChanged, false},     {"varea", kChanged, false},
    {"varsize", kChanged, false},  {"wide", kChanged, false},     {"zaqedit", kNone, true},
};

} // namespace

const CommandDefinition* FindCommandDefinition(const QString& name)
{
    const auto found = std::find_if(std::begin(kCommandSpecs), std::end(kCommandSpecs),
                                    [&name](const CommandDefinition& definition) { return name == QLatin1String(definition.name); });
    return found == std::end(kCommandSpecs) ? nullptr : found;
}

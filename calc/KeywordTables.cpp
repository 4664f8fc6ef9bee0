#include "calc/KeywordTables.h"

#include "calc/ErrorCodes.h"
#include "calc/TokenKind.h"

namespace {

struct CommandDefinition
{
    const char* name;
    quint8 modeMask;
};

struct FunctionDefinition
{
    const char* name;
    qint32 number;
    qint32 functionClass;
};

struct KeywordDefinition
{
    const char* name;
    qint32 tokenKind;
};

// Mode masks read by the command interpreter: 4 for the commands that only work on a record set of the current
// table, 7 for copy and save, 255 for the others.
constexpr quint8 kAnyMode = 255;
constexpr quint8 kRecordMode = 4;
constexpr quint8 kCopySaveMode = 7;

// Sorted by name, as the look-up requires.
constexpr CommandDefinition kCommands[] = {
    {"append", kRecordMode},   {"browse", kRecordMode},   {"check", kRecordMode},   {"clear", kAnyMode},
    {"close", kAnyMode},       {"closecal", kAnyMode},    {"continue", kRecordMode}, {"copy", kCopySaveMode},
    {"data", kAnyMode},        {"delete", kRecordMode},   {"design", kAnyMode},     {"display", kAnyMode},
    {"do", kAnyMode},          {"draw", kAnyMode},        {"exchange", kRecordMode}, {"exit", kAnyMode},
    {"find", kRecordMode},     {"free", kAnyMode},        {"gappend", kRecordMode}, {"gdelete", kRecordMode},
    {"gfind", kRecordMode},    {"gsort", kRecordMode},    {"gtotal", kRecordMode},  {"high", kAnyMode},
    {"insert", kAnyMode},      {"intext", kRecordMode},   {"let", kAnyMode},        {"list", kAnyMode},
    {"mail", kAnyMode},        {"new", kAnyMode},         {"open", kAnyMode},       {"opencal", kAnyMode},
    {"outtext", kRecordMode},  {"page", kAnyMode},        {"pagerecal", kAnyMode},  {"print", kAnyMode},
    {"protect", kAnyMode},     {"recal", kAnyMode},       {"recheck", kRecordMode}, {"round", kRecordMode},
    {"save", kCopySaveMode},   {"set", kAnyMode},         {"setfocus", kAnyMode},   {"setmenu", kAnyMode},
    {"setpage", kAnyMode},     {"size", kAnyMode},        {"skip", kRecordMode},    {"sort", kRecordMode},
    {"total", kRecordMode},    {"type", kAnyMode},        {"varea", kAnyMode},      {"varsize", kAnyMode},
    {"wide", kAnyMode},        {"zaqedit", kAnyMode},
};

constexpr FunctionDefinition kFunctions[] = {
    {"abs", 0, FC_ONE_ARGUMENT},      {"avg", 1, FC_AREA},             {"cos", 6, FC_ONE_ARGUMENT},
    {"count", 7, FC_AREA},            {"ctan", 8, FC_ONE_ARGUMENT},    {"day", 9, FC_CLOCK},
    {"dwmc", 15, FC_UNIT_NAME},       {"exp", 16, FC_ONE_ARGUMENT},    {"file", 17, FC_FILE},
    {"gavg", 20, FC_GROUP},           {"gcount", 21, FC_GROUP},        {"getrecord", 22, FC_GETRECORD},
    {"gmax", 23, FC_GROUP},           {"gmin", 24, FC_GROUP},          {"gstd", 25, FC_GROUP},
    {"gtotal", 26, FC_GROUP},         {"gvar", 27, FC_GROUP},          {"hour", 28, FC_CLOCK},
    {"iff", 29, FC_IFF},              {"indb", 30, FC_INDB},           {"indbsql", 31, FC_INDBSQL},
    {"int", 32, FC_ONE_ARGUMENT},     {"len", 35, FC_ONE_ARGUMENT},    {"ln", 36, FC_ONE_ARGUMENT},
    {"log", 37, FC_ONE_ARGUMENT},     {"lower", 38, FC_ONE_ARGUMENT},  {"max", 39, FC_AREA},
    {"mbof", 40, FC_TABLE_PAGES},     {"meof", 41, FC_TABLE_PAGES},    {"min", 42, FC_AREA},
    {"minute", 43, FC_CLOCK},         {"mnumber", 44, FC_TABLE_PAGES}, {"month", 45, FC_CLOCK},
    {"mrecno", 46, FC_RECORD_NUMBER}, {"pai", 48, FC_PI},              {"pavg", 49, FC_PAGE},
    {"pcount", 50, FC_PAGE},          {"pmax", 51, FC_PAGE},           {"pmin", 52, FC_PAGE},
    {"pstd", 53, FC_PAGE},            {"ptotal", 54, FC_PAGE},         {"pvar", 55, FC_PAGE},
    {"round", 58, FC_ROUND_SUBSTR},   {"season", 59, FC_CLOCK},        {"second", 60, FC_CLOCK},
    {"select", 61, FC_SELECT},        {"sin", 62, FC_ONE_ARGUMENT},    {"snumber", 69, FC_SHEET_NUMBER},
    {"sqr", 63, FC_ONE_ARGUMENT},     {"srvcall", 65, FC_SERVER_CALL}, {"state", 66, FC_STATE},
    {"std", 67, FC_AREA},             {"str", 68, FC_ONE_ARGUMENT},    {"substr", 70, FC_ROUND_SUBSTR},
    {"tan", 71, FC_ONE_ARGUMENT},     {"total", 72, FC_AREA},          {"trim", 73, FC_ONE_ARGUMENT},
    {"upper", 74, FC_ONE_ARGUMENT},   {"val", 75, FC_ONE_ARGUMENT},    {"var", 76, FC_AREA},
    {"year", 77, FC_CLOCK},
};

constexpr KeywordDefinition kKeywords[] = {
    {"all", TK_ALL},           {"and", TK_AND},             {"as", TK_AS},
    {"begin", TK_BEGIN},       {"choose", TK_CHOOSE},       {"command", TK_COMMAND_KEYWORD},
    {"coordinate", TK_COORDINATE}, {"data", TK_DATA},       {"dbf", TK_DBF},
    {"declare", TK_DECLARE},   {"display", TK_DISPLAY},     {"echo", TK_ECHO},
    {"end", TK_END},           {"field", TK_FIELD},         {"for", TK_FOR},
    {"formula", TK_FORMULA},   {"from", TK_FROM},           {"function", TK_FUNCTION_KEYWORD},
    {"help", TK_HELP},         {"key", TK_KEY},             {"macro", TK_MACRO},
    {"major", TK_MAJOR},       {"map", TK_MAP},             {"menuitem", TK_MENUITEM},
    {"message", TK_MESSAGE},   {"minor", TK_MINOR},         {"not", TK_NOT},
    {"off", TK_OFF},           {"on", TK_ON},               {"or", TK_OR},
    {"page", TK_PAGE},         {"pagerecalc", TK_PAGERECALC}, {"popup", TK_POPUP},
    {"range", TK_RANGE},       {"recalc", TK_RECALC},       {"relation", TK_RELATION},
    {"report", TK_REPORT},     {"step", TK_STEP},           {"structure", TK_STRUCTURE},
    {"switch", TK_SWITCH},     {"table", TK_TABLE},         {"to", TK_TO},
    {"view", TK_VIEW},         {"wei", TK_WEI},             {"with", TK_WITH},
};

// Abbreviations that the look-up refuses although the word is a prefix of the entry: these words are names
// of their own. The keyword `pagerecalc` is refused as well as the command `pagerecal`, so that the keyword
// `page` is found as itself.
bool IsRefusedAbbreviation(const QString& word, const QString& entryName)
{
    if (entryName == QLatin1String("pagerecal") || entryName == QLatin1String("pagerecalc"))
        return word == QLatin1String("page");
    if (entryName == QLatin1String("opencal"))
        return word == QLatin1String("open");
    if (entryName == QLatin1String("closecal"))
        return word == QLatin1String("close");
    if (entryName == QLatin1String("indbsql"))
        return word.size() == 4;
    return false;
}

constexpr int kMinAbbreviation = 4;

// Binary search with the midpoint rounded down; on the way down an entry of which the word (four letters or
// more) is a prefix is taken as the word's abbreviation. The end entry (index n) ends the search.
template <class Entry>
const Entry* LookupWord(std::span<const Entry> table, const QString& word)
{
    const int endEntry = int(table.size());
    int low = 0;
    int high = endEntry;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (middle == endEntry)
            return nullptr;
        const Entry& entry = table[size_t(middle)];
        const int order = word.compare(entry.name);
        if (order == 0)
            return &entry;
        if (order < 0) {
            if (word.size() >= kMinAbbreviation && entry.name.startsWith(word)
                && !IsRefusedAbbreviation(word, entry.name))
                return &entry;
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return nullptr;
}

// The look-up's answer for every entry's name, so that a word is found by a hash when it is one.
template <class Entry>
QHash<QString, const Entry*> AnswersByName(std::span<const Entry> table)
{
    QHash<QString, const Entry*> answers;
    for (const Entry& entry : table)
        answers.insert(entry.name, LookupWord(table, entry.name));
    return answers;
}

// The look-up of `word`: the hash when the word is an entry's name; a shorter word than an abbreviation
// can be that names no entry is none; any other word takes the binary search.
template <class Entry>
const Entry* FindWord(const QHash<QString, const Entry*>& byName, std::span<const Entry> table, const QString& word)
{
    const auto found = byName.constFind(word);
    if (found != byName.cend())
        return *found;
    if (word.size() < kMinAbbreviation)
        return nullptr;
    return LookupWord(table, word);
}

} // namespace

CKeywordTables::CKeywordTables()
{
    for (const CommandDefinition& definition : kCommands)
        m_commands.push_back({QString::fromLatin1(definition.name), definition.modeMask});
    for (const FunctionDefinition& definition : kFunctions)
        m_functions.push_back({QString::fromLatin1(definition.name), definition.number, definition.functionClass});
    for (const KeywordDefinition& definition : kKeywords)
        m_keywords.push_back({QString::fromLatin1(definition.name), definition.tokenKind});
    m_commandsByName = AnswersByName(Commands());
    m_functionsByName = AnswersByName(Functions());
    m_keywordsByName = AnswersByName(Keywords());
}

const CKeywordTables& CKeywordTables::Builtin()
{
    static const CKeywordTables tables;
    return tables;
}

const CommandEntry* CKeywordTables::FindCommand(const QString& word) const
{
    return FindWord(m_commandsByName, Commands(), word);
}

const FunctionEntry* CKeywordTables::FindFunction(const QString& word) const
{
    return FindWord(m_functionsByName, Functions(), word);
}

const KeywordEntry* CKeywordTables::FindKeyword(const QString& word) const
{
    return FindWord(m_keywordsByName, Keywords(), word);
}

const FunctionEntry& CKeywordTables::FunctionNamed(const QString& name) const
{
    for (const FunctionEntry& entry : m_functions)
        if (entry.name == name)
            return entry;
    ThrowRunError(ERR_INTERNAL);
}

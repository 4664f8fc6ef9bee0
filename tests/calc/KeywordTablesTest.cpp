/*
 * Checks the command, function and keyword tables of the formula language: their size and order,
 * the fields of chosen entries and the lookups by name. A lookup returns a pointer to the entry
 * inside the table, or null when nothing fits, so tests compare addresses to prove that the right
 * entry was found. Words of four or more letters also match as abbreviations, and which entry they
 * reach depends on the search path. A new word can therefore change the answer for an
 * abbreviation.
 */
#include "calc/KeywordTables.h"
#include "calc/TokenKind.h"

#include <gtest/gtest.h>

namespace {

// Order is strict: two equal names fail as well. An empty table or one with a single entry passes.
// The argument must already be a std::span, because template deduction does not convert other
// containers.
template <class Entry>
bool IsSortedByName(std::span<const Entry> table)
{
    for (size_t i = 1; i < table.size(); ++i)
        if (table[i - 1].name.compare(table[i].name) >= 0)
            return false;
    return true;
}

TEST(KeywordTablesTest, TablesHoldEveryWordInNameOrder)
{
    const CKeywordTables tables;
    // The counts are exact, so adding or removing a word means changing them here.
    EXPECT_EQ(tables.Commands().size(), 54u);
    EXPECT_EQ(tables.Functions().size(), 61u);
    EXPECT_EQ(tables.Keywords().size(), 45u);
    EXPECT_TRUE(IsSortedByName(tables.Commands()));
    EXPECT_TRUE(IsSortedByName(tables.Functions()));
    EXPECT_TRUE(IsSortedByName(tables.Keywords()));
}

TEST(KeywordTablesTest, EveryFunctionFindsItselfWithItsNumberAndClass)
{
    const CKeywordTables tables;
    // Entries are taken by reference, since a copy would have another address than the one
    // FindFunction returns. The check also shows that a full name wins over a longer one: "indb"
    // finds itself and not "indbsql".
    for (const FunctionEntry& entry : tables.Functions()) {
        const FunctionEntry* found = tables.FindFunction(entry.name);
        ASSERT_EQ(found, &entry) << entry.name.toStdString();
    }
    struct Case
    {
        const char* name;
        int number;
        int functionClass;
    };
    // Numbers belong to the entries and are not positions in the table: year has 77, while the
    // table holds 61 functions.
    const Case cases[] = {{"abs", 0, 6},       {"dwmc", 15, 1},     {"file", 17, 2},    {"total", 72, 3},
                          {"ptotal", 54, 4},   {"gtotal", 26, 5},   {"mnumber", 44, 7}, {"state", 66, 8},
                          {"pai", 48, 9},      {"select", 61, 10},  {"indb", 30, 11},   {"mrecno", 46, 12},
                          {"snumber", 69, 14}, {"iff", 29, 15},     {"substr", 70, 16}, {"srvcall", 65, 18},
                          {"indbsql", 31, 19}, {"getrecord", 22, 20}, {"year", 77, 0},  {"season", 59, 0}};
    for (const Case& c : cases) {
        const FunctionEntry* found = tables.FindFunction(QString::fromLatin1(c.name));
        // Fatal, because the next lines read through the pointer.
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->number, c.number) << c.name;
        EXPECT_EQ(found->functionClass, c.functionClass) << c.name;
    }
}

TEST(KeywordTablesTest, EveryCommandAndKeywordFindsItself)
{
    const CKeywordTables tables;
    // The address must match here too, so a command such as "open" may not end at the longer
    // "opencal".
    for (const CommandEntry& entry : tables.Commands())
        EXPECT_EQ(tables.FindCommand(entry.name), &entry) << entry.name.toStdString();
    for (const KeywordEntry& entry : tables.Keywords())
        EXPECT_EQ(tables.FindKeyword(entry.name), &entry) << entry.name.toStdString();
}

TEST(KeywordTablesTest, CommandModeMasks)
{
    const CKeywordTables tables;
    // Masks combine bits: 7 is 1+2+4 and so contains the single bit 4 of "append", and 255 sets
    // the eight lowest bits.
    const std::pair<const char*, int> cases[] = {{"append", 4}, {"total", 4}, {"sort", 4},   {"copy", 7},
                                                 {"save", 7},   {"let", 255}, {"open", 255}, {"zaqedit", 255}};
    for (const auto& [name, mask] : cases)
        EXPECT_EQ(tables.FindCommand(QString::fromLatin1(name))->modeMask, mask) << name;
}

TEST(KeywordTablesTest, KeywordTokenKinds)
{
    const CKeywordTables tables;
    // The lexer hands these kinds on as token kinds; its tests see "all" as 33 and "with" as 43.
    const std::pair<const char*, int> cases[] = {{"all", TK_ALL},   {"with", TK_WITH}, {"step", TK_STEP},
                                                 {"page", TK_PAGE}, {"wei", 41},       {"menuitem", 81}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(tables.FindKeyword(QString::fromLatin1(name))->tokenKind, kind) << name;
}

// Abbreviations of four or more letters find the first entry met on the search path.
TEST(KeywordTablesTest, Abbreviations)
{
    const CKeywordTables tables;
    struct Case
    {
        const char* word;
        const char* command;  // nullptr: none
        const char* function; // nullptr: none
    };
    // "tota" has the four letters needed and finds total in both tables, while "tot" is too short.
    // "totals" fails because a word may be shorter than the name but not longer.
    const Case cases[] = {
        {"tota", "total", "total"},   {"tot", nullptr, nullptr},       {"page", "page", nullptr},
        {"open", "open", nullptr},    {"close", "close", nullptr},     {"opencal", "opencal", nullptr},
        {"indb", nullptr, "indb"},    {"getr", nullptr, "getrecord"},  {"subs", nullptr, "substr"},
        {"recal", "recal", nullptr},  {"totals", nullptr, nullptr},    {"abcd", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QString word = QString::fromLatin1(c.word);
        const CommandEntry* command = tables.FindCommand(word);
        const FunctionEntry* function = tables.FindFunction(word);
        // A missing entry becomes a null QString, which Qt treats as equal to the empty text
        // standing for nullptr in the case.
        EXPECT_EQ(command ? command->name : QString(), QString::fromLatin1(c.command ? c.command : "")) << c.word;
        EXPECT_EQ(function ? function->name : QString(), QString::fromLatin1(c.function ? c.function : ""))
            << c.word;
    }
}

} // namespace

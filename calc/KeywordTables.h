#pragma once
// The three sorted word tables of the language (commands, functions, keywords) and their look-up.
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

// Function classes: what the function-call compiler does with a call.
enum FunctionClass : qint32
{
    FC_CLOCK = 0,          // day, hour, minute, month, season, second, year
    FC_UNIT_NAME = 1,      // dwmc
    FC_FILE = 2,           // file
    FC_AREA = 3,           // avg, count, max, min, std, total, var
    FC_PAGE = 4,           // pavg ... pvar
    FC_GROUP = 5,          // gavg ... gvar
    FC_ONE_ARGUMENT = 6,   // abs ... val
    FC_TABLE_PAGES = 7,    // mbof, meof, mnumber
    FC_STATE = 8,          // state
    FC_PI = 9,             // pai
    FC_SELECT = 10,        // select
    FC_INDB = 11,          // indb
    FC_RECORD_NUMBER = 12, // mrecno
    FC_SHEET_NUMBER = 14,  // snumber
    FC_IFF = 15,           // iff
    FC_ROUND_SUBSTR = 16,  // round, substr
    FC_SERVER_CALL = 18,   // srvcall
    FC_INDBSQL = 19,       // indbsql
    FC_GETRECORD = 20,     // getrecord
};

struct FunctionEntry
{
    QString name;
    qint32 number;
    qint32 functionClass;
};

struct CommandEntry
{
    QString name;
    quint8 modeMask;
};

struct KeywordEntry
{
    QString name;
    qint32 tokenKind;
};

class CKeywordTables
{
public:
    CKeywordTables();
    // The look-up's hashes point into the tables: a copy would point into these.
    CKeywordTables(const CKeywordTables&) = delete;
    CKeywordTables& operator=(const CKeywordTables&) = delete;

    // The one set of tables every compiler shares: the tables never change, and building them costs more than
    // compiling a short formula.
    static const CKeywordTables& Builtin();

    // The entry named by `word` (lower case) or its abbreviation of four or more letters; null when none.
    const CommandEntry* FindCommand(const QString& word) const;
    const FunctionEntry* FindFunction(const QString& word) const;
    const KeywordEntry* FindKeyword(const QString& word) const;

    std::span<const CommandEntry> Commands() const { return m_commands; }
    std::span<const FunctionEntry> Functions() const { return m_functions; }
    std::span<const KeywordEntry> Keywords() const { return m_keywords; }

    // The entry of a function by its name, exactly (for the function-call compiler's own needs).
    const FunctionEntry& FunctionNamed(const QString& name) const;

private:
    std::vector<CommandEntry> m_commands;
    std::vector<FunctionEntry> m_functions;
    std::vector<KeywordEntry> m_keywords;
    // What the look-up gives for each entry's own name, found once when the tables are made.
    QHash<QString, const CommandEntry*> m_commandsByName;
    QHash<QString, const FunctionEntry*> m_functionsByName;
    QHash<QString, const KeywordEntry*> m_keywordsByName;
};

#pragma once
// The period and dimension words that the arguments of an account function may name, and their aliases.
#include <QString>

#include <array>
#include <bitset>
#include <functional>

// Positions of the keywords; a position is also the index into the keyword list.
enum AccountKeyword : int {
    kKeywordWholeYear = 0,
    kKeywordYear = 1,
    kKeywordQuarter = 2,
    kKeywordMonth = 3,
    kKeywordDay = 4,
    kKeywordWeek = 5,
    kKeywordTenDays = 6,
    kKeywordDays = 7,
    kKeywordDepartment = 8,
    kKeywordItem = 9,
    kKeywordCustomer = 10,
    kKeywordVendor = 11,
    kKeywordIndividual = 12,
    kKeywordDate = 13,
    kAccountKeywordCount = 14
};

// Which keywords stand as whole arguments of one call.
using AccountKeywordPresence = std::bitset<kAccountKeywordCount>;

class CAccountKeywords
{
public:
    // Texts by string-table id; a missing (empty) text falls back to the shipped word.
    using TextLoader = std::function<QString(int)>;

    explicit CAccountKeywords(const TextLoader& loadText);
    // The keywords in the current language of the string table.
    static CAccountKeywords FromStringTable();

    static int StringId(int position);
    static bool IsPeriodKeyword(int position);
    static bool IsBudgetFunction(const QString& lowerFunctionName);

    // Current-language text of the keyword at `position`.
    const QString& Text(int position) const { return m_texts.at(position); }

    // Lower-cases the argument text (CR LF, one argument per line, CR LF) and turns every alias that stands as
    // a whole argument into the current language's text.
    void LocalizeKeywordArguments(QString& argumentText) const;
    // A keyword is present when some argument, with its blanks removed, equals the keyword's text.
    AccountKeywordPresence DetectKeywords(const QString& argumentText) const;

private:
    std::array<QString, kAccountKeywordCount> m_texts;
};

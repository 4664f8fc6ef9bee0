/*
 * Tests the class that recognises keywords such as year, month or department inside the arguments
 * of an account call. Each test builds the keyword object from a lookup function that maps
 * string-table ids to texts, so a language is simulated by swapping that function. Localization
 * rewrites the argument text in place, while detection leaves it alone and returns a set with one
 * flag per keyword position. Both work on text in which every argument has a line break on both
 * sides, and the Arguments helper produces that form.
 */
#include "calc/AccountKeywords.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Argument text as the account call builds it: CR LF, one argument per line.
QString Arguments(const QStringList& arguments)
{
    // The outer breaks matter: the first and last argument then look like any other, so a
    // whole-argument match can include the break on either side. For example, "a" and "b" give
    // CRLF a CRLF b CRLF.
    return CRLF + arguments.join(CRLF) + CRLF;
}

// The keyword texts of the shipped string table, given here so that the tests do not read the table file.
CAccountKeywords ShippedKeywords()
{
    // An id that is not in the map yields an empty string from QMap::value. The lambda holds its
    // own copy of the map, so the lookup keeps working after this function returns.
    const QMap<int, QString> texts = {
        {62358, u"全年"_qs}, {62037, u"年"_qs},   {62038, u"季"_qs},   {62039, u"月"_qs},
        {62040, u"日"_qs},   {62933, u"周"_qs},   {62935, u"旬"_qs},   {62942, u"天"_qs},
        {62943, u"部门"_qs}, {62815, u"项目"_qs}, {62944, u"客户"_qs}, {62945, u"供应商"_qs},
        {62946, u"个人"_qs}, {63246, u"日期"_qs},
    };
    return CAccountKeywords([texts](int id) { return texts.value(id); });
}

// A language library whose keyword texts are English words.
CAccountKeywords EnglishKeywords()
{
    // Only five ids have a text; for the others the lookup returns an empty string, which makes
    // the class use its shipped word. The whole-year text contains a blank on purpose, because a
    // later test depends on it.
    const QMap<int, QString> texts = {
        {62037, u"Year"_qs}, {62039, u"Month"_qs}, {62943, u"Dept"_qs}, {62935, u"Decade"_qs},
        {62358, u"whole year"_qs},
    };
    return CAccountKeywords([texts](int id) { return texts.value(id); });
}

struct LocalizeCase
{
    QStringList arguments;
    QStringList expected;
};

} // namespace

TEST(AccountKeywordsTest, LocalizeTurnsWholeArgumentAliasesIntoKeywordTexts)
{
    const CAccountKeywords keywords = ShippedKeywords();
    // The pairs cover English and traditional Chinese aliases in mixed letter case. The word 年度
    // stays as it is, since only an alias that fills the whole argument is replaced, and " year"
    // stays because the leading blank is not trimmed here.
    const LocalizeCase cases[] = {
        {{u"Year"_qs}, {u"年"_qs}},
        {{u"YEAR"_qs, u"1001"_qs}, {u"年"_qs, u"1001"_qs}},
        {{u"年度"_qs}, {u"年度"_qs}},
        {{u"部門"_qs, u"客戶"_qs}, {u"部门"_qs, u"客户"_qs}},
        {{u"供應商"_qs, u"個人"_qs, u"項目"_qs}, {u"供应商"_qs, u"个人"_qs, u"项目"_qs}},
        {{u"vendor"_qs, u"TEN DAYS"_qs, u"Whole Year"_qs}, {u"供应商"_qs, u"旬"_qs, u"全年"_qs}},
        {{u"quarter"_qs, u"month"_qs, u"day"_qs, u"week"_qs}, {u"季"_qs, u"月"_qs, u"日"_qs, u"周"_qs}},
        {{u"department"_qs, u"ITEM"_qs, u"customer"_qs, u"individual"_qs},
         {u"部门"_qs, u"项目"_qs, u"客户"_qs, u"个人"_qs}},
        // Arguments are lower-cased; an alias inside a longer argument stays.
        {{u"ABC01"_qs, u"yearly"_qs, u" year"_qs}, {u"abc01"_qs, u"yearly"_qs, u" year"_qs}},
        // Both line breaks belong to one occurrence: the second of two neighbours waits for another pass.
        {{u"year"_qs, u"year"_qs}, {u"年"_qs, u"year"_qs}},
        {{u"year"_qs, u"1"_qs, u"year"_qs}, {u"年"_qs, u"1"_qs, u"年"_qs}},
    };
    for (const LocalizeCase& c : cases) {
        QString text = Arguments(c.arguments);
        keywords.LocalizeKeywordArguments(text);
        EXPECT_EQ(text, Arguments(c.expected)) << c.arguments.join(u',').toStdString();
    }
}

TEST(AccountKeywordsTest, LocalizeUsesTheCurrentLanguageTexts)
{
    const CAccountKeywords keywords = EnglishKeywords();
    // The simplified Chinese words are aliases too, so 年 and 全年 are translated when the current
    // language is English.
    QString text = Arguments({u"年"_qs, u"year"_qs, u"部門"_qs, u"ten days"_qs, u"全年"_qs});
    keywords.LocalizeKeywordArguments(text);
    EXPECT_EQ(text, Arguments({u"Year"_qs, u"Year"_qs, u"Dept"_qs, u"Decade"_qs, u"whole year"_qs}));
}

TEST(AccountKeywordsTest, MissingStringTableTextsFallBackToTheShippedWords)
{
    // The lookup returns a null string for every id, as if the table had no keyword entries at
    // all.
    const CAccountKeywords keywords([](int) { return QString(); });
    EXPECT_EQ(keywords.Text(kKeywordMonth), u"月"_qs);
    EXPECT_EQ(keywords.Text(kKeywordDate), u"日期"_qs);
    // The empty second argument checks that an empty string is not taken for an alias and filled
    // with a keyword.
    QString text = Arguments({u"month"_qs, QString()});
    keywords.LocalizeKeywordArguments(text);
    EXPECT_EQ(text, Arguments({u"月"_qs, QString()}));
    EXPECT_FALSE(keywords.DetectKeywords(text)[kKeywordWholeYear]);
}

TEST(AccountKeywordsTest, DetectFindsArgumentsEqualToAKeywordWithBlanksRemoved)
{
    const CAccountKeywords keywords = ShippedKeywords();
    struct Case
    {
        QStringList arguments;
        std::vector<int> present;
    };
    // Detection drops blanks before comparing, unlike localization, so "全 年" counts as the
    // whole-year keyword. The comparison still needs the entire argument: 月份 and 部门1 merely start
    // with a keyword and set no flag.
    const Case cases[] = {
        {{u"  月 "_qs, u"1001"_qs}, {kKeywordMonth}},
        {{u"全 年"_qs}, {kKeywordWholeYear}},
        {{u"月份"_qs, u"年度"_qs, u"部门1"_qs}, {}},
        {{u"年"_qs, u"季"_qs, u"日期"_qs, u"个人"_qs}, {kKeywordYear, kKeywordQuarter, kKeywordDate, kKeywordIndividual}},
        {{u"周"_qs, u"旬"_qs, u"天"_qs, u"日"_qs}, {kKeywordWeek, kKeywordTenDays, kKeywordDays, kKeywordDay}},
        {{QString(), QString()}, {}},
    };
    for (const Case& c : cases) {
        AccountKeywordPresence expected;
        for (int position : c.present)
            expected.set(position);
        // Comparing the complete flag set also catches a keyword that is reported without being
        // expected.
        EXPECT_EQ(keywords.DetectKeywords(Arguments(c.arguments)), expected) << c.arguments.join(u',').toStdString();
    }
}

TEST(AccountKeywordsTest, KeywordTextWithABlankIsNeverDetected)
{
    const CAccountKeywords keywords = EnglishKeywords();
    // The blank is removed from the argument but not from the keyword, so "wholeyear" is compared
    // with "whole year" and cannot match.
    EXPECT_FALSE(keywords.DetectKeywords(Arguments({u"whole year"_qs}))[kKeywordWholeYear]);
    EXPECT_TRUE(keywords.DetectKeywords(Arguments({u"MONTH"_qs}))[kKeywordMonth]);
}

TEST(AccountKeywordsTest, PeriodAndBudgetClassification)
{
    // The period test relies on the order of the keyword constants: everything up to kKeywordDays
    // is a period, and kKeywordDate is the one exception that lies after them. A constant inserted
    // in the middle changes this result.
    for (int position = 0; position < kAccountKeywordCount; ++position)
        EXPECT_EQ(CAccountKeywords::IsPeriodKeyword(position), position <= kKeywordDays || position == kKeywordDate);
    EXPECT_TRUE(CAccountKeywords::IsBudgetFunction(u"ys_xxx"_qs));
    EXPECT_TRUE(CAccountKeywords::IsBudgetFunction(u"预算数"_qs));
    EXPECT_FALSE(CAccountKeywords::IsBudgetFunction(u"qm"_qs));
}

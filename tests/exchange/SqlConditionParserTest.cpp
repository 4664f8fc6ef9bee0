/*
 * Turns filter conditions typed as text into SQL with placeholders and checks both halves of the
 * result, the statement and the values bound to it. The Parse helper joins them into one string,
 * or gives the word refused, so accepted and rejected conditions are compared in the same way.
 */
#include "exchange/SqlConditionParser.h"

#include <gtest/gtest.h>

namespace {

std::string Parse(const QString& condition)
{
    // Column names match in any letter case but come out in the spelling listed here, passed
    // through the quoting function: NAME becomes "Name".
    CSqlConditionParser parser({QStringLiteral("Name"), QStringLiteral("age"), QStringLiteral("Code No")},
                               [](const QString& name) { return u'"' + name + u'"'; });
    const std::optional<CSqlConditionParser::Result> result = parser.Parse(condition);
    if (!result)
        return "refused";
    QStringList values;
    // Values are listed in the order of their placeholders, as text, so 1e3 appears as 1000.
    for (const QVariant& value : result->values)
        values << value.toString();
    return (result->sql + QStringLiteral(" | ") + values.join(u',')).toStdString();
}

TEST(SqlConditionParserTest, ConditionsBecomeBoundSql)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", " | "},
        {"name = 'x' AND age > 3", "\"Name\" = ? AND \"age\" > ? | x,3"},
        {"(NAME = \"li\") OR age <= -2.5", "(\"Name\" = ?) OR \"age\" <= ? | li,-2.5"},
        {"NOT age <> 1", "NOT \"age\" <> ? | 1"},
        {"[code no] like 'A%'", "\"Code No\" LIKE ? | A%"},
        {"age != 1e3", "\"age\" <> ? | 1000"},
        {"'x' = name", "? = \"Name\" | x"},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(Parse(QString::fromLatin1(condition)), expected) << condition;
}

TEST(SqlConditionParserTest, AnythingElseIsRefused)
{
    const char* cases[] = {
        "salary > 1",                        // not a column of the table
        "name = 'x'; DROP TABLE t",          // a second statement
        "name = 'x' -- comment",
        "name = 'x",                         // unclosed text
        "name",                              // no comparison
        "(name = 'x'",                       // unclosed parenthesis
        "name = 'x')",
        "name = age = 1",
        "name = (SELECT 1)",
        "name = 'a' OR",
    };
    for (const char* condition : cases)
        EXPECT_EQ(Parse(QString::fromLatin1(condition)), "refused") << condition;
}

TEST(SqlConditionParserTest, NestingIsBounded)
{
    // Forty levels of parentheses are refused and five accepted, so the limit lies between them.
    // The condition inside is valid, which leaves the depth as the only reason for the refusal.
    const QString deep = QString(40, u'(') + QStringLiteral("age = 1") + QString(40, u')');
    EXPECT_EQ(Parse(deep), "refused");
    const QString fine = QString(5, u'(') + QStringLiteral("age = 1") + QString(5, u')');
    EXPECT_EQ(Parse(fine), "(((((\"age\" = ?))))) | 1");
}

} // namespace

/*
 * Checks which words of a formula count as keyword names and which reference kind they have. The
 * words come from built-in Chinese and English names, from the string table of the environment and
 * from the custom keyword caption of the current table. Tests change the environment after `names`
 * is built and before the lookup that should see the change. String table texts are kept from the
 * first lookup until ForgetTexts. The phrase comparison beneath these lookups is also held against
 * a plain version on random texts.
 */
#include "CompileTestEnvironment.h"

#include "calc/KeywordNames.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class KeywordNamesTest : public ::testing::Test
{
protected:
    // Must be declared before `names`, which is constructed from it: members are initialised in
    // the order of their declaration.
    CompileTestEnvironment environment;
    CKeywordNames names{environment};
};

TEST_F(KeywordNamesTest, WordsThatBeginWithAKeywordName)
{
    // A word passes when it begins with a keyword name, so 年度 and "Entity No 5" are accepted.
    // Year, month and day directly followed by "()" are refused, since that is a function call.
    // "Yea" and "entity" are too short for the names they begin.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"", false},           {u"日期", true},         {u"Year/Month/Day", true}, {u"year()", false},
        {u"Month()", false},  {u"day()", false},      {u"单位编号", true},        {u"全年", true},
        {u"年度", true},        {u"周", true},          {u"旬", true},             {u"部门", true},
        {u"供应商", true},      {u"單位名稱X", true},   {u"部門", true},           {u"項目X", false},
        {u"Entity No 5", true},  {u"entity", false},     {u"Whole year", true},     {u"QUARTER", true},
        {u"items", true},       {u"vendor", true},      {u"individual", true},     {u"ten days", true},
        {u"total", false},      {u"收入", false},       {u"A1", false},            {u"Yea", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(names.IsKeywordName(QStringView(text), true), expected) << QString::fromUtf16(text).toStdString();
}

TEST_F(KeywordNamesTest, CustomKeywordCaptionMustBeTheWholeText)
{
    environment.table = CurrentTableFacts{QStringLiteral(" Region "), 1, 1};
    // Case and outer blanks do not count here, so "REGION " equals the caption " Region ". With
    // false as the second argument the same text is refused.
    EXPECT_TRUE(names.IsKeywordName(u"REGION ", true));
    EXPECT_FALSE(names.IsKeywordName(u"REGION ", false));
    EXPECT_FALSE(names.IsKeywordName(u"region+1", true));
    // A caption of the single letter R is not accepted, even for that very letter.
    environment.table = CurrentTableFacts{QStringLiteral("R"), 1, 1};
    EXPECT_FALSE(names.IsKeywordName(u"r", true));
}

TEST_F(KeywordNamesTest, StringTableTextsRenameTheSimplifiedWords)
{
    // Set before the first lookup, because texts read once are kept. The new word gets kind 5, and
    // the English "month" keeps it as well.
    environment.texts.insert(62039, QStringLiteral("Monat"));
    EXPECT_TRUE(names.IsKeywordName(u"Monat", true));
    EXPECT_EQ(names.KeywordReferenceKind(QStringLiteral("Monat")), 5);
    EXPECT_EQ(names.KeywordReferenceKind(QStringLiteral("month")), 5);
}

TEST_F(KeywordNamesTest, StringTableTextsAreKeptUntilForgotten)
{
    // This lookup is needed for its side effect: it makes `names` read the texts while "Monat" is
    // still missing.
    EXPECT_FALSE(names.IsKeywordName(u"Monat", true));
    environment.texts.insert(62039, QStringLiteral("Monat"));
    EXPECT_FALSE(names.IsKeywordName(u"Monat", true));
    names.ForgetTexts();
    EXPECT_TRUE(names.IsKeywordName(u"Monat", true));
}

// "Ten  days" shows the rule on length: the phrase "Ten days" has 8 characters, the first 8 of the
// text are "Ten  day", and these normalise to "ten day", one letter short.
TEST_F(KeywordNamesTest, WordsWhoseFirstCharacterNormalisesAway)
{
    // Blanks and characters outside ASCII take the full comparison, not the first-character test.
    const std::pair<const char16_t*, bool> cases[] = {
        {u" year", false},  {u"\u0130tem", false}, {u"\uFF59ear", false},
        {u"(year", false},  {u"Ten  days", false}, {u"Ten ( days", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(names.IsKeywordName(QStringView(text), false), expected) << QString::fromUtf16(text).toStdString();
    // The blank before "(" is dropped from the phrase, so its first character to compare is "("
    // and not the blank.
    EXPECT_TRUE(CKeywordNames::BeginsWithPhrase(QStringLiteral(" (x"), u"(x"));
}

TEST_F(KeywordNamesTest, KeywordReferenceKinds)
{
    // Simplified, traditional and English spellings share one kind. Kind 0 means no reference
    // kind: 部门 and 全年 give 0 although IsKeywordName accepts both.
    const std::pair<const char16_t*, int> cases[] = {
        {u"单位编号", 2}, {u"單位編號", 2}, {u"Entity No", 2}, {u"单位名称", 1}, {u"entity name", 1},
        {u"年", 3},       {u"YEAR", 3},     {u"季", 4},        {u"quarter", 4},  {u"月", 5},
        {u"日", 6},       {u"day", 6},      {u"部门", 0},      {u"全年", 0},
    };
    for (const auto& [word, kind] : cases)
        EXPECT_EQ(names.KeywordReferenceKind(QString::fromUtf16(word)), kind) << QString::fromUtf16(word).toStdString();
}

TEST(KeywordPhraseTest, BeginsWithPhraseNormalisesBlanks)
{
    // The phrase shrinks to the nine characters of "entity no", and only the first nine of the
    // text are compared, so the trailing " 5" does no harm.
    EXPECT_TRUE(CKeywordNames::BeginsWithPhrase(QStringLiteral("Entity   No"), u"entity no 5"));
    EXPECT_TRUE(CKeywordNames::BeginsWithPhrase(QStringLiteral("Year ( )"), u"YEAR()"));
    // Only as many characters of the text as the phrase has are compared.
    EXPECT_FALSE(CKeywordNames::BeginsWithPhrase(QStringLiteral("Entity No"), u"entity  no"));
    // A text shorter than the normalised phrase can't match.
    EXPECT_FALSE(CKeywordNames::BeginsWithPhrase(QStringLiteral("Entity No"), u"entity"));
    EXPECT_TRUE(CKeywordNames::EqualTrimmedNoCase(u"  Abc ", u"aBC"));
    // Only outer blanks are trimmed; a blank inside the text still counts.
    EXPECT_FALSE(CKeywordNames::EqualTrimmedNoCase(u"a b", u"ab"));
}

// The phrase comparison spelled out without any shortcut: lower case, double blanks and the blanks beside
// "(" taken out, on as many characters of the text as the normalised phrase has.
QString PlainNormalized(QString text)
{
    // The loop is needed because one replacement turns four blanks into two, not one. Afterwards
    // at most one blank stands on either side of "(", so a single replacement for each side is
    // enough.
    text = text.toLower();
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text.replace(QLatin1String("( "), QLatin1String("(")).replace(QLatin1String(" ("), QLatin1String("("));
}

// An empty phrase matches nothing. The text is cut before it is normalised, so extra blanks in it
// use up compared characters and make the match fail.
bool PlainBeginsWithPhrase(const QString& phrase, const QString& text)
{
    const QString normalized = PlainNormalized(phrase);
    return !normalized.isEmpty() && text.size() >= normalized.size()
           && PlainNormalized(text.left(normalized.size())) == normalized;
}

TEST(KeywordPhraseTest, FirstCharacterShortcutAnswersAsThePlainComparison)
{
    // Blanks, "(", letters whose lower case lies elsewhere (dotted I, Kelvin sign), CJK and a surrogate pair.
    const QString alphabet = QString::fromUtf16(u" (yYeEaArRiItTK\u0130\u212A\u5E74") + QString::fromUcs4(U"\U0001D400");
    const QStringList phrases = {QStringLiteral("Year"), QStringLiteral("Year ( )"), QStringLiteral("item"),
                                 QStringLiteral("Ten days"), QStringLiteral(" (y"), QStringLiteral("k")};
    // The fixed seed repeats the same texts on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(20261231);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    // Lengths from 0 to 9 cover the empty text and texts one character longer than the longest
    // phrase.
    std::uniform_int_distribution<int> length(0, 9);
    for (int i = 0; i < 20000; ++i) {
        // Characters are picked as single UTF-16 units, so half of the surrogate pair can also
        // appear alone.
        QString text;
        for (int n = length(random); n > 0; --n)
            text += alphabet.at(pick(random));
        for (const QString& phrase : phrases)
            ASSERT_EQ(CKeywordNames::BeginsWithPhrase(phrase, text), PlainBeginsWithPhrase(phrase, text))
                << phrase.toStdString() << " / " << text.toStdString();
    }
}

} // namespace

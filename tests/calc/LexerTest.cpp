/*
 * Checks how the lexer cuts formula text into tokens, each given by its kind number and its text.
 * A test hands over the source with a mode and then calls NextToken until an end token comes; Lex
 * does this and joins the tokens into one string to compare. The environment supplies what depends
 * on context: whether "as" is expected, renamed keyword words, the custom caption and the server
 * functions. Tests set these before they lex.
 */
#include "CompileTestEnvironment.h"

#include "calc/ErrorCodes.h"
#include "calc/KeywordTables.h"
#include "calc/Lexer.h"
#include "calc/ServerFunctionHook.h"

#include <gtest/gtest.h>

namespace {

class LexerTest : public ::testing::Test
{
protected:
    // The lexer is constructed from `tables` and `environment`, so both must be declared before
    // it.
    CKeywordTables tables;
    CompileTestEnvironment environment;
    CLexer lexer{tables, environment};

    // "kind:text" of every token up to the end of the statement or text.
    std::string Lex(const QString& text, int mode = 0, int flag = CLexer::kAllowServerFunctions)
    {
        // Starts again at the beginning of the new text, so one lexer can serve many cases, even
        // after an error.
        lexer.SetSourceText(text, mode);
        QStringList tokens;
        // The bound of 100 tokens ends the loop should no end token ever come.
        for (int guard = 0; guard < 100; ++guard) {
            const int kind = lexer.NextToken(flag);
            tokens << QStringLiteral("%1:%2").arg(kind).arg(lexer.Text());
            if (kind == TK_END_STATEMENT || kind == TK_END_TEXT)
                break;
        }
        return tokens.join(u' ').toStdString();
    }
    // Gives the error code raised while lexing, or 0 when the text is read to its end; the tokens
    // themselves are dropped.
    int ErrorOf(const QString& text)
    {
        return CompilerFixture::ErrorOf([&] { Lex(text); });
    }
};

TEST_F(LexerTest, TokenKinds)
{
    // Whole numbers up to 4294967295 have kind 17, larger ones and decimals 18. In "1e" no digit
    // or sign follows, so it splits into 1 and the name e. Blanks may stand inside "->". A quote
    // can be closed by another quote mark, as in "a‘, and a single character in single quotes gets
    // its own kind, 77. Full-width commas and brackets have the kinds of the ASCII ones. A comment
    // ends at a tab as well as at a line end.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"TOTAL(A1:B2)", u"20:total 28:( 16:a1 1:: 16:b2 29:) 14:"},
        {u"tota tot", u"20:tota 16:tot 14:"},
        {u"page data display round gtotal", u"20:page 20:data 20:display 20:round 20:gtotal 14:"},
        {u"indb", u"21:indb 14:"},
        {u"12 4294967295 4294967296 12345678901", u"17:12 17:4294967295 18:4294967296 18:12345678901 14:"},
        {u"1e5 1. 1e", u"18:1e5 18:1. 17:1 16:e 14:"},
        {u"a-  >b", u"16:a 57:-> 16:b 14:"},
        {u"a - b", u"16:a 25:- 16:b 14:"},
        {u"“收入” 收入", u"23:收入 8:收入 14:"},
        {u"\"a‘b 'c' 'xy'", u"23:a 16:b 77:c 23:xy 14:"},
        {u"&x & _n", u"79:&x 13:& 78:_n 14:"},
        {u"1，2（3）", u"17:1 3:， 17:2 28:（ 17:3 29:） 14:"},
        {u"; > < = ! @ / # + * { ^ $ ?", u"2:; 5:> 6:< 7:= 9:! 10:@ 11:/ 19:# 24:+ 26:* 30:{ 56:^ 60:$ 13:? 14:"},
        {u"and or not all with", u"31:and 32:or 34:not 33:all 43:with 14:"},
        {u"as", u"16:as 14:"},
        {u"年 Year Entity No", u"8:年 8:Year 8:Entity No 14:"},
        {u"a // note\nb", u"16:a 14:"},
        {u"a // note\tb", u"16:a 16:b 14:"},
    };
    for (const auto& [text, expected] : cases) {
        const QString source = QString::fromUtf16(text);
        std::string tokens;
        // The text is lexed twice, first for its error code and then for its tokens, so a wrong
        // result can be told from an error.
        EXPECT_EQ(ErrorOf(source), 0) << source.toStdString();
        EXPECT_NO_THROW(tokens = Lex(source));
        EXPECT_EQ(tokens, QString::fromUtf16(expected).toStdString()) << source.toStdString();
    }
}

TEST_F(LexerTest, IdentifiersAreLowerCasedInTheSource)
{
    lexer.SetSourceText(QStringLiteral("ABC+Def"), 0);
    // Three calls read abc, + and def. The source is compared only afterwards, because the lexer
    // changes it while reading.
    lexer.NextToken();
    lexer.NextToken();
    lexer.NextToken();
    EXPECT_EQ(lexer.Source(), QStringLiteral("abc+def"));
}

TEST_F(LexerTest, AsIsAKeywordOnlyWhenExpected)
{
    // With the flag unset the same word is a plain name of kind 16, as in the list of token kinds.
    environment.expectsAs = true;
    EXPECT_EQ(Lex(QStringLiteral("as")), std::string("35:as 14:"));
}

TEST_F(LexerTest, LineEndsByMode)
{
    // In mode 0 the line end closes the statement and b is never read. The multi-line mode goes on
    // to the end of the text and finishes with another end kind.
    EXPECT_EQ(Lex(QStringLiteral("a\nb"), 0), std::string("16:a 14:"));
    EXPECT_EQ(Lex(QStringLiteral("a\nb"), CLexer::kMultiLine), std::string("16:a 16:b 63:"));
}

TEST_F(LexerTest, NoLookupModeGivesIdentifiers)
{
    // Both words are in the command table, but this mode does not consult it.
    EXPECT_EQ(Lex(QStringLiteral("total let"), CLexer::kNoLookup), std::string("16:total 16:let 14:"));
}

TEST_F(LexerTest, Errors)
{
    // The limits lie just below these cases: "_" with nine letters is too long and with eight
    // passes, and a token may have 1024 characters but not 1025.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("1e+"), ERR_BAD_EXPONENT},
        {QStringLiteral("\"open"), ERR_UNCLOSED_TEXT},
        {QStringLiteral("“open"), ERR_UNCLOSED_TEXT},
        {QStringLiteral("_abcdefghi"), ERR_NAME_TOO_LONG},
        {QStringLiteral("a") + QString(1024, u'b'), ERR_TOKEN_TOO_LONG},
        {u'"' + QString(1025, u'x') + u'"', ERR_TOKEN_TOO_LONG},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ErrorOf(text), code) << text.left(20).toStdString();
    EXPECT_EQ(ErrorOf(QStringLiteral("_abcdefgh")), 0);
    EXPECT_EQ(ErrorOf(QString(1024, u'b')), 0);
}

// Aliases of the keyword words come from the string table: a renamed word is recognised.
TEST_F(LexerTest, KeywordWordsFollowTheStringTable)
{
    // Kind 8 is the one the built-in word Year receives.
    environment.texts.insert(62037, QStringLiteral("Jahr"));
    EXPECT_EQ(Lex(QStringLiteral("Jahr")), std::string("8:Jahr 14:"));
}

TEST_F(LexerTest, CustomKeywordCaption)
{
    // The caption counts only when it is the whole text, so with "+1" behind it the word falls
    // back to a plain name.
    environment.table = CurrentTableFacts{QStringLiteral("Region"), 1, 1};
    EXPECT_EQ(Lex(QStringLiteral("region")), std::string("8:region 14:"));
    EXPECT_EQ(Lex(QStringLiteral("region+1")), std::string("16:region 24:+ 17:1 14:"));
}

// Stands in for the server side of a lookup. Only FindFunction has an answer of its own; the other
// overrides are empty because the class could not be instantiated without them.
class ServerFunctionsStub : public IServerFunctionHook
{
public:
    // Must be written in lower case and without outer blanks, since phrases are trimmed and
    // lower-cased before they are looked up here.
    QStringList known;
    QStringList asked;
    bool FindFunction(QStringView phrase) override
    {
        asked << phrase.toString();
        return known.contains(phrase.trimmed().toString().toLower());
    }
    void ClearPendingFunction() override {}
    ServerCallResult CompileServerCall(const QStringList&, const QString&, bool) override { return {}; }
    void ExtractYearPeriodArguments(const QString&, QString&, QString&) override {}
};

TEST_F(LexerTest, NamesOfServerFunctions)
{
    ServerFunctionsStub servers;
    servers.known = {QStringLiteral("qm"), QStringLiteral("期初余额"), QStringLiteral("fs amount")};
    // The environment keeps a pointer to this local object, so it may be used only until the test
    // body ends.
    environment.serverFunctions = &servers;
    EXPECT_EQ(Lex(QStringLiteral("QM(1)")), std::string("21:qm 28:( 17:1 29:) 14:"));
    // A known name without a bracket behind it remains a plain name.
    EXPECT_EQ(Lex(QStringLiteral("qm+1")), std::string("16:qm 24:+ 17:1 14:"));
    // The name contains a blank, so the lexer has to offer the whole phrase before the bracket and
    // not just its first word.
    EXPECT_EQ(Lex(QStringLiteral("fs amount(1)")), std::string("21:fs amount 28:( 17:1 29:) 14:"));
    EXPECT_EQ(Lex(QStringLiteral("期初余额(1)")), std::string("21:期初余额 28:( 17:1 29:) 14:"));
    // The flag wins over the list: qm is known, yet it stays a plain name.
    EXPECT_EQ(Lex(QStringLiteral("qm(1)"), 0, CLexer::kNoServerFunctions),
              std::string("16:qm 28:( 17:1 29:) 14:"));
}

} // namespace

#pragma once
// The lexer of the expression and command language: turns UTF-16 source text into tokens.
#include "calc/KeywordNames.h"
#include "calc/TokenKind.h"

#include <QString>
#include <QStringList>

class CKeywordTables;
class ICompileEnvironment;
struct CommandEntry;
struct FunctionEntry;
struct KeywordEntry;

struct Token
{
    int kind = TK_NONE;
    QString text;
    quint32 integer = 0;                  // kind 17
    double real = 0.0;                    // kind 18
    const CommandEntry* command = nullptr; // kind 20
    const FunctionEntry* function = nullptr; // kind 21
    const KeywordEntry* keyword = nullptr; // keyword kinds
};

class CLexer
{
public:
    // Bits of the mode.
    static constexpr int kMultiLine = 0x01; // line ends are blanks; the end of text is kind 63
    static constexpr int kNoLookup = 0x02;  // words are never looked up in the tables
    // Flag of NextToken.
    static constexpr int kAllowServerFunctions = 0;
    static constexpr int kNoServerFunctions = 1;

    static constexpr int kMaxTokenLength = 1024;
    static constexpr int kMaxNameLength = 9; // names beginning with "_"

    // `text` with the moving-reference marks ("?A5") blanked: every "?" outside a text literal, quoted as the
    // lexer reads quotes; a "?" inside quotes ("a?b") stays.
    static QString BlankMovingMarks(const QString& text);
    // Whether BlankMovingMarks could change `text`: it holds a "?".
    static bool MayHoldMovingMarks(QStringView text)
    {
        for (const QChar c : text)
            if (c == u'?')
                return true;
        return false;
    }

    CLexer(const CKeywordTables& tables, ICompileEnvironment& environment);

    // Starts scanning a copy of `text`; identifiers are lower-cased in that copy as they are read.
    void SetSourceText(const QString& text, int mode);
    int NextToken(int flag = kAllowServerFunctions);

    const Token& Current() const { return m_token; }
    void SetCurrent(const Token& token) { m_token = token; }
    int Kind() const { return m_token.kind; }
    const QString& Text() const { return m_token.text; }

    const QString& Source() const { return m_source; }
    qsizetype Position() const { return m_position; }
    void SetPosition(qsizetype position) { m_position = position; }
    qsizetype TokenStart() const { return m_tokenStart; }
    int Mode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }

    // The character at `position`, or U+0000 beyond the end.
    QChar At(qsizetype position) const;

    // Character tests of the language.
    static bool IsLetterChar(QChar c) { return c.isLetter(); }
    static bool IsDigitChar(QChar c) { return c.isLetterOrNumber() && !c.isLetter(); }
    static bool IsNameChar(QChar c);

private:
    void SkipBlanksAndComments();
    qsizetype EndOfName(qsizetype from) const;
    qsizetype EndOfPhrase(qsizetype from) const;
    void SetText(const QString& text);
    void SetSingle(int kind);

    void ReadUnderscoreName();
    void ReadVariable();
    void ReadIdentifier(int flag);
    void ReadNumber();
    void ReadQuotedText(qsizetype from, bool typographicOpening);
    void ReadWord(int flag);
    void ReadPunctuation();

    [[nodiscard]] bool TakeServerFunction(qsizetype phraseEnd, bool needsParenthesis);

    const CKeywordTables& m_tables;
    ICompileEnvironment& m_environment;
    CKeywordNames m_keywordNames;
    QString m_source;
    qsizetype m_position = 0;
    qsizetype m_tokenStart = 0;
    int m_mode = 0;
    Token m_token;
    QStringList m_userCommands; // user command names looked up for "&" words; nothing fills it yet
};

/*
 * Scans the source one token at a time: NextToken clears the current token, skips blanks and
 * comments and picks a reader by the first character; that reader sets the kind, the text and the
 * new position. SetSourceText must run first, as it resets the position and the cached keyword
 * words. For identifiers, server functions are tried before the built-in tables, and phrases of
 * several words last. Token texts pass the length check in SetText, and At gives U+0000 past the
 * end, which keeps look-ahead simple.
 */
#include "calc/Lexer.h"

#include "calc/CompileEnvironment.h"
#include "calc/ErrorCodes.h"
#include "calc/KeywordTables.h"
#include "calc/ServerFunctionHook.h"

namespace {

// These three lie above U+07FF and so reach ReadWord, not ReadPunctuation. IsNameChar excludes
// them so that they end a word written without blanks.
constexpr char16_t kFullWidthComma = u'，';
constexpr char16_t kFullWidthOpen = u'（';
constexpr char16_t kFullWidthClose = u'）';

bool IsTypographicQuote(QChar c)
{
    return c == u'“' || c == u'”' || c == u'‘' || c == u'’';
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

CLexer::CLexer(const CKeywordTables& tables, ICompileEnvironment& environment)
    : m_tables(tables), m_environment(environment), m_keywordNames(environment)
{
}

void CLexer::SetSourceText(const QString& text, int mode)
{
    m_source = text;
    m_position = 0;
    m_tokenStart = 0;
    m_mode = mode;
    m_token = Token();
    // The keyword words are read from the string table once per source text, not once per word.
    m_keywordNames.ForgetTexts();
}

QChar CLexer::At(qsizetype position) const
{
    // Only the upper end is checked, so callers must pass a position of zero or more.
    return position < m_source.size() ? m_source.at(position) : QChar();
}

bool CLexer::IsNameChar(QChar c)
{
    // No letter test is made above U+07FF: Chinese characters and all other symbols there count as
    // part of a name, apart from these three.
    if (c.unicode() > 0x07FF)
        return c != kFullWidthComma && c != kFullWidthOpen && c != kFullWidthClose;
    return c.isLetterOrNumber() || c == u'_';
}

qsizetype CLexer::EndOfName(qsizetype from) const
{
    while (from < m_source.size() && IsNameChar(m_source.at(from)))
        ++from;
    return from;
}

// A word's phrase runs on over the blanks and letters after it, so that names of several words are found.
qsizetype CLexer::EndOfPhrase(qsizetype from) const
{
    // Digits and underscores stop the phrase. Trailing blanks belong to it, which is why a phrase
    // is trimmed before it becomes a token's text.
    while (from < m_source.size() && (m_source.at(from) == u' ' || IsLetterChar(m_source.at(from))))
        ++from;
    return from;
}

void CLexer::SetText(const QString& text)
{
    if (text.size() > kMaxTokenLength)
        ThrowRunError(ERR_TOKEN_TOO_LONG);
    m_token.text = text;
}

void CLexer::SetSingle(int kind)
{
    m_token.kind = kind;
    SetText(QString(At(m_position)));
    ++m_position;
}

void CLexer::SkipBlanksAndComments()
{
    // The loop repeats because more blanks and another comment may follow a comment.
    for (;;) {
        while (m_position < m_source.size()) {
            const QChar c = m_source.at(m_position);
            // In single-line mode the newline stays in place and becomes the end-of-statement
            // token; a carriage return before it is skipped as a blank.
            const bool lineEndIsToken = c == u'\n' && (m_mode & kMultiLine) == 0;
            if (c.unicode() >= 0x21 || lineEndIsToken)
                break;
            ++m_position;
        }
        if (At(m_position) != u'/' || At(m_position + 1) != u'/')
            return;
        // A comment ends at the first control character: a line end, but also a tab.
        m_position += 2;
        // The ending character is not consumed, so a newline after a comment still ends the
        // statement in single-line mode.
        while (m_position < m_source.size() && m_source.at(m_position).unicode() >= 0x20)
            ++m_position;
    }
}

int CLexer::NextToken(int flag)
{
    m_token = Token();
    SkipBlanksAndComments();
    m_tokenStart = m_position;
    // The position stays at the end, so further calls in the same mode return the same end kind
    // again.
    if (m_position >= m_source.size()) {
        m_token.kind = (m_mode & kMultiLine) != 0 ? TK_END_TEXT : TK_END_STATEMENT;
        return m_token.kind;
    }
    const QChar c = m_source.at(m_position);
    // The keyword test stands first so that a keyword name wins over the branches below, whatever
    // its first character is.
    if (c.unicode() > 0x07FF || m_keywordNames.IsKeywordName(QStringView(m_source).mid(m_position), true))
        ReadWord(flag);
    else if (c == u'_')
        ReadUnderscoreName();
    else if (c == u'&')
        ReadVariable();
    else if (IsLetterChar(c))
        ReadIdentifier(flag);
    else if (IsAsciiDigit(c))
        ReadNumber();
    else if (c == u'\'' && At(m_position + 2) == u'\'' && m_position + 2 < m_source.size()) {
        // Exactly one character between single quotes lands here: 'a' is a character, while 'ab'
        // is read as quoted text.
        m_token.kind = TK_CHARACTER;
        SetText(QString(At(m_position + 1)));
        m_position += 3;
    } else if (c == u'"' || c == u'\'')
        ReadQuotedText(m_position, false);
    else
        ReadPunctuation();
    return m_token.kind;
}

void CLexer::ReadUnderscoreName()
{
    const qsizetype end = EndOfName(m_position + 1);
    // The underscore counts: _abcdefgh has nine characters and passes, one more letter fails.
    if (end - m_position > kMaxNameLength)
        ThrowRunError(ERR_NAME_TOO_LONG);
    m_token.kind = TK_NAME;
    SetText(m_source.mid(m_position, end - m_position));
    m_position = end;
}

void CLexer::ReadVariable()
{
    const qsizetype end = EndOfName(m_position + 1);
    if (end == m_position + 1) {
        SetSingle(TK_OTHER);
        return;
    }
    SetText(m_source.mid(m_position, end - m_position));
    m_token.kind = m_userCommands.contains(m_token.text, Qt::CaseInsensitive) ? TK_USER_COMMAND : TK_VARIABLE;
    m_position = end;
}

// True means the token is settled, even if only as a plain identifier. False leaves token and
// position as they were, so the caller goes on with its own look-up.
bool CLexer::TakeServerFunction(qsizetype phraseEnd, bool needsParenthesis)
{
    IServerFunctionHook* servers = m_environment.ServerFunctions();
    const QString phrase = m_source.mid(m_tokenStart, phraseEnd - m_tokenStart);
    if (servers == nullptr || !servers->FindFunction(phrase))
        return false;
    m_position = phraseEnd;
    const QChar next = At(m_position);
    // Without a parenthesis the whole phrase becomes one identifier. A parenthesis that is there
    // is not consumed.
    if (needsParenthesis && next != u'(' && next != kFullWidthOpen) {
        m_token.kind = TK_IDENTIFIER;
        SetText(phrase.trimmed().toLower());
        return true;
    }
    m_token.kind = TK_FUNCTION;
    // All server functions share the srvcall entry; the token's text carries the name actually
    // called.
    m_token.function = &m_tables.FunctionNamed(QStringLiteral("srvcall"));
    SetText(phrase.trimmed());
    return true;
}

void CLexer::ReadIdentifier(int flag)
{
    const qsizetype end = EndOfName(m_position);
    // Lowering the source itself, not just the token, also lowers this word in the phrases cut
    // from it later. One character replaces one, so positions stay valid.
    for (qsizetype i = m_position; i < end; ++i)
        m_source[i] = m_source.at(i).toLower();
    SetText(m_source.mid(m_position, end - m_position));
    m_position = end;
    const qsizetype phraseEnd = EndOfPhrase(end);

    // This comes before the kNoLookup test and the tables, so a server function takes precedence
    // over a built-in name.
    if (flag == kAllowServerFunctions && TakeServerFunction(phraseEnd, true))
        return;
    m_token.kind = TK_IDENTIFIER;
    if ((m_mode & kNoLookup) != 0)
        return;
    // A failed look-up leaves its pointer null, so a token ends up with at most one of command,
    // function and keyword set.
    if ((m_token.command = m_tables.FindCommand(m_token.text)) != nullptr) {
        m_token.kind = TK_COMMAND;
        return;
    }
    if ((m_token.function = m_tables.FindFunction(m_token.text)) != nullptr) {
        m_token.kind = TK_FUNCTION;
        return;
    }
    if ((m_token.keyword = m_tables.FindKeyword(m_token.text)) != nullptr) {
        m_token.kind = m_token.keyword->tokenKind;
        // Where the environment does not expect this keyword, it becomes an ordinary identifier
        // and its entry is cleared to match.
        if (m_token.kind == TK_AS && !m_environment.ExpectsAs()) {
            m_token.kind = TK_IDENTIFIER;
            m_token.keyword = nullptr;
        }
        return;
    }
    // A word that is a keyword name by itself is not extended to the phrase.
    if (m_keywordNames.IsKeywordName(m_token.text, true))
        return;
    const QString phrase = m_source.mid(m_tokenStart, phraseEnd - m_tokenStart);
    if (m_keywordNames.IsKeywordName(phrase, true)) {
        SetText(phrase.trimmed().toLower());
        m_position = phraseEnd;
    }
}

void CLexer::ReadNumber()
{
    const qsizetype start = m_position;
    bool isReal = false;
    while (IsAsciiDigit(At(m_position)))
        ++m_position;
    if (At(m_position) == u'.') {
        isReal = true;
        ++m_position;
        while (IsAsciiDigit(At(m_position)))
            ++m_position;
    }
    if (At(m_position) == u'e' || At(m_position) == u'E') {
        const QChar afterE = At(m_position + 1);
        // Zero means no exponent; it cannot be a real position, as a digit has already been read.
        // In "12ex" the number ends at 12 and the e starts the next token.
        qsizetype digitsFrom = 0;
        if (IsAsciiDigit(afterE))
            digitsFrom = m_position + 1;
        else if (afterE == u'+' || afterE == u'-') {
            // A sign commits to an exponent: 1e+5 is read, while 1e+x is an error and is not split
            // into several tokens.
            if (!IsAsciiDigit(At(m_position + 2)))
                ThrowRunError(ERR_BAD_EXPONENT);
            digitsFrom = m_position + 2;
        }
        if (digitsFrom != 0) {
            isReal = true;
            m_position = digitsFrom;
            while (IsAsciiDigit(At(m_position)))
                ++m_position;
        }
    }
    SetText(m_source.mid(start, m_position - start));
    const QString& digits = m_token.text;
    // Ten-digit texts sort as their numbers do: 4294967295 becomes an integer, 4294967296 a real.
    // Leading zeros count, so an eleven-digit text is a real whatever its value.
    const bool fitsUnsigned32 =
        digits.size() <= 9 || (digits.size() == 10 && digits.compare(QLatin1String("4294967295")) <= 0);
    if (!isReal && fitsUnsigned32) {
        m_token.kind = TK_INTEGER;
        m_token.integer = digits.toUInt();
    } else {
        m_token.kind = TK_REAL;
        m_token.real = digits.toDouble();
    }
}

// The quote rules repeat those of ReadQuotedText and have to change together with them. An
// unclosed quote protects everything up to the end.
QString CLexer::BlankMovingMarks(const QString& text)
{
    if (!text.contains(u'?'))
        return text;
    QString blanked = text;
    QChar opening;
    bool inside = false;
    for (QChar& c : blanked) {
        if (!inside) {
            if (c == u'"' || c == u'\'' || IsTypographicQuote(c)) {
                inside = true;
                opening = c;
            } else if (c == u'?') {
                // One blank replaces one mark, so the length and all positions are kept.
                c = u' ';
            }
        } else if (IsTypographicQuote(c) || (IsTypographicQuote(opening) ? c == u'"' : c == opening)) {
            inside = false;
        }
    }
    return blanked;
}

// A text literal from the quote at `from` to the same quote or any typographic quote; a typographic opening
// quote also ends at the double quote. There is no escape character.
void CLexer::ReadQuotedText(qsizetype from, bool typographicOpening)
{
    const QChar opening = m_source.at(from);
    qsizetype end = from + 1;
    for (; end < m_source.size(); ++end) {
        const QChar c = m_source.at(end);
        if (IsTypographicQuote(c) || (typographicOpening ? c == u'"' : c == opening))
            break;
    }
    // Line ends do not stop the search, so a text may span lines; only the end of the source
    // leaves it unclosed.
    if (end >= m_source.size())
        ThrowRunError(ERR_UNCLOSED_TEXT);
    m_token.kind = TK_TEXT;
    SetText(m_source.mid(from + 1, end - from - 1));
    m_position = end + 1;
}

void CLexer::ReadWord(int flag)
{
    const QChar c = m_source.at(m_position);
    if (IsTypographicQuote(c)) {
        ReadQuotedText(m_position, true);
        return;
    }
    if (c == kFullWidthComma || c == kFullWidthOpen || c == kFullWidthClose) {
        // Full-width and ASCII forms give the same kind, but the text keeps the full-width
        // character.
        SetSingle(c == kFullWidthComma ? TK_COMMA : c == kFullWidthOpen ? TK_LPAREN : TK_RPAREN);
        return;
    }
    qsizetype end = EndOfName(m_position);
    if (end == m_position)
        end = m_position + 1; // a keyword name that begins with a character no word holds
    SetText(m_source.mid(m_position, end - m_position));
    m_position = end;
    m_token.kind = TK_WORD;
    if (flag != kAllowServerFunctions)
        return;
    const qsizetype phraseEnd = EndOfPhrase(end);
    // No parenthesis is required here, unlike in ReadIdentifier: a known phrase becomes a function
    // token at once.
    if (TakeServerFunction(phraseEnd, false))
        return;
    const QString phrase = m_source.mid(m_tokenStart, phraseEnd - m_tokenStart);
    if (!m_keywordNames.IsKeywordName(m_token.text, true) && m_keywordNames.IsKeywordName(phrase, true)) {
        SetText(phrase.trimmed());
        m_position = phraseEnd;
    }
}

void CLexer::ReadPunctuation()
{
    const QChar c = m_source.at(m_position);
    switch (c.unicode()) {
    case u':': SetSingle(TK_COLON); return;
    case u';': SetSingle(TK_SEMICOLON); return;
    case u',': SetSingle(TK_COMMA); return;
    case u'>': SetSingle(TK_GREATER); return;
    case u'<': SetSingle(TK_LESS); return;
    case u'=': SetSingle(TK_EQUAL); return;
    case u'!': SetSingle(TK_EXCLAMATION); return;
    case u'@': SetSingle(TK_AT); return;
    case u'/': SetSingle(TK_SLASH); return;
    case u'#': SetSingle(TK_HASH); return;
    case u'+': SetSingle(TK_PLUS); return;
    case u'*': SetSingle(TK_STAR); return;
    case u'(': SetSingle(TK_LPAREN); return;
    case u')': SetSingle(TK_RPAREN); return;
    case u'{': SetSingle(TK_LBRACE); return;
    case u'^': SetSingle(TK_CARET); return;
    case u'$': SetSingle(TK_DOLLAR); return;
    case u'\n':
        // Reached in single-line mode, since newlines are otherwise skipped as blanks. The text
        // stays empty.
        m_token.kind = TK_END_STATEMENT;
        ++m_position;
        return;
    case u'-': {
        // Blanks are allowed inside the arrow: "-  >" gives the same token and text as "->".
        // Without the ">" only the minus is consumed.
        qsizetype next = m_position + 1;
        while (At(next) == u' ' || At(next) == u'\t')
            ++next;
        if (At(next) == u'>') {
            m_token.kind = TK_ARROW;
            SetText(QStringLiteral("->"));
            m_position = next + 1;
            return;
        }
        SetSingle(TK_MINUS);
        return;
    }
    default:
        // An unknown character still advances the position by one, so the scan cannot stall on it.
        SetSingle(TK_OTHER);
        return;
    }
}

#include "calc/PlainStatementParser.h"

#include "calc/AreaParser.h"
#include "calc/CmdCompiler.h"
#include "calc/CompileEnvironment.h"
#include "calc/KeywordNames.h"
#include "calc/KeywordTables.h"
#include "calc/PlainStatementArena.h"
#include "calc/ServerFunctionHook.h"
#include "model/A1Reference.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The grammar's marks, as the expression parser gives them.
constexpr int kNotSingle = 0;
constexpr int kSingle = 1;

// Whether a word of letters and digits could be one of the tables' words: only when some entry holds a digit.
bool TablesHoldWordsWithDigits()
{
    static const bool holds = [] {
        const CKeywordTables& tables = CKeywordTables::Builtin();
        const auto anyDigit = [](auto entries) {
            for (const auto& entry : entries)
                for (QChar c : entry.name)
                    if (c.isDigit())
                        return true;
            return false;
        };
        return anyDigit(tables.Commands()) || anyDigit(tables.Functions()) || anyDigit(tables.Keywords());
    }();
    return holds;
}

bool LetIsCommand()
{
    static const bool is = CKeywordTables::Builtin().FindCommand(QStringLiteral("let")) != nullptr;
    return is;
}

// The characters a plain statement may hold, by code; a blank is any control character but the line end, as
// the lexer skips them.
constexpr std::array<bool, 128> kPlainCharacters = [] {
    std::array<bool, 128> plain{};
    for (char16_t c = 0; c < 0x21; ++c)
        plain[c] = c != u'\n';
    for (char16_t c = u'a'; c <= u'z'; ++c)
        plain[c] = true;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        plain[c] = true;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        plain[c] = true;
    for (char16_t c : u"+-*/^():.=")
        plain[c] = c != 0;
    return plain;
}();

bool IsPlainCharacter(char16_t c)
{
    return c < kPlainCharacters.size() && kPlainCharacters[c];
}

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr std::array<bool, 128> kLettersAndDigits = [] {
    std::array<bool, 128> table{};
    for (char16_t c = u'a'; c <= u'z'; ++c)
        table[c] = true;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        table[c] = true;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        table[c] = true;
    return table;
}();

bool IsAsciiLetterOrDigit(char16_t c)
{
    return c < kLettersAndDigits.size() && kLettersAndDigits[c];
}

char16_t Lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Thrown inside the parser when the statement is not plain; Parse catches it.
struct NotPlain
{
};

constexpr qsizetype kLetSize = 3;

// What a statement that begins with "let ", a target's cells and "=" holds of the target, and those words.
struct PlainTargetWords
{
    static constexpr qsizetype kMostPrefix = 4 + 2 * (2 + 4) + 2; // "let ", two cells, ":" and "="

    CPlainStatement::CellArea area; // as reading the cells gives it
    qsizetype firstLetters = 0;     // the column letters of the first cell
    qsizetype firstWordSize = 0;
    qsizetype sourceStart = 0;      // the size of the prefix
    char16_t prefix[kMostPrefix];

    QStringView Prefix() const { return QStringView(prefix, sourceStart); }
};

// Whether the parser reads the cell at `corner`, written as one or two column letters and the row number, as a
// cell.
bool ReadsAsCell(const CellCorner& corner)
{
    return corner.col >= 1 && corner.col - 1 <= A1Reference::kMaxColumnIndex && corner.row >= 1 &&
           corner.row <= CAreaParser::kMaxRow;
}

bool IsSingleCell(const CellRange& area)
{
    return area.first.row == area.last.row && area.first.col == area.last.col;
}

// Whether the parser reads the target words of `area` as its cells.
bool ReadsAsCells(const CellRange& area)
{
    return ReadsAsCell(area.first) && (IsSingleCell(area) || ReadsAsCell(area.last));
}

// Writes the cell at `corner` as the parser reads a cell word, one or two column letters and the row number;
// the size of the word and, in `letters`, of its letters; 0 when the parser would not read it as a cell.
qsizetype WriteCellWord(char16_t* out, const CellCorner& corner, qsizetype& letters)
{
    static_assert(CAreaParser::kMaxRow < 10000);
    if (!ReadsAsCell(corner))
        return 0;
    // The column's letters as WriteColumnLetters writes them.
    constexpr int kLetters = 26;
    const int column0 = corner.col - 1;
    letters = 0;
    if (column0 >= kLetters)
        out[letters++] = char16_t(u'A' + column0 / kLetters - 1);
    out[letters++] = char16_t(u'A' + column0 % kLetters);
    const int row = corner.row;
    char16_t* digit = out + letters;
    if (row >= 1000)
        *digit++ = char16_t(u'0' + row / 1000);
    if (row >= 100)
        *digit++ = char16_t(u'0' + row / 100 % 10);
    if (row >= 10)
        *digit++ = char16_t(u'0' + row / 10 % 10);
    *digit++ = char16_t(u'0' + row % 10);
    return digit - out;
}

// Writes the target's words for `area` ("let ", its cells as the parser reads them and "=") into `words`; false
// when the parser would not read its cells as cells.
bool WriteTargetWords(const CellRange& area, PlainTargetWords& words)
{
    char16_t* const prefix = words.prefix;
    prefix[0] = u'l';
    prefix[1] = u'e';
    prefix[2] = u't';
    prefix[3] = u' ';
    qsizetype size = kLetSize + 1;
    words.firstWordSize = WriteCellWord(prefix + size, area.first, words.firstLetters);
    if (words.firstWordSize == 0)
        return false;
    size += words.firstWordSize;
    words.area.firstColumn = area.first.col - 1;
    words.area.firstRow = area.first.row - 1;
    if (IsSingleCell(area)) {
        words.area.flags = AreaDescriptor::kSingleValue | AreaDescriptor::kNoPage;
    } else {
        prefix[size++] = u':';
        qsizetype lastLetters = 0;
        const qsizetype lastWord = WriteCellWord(prefix + size, area.last, lastLetters);
        if (lastWord == 0)
            return false;
        size += lastWord;
        words.area.lastColumn = area.last.col - 1;
        words.area.lastRow = area.last.row - 1;
        words.area.flags = AreaDescriptor::kNoPage;
    }
    prefix[size++] = u'=';
    words.sourceStart = size;
    return true;
}

// Whether `statement` begins with "let ", the cells of `target` and "=" right before its source; the target's
// words in `words`.
bool BeginsWithTargetWords(QStringView statement, const PlainTarget& target, PlainTargetWords& words)
{
    return WriteTargetWords(target.area, words) && target.sourceStart == words.sourceStart &&
           statement.size() >= words.sourceStart && statement.first(words.sourceStart) == words.Prefix();
}

// One pass over a statement, or over its source. A character off the plain road is a token of its own that
// no rule takes (the statement is scanned for them first where servers are asked about its words). The
// expression is read without recursion: each parenthesis opens a level that holds what waits for the operands to
// come (the pending sum and term operators, the signs and the chain of powers), and the items come out in the
// order the grammar's descent (sum, term, signed factor, power, operand) gives them.
class PlainReader
{
public:
    // Reads `text`, which begins at `offset` of the statement; `statement` is the statement written whole, needed
    // only to offer its words to `servers`.
    PlainReader(QStringView text, qsizetype offset, const QString* statement, IServerFunctionHook* servers,
                CPlainStatement::Parts& parts)
        : m_pStatement(statement), m_pText(text.utf16()), m_nLength(text.size()), m_nOffset(offset),
          m_pServers(servers), m_Parts(parts)
    {
        Q_ASSERT(servers == nullptr || statement != nullptr);
    }

    // Reads the statement into the parts; throws NotPlain when it is not plain.
    void Read()
    {
        Next();
        if (m_Token.kind != Kind::Name || !WordIs(u"let") || !LetIsCommand())
            throw NotPlain();
        OfferToServers();
        Next();
        RequireName();
        OfferToServers();
        const int targetMark = ReadReference(Items::Target);
        if (m_Token.kind != Kind::Equal)
            throw NotPlain();
        Next();
        ReadSource(targetMark);
    }

    // The same for a statement that begins with the words of `target`: the target's parts are made from them,
    // as reading them would make them.
    void ReadAfter(const PlainTargetWords& target)
    {
        if (!LetIsCommand())
            throw NotPlain();
        OfferPhrase({0, kLetSize, kLetSize + 1 + target.firstLetters});
        OfferPhrase({kLetSize + 1, kLetSize + 1 + target.firstWordSize, kLetSize + 1 + target.firstWordSize});
        if (TablesHoldWordsWithDigits())
            throw NotPlain();
        EmitReference(Items::Target, target.area);
        m_nPosition = target.sourceStart - m_nOffset;
        Next();
        ReadSource((target.area.flags & AreaDescriptor::kSingleValue) != 0 ? kSingle : kNotSingle);
    }

private:
    enum class Items
    {
        Target,
        Source,
    };

    void ReadSource(int targetMark)
    {
        const int sourceMark = ReadExpression();
        if (m_Token.kind != Kind::End || m_nReferences > CPlainStatementParser::kMaxReferences)
            throw NotPlain();
        const auto kindOf = [](int mark) {
            return mark == kNotSingle ? CompiledExpr::kNotSingle : CompiledExpr::kPlainValues;
        };
        m_Parts.targetKind = kindOf(targetMark);
        m_Parts.sourceKind = kindOf(sourceMark);
    }

    enum class Kind : quint8
    {
        End,
        Number,
        Name,
        Plus,
        Minus,
        Star,
        Slash,
        Caret,
        Open,
        Close,
        Colon,
        Equal,
        Other,
    };

    // The token each character begins: a name at a letter, a number at a digit.
    static constexpr std::array<Kind, 128> kTokenKinds = [] {
        std::array<Kind, 128> kinds{};
        kinds.fill(Kind::Other);
        for (char16_t c = u'a'; c <= u'z'; ++c)
            kinds[c] = Kind::Name;
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            kinds[c] = Kind::Name;
        for (char16_t c = u'0'; c <= u'9'; ++c)
            kinds[c] = Kind::Number;
        kinds[u'+'] = Kind::Plus;
        kinds[u'-'] = Kind::Minus;
        kinds[u'*'] = Kind::Star;
        kinds[u'/'] = Kind::Slash;
        kinds[u'^'] = Kind::Caret;
        kinds[u'('] = Kind::Open;
        kinds[u')'] = Kind::Close;
        kinds[u':'] = Kind::Colon;
        kinds[u'='] = Kind::Equal;
        return kinds;
    }();

    struct Token
    {
        Kind kind = Kind::End;
        qsizetype start = 0;
        qsizetype end = 0;
        double number = 0.0;
        // A name of one or two letters and one to nine digits: the cell's column and row number as written.
        bool namesCell = false;
        qint32 column = 0;
        qint32 rowNumber = 0;
    };

    static constexpr int kNoOperator = -1;

    // What one level of parentheses (or the whole expression) waits for. Without initializers, so that the
    // reader's levels are made only when a parenthesis opens one (kFreshLevel).
    struct Level
    {
        int sumOperator;     // + or - whose right term is being read, or kNoOperator
        int sumMark;
        int termOperator;    // * or / whose right factor is being read, or kNoOperator
        int termMark;
        bool negated;        // the signed factor being read had an odd count of minus signs
        int carets;          // the powers of the factor's chain whose right operand came or comes
        int chainMark;       // the mark of the chain's first operand
        bool rightNotSingle; // a right operand of the chain is not a single value
    };
    static constexpr Level kFreshLevel{kNoOperator, kSingle, kNoOperator, kSingle, false, 0, kSingle, false};

    char16_t At(qsizetype position) const { return position < m_nLength ? m_pText[position] : 0; }

    bool WordIs(QStringView word) const
    {
        if (m_Token.end - m_Token.start != word.size())
            return false;
        for (qsizetype i = 0; i < word.size(); ++i)
            if (Lower(At(m_Token.start + i)) != word[i].unicode())
                return false;
        return true;
    }

    void Next()
    {
        // A blank is any control character but the line end, which ends the token reading (Kind::Other).
        qsizetype position = m_nPosition;
        while (position < m_nLength && m_pText[position] < 0x21 && m_pText[position] != u'\n')
            ++position;
        m_Token.start = position;
        if (position >= m_nLength) {
            m_Token.kind = Kind::End;
            m_Token.end = m_nPosition = position;
            return;
        }
        const char16_t c = m_pText[position];
        const Kind kind = c < kTokenKinds.size() ? kTokenKinds[c] : Kind::Other;
        m_Token.kind = kind;
        ++position;
        if (kind == Kind::Name) {
            position = ReadName(position - 1);
        } else if (kind == Kind::Number) {
            position = ReadNumber(position - 1);
        } else if (kind == Kind::Slash && At(position) == u'/') {
            m_Token.kind = Kind::Other; // two slashes begin a comment
        }
        m_Token.end = m_nPosition = position;
    }

    // A word of letters and digits from `start`, and the cell it names when it is one; where the word ends.
    qsizetype ReadName(qsizetype start)
    {
        constexpr qsizetype kMostRowDigits = 9;
        const char16_t* const text = m_pText;
        const qsizetype length = m_nLength;
        qsizetype position = start;
        while (position < length && IsAsciiLetter(text[position]))
            ++position;
        const qsizetype letters = position - start;
        const qsizetype mostDigitsEnd = std::min(length, position + kMostRowDigits);
        qint32 number = 0;
        while (position < mostDigitsEnd && IsAsciiDigit(text[position])) {
            number = number * 10 + (text[position] - u'0');
            ++position;
        }
        bool namesCell = letters <= 2 && position - start > letters;
        while (position < length && IsAsciiLetterOrDigit(text[position])) {
            namesCell = false;
            ++position;
        }
        m_Token.namesCell = namesCell;
        if (namesCell) {
            qint32 column = Lower(text[start]) - u'a';
            if (letters == 2)
                column = (column + 1) * 26 + (Lower(text[start + 1]) - u'a');
            m_Token.column = column;
            m_Token.rowNumber = number;
        }
        return position;
    }

    // As the lexer reads a number from `start`; an exponent is left to it. Where the number ends.
    qsizetype ReadNumber(qsizetype start)
    {
        constexpr qsizetype kMostExactDigits = 9;
        qsizetype position = start;
        bool isReal = false;
        quint32 value = 0;
        while (IsAsciiDigit(At(position))) {
            value = value * 10 + quint32(m_pText[position] - u'0');
            ++position;
        }
        // A whole number of up to nine digits is its digits' value; longer ones take the lexer's rule.
        if (position - start <= kMostExactDigits && At(position) != u'.' && At(position) != u'e' &&
            At(position) != u'E') {
            m_Token.number = double(value);
            return position;
        }
        if (At(position) == u'.') {
            isReal = true;
            ++position;
            while (IsAsciiDigit(At(position)))
                ++position;
        }
        if (At(position) == u'e' || At(position) == u'E')
            throw NotPlain();
        const QStringView digits = QStringView(m_pText + start, position - start);
        const bool fitsUnsigned32 =
            digits.size() <= 9 || (digits.size() == 10 && digits.compare(QLatin1String("4294967295")) <= 0);
        m_Token.number = !isReal && fitsUnsigned32 ? double(DigitsValue(digits)) : digits.toDouble();
        return position;
    }

    // The value of at most ten decimal digits that fit 32 bits, as toUInt gives it.
    static quint32 DigitsValue(QStringView digits)
    {
        quint32 value = 0;
        for (QChar digit : digits)
            value = value * 10 + quint32(digit.unicode() - u'0');
        return value;
    }

    void RequireName() const
    {
        if (m_Token.kind != Kind::Name)
            throw NotPlain();
    }

    // The current word is one the lexer offers to the server functions, with the phrase that runs on over the
    // blanks and letters after it.
    void OfferToServers()
    {
        qsizetype phraseEnd = m_Token.end;
        while (At(phraseEnd) == u' ' || IsAsciiLetter(At(phraseEnd)))
            ++phraseEnd;
        OfferPhrase({m_nOffset + m_Token.start, m_nOffset + m_Token.end, m_nOffset + phraseEnd});
    }

    void OfferPhrase(const CPlainStatement::OfferedPhrase& phrase)
    {
        if (!m_Parts.phrases.Add(phrase))
            throw NotPlain();
        if (m_pServers != nullptr && m_pServers->FindFunction(PhraseOf(phrase)))
            throw NotPlain();
    }

    QStringView PhraseOf(const CPlainStatement::OfferedPhrase& phrase) const
    {
        return CPlainStatement::PhraseIn(*m_pStatement, phrase, m_PhraseBuffer);
    }

    // The column and 0-based row of the current word, a cell of one or two column letters and a row number.
    void ReadCell(qint32& column, qint32& row) const
    {
        if (!m_Token.namesCell || m_Token.rowNumber < 1 || m_Token.rowNumber > CAreaParser::kMaxRow)
            throw NotPlain();
        column = m_Token.column;
        row = m_Token.rowNumber - 1;
    }

    // A cell or a cell area at the current word, emitted into `items`; the token after it is read.
    int ReadReference(Items items)
    {
        if (TablesHoldWordsWithDigits())
            throw NotPlain();
        CPlainStatement::CellArea area;
        ReadCell(area.firstColumn, area.firstRow);
        Next();
        if (m_Token.kind == Kind::Colon) {
            Next();
            RequireName();
            ReadCell(area.lastColumn, area.lastRow);
            Next();
        } else {
            area.flags |= AreaDescriptor::kSingleValue;
        }
        area.flags |= AreaDescriptor::kNoPage;
        EmitReference(items, area);
        return (area.flags & AreaDescriptor::kSingleValue) != 0 ? kSingle : kNotSingle;
    }

    void EmitReference(Items items, const CPlainStatement::CellArea& area)
    {
        CodeItem item;
        item.kind = CodeKind::Reference;
        item.payload.elementCount = qint32(m_Parts.areas.size());
        if (!m_Parts.areas.Add(area))
            throw NotPlain();
        if (items == Items::Target ? !m_Parts.targetItems.Add(item) : !m_Parts.sourceItems.Add(item))
            throw NotPlain();
    }

    void EmitOperator(int code)
    {
        CodeItem item;
        item.kind = CodeKind::Operator;
        item.payload.operatorCode = code;
        if (!m_Parts.sourceItems.Add(item))
            throw NotPlain();
    }

    static int Combine(int left, int right) { return left != kNotSingle && right != kNotSingle ? kSingle : kNotSingle; }

    // A power is entered for every signed factor and every right operand of "^"; the nesting is counted as the
    // expression parser counts it, and too deep a nesting is its error.
    void EnterPower()
    {
        if (++m_nNesting > CCmdCompiler::kMaxNesting)
            throw NotPlain();
    }

    enum class Expect
    {
        SignedFactor, // signs, then an operand
        Operand,      // a number, a reference or a parenthesis
        AfterOperand, // what follows an operand: a power, an operator, a closing parenthesis or the end
    };

    // The expression after "=", up to the token that ends it; its mark.
    int ReadExpression()
    {
        m_nDepth = 0;
        m_Levels[0] = kFreshLevel;
        Expect expect = Expect::SignedFactor;
        int mark = kSingle; // of the operand just read
        for (;;) {
            Level& level = m_Levels[m_nDepth];
            switch (expect) {
            case Expect::SignedFactor: {
                int minusCount = 0;
                while (m_Token.kind == Kind::Plus || m_Token.kind == Kind::Minus) {
                    if (m_Token.kind == Kind::Minus)
                        ++minusCount;
                    Next();
                }
                level.negated = minusCount % 2 == 1;
                level.carets = 0;
                level.rightNotSingle = false;
                EnterPower();
                expect = Expect::Operand;
                break;
            }
            case Expect::Operand:
                if (m_Token.kind == Kind::Open) {
                    Next();
                    OpenLevel();
                    expect = Expect::SignedFactor;
                } else {
                    mark = ReadValue();
                    expect = Expect::AfterOperand;
                }
                break;
            case Expect::AfterOperand:
                if (level.carets == 0)
                    level.chainMark = mark;
                else if (mark == kNotSingle)
                    level.rightNotSingle = true;
                if (m_Token.kind == Kind::Caret) {
                    Next();
                    ++level.carets;
                    EnterPower();
                    expect = Expect::Operand;
                    break;
                }
                EndFactor(level);
                if (m_Token.kind == Kind::Star || m_Token.kind == Kind::Slash) {
                    level.termOperator = m_Token.kind == Kind::Star ? OP_MULTIPLY : OP_DIVIDE;
                    Next();
                    expect = Expect::SignedFactor;
                    break;
                }
                EndTerm(level);
                if (m_Token.kind == Kind::Plus || m_Token.kind == Kind::Minus) {
                    level.sumOperator = m_Token.kind == Kind::Plus ? OP_ADD : OP_SUBTRACT;
                    Next();
                    expect = Expect::SignedFactor;
                    break;
                }
                if (m_nDepth == 0)
                    return level.sumMark;
                if (m_Token.kind != Kind::Close)
                    throw NotPlain();
                Next();
                // The parenthesis is the operand of the level that opened it.
                mark = level.sumMark;
                --m_nDepth;
                break;
            }
        }
    }

    void OpenLevel()
    {
        // Every open level holds an entered power: the nesting limit is met before the levels run out.
        if (m_nDepth + 1 >= qsizetype(m_Levels.size()))
            throw NotPlain();
        m_Levels[size_t(++m_nDepth)] = kFreshLevel;
    }

    // A number or a reference; its mark.
    int ReadValue()
    {
        if (m_Token.kind == Kind::Number) {
            CodeItem item;
            item.kind = CodeKind::Number;
            item.payload.number = m_Token.number;
            if (!m_Parts.sourceItems.Add(item))
                throw NotPlain();
            Next();
            return kSingle;
        }
        if (m_Token.kind != Kind::Name)
            throw NotPlain();
        OfferToServers();
        ++m_nReferences;
        return ReadReference(Items::Source);
    }

    // The signed factor ends: its chain's powers, innermost first, then its negation and the term's operator.
    void EndFactor(Level& level)
    {
        if (level.rightNotSingle)
            throw NotPlain();
        for (int i = 0; i < level.carets; ++i)
            EmitOperator(OP_POWER);
        m_nNesting -= level.carets + 1;
        if (level.negated)
            EmitOperator(OP_NEGATE);
        if (level.termOperator == kNoOperator) {
            level.termMark = level.chainMark;
        } else {
            level.termMark = Combine(level.termMark, level.chainMark);
            EmitOperator(level.termOperator);
            level.termOperator = kNoOperator;
        }
    }

    // The term ends: the sum's operator.
    void EndTerm(Level& level)
    {
        if (level.sumOperator == kNoOperator) {
            level.sumMark = level.termMark;
        } else {
            level.sumMark = Combine(level.sumMark, level.termMark);
            EmitOperator(level.sumOperator);
            level.sumOperator = kNoOperator;
        }
    }

    const QString* m_pStatement;
    // The characters read, without asking the string for its size every time.
    const char16_t* m_pText;
    qsizetype m_nLength;
    qsizetype m_nOffset; // where the characters read begin in the statement
    IServerFunctionHook* m_pServers;
    mutable CPlainStatement::PhraseBuffer m_PhraseBuffer;
    qsizetype m_nPosition = 0;
    Token m_Token;
    int m_nNesting = 0;
    int m_nReferences = 0;
    std::array<Level, CCmdCompiler::kMaxNesting + 2> m_Levels;
    qsizetype m_nDepth = 0;
    CPlainStatement::Parts& m_Parts;
};

// Whether the custom caption could be read anywhere in the statement: then the statement is left to the lexer.
bool MayHoldCaption(const QString& statement, const PlainStatementTerms& terms)
{
    return (!terms.caption.isEmpty() && statement.contains(terms.caption, Qt::CaseInsensitive))
           || (!terms.lowerCaption.isEmpty() && statement.contains(terms.lowerCaption, Qt::CaseInsensitive));
}

// Reads `text`, which begins at `offset` of the statement (`statement`, when written whole), into `parts`, after
// `target` when one is given; false when it is not plain.
bool ReadsPlain(QStringView text, qsizetype offset, const QString* statement, const PlainTargetWords* target,
                IServerFunctionHook* servers, CPlainStatement::Parts& parts)
{
    try {
        PlainReader reader(text, offset, statement, servers, parts);
        if (target != nullptr)
            reader.ReadAfter(*target);
        else
            reader.Read();
        return true;
    } catch (const NotPlain&) {
        return false;
    }
}

bool HoldsOnlyPlainCharacters(QStringView text)
{
    for (QChar c : text)
        if (!IsPlainCharacter(c.unicode()))
            return false;
    return true;
}

// The statement's parts, after `target` when one is given, made in `arena` when one is given; null when it is
// not plain.
std::shared_ptr<CPlainStatement> ParsePlain(const QString& statement, const PlainTargetWords* target,
                                            IServerFunctionHook* servers, CPlainStatementArena* arena)
{
    if (arena != nullptr) {
        if (!ReadsPlain(statement, 0, &statement, target, servers, arena->NextParts()))
            return nullptr;
        return arena->MakeNext(statement);
    }
    CPlainStatement::Parts parts;
    if (!ReadsPlain(statement, 0, &statement, target, servers, parts))
        return nullptr;
    return CPlainStatement::MakeShared(statement, QStringView(), parts);
}

// The same for the source of a statement whose prefix holds the words of `target`, read with no servers to ask.
std::shared_ptr<CPlainStatement> ParseSource(const QString& source, const PlainTargetWords& target,
                                             CPlainStatementArena* arena)
{
    const QStringView prefix = target.Prefix();
    if (arena != nullptr) {
        if (!ReadsPlain(source, prefix.size(), nullptr, &target, nullptr, arena->NextParts()))
            return nullptr;
        return arena->MakeNext(prefix, source);
    }
    CPlainStatement::Parts parts;
    if (!ReadsPlain(source, prefix.size(), nullptr, &target, nullptr, parts))
        return nullptr;
    return CPlainStatement::MakeShared(prefix, source, parts);
}

} // namespace

PlainStatementTerms PlainStatementTerms::Of(ICompileEnvironment& environment)
{
    PlainStatementTerms terms;
    terms.keywordWordsOutsideAscii = CKeywordNames(environment).TextsBeginOutsideAscii();
    if (const std::optional<CurrentTableFacts> table = environment.CurrentTable()) {
        terms.caption = table->customKeywordCaption.trimmed();
        terms.lowerCaption = table->customKeywordCaption.toLower().trimmed();
    }
    return terms;
}

std::shared_ptr<CPlainStatement> CPlainStatementParser::Parse(const QString& statement,
                                                              const PlainStatementTerms& terms,
                                                              IServerFunctionHook* servers,
                                                              CPlainStatementArena* arena)
{
    if (!terms.keywordWordsOutsideAscii || MayHoldCaption(statement, terms) || !HoldsOnlyPlainCharacters(statement))
        return nullptr;
    return ParsePlain(statement, nullptr, servers, arena);
}

std::shared_ptr<CPlainStatement> CPlainStatementParser::Parse(const QString& statement, const PlainTarget& target,
                                                              const PlainStatementTerms& terms,
                                                              IServerFunctionHook* servers,
                                                              CPlainStatementArena* arena)
{
    PlainTargetWords words;
    if (!BeginsWithTargetWords(statement, target, words))
        return Parse(statement, terms, servers, arena);
    // The target's words are plain characters: only the source is scanned.
    if (!terms.keywordWordsOutsideAscii || MayHoldCaption(statement, terms) ||
        !HoldsOnlyPlainCharacters(QStringView(statement).sliced(words.sourceStart)))
        return nullptr;
    return ParsePlain(statement, &words, servers, arena);
}

bool CPlainStatementParser::ReadsFromAreaAndSource(const CellRange& area, const PlainStatementTerms& terms,
                                                   IServerFunctionHook* servers)
{
    // Servers are asked about phrases of the whole statement, and a caption is looked for in all of it.
    return servers == nullptr && terms.caption.isEmpty() && terms.lowerCaption.isEmpty() && ReadsAsCells(area);
}

std::shared_ptr<CPlainStatement> CPlainStatementParser::Parse(const CellRange& area, const QString& source,
                                                              const PlainStatementTerms& terms,
                                                              CPlainStatementArena* arena)
{
    Q_ASSERT(terms.caption.isEmpty() && terms.lowerCaption.isEmpty());
    PlainTargetWords words;
    if (!terms.keywordWordsOutsideAscii || !terms.caption.isEmpty() || !terms.lowerCaption.isEmpty() ||
        !WriteTargetWords(area, words))
        return nullptr;
    // With no servers to ask the source is not scanned first: reading it meets any character off the plain road
    // as a token of its own, which refuses the statement all the same.
    return ParseSource(source, words, arena);
}

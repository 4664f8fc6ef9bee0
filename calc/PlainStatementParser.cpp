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

// What a statement that begins with "let ", a target's cells and "=" holds of the target.
struct PlainTargetWords
{
    AreaDescriptor area;        // as reading the cells gives it
    qsizetype firstLetters = 0; // the column letters of the first cell
    qsizetype firstWordSize = 0;
    qsizetype sourceStart = 0;
};

// Writes the decimal digits of `number` (1 or more) at `out`; the number of digits written.
int WriteDigits(char16_t* out, int number)
{
    char16_t digits[10];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number > 0);
    std::reverse_copy(digits, digits + count, out);
    return count;
}

// Writes the cell at `corner` as the parser reads a cell word, one or two column letters and the row number;
// the size of the word and, in `letters`, of its letters; 0 when the parser would not read it as a cell.
int WriteCellWord(char16_t* out, const CellCorner& corner, qsizetype& letters)
{
    if (corner.col < 1 || corner.col - 1 > A1Reference::kMaxColumnIndex || corner.row < 1 ||
        corner.row > CAreaParser::kMaxRow)
        return 0;
    letters = WriteColumnLetters(out, corner.col);
    return int(letters) + WriteDigits(out + letters, corner.row);
}

// The target's words when `statement` begins with "let ", the cells of `target` and "=" right before its source.
std::optional<PlainTargetWords> TargetWordsOf(const QString& statement, const PlainTarget& target)
{
    // "let ", two cells of two letters and four digits at most, ":" and "=".
    char16_t prefix[24] = {u'l', u'e', u't', u' '};
    qsizetype size = kLetSize + 1;
    const CellRange& area = target.area;
    PlainTargetWords words;
    words.firstWordSize = WriteCellWord(prefix + size, area.first, words.firstLetters);
    if (words.firstWordSize == 0)
        return std::nullopt;
    size += words.firstWordSize;
    words.area.firstColumn = area.first.col - 1;
    words.area.firstRow = area.first.row - 1;
    if (area.first.row == area.last.row && area.first.col == area.last.col) {
        words.area.flags |= AreaDescriptor::kSingleValue;
    } else {
        prefix[size++] = u':';
        qsizetype lastLetters = 0;
        const int lastWord = WriteCellWord(prefix + size, area.last, lastLetters);
        if (lastWord == 0)
            return std::nullopt;
        size += lastWord;
        words.area.lastColumn = area.last.col - 1;
        words.area.lastRow = area.last.row - 1;
    }
    words.area.flags |= AreaDescriptor::kNoPage;
    prefix[size++] = u'=';
    if (target.sourceStart != size || statement.size() < size ||
        QStringView(statement).first(size) != QStringView(prefix, size))
        return std::nullopt;
    words.sourceStart = size;
    return words;
}

// One pass over a statement the pre-scan found to hold only plain characters.
class PlainReader
{
public:
    PlainReader(const QString& statement, IServerFunctionHook* servers, CPlainStatement::Parts& parts)
        : m_Statement(statement), m_pText(QStringView(statement).utf16()), m_nLength(statement.size()), m_pServers(servers),
          m_Parts(parts)
    {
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
        const int targetMark = ReadReference(m_Parts.targetItems);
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
        CodeItem item;
        item.kind = CodeKind::Reference;
        item.payload.elementCount = qint32(m_Parts.areas.size());
        m_Parts.areas.push_back(target.area);
        Emit(m_Parts.targetItems, item);
        m_nPosition = target.sourceStart;
        Next();
        ReadSource(target.area.IsSingleValue() ? kSingle : kNotSingle);
    }

private:
    void ReadSource(int targetMark)
    {
        const int sourceMark = ReadSum();
        if (m_Token.kind != Kind::End || m_nReferences > CPlainStatementParser::kMaxReferences)
            throw NotPlain();
        const auto kindOf = [](int mark) {
            return mark == kNotSingle ? CompiledExpr::kNotSingle : CompiledExpr::kPlainValues;
        };
        m_Parts.targetKind = kindOf(targetMark);
        m_Parts.sourceKind = kindOf(sourceMark);
    }

    enum class Kind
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

    struct Token
    {
        Kind kind = Kind::End;
        qsizetype start = 0;
        qsizetype end = 0;
        double number = 0.0;
    };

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
        while (m_nPosition < m_nLength && m_pText[m_nPosition] < 0x21)
            ++m_nPosition;
        m_Token.kind = Kind::End;
        m_Token.start = m_nPosition;
        m_Token.end = m_nPosition;
        if (m_nPosition >= m_nLength)
            return;
        const char16_t c = m_pText[m_nPosition];
        if (IsAsciiLetter(c))
            ReadName();
        else if (IsAsciiDigit(c))
            ReadNumber();
        else
            ReadPunctuation(c);
        m_Token.end = m_nPosition;
    }

    void ReadName()
    {
        while (IsAsciiLetterOrDigit(At(m_nPosition)))
            ++m_nPosition;
        m_Token.kind = Kind::Name;
    }

    // As the lexer reads a number; an exponent is left to it.
    void ReadNumber()
    {
        const qsizetype start = m_nPosition;
        bool isReal = false;
        while (IsAsciiDigit(At(m_nPosition)))
            ++m_nPosition;
        if (At(m_nPosition) == u'.') {
            isReal = true;
            ++m_nPosition;
            while (IsAsciiDigit(At(m_nPosition)))
                ++m_nPosition;
        }
        if (At(m_nPosition) == u'e' || At(m_nPosition) == u'E')
            throw NotPlain();
        const QStringView digits = QStringView(m_pText + start, m_nPosition - start);
        const bool fitsUnsigned32 =
            digits.size() <= 9 || (digits.size() == 10 && digits.compare(QLatin1String("4294967295")) <= 0);
        m_Token.kind = Kind::Number;
        m_Token.number = !isReal && fitsUnsigned32 ? double(DigitsValue(digits)) : digits.toDouble();
    }

    // The value of at most ten decimal digits that fit 32 bits, as toUInt gives it.
    static quint32 DigitsValue(QStringView digits)
    {
        quint32 value = 0;
        for (QChar digit : digits)
            value = value * 10 + quint32(digit.unicode() - u'0');
        return value;
    }

    void ReadPunctuation(char16_t c)
    {
        ++m_nPosition;
        switch (c) {
        case u'+': m_Token.kind = Kind::Plus; return;
        case u'-': m_Token.kind = Kind::Minus; return;
        case u'*': m_Token.kind = Kind::Star; return;
        case u'/':
            // Two slashes begin a comment.
            m_Token.kind = At(m_nPosition) == u'/' ? Kind::Other : Kind::Slash;
            return;
        case u'^': m_Token.kind = Kind::Caret; return;
        case u'(': m_Token.kind = Kind::Open; return;
        case u')': m_Token.kind = Kind::Close; return;
        case u':': m_Token.kind = Kind::Colon; return;
        case u'=': m_Token.kind = Kind::Equal; return;
        default: m_Token.kind = Kind::Other; return;
        }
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
        OfferPhrase({m_Token.start, m_Token.end, phraseEnd});
    }

    void OfferPhrase(const CPlainStatement::OfferedPhrase& phrase)
    {
        m_Parts.phrases.push_back(phrase);
        if (m_pServers != nullptr && m_pServers->FindFunction(PhraseOf(phrase)))
            throw NotPlain();
    }

    QStringView PhraseOf(const CPlainStatement::OfferedPhrase& phrase) const
    {
        return CPlainStatement::PhraseIn(m_Statement, phrase, m_PhraseBuffer);
    }

    // The column and 0-based row of the current word, a cell of one or two column letters and a row number.
    void ReadCell(qint32& column, qint32& row) const
    {
        // The word's characters lie inside the statement: read without the bounds test of At.
        const char16_t* const word = m_pText + m_Token.start;
        const qsizetype length = m_Token.end - m_Token.start;
        qsizetype letters = 0;
        while (letters < length && IsAsciiLetter(word[letters]))
            ++letters;
        const qsizetype digits = length - letters;
        if (letters < 1 || letters > 2 || digits < 1 || digits > 9)
            throw NotPlain();
        column = Lower(word[0]) - u'a';
        if (letters == 2)
            column = (column + 1) * 26 + (Lower(word[1]) - u'a');
        qint32 number = 0;
        for (qsizetype position = letters; position < length; ++position) {
            if (!IsAsciiDigit(word[position]))
                throw NotPlain();
            number = number * 10 + (word[position] - u'0');
        }
        if (number < 1 || number > CAreaParser::kMaxRow)
            throw NotPlain();
        row = number - 1;
    }

    // A cell or a cell area at the current word, emitted into `items`; the token after it is read.
    template <class Items>
    int ReadReference(Items& items)
    {
        if (TablesHoldWordsWithDigits())
            throw NotPlain();
        AreaDescriptor area;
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
        CodeItem item;
        item.kind = CodeKind::Reference;
        item.payload.elementCount = qint32(m_Parts.areas.size());
        m_Parts.areas.push_back(area);
        Emit(items, item);
        return area.IsSingleValue() ? kSingle : kNotSingle;
    }

    template <class Items>
    void Emit(Items& items, const CodeItem& item)
    {
        if (items.size() >= qsizetype(CompiledExpr::kMaxItems))
            throw NotPlain();
        items.push_back(item);
    }

    void EmitOperator(int code)
    {
        CodeItem item;
        item.kind = CodeKind::Operator;
        item.payload.operatorCode = code;
        Emit(m_Parts.sourceItems, item);
    }

    static int Combine(int left, int right) { return left != kNotSingle && right != kNotSingle ? kSingle : kNotSingle; }

    int ReadSum()
    {
        int mark = ReadTerm();
        while (m_Token.kind == Kind::Plus || m_Token.kind == Kind::Minus) {
            const int code = m_Token.kind == Kind::Plus ? OP_ADD : OP_SUBTRACT;
            Next();
            mark = Combine(mark, ReadTerm());
            EmitOperator(code);
        }
        return mark;
    }

    int ReadTerm()
    {
        int mark = ReadSignedFactor();
        while (m_Token.kind == Kind::Star || m_Token.kind == Kind::Slash) {
            const int code = m_Token.kind == Kind::Star ? OP_MULTIPLY : OP_DIVIDE;
            Next();
            mark = Combine(mark, ReadSignedFactor());
            EmitOperator(code);
        }
        return mark;
    }

    int ReadSignedFactor()
    {
        int minusCount = 0;
        while (m_Token.kind == Kind::Plus || m_Token.kind == Kind::Minus) {
            if (m_Token.kind == Kind::Minus)
                ++minusCount;
            Next();
        }
        const int mark = ReadPower();
        if (minusCount % 2 == 1)
            EmitOperator(OP_NEGATE);
        return mark;
    }

    // The nesting is counted as the expression parser counts it; too deep a nesting is its error.
    int ReadPower()
    {
        if (++m_nNesting > CCmdCompiler::kMaxNesting)
            throw NotPlain();
        const int mark = ReadOperand();
        if (m_Token.kind == Kind::Caret) {
            Next();
            if (ReadPower() == kNotSingle)
                throw NotPlain();
            EmitOperator(OP_POWER);
        }
        --m_nNesting;
        return mark;
    }

    int ReadOperand()
    {
        switch (m_Token.kind) {
        case Kind::Number: {
            CodeItem item;
            item.kind = CodeKind::Number;
            item.payload.number = m_Token.number;
            Emit(m_Parts.sourceItems, item);
            Next();
            return kSingle;
        }
        case Kind::Open: {
            Next();
            const int mark = ReadSum();
            if (m_Token.kind != Kind::Close)
                throw NotPlain();
            Next();
            return mark;
        }
        case Kind::Name:
            OfferToServers();
            ++m_nReferences;
            return ReadReference(m_Parts.sourceItems);
        default: throw NotPlain();
        }
    }

    const QString& m_Statement;
    // The statement's characters, read without asking the string for its size every time.
    const char16_t* m_pText;
    qsizetype m_nLength;
    IServerFunctionHook* m_pServers;
    mutable CPlainStatement::PhraseBuffer m_PhraseBuffer;
    qsizetype m_nPosition = 0;
    Token m_Token;
    int m_nNesting = 0;
    int m_nReferences = 0;
    CPlainStatement::Parts& m_Parts;
};

// Whether the custom caption could be read anywhere in the statement: then the statement is left to the lexer.
bool MayHoldCaption(const QString& statement, const PlainStatementTerms& terms)
{
    return (!terms.caption.isEmpty() && statement.contains(terms.caption, Qt::CaseInsensitive))
           || (!terms.lowerCaption.isEmpty() && statement.contains(terms.lowerCaption, Qt::CaseInsensitive));
}

// Reads `statement` into `parts`, after `target` when one is given; false when it is not plain.
bool ReadsPlain(const QString& statement, const PlainTargetWords* target, IServerFunctionHook* servers,
                CPlainStatement::Parts& parts)
{
    try {
        PlainReader reader(statement, servers, parts);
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
        if (!ReadsPlain(statement, target, servers, arena->NextParts()))
            return nullptr;
        return arena->MakeNext(statement);
    }
    CPlainStatement::Parts parts;
    if (!ReadsPlain(statement, target, servers, parts))
        return nullptr;
    return CPlainStatement::MakeShared(statement, parts);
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
    const std::optional<PlainTargetWords> words = TargetWordsOf(statement, target);
    if (!words)
        return Parse(statement, terms, servers, arena);
    // The target's words are plain characters: only the source is scanned.
    if (!terms.keywordWordsOutsideAscii || MayHoldCaption(statement, terms) ||
        !HoldsOnlyPlainCharacters(QStringView(statement).sliced(words->sourceStart)))
        return nullptr;
    return ParsePlain(statement, &*words, servers, arena);
}

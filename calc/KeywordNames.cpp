#include "calc/KeywordNames.h"

#include "calc/CompileEnvironment.h"

#include <QHash>

#include <initializer_list>
#include <vector>

namespace {

// String ids of the keyword words, with the texts they hold in the default language, in the order of
// CKeywordNames::LoadedTexts.
struct TableWord
{
    int id;
    const char16_t* builtIn;
};
constexpr TableWord kTableWords[] = {
    {63246, u"日期"},     // date
    {62035, u"单位编号"}, // unit number
    {62036, u"单位名称"}, // unit name
    {62358, u"全年"},     // whole year
    {62037, u"年"},       // year
    {62038, u"季"},       // quarter
    {62039, u"月"},       // month
    {62040, u"日"},       // day
};
enum TableWordIndex : size_t
{
    kDate,
    kUnitNumber,
    kUnitName,
    kWholeYear,
    kYear,
    kQuarter,
    kMonth,
    kDay,
};
static_assert(std::size(kTableWords) == std::tuple_size_v<std::array<QString, 8>>);

QString NormalizePhrase(QString text)
{
    text = text.toLower();
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    text.replace(QLatin1String("( "), QLatin1String("("));
    text.replace(QLatin1String(" ("), QLatin1String("("));
    return text;
}

// The first character that the normalised form of every prefix of `text` begins with; none when the
// first character alone does not tell (a blank, which normalising may drop, or half of a surrogate pair).
// Lower-casing maps a character on its own, and no lower-case form begins with a blank or "(", so the
// normalised text begins with the lower-case form of its first character.
std::optional<QChar> NormalizedFirst(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar first = text.front();
    if (first == u' ' || first.isSurrogate())
        return std::nullopt;
    if (first.unicode() < 0x80)
        return QChar(first.toLower());
    const QString lowered = QString(first).toLower();
    return lowered.isEmpty() ? std::nullopt : std::optional<QChar>(lowered.front());
}

// BeginsWithPhrase with the phrase normalised beforehand and the text's NormalizedFirst.
bool BeginsWithNormalized(const QString& normalizedPhrase, QStringView text, std::optional<QChar> textFirst)
{
    const qsizetype length = normalizedPhrase.size();
    if (length == 0 || text.size() < length)
        return false;
    // Most words are told apart by their first character: no need to normalise them.
    if (textFirst && *textFirst != normalizedPhrase.front())
        return false;
    return NormalizePhrase(text.left(length).toString()) == normalizedPhrase;
}

// Fixed phrases, normalised once and found by their first character.
class PhraseList
{
public:
    PhraseList(std::initializer_list<const char16_t*> phrases)
    {
        for (const char16_t* phrase : phrases) {
            QString normalized = NormalizePhrase(QString::fromUtf16(phrase));
            if (!normalized.isEmpty())
                m_byFirst[normalized.front()].push_back(std::move(normalized));
        }
    }

    bool BeginsAny(QStringView text, std::optional<QChar> textFirst) const
    {
        if (textFirst) {
            const auto found = m_byFirst.constFind(*textFirst);
            return found != m_byFirst.cend() && BeginsAnyOf(*found, text, textFirst);
        }
        for (const std::vector<QString>& phrases : m_byFirst)
            if (BeginsAnyOf(phrases, text, textFirst))
                return true;
        return false;
    }

    // Whether a phrase begins with the normalised character `first`.
    bool MayBeginWith(QChar first) const { return m_byFirst.contains(first); }

private:
    static bool BeginsAnyOf(const std::vector<QString>& phrases, QStringView text, std::optional<QChar> textFirst)
    {
        for (const QString& phrase : phrases)
            if (BeginsWithNormalized(phrase, text, textFirst))
                return true;
        return false;
    }

    QHash<QChar, std::vector<QString>> m_byFirst;
};

const PhraseList& DatePhrase()
{
    static const PhraseList phrases{u"Year/Month/Day"};
    return phrases;
}

const PhraseList& FunctionPhrases()
{
    static const PhraseList phrases{u"Year()", u"Month()", u"Day()"};
    return phrases;
}

const PhraseList& EnglishWordPhrases()
{
    static const PhraseList phrases{u"Entity No", u"Entity name", u"Whole year", u"Year",       u"Quarter",
                                    u"Month",     u"Day",         u"week",       u"Ten days",   u"department",
                                    u"item",      u"customer",    u"Vendor",     u"Individual"};
    return phrases;
}

// Words a keyword name may begin with, and single characters that begin one, whatever the string table says.
constexpr QStringView kFixedLeadingWords[] = {QStringView(u"单位编号"), QStringView(u"单位名称"), QStringView(u"全年"),
                                              QStringView(u"單位編號"), QStringView(u"單位名稱")};
constexpr QStringView kFixedLeadingCharacters(u"年季月日周旬天部项客供个");
// Traditional words that are keyword names only as the whole text.
constexpr QStringView kFixedWholeWords[] = {QStringView(u"部門"), QStringView(u"項目"), QStringView(u"客戶"),
                                            QStringView(u"供應商"), QStringView(u"個人")};

// text.startsWith(word), told apart by the first character before the full comparison.
bool StartsWithWord(QStringView text, QStringView word)
{
    if (word.isEmpty())
        return true;
    return text.size() >= word.size() && text.front() == word.front() && text.startsWith(word);
}

// A keyword kind and the phrase that names it; `tableWord` set: the string table's text.
struct Alias
{
    std::optional<size_t> tableWord;
    const char16_t* text;
    int kind;
};
constexpr Alias kAliases[] = {
    {kUnitNumber, nullptr, 2}, {{}, u"單位編號", 2}, {{}, u"Entity No", 2},
    {kUnitName, nullptr, 1},   {{}, u"單位名稱", 1}, {{}, u"Entity name", 1},
    {kYear, nullptr, 3},       {{}, u"Year", 3},
    {kQuarter, nullptr, 4},    {{}, u"Quarter", 4},
    {kMonth, nullptr, 5},      {{}, u"Month", 5},
    {kDay, nullptr, 6},        {{}, u"Day", 6},
};

// The fixed phrases of kAliases, normalised once (empty where the string table names the word).
const std::vector<QString>& NormalizedFixedAliases()
{
    static const std::vector<QString> phrases = [] {
        std::vector<QString> list;
        for (const Alias& alias : kAliases)
            list.push_back(alias.text ? NormalizePhrase(QString::fromUtf16(alias.text)) : QString());
        return list;
    }();
    return phrases;
}

} // namespace

CKeywordNames::CKeywordNames(const ICompileEnvironment& environment) : m_environment(environment) {}

const CKeywordNames::LoadedTexts& CKeywordNames::Texts() const
{
    if (!m_texts) {
        LoadedTexts texts;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString text = m_environment.LoadText(kTableWords[i].id);
            texts[i] = text.isEmpty() ? QString::fromUtf16(kTableWords[i].builtIn) : text;
        }
        m_texts = std::move(texts);
    }
    return *m_texts;
}

bool CKeywordNames::TextsBeginOutsideAscii() const
{
    for (const QString& text : Texts())
        if (text.isEmpty() || text.front().unicode() < 0x80)
            return false;
    return true;
}

bool CKeywordNames::BeginsWithPhrase(const QString& phrase, QStringView text)
{
    return BeginsWithNormalized(NormalizePhrase(phrase), text, NormalizedFirst(text));
}

bool CKeywordNames::EqualTrimmedNoCase(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool CKeywordNames::IsCustomCaption(QStringView text) const
{
    const std::optional<CurrentTableFacts> table = m_environment.CurrentTable();
    return table && table->customKeywordCaption.size() >= 2 && EqualTrimmedNoCase(text, table->customKeywordCaption);
}

bool CKeywordNames::IsKeywordName(QStringView text, bool allowCustom) const
{
    if (text.isEmpty())
        return false;
    const LoadedTexts& texts = Texts();
    const std::optional<QChar> first = NormalizedFirst(text);
    // The lexer asks at every token: an ASCII character that begins no fixed phrase leaves only the
    // string table's words and the custom caption to compare.
    if (first && first->unicode() < 0x80 && !DatePhrase().MayBeginWith(*first)
        && !FunctionPhrases().MayBeginWith(*first) && !EnglishWordPhrases().MayBeginWith(*first)) {
        for (size_t word = kDate; word <= kDay; ++word)
            if (StartsWithWord(text, texts[word]))
                return true;
        return allowCustom && IsCustomCaption(text);
    }
    if (StartsWithWord(text, texts[kDate]) || DatePhrase().BeginsAny(text, first))
        return true;
    if (FunctionPhrases().BeginsAny(text, first))
        return false;
    for (size_t word = kUnitNumber; word <= kDay; ++word)
        if (StartsWithWord(text, texts[word]))
            return true;
    if (allowCustom && IsCustomCaption(text))
        return true;
    // The fixed Chinese words: none begins with an ASCII character.
    if (text.front().unicode() >= 0x80) {
        for (QStringView word : kFixedLeadingWords)
            if (StartsWithWord(text, word))
                return true;
        if (kFixedLeadingCharacters.contains(text.front()))
            return true;
        for (QStringView word : kFixedWholeWords)
            if (text == word)
                return true;
    }
    return EnglishWordPhrases().BeginsAny(text, first);
}

int CKeywordNames::KeywordReferenceKind(const QString& word) const
{
    const LoadedTexts& texts = Texts();
    const std::vector<QString>& fixed = NormalizedFixedAliases();
    const std::optional<QChar> first = NormalizedFirst(word);
    for (size_t i = 0; i < std::size(kAliases); ++i) {
        const Alias& alias = kAliases[i];
        const QString phrase = alias.tableWord ? NormalizePhrase(texts[*alias.tableWord]) : fixed[i];
        if (BeginsWithNormalized(phrase, word, first))
            return alias.kind;
    }
    return 0;
}

#pragma once
// Recognition of the words users type for the page keywords (unit name, year, month ... and their simplified,
// traditional and English forms) and of the custom keyword's caption.
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class ICompileEnvironment;

class CKeywordNames
{
public:
    explicit CKeywordNames(const ICompileEnvironment& environment);

    // True when `text` begins with a keyword name; with `allowCustom` the whole text may also be the current
    // table's custom keyword caption.
    bool IsKeywordName(QStringView text, bool allowCustom) const;

    // The keyword kind (1-6 of AreaDescriptor) that a keyword word names; 0 when it names none of them.
    int KeywordReferenceKind(const QString& word) const;

    // The string-table texts are read on first use and kept; this drops them so that the next use reads
    // them again (a lexer does so for every new source text).
    void ForgetTexts() { m_texts.reset(); }

    // Whether every keyword word of the string table begins with a character outside ASCII, so that no
    // word, number or operator written in ASCII can begin one.
    bool TextsBeginOutsideAscii() const;

    // True when the text begins with the phrase, compared in lower case with double blanks and the blanks
    // beside "(" taken out.
    [[nodiscard]] static bool BeginsWithPhrase(const QString& phrase, QStringView text);
    // The two texts are equal in lower case once trimmed of blanks at both ends.
    [[nodiscard]] static bool EqualTrimmedNoCase(QStringView a, QStringView b);

private:
    // The keyword words the string table names, in the order of the ids in KeywordNames.cpp.
    using LoadedTexts = std::array<QString, 8>;

    const LoadedTexts& Texts() const;
    // The whole text, trimmed, is the current table's custom keyword caption.
    bool IsCustomCaption(QStringView text) const;

    const ICompileEnvironment& m_environment;
    mutable std::optional<LoadedTexts> m_texts;
};

#pragma once
// What the start-up reads of the launch string itself: whether it is long enough to run, the PDF batch
// request, its language ending, the GDP mark, the language code and its head. The login fields inside it are
// read by CLaunchFields.
#include <QString>

struct PdfBatchRequest
{
    QString reportFile; // segment 1
    QString pdfFile;    // segment 2
    QString keywords;   // segment 3: keyword and calculation text
    bool active = false;
};

class CLaunchString
{
public:
    static constexpr qsizetype kMinLength = 10;

    explicit CLaunchString(QString text) : m_text(std::move(text)) {}

    const QString& Text() const { return m_text; }
    // Fewer than kMinLength characters: the program does not run.
    bool IsLongEnough() const { return m_text.size() >= kMinLength; }
    // The three texts after "@1@", "@2@" and "@3@" when the string is longer than kMinLength and holds all
    // three markers; a segment whose markers stand in the wrong order is empty.
    PdfBatchRequest PdfRequest() const;
    // A string ending in TAB "MR}" (any case) ends in "}" instead; true when it was shortened.
    bool DropMrEnding();
    // The upper-cased string holds "GDP".
    bool IsGdpLaunch() const;
    // The interface language, upper-cased: field 6 when the braces hold 8 or more fields, otherwise the text
    // between the last TAB and the last "}". Empty for a GDP launch, and for a code that is no language tag.
    QString LanguageCode() const;
    // The string up to its first TAB; empty when it has none.
    QString Head() const;
    // The switch that registers the program with the desktop instead of running it.
    bool AsksRegistration() const { return m_text.contains(QStringLiteral("-Regserver")); }

    static bool IsLanguageTag(const QString& code);

private:
    QString m_text;
};

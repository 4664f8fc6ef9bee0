#pragma once
// Conversion between the multibyte text of report files and outside components (always code page 936,
// simplified Chinese) and the UTF-16 text used in memory; also holds the interface language code.
#include <QByteArray>
#include <QString>
#include <functional>

class CCodePageConverter
{
public:
    static constexpr int kAnsiCodePage = 936;

    CCodePageConverter() = default;
    virtual ~CCodePageConverter() = default;

    static int GetAnsiCodePage() { return kAnsiCodePage; }

    // Multibyte text -> UTF-16. `length` -1 takes the bytes up to the first zero byte, otherwise the text
    // ends after `length` bytes (or at an earlier zero byte). `capacity` counts UTF-16 characters including
    // the terminator: a result of `capacity` or more characters is cut to `capacity` - 1; -1 means no limit.
    // A byte pair that code page 936 lacks is read as GB18030 when that knows it, else as "?"; nothing of the
    // text after it is lost.
    static QString AnsiToWide(const QByteArray& bytes, qsizetype length = -1, qsizetype capacity = -1);

    // UTF-16 -> code page 936; a character the code page lacks becomes "?".
    static QByteArray WideToAnsi(const QString& text);

    // UTF-16 -> code page 936, with `substitute` giving the bytes for each character the code page lacks.
    static QByteArray WideToAnsi(const QString& text, const std::function<QByteArray(char32_t)>& substitute);

    // Upper-case culture name of the interface language ("ZH-CN", "ZH-TW", "EN-US"); set by the login.
    QString m_strLanguage;
};

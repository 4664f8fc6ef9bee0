/*
 * Turns the bytes of a text file into a string without NUL characters and splices such a string
 * into an edit's text. Both functions are stateless and leave their inputs unchanged.
 */
#include "dialogs/forms/ImportedText.h"

#include "model/CodePageConverter.h"

QString DecodeImportedText(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        const QByteArray units = bytes.mid(2);
        // Integer division gives whole UTF-16 units: five bytes after the mark make two
        // characters.
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(units.constData()), units.size() / 2);
    } else {
        QByteArray multibyte = bytes;
        multibyte.replace('\0', ' '); // the converter would end the text at a zero byte
        text = CCodePageConverter::AnsiToWide(multibyte, multibyte.size());
    }
    text.replace(QChar(u'\0'), QChar(u' '));
    return text;
}

std::optional<QString> InsertAtCaret(const QString& text, qsizetype caret, const QString& inserted)
{
    // A caret equal to the size is allowed and appends.
    if (caret < 0 || caret > text.size())
        return std::nullopt;
    return text.left(caret) + inserted + text.mid(caret);
}

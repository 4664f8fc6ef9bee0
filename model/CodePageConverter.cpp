#include "model/CodePageConverter.h"

#include "platform/IconvCodec.h"

namespace {

const char* const kCodePage936 = "CP936";
const char* const kGb18030 = "GB18030";
const char* const kUtf16 = "UTF-16LE";
const char kReplacement = '?';

QString FromUtf16Bytes(const QByteArray& utf16)
{
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

QByteArray ToUtf16Bytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Decodes one byte pair that the code page refused (user-defined pairs) with the wider GB18030 table.
bool DecodePairAsGb18030(const QByteArray& bytes, qsizetype at, QByteArray& utf16)
{
    if (at + 2 > bytes.size())
        return false;
    CIconvCodec codec(kGb18030, kUtf16);
    QByteArray decoded;
    const CIconvCodec::Result result = codec.Convert(bytes.mid(at, 2), 0, decoded);
    if (result.stop != CIconvCodec::Stop::Done || decoded.size() != 2)
        return false;
    utf16.append(decoded);
    return true;
}

// Runs `codec` over the whole of `input`. At each sequence it cannot convert, `substitute` (given the input
// position) appends a replacement to `output` and returns how many input bytes that replacement stands for.
// False when the conversion itself failed.
bool ConvertAll(CIconvCodec& codec, const QByteArray& input, QByteArray& output,
                const std::function<qsizetype(qsizetype)>& substitute)
{
    qsizetype position = 0;
    while (position < input.size()) {
        const CIconvCodec::Result result = codec.Convert(input, position, output);
        position += result.consumed;
        if (result.stop == CIconvCodec::Stop::Done)
            return true;
        if (result.stop == CIconvCodec::Stop::Failed)
            return false;
        position += substitute(position);
    }
    return true;
}

} // namespace

QString CCodePageConverter::AnsiToWide(const QByteArray& bytes, qsizetype length, qsizetype capacity)
{
    if (bytes.isEmpty() || length == 0 || capacity == 0)
        return QString();
    QByteArray text = length < 0 ? bytes : bytes.left(length);
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);

    CIconvCodec codec(kCodePage936, kUtf16);
    QByteArray utf16;
    const bool converted = ConvertAll(codec, text, utf16, [&text, &utf16](qsizetype position) -> qsizetype {
        if (DecodePairAsGb18030(text, position, utf16))
            return 2;
        utf16.append(ToUtf16Bytes(QString(QLatin1Char(kReplacement))));
        return 1;
    });
    if (!converted)
        return QString();
    QString wide = FromUtf16Bytes(utf16);
    if (capacity > 1 && wide.size() >= capacity)
        wide.truncate(capacity - 1);
    return wide;
}

QByteArray CCodePageConverter::WideToAnsi(const QString& text)
{
    QByteArray ansi = WideToAnsi(text, [](char32_t) { return QByteArray(1, kReplacement); });
    if (ansi.size() > 2 * text.size())
        ansi.truncate(2 * text.size() - 1);
    return ansi;
}

QByteArray CCodePageConverter::WideToAnsi(const QString& text, const std::function<QByteArray(char32_t)>& substitute)
{
    if (text.isEmpty())
        return QByteArray();
    CIconvCodec codec(kUtf16, kCodePage936);
    QByteArray ansi;
    const bool converted = ConvertAll(codec, ToUtf16Bytes(text), ansi, [&text, &ansi, &substitute](qsizetype position) -> qsizetype {
        // A character outside the code page; a surrogate pair counts as one character.
        const qsizetype unitIndex = position / 2;
        const QChar unit = text[unitIndex];
        const bool pair = unit.isHighSurrogate() && unitIndex + 1 < text.size() && text[unitIndex + 1].isLowSurrogate();
        ansi.append(substitute(pair ? QChar::surrogateToUcs4(unit, text[unitIndex + 1]) : unit.unicode()));
        return pair ? 4 : 2;
    });
    return converted ? ansi : QByteArray();
}

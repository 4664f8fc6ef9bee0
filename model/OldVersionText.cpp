#include "model/OldVersionText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace OldVersionText {

QString Decode(const char* bytes, qsizetype size)
{
    const void* nul = std::memchr(bytes, 0, size_t(size));
    const qsizetype length = nul ? static_cast<const char*>(nul) - bytes : size;
    QStringDecoder decoder("GBK");
    return decoder(QByteArrayView(bytes, length));
}

QByteArray Encode(const QString& text)
{
    QStringEncoder encoder("GBK");
    return encoder(text);
}

} // namespace OldVersionText

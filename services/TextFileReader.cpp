#include "services/TextFileReader.h"

#include "model/CodePageConverter.h"

#include <QFile>
#include <QStringDecoder>

namespace TextFileReader {

std::optional<QString> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked); // drops the mark itself
        return decoder.decode(bytes);
    }
    return CCodePageConverter::AnsiToWide(bytes, bytes.size());
}

} // namespace TextFileReader

#pragma once
// Texts of report files older than the current version: 8-bit text of code page 936.
#include <QByteArray>
#include <QString>

namespace OldVersionText {

// Decodes the bytes up to the first NUL (at most `size` bytes).
QString Decode(const char* bytes, qsizetype size);
QByteArray Encode(const QString& text);

} // namespace OldVersionText

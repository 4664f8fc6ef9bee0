#pragma once
// The text of a file as the program's own read-only viewer shows it: a byte-order mark (UTF-8, UTF-16,
// UTF-32) names the encoding; a file without one is code page 936 text, as the program writes its files.
#include <QString>

#include <optional>

namespace TextFileReader {

// The file's text; nullopt when it does not exist or cannot be read.
std::optional<QString> Read(const QString& path);

} // namespace TextFileReader

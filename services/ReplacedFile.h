#pragma once
// Files that arrive from outside (the file server, a mail): their names made safe, their bytes written whole.
#include <QByteArray>
#include <QString>

#include <optional>

namespace ReplacedFile {

// The base name of an outside name: the text after its last "/" or "\"; none when that is empty, "." or ".."
// or holds a control character.
std::optional<QString> BaseNameOf(const QString& name);

// Writes `bytes` to `path` through a temporary file of the same folder renamed over it: the file is complete
// or untouched, and a link at `path` is replaced, not followed. False when it could not be written.
[[nodiscard]] bool Write(const QString& path, const QByteArray& bytes);

} // namespace ReplacedFile

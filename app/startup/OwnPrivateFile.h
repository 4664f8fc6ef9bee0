#pragma once
// Files only their owner may read: reading one checks it is the user's own regular file, not a link and
// closed to group and others; writing one goes through a temporary file of mode 0600 renamed into place.
#include <QByteArray>
#include <QString>

#include <optional>

namespace OwnPrivateFile {

// The contents; none when the file is missing, a link, not regular, someone else's or open to others.
std::optional<QByteArray> Read(const QString& path);
// Makes the folder (0700) when missing and replaces the file whole; false with `error` set on failure.
bool Write(const QString& path, const QByteArray& contents, QString* error);

} // namespace OwnPrivateFile

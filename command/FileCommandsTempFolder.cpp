#include "command/FileCommandsTempFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace FileCommandsTempFolder {

QString Path()
{
    // QTemporaryDir makes the folder with owner-only rights under a random name.
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("zaqw-XXXXXX")));
    return folder.isValid() ? folder.path() : QString();
}

QString NewFilePath(const QString& prefix, const QString& suffix)
{
    const QString folder = Path();
    if (folder.isEmpty())
        return QString();
    QTemporaryFile file(QDir(folder).filePath(prefix + QStringLiteral("XXXXXX") + suffix));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString path = file.fileName();
    file.close();
    // The name is reserved; the caller makes the file anew.
    QFile::remove(path);
    return path;
}

} // namespace FileCommandsTempFolder

#include "model/PrivateTempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace PrivateTempFolder {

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

bool Holds(const QString& path)
{
    const QString folder = Path();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == QFileInfo(folder).canonicalFilePath();
}

} // namespace PrivateTempFolder

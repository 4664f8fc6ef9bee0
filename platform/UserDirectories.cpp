/*
 * Finds the program's locations, asking the environment first through EnvironmentPath. The
 * registry file falls back to its default right here, whereas the three override methods return an
 * empty string when nothing is set and leave the fallback to the caller.
 */
#include "platform/UserDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kAppFolder = QStringLiteral("zaqw");
}

QString CUserDirectories::EnvironmentPath(const char* name)
{
    QString path = qEnvironmentVariable(name);
    // "/data//" becomes "/data"; the size check keeps the root "/" from turning into an empty
    // path, which would read as not set.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString CUserDirectories::InstallDirOverride()
{
    return EnvironmentPath("ZAQ_INSTALL_DIR");
}

QString CUserDirectories::WorkDirOverride()
{
    return EnvironmentPath("ZAQ_WORK_DIR");
}

QString CUserDirectories::ConfigDirOverride()
{
    return EnvironmentPath("ZAQ_CONFIG_DIR");
}

QString CUserDirectories::DefaultInstallDir()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(kAppFolder);
}

QString CUserDirectories::RegistryFilePath()
{
    const QString overridden = EnvironmentPath("ZAQ_REGISTRY_FILE");
    if (!overridden.isEmpty())
        return overridden;
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(configHome).filePath(kAppFolder + QStringLiteral("/registry.conf"));
}

void CUserDirectories::EnsureDirectory(const QString& path)
{
    // A folder that already exists keeps its permissions.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    // The per-user data home itself may be missing on a fresh account; the folder is private to the user.
    QDir().mkpath(path);
    // Only the last folder is narrowed to its owner; parents that mkpath made on the way are not
    // touched.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

#pragma once
// Points the program's profiles, recent files, registry settings and work folder at a folder of the tests, so
// that a test program or the pictures never read or write the user's home.
#include <QDir>
#include <QString>

inline void UseFreshProgramFolders(const QString& root)
{
    qputenv("XDG_DATA_HOME", QDir(root).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(root).filePath(QStringLiteral("xdgconfig")).toLocal8Bit());
    qputenv("ZAQ_REGISTRY_FILE", QDir(root).filePath(QStringLiteral("registry.conf")).toLocal8Bit());
    qunsetenv("ZAQ_WORK_DIR");
    qunsetenv("ZAQ_CONFIG_DIR");
}

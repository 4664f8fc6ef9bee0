#pragma once
// Read-only stand-in for the system registry: a settings file of our own that holds the same keys and values.
//
// File format (UTF-8, one item a line, '#' or ';' starts a comment line):
//   [HKEY_LOCAL_MACHINE\Software\Tarvik\QX]     a key: hive and path, separated by backslashes
//   ZWZAQImportPath=D:\import                   a named value of that key
//   @=/opt/zaqw                                 the key's default (unnamed) value
// Keys and value names compare without regard to case, as registry names do; a trailing backslash of a key
// is ignored. A key exists when it is listed or when a key below it is listed.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class CRegistrySettings
{
public:
    CRegistrySettings() = default;

    // Reads the settings file at `path`. A missing file gives empty settings; lines that are neither a key,
    // a value nor a comment are listed in `errors` (when given) and skipped.
    static CRegistrySettings LoadFile(const QString& path, QStringList* errors = nullptr);
    static CRegistrySettings Parse(const QString& text, QStringList* errors = nullptr);

    bool KeyExists(const QString& key) const;
    // The value `name` of `key`; an empty name reads the default value. None when the key or value is missing.
    std::optional<QString> ReadValue(const QString& key, const QString& name) const;

private:
    static QString NormalisedKey(const QString& key);

    QHash<QString, QHash<QString, QString>> m_keys;
};

#pragma once
// The launch string a scheduled task's runs log in with, kept in the task's "J4Login.log".
//
// Layout: FF FE, then one UTF-16LE unit per character of the launch string, scrambled; no terminator. The
// scrambling XORs unit i with bytes 2i and 2i+1 (low, high) of a keystream: HMAC-SHA-256 under the user's
// own random key of the block counter (4 bytes, little-endian), 32 bytes a block. The key is a file of
// kKeyBytes random bytes, mode 0600, made on the first write.
//
// Only the user's own files count: a hand-over file or key that is a link, not a regular file, owned by
// someone else or readable or writable by the group or others reads as missing. Writes go to a temporary
// file (0600) renamed over the old one, in a folder made 0700 when missing.
#include <QByteArray>
#include <QString>

class CLaunchHandOver
{
public:
    static constexpr qsizetype kKeyBytes = 32;

    explicit CLaunchHandOver(QString keyPath) : m_keyPath(std::move(keyPath)) {}
    // The key file in the configuration folder.
    static QString KeyPathIn(const QString& configDir);

    // False with `error` set when the file or the key cannot be written; the old file is then unchanged.
    bool Write(const QString& path, const QString& launchString, QString* error) const;
    // The launch string; empty when the file is missing, unsafe, or does not begin with FF FE.
    QString Read(const QString& path) const;

    // The reversible scrambling both directions share.
    static QString Scramble(const QString& text, const QByteArray& key);
    static QString Unscramble(const QString& text, const QByteArray& key) { return Scramble(text, key); }

private:
    QByteArray ReadKey() const;
    QByteArray ReadOrMakeKey(QString* error) const;

    QString m_keyPath;
};

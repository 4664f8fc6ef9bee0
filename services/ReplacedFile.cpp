/*
 * Reduces an outside name to a bare file name, and writes a file by filling a temporary one and
 * renaming it over the target.
 */
#include "services/ReplacedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

std::optional<QString> ReplacedFile::BaseNameOf(const QString& name)
{
    // Without a separator both searches give -1 and mid(0) keeps the whole name; "a\b/c.txt" gives
    // "c.txt".
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QString base = name.mid(cut + 1);
    if (base.isEmpty() || base == u"." || base == u"..")
        return std::nullopt;
    for (const QChar c : base) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return base;
}

bool ReplacedFile::Write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    // The same folder means the same file system, and rename() cannot cross from one to another.
    QTemporaryFile temporary(target.absoluteDir().filePath(u".zaq-XXXXXX"_qs));
    // flush() hands Qt's buffer to the system and fsync() pushes it to the disk; both must come
    // before the rename, so the target name does not appear ahead of its bytes.
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush() ||
        ::fsync(temporary.handle()) != 0)
        return false;
    // rename() replaces whatever the name is, a link included, in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;
    // Switched off only now: until the rename has worked, each failure above relies on the
    // automatic removal.
    temporary.setAutoRemove(false);
    return true;
}

/*
 * Converts and tests file paths and table names as plain text through QFileInfo; the functions
 * share no state and none of them checks that a file exists.
 */
#include "exchange/ExchangePaths.h"

#include <QDir>
#include <QFileInfo>

QString FullPathWithDefaultExt(const QString& fileName, const QString& extension)
{
    if (fileName.isEmpty())
        return QString();
    QString full = QFileInfo(fileName).absoluteFilePath();
    if (!QFileInfo(full).fileName().contains(u'.'))
        full += u'.' + extension;
    return full;
}

QString PathDirectoryPart(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString TruncateSheetName(const QString& name)
{
    // Cutting in three passes ends at the earliest mark, whatever their order: "A#B$C" becomes
    // "A#B", then "A".
    QString sheet = name;
    for (const QChar end : {u'$', u':', u'#'})
        if (const qsizetype at = sheet.indexOf(end); at >= 0)
            sheet.truncate(at);
    return sheet;
}

QString JetTableNameFromPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo file(path);
    if (file.suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0)
        return file.completeBaseName();
    QString name = file.fileName();
    name.replace(u'.', u'#');
    return name;
}

bool IsFullPath(const QString& path)
{
    // A path that still holds ".." does not count as full: "/a/../b" cleans to "/b" and differs.
    return !path.isEmpty() && QDir::cleanPath(QFileInfo(path).absoluteFilePath()).compare(path, Qt::CaseInsensitive) == 0;
}

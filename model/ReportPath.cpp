#include "model/ReportPath.h"

#include "model/ReportFileService.h"

#include <QDir>
#include <QFileInfo>

namespace ReportPath {

std::optional<QString> FromUserName(const QString& name)
{
    if (name.contains(QChar(0)))
        return std::nullopt;
    QString path = name;
    path.replace(u'\\', u'/');
    return path;
}

QString ResolveExisting(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return path;
}

QString WithReportExtension(const QString& path)
{
    QString base = path;
    CReportFileService::CutExtension(base);
    return ResolveExisting(base + QStringLiteral(".rep"));
}

bool EndsWithNoCase(const QString& path, const QString& extension)
{
    return path.size() >= extension.size() && path.right(extension.size()).compare(extension, Qt::CaseInsensitive) == 0;
}

} // namespace ReportPath

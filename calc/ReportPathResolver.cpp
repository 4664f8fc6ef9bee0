/*
 * Turns a report name into a file path in stages: take the user's form of the name, choose the
 * folder, check or append the extension, then check the length. The length comes last because an
 * appended extension counts towards the limit. Each refusal raises the same error code.
 */
#include "calc/ReportPathResolver.h"

#include "calc/CompileEnvironment.h"
#include "calc/ErrorCodes.h"
#include "model/ReportPath.h"

#include <QDir>

CReportPathResolver::CReportPathResolver(const ICompileEnvironment& environment) : m_environment(environment) {}

// "D:/rep/a" becomes "<folder of D>/rep/a"; a drive that no setting maps cannot be reached.
QString CReportPathResolver::MapDriveLetter(const QString& path) const
{
    const bool hasDrive = path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter()
                          && path.at(0).unicode() < 0x80;
    // A second colon, as in "D:/a:b", or one that follows no ASCII letter is refused; a path with
    // no colon passes unchanged.
    if (!hasDrive || path.indexOf(u':', 2) >= 0) {
        if (path.contains(u':'))
            ThrowRunError(ERR_BAD_REPORT_NAME);
        return path;
    }
    const QString folder = m_environment.DriveLetterFolder(path.at(0).toUpper());
    if (folder.isEmpty())
        ThrowRunError(ERR_BAD_REPORT_NAME);
    // "D:a" and "D:/a" give the same path, since the missing slash is put in here.
    QString rest = path.mid(2);
    if (!rest.startsWith(u'/'))
        rest.prepend(u'/');
    return QDir::cleanPath(folder + rest);
}

QString CReportPathResolver::Complete(const QString& name, const QString& extension) const
{
    const std::optional<QString> userName = ReportPath::FromUserName(name);
    if (!userName)
        ThrowRunError(ERR_BAD_REPORT_NAME);
    const QString normalized = *userName;
    QString path;
    QString fileName;
    if (!normalized.contains(u':') && !normalized.contains(u'/')) {
        QString folder;
        if (const std::optional<QString> active = m_environment.ActiveReportPath()) {
            QString activePath = *active;
            activePath.replace(u'\\', u'/');
            // Without a slash lastIndexOf gives -1, so left(0) leaves the folder empty and the
            // bare name stands alone.
            folder = activePath.left(activePath.lastIndexOf(u'/') + 1);
        }
        path = folder + normalized;
        fileName = normalized;
    } else {
        const QString mapped = MapDriveLetter(normalized);
        if (mapped.endsWith(u'/'))
            ThrowRunError(ERR_BAD_REPORT_NAME); // a folder, not a file
        path = QDir::cleanPath(QDir::current().absoluteFilePath(mapped));
        fileName = path.mid(path.lastIndexOf(u'/') + 1);
    }
    if (fileName.isEmpty())
        ThrowRunError(ERR_BAD_REPORT_NAME);
    // Looked for in the file name alone, so that the dot of a folder, as in "v1.2/a", is not taken
    // for an extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot >= 0) {
        if (fileName.mid(dot + 1).compare(extension, Qt::CaseInsensitive) != 0)
            ThrowRunError(ERR_BAD_REPORT_NAME);
    } else {
        path += u'.' + extension;
    }
    if (path.size() > kMaxPathLength)
        ThrowRunError(ERR_BAD_REPORT_NAME);
    return path;
}

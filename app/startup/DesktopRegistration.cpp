#include "app/startup/DesktopRegistration.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

const QString CDesktopRegistration::kMimeType = QStringLiteral("application/x-zaq-report");

namespace {

bool WriteWhole(const QString& path, const QString& text, QString* error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("不能建立文件夹%1").arg(QFileInfo(path).absolutePath());
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Runs a cache tool when it is installed; the registration holds without it.
void RunWhenInstalled(const QString& name, const QStringList& arguments)
{
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    const QString program = QStandardPaths::findExecutable(name, folders);
    if (!program.isEmpty())
        QProcess::execute(program, arguments);
}

} // namespace

QString CDesktopRegistration::QuotedExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar character : argument) {
        if (character == u'"' || character == u'`' || character == u'$' || character == u'\\')
            quoted += u'\\';
        quoted += character;
    }
    // The desktop entry's string escapes come on top, and "%" is a field code.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

QString CDesktopRegistration::DesktopEntry(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=ZAQ报表\n"
                          "Comment=ZAQ-电子表\n"
                          "Exec=%1 %f\n"
                          "MimeType=%2;\n"
                          "Terminal=false\n"
                          "Categories=Office;Spreadsheet;\n")
        .arg(QuotedExecArgument(program), kMimeType);
}

QString CDesktopRegistration::MimePackage()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>ZAQ-电子表</comment>\n"
                          "    <glob pattern=\"*.rep\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(kMimeType);
}

bool CDesktopRegistration::Register(const QString& dataHome, const QString& program, QString* error)
{
    const QDir home(dataHome);
    if (!WriteWhole(home.filePath(QStringLiteral("applications/zaqw.desktop")), DesktopEntry(program), error) ||
        !WriteWhole(home.filePath(QStringLiteral("mime/packages/zaqw-report.xml")), MimePackage(), error))
        return false;
    RunWhenInstalled(QStringLiteral("update-mime-database"), {home.filePath(QStringLiteral("mime"))});
    RunWhenInstalled(QStringLiteral("update-desktop-database"), {home.filePath(QStringLiteral("applications"))});
    return true;
}

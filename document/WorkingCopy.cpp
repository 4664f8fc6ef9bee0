/*
 * Reserves a random name in the private folder and derives the names of the report copy and its
 * companion from it by changing the extension. The placeholder path is the only state: while it is
 * empty, CopyFrom refuses and the destructor does nothing. The placeholder stays on the disk as
 * long as the object, which keeps the name taken.
 */
#include "document/WorkingCopy.h"

#include "document/SafeFileCopy.h"
#include "model/PrivateTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Every four-digit name is tried at most about once before giving up.
constexpr int kNameAttempts = 0x10000;

QString WithExtension(const QString& path, const QString& extension)
{
    // Only a dot after the last slash starts an extension: "/a.b/report" is not cut, because its
    // dot belongs to the folder.
    QString result = path;
    const qsizetype dot = result.lastIndexOf(u'.');
    if (dot > result.lastIndexOf(u'/'))
        result.truncate(dot);
    return result + extension;
}

// The ".vep" beside `path`, found without regard to case; empty when there is none.
QString CompanionVep(const QString& path)
{
    const QFileInfo info(WithExtension(path, QStringLiteral(".vep")));
    const QDir folder = info.absoluteDir();
    const QStringList found = folder.entryList({info.fileName()}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : found) {
        // entryList reads the name as a wildcard pattern, so the full name is compared again.
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

} // namespace

CWorkingCopy::CWorkingCopy()
{
    const QString folder = PrivateTempFolder::Path();
    if (folder.isEmpty())
        return;
    quint32 number = QRandomGenerator::global()->bounded(0x10000u);
    // The number wraps from FFFF to 0000, so a random start still reaches all 65536 names.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt, number = (number + 1) & 0xFFFF) {
        const QString hex = QString::number(number, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(QStringLiteral("$tk") + hex + QStringLiteral(".tmp"));
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            m_strPlaceholder = path;
            return;
        }
    }
}

CWorkingCopy::~CWorkingCopy()
{
    if (!IsValid())
        return;
    // Removing a file that was never made just fails, so no check is needed.
    QFile::remove(ReportPath());
    QFile::remove(VepPath());
    // A report of the old flat form leaves its ".bak" beside the copy while it is converted.
    QFile::remove(WithExtension(m_strPlaceholder, QStringLiteral(".bak")));
    QFile::remove(m_strPlaceholder);
}

QString CWorkingCopy::ReportPath() const
{
    return IsValid() ? WithExtension(m_strPlaceholder, QStringLiteral(".rep")) : QString();
}

QString CWorkingCopy::VepPath() const
{
    return IsValid() ? WithExtension(m_strPlaceholder, QStringLiteral(".vep")) : QString();
}

bool CWorkingCopy::CopyFrom(const QString& source)
{
    if (!IsValid())
        return false;
    const QString vep = CompanionVep(source);
    if (!vep.isEmpty() && !SafeFileCopy::CopyOver(vep, VepPath()))
        return false;
    if (!SafeFileCopy::CopyOver(source, ReportPath()))
        return false;
    // CopyOver gives a new file the source's rights, so a read-only report would otherwise give a
    // read-only copy.
    QFile::setPermissions(ReportPath(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

/*
 * Holds a temporary name from construction until Commit or destruction. m_strTemporary stays empty
 * when no name could be made, so Commit fails and the destructor has nothing to remove.
 */
#include "exchange/ReplacementFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

CReplacementFile::CReplacementFile(const QString& target, const QString& ending)
    : m_strTarget(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_strTarget);
    const QString suffix = !ending.isEmpty() ? ending : info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // For sales.dbf the template is .sales.XXXXXX.dbf in the same folder, which keeps the rename
    // in Commit within one file system.
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() +
                        QStringLiteral(".XXXXXX") + suffix);
    file.setAutoRemove(false);
    if (!file.open())
        return;
    m_strTemporary = file.fileName();
    file.close();
    // The name is reserved; the writer makes the file anew.
    QFile::remove(m_strTemporary);
}

CReplacementFile::~CReplacementFile()
{
    if (!m_bCommitted && !m_strTemporary.isEmpty())
        QFile::remove(m_strTemporary);
}

bool CReplacementFile::Commit()
{
    if (m_strTemporary.isEmpty() || !QFileInfo::exists(m_strTemporary))
        return false;
    if (std::rename(QFile::encodeName(m_strTemporary).constData(), QFile::encodeName(m_strTarget).constData()) != 0)
        return false;
    // From here the destructor leaves the temporary name alone.
    m_bCommitted = true;
    return true;
}

/*
 * Stages a writer's output in the private temporary folder; Commit then streams it into a
 * CReplacementFile that takes the target's place. The writer has to be done with the file before
 * Commit reads it. The destructor removes the staged file whether or not Commit succeeded.
 */
#include "exchange/ReplacementPath.h"

#include "model/PrivateTempFolder.h"
#include "platform/ReplacementFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

} // namespace

CReplacementPath::CReplacementPath(const QString& target, const QString& ending)
    : m_strTarget(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_strTarget);
    const QString suffix = !ending.isEmpty() ? ending : info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    m_strTemporary = PrivateTempFolder::NewFilePath(QStringLiteral("staged"), suffix);
}

CReplacementPath::~CReplacementPath()
{
    if (!m_strTemporary.isEmpty())
        QFile::remove(m_strTemporary);
}

bool CReplacementPath::Commit()
{
    QFile staged(m_strTemporary);
    if (m_strTemporary.isEmpty() || !staged.open(QIODevice::ReadOnly))
        return false;
    CReplacementFile replacement(m_strTarget);
    if (!replacement.Create(CReplacementFile::ModeFor(m_strTarget)))
        return false;
    QFile copy;
    // DontCloseHandle keeps the descriptor open when copy closes, because it belongs to
    // replacement.
    if (!copy.open(replacement.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return false;
    while (!staged.atEnd()) {
        const QByteArray chunk = staged.read(kCopyChunk);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size())
            return false;
    }
    // The flush brings out errors of buffered writes while the target can still be left alone.
    if (staged.error() != QFileDevice::NoError || !copy.flush())
        return false;
    copy.close();
    return replacement.Commit();
}

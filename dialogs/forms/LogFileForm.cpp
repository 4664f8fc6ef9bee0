/*
 * Shows a log file in an edit control, copies it to a chosen file or deletes it. Init fills the
 * control through ReadLog, and OnControl passes clicks on to Clear and Save. Save copies the
 * file's bytes from disk, not the text on screen, so the copy keeps the log's encoding.
 */
#include "dialogs/forms/LogFileForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/CodePageConverter.h"
#include "model/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
const QByteArray kByteOrderMark("\xFF\xFE", 2);

} // namespace

CLogFileForm::CLogFileForm(const QString& logPath, std::function<void()> logCleared, IFileChoiceSeam* files)
    : m_logPath(logPath), m_logCleared(std::move(logCleared)), m_pFiles(files)
{
}

std::optional<QString> CLogFileForm::ReadLog(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got even after a failure, so only the error state tells a broken
    // read from an empty file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // The mark decides the decoding and is cut off first: FF FE 41 00 leaves 41 00, which gives
    // "A".
    if (bytes.startsWith(kByteOrderMark))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(kByteOrderMark.size()));
    return CCodePageConverter::AnsiToWide(bytes, bytes.size());
}

void CLogFileForm::Init(IDialogControls& controls)
{
    const std::optional<QString> text = ReadLog(m_logPath);
    if (!text) {
        controls.Messages().Tell(LoadResString(kReadFailedText));
        return;
    }
    controls.SetText(kTextId, *text);
}

void CLogFileForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kClearId && event == ControlEvent::Clicked)
        Clear(controls);
    else if (id == kSaveId && event == ControlEvent::Clicked)
        Save(controls);
}

void CLogFileForm::Save(IDialogControls& controls)
{
    if (!m_pFiles)
        return;
    FileChoiceRequest request;
    request.open = false;
    request.defaultExtension = QStringLiteral("*.txt");
    request.fileName = LoadResString(kNewFileText);
    request.filter = LoadResString(kTextFilterText);
    request.mode = 3; // save as, asking before a file is replaced
    request.title = LoadResString(kSaveAsTitleText);
    const std::optional<FileChoice> choice = m_pFiles->ChooseFile(request);
    if (!choice || choice->paths.isEmpty())
        return;
    if (!CopyLog(m_logPath, choice->paths.first()))
        controls.Messages().Tell(LoadResString(kSaveFailedText));
}

bool CLogFileForm::CopyLog(const QString& logPath, const QString& target)
{
    const QFileInfo log(logPath);
    if (!log.exists())
        return true;
    // Copying the log onto itself would only risk it.
    const QFileInfo targetInfo(target);
    // canonicalFilePath resolves links and is empty for a file that does not exist, so both files
    // must exist before their paths are compared.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == log.canonicalFilePath())
        return true;
    QFile source(logPath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    QSaveFile copy(target);
    // QSaveFile replaces the target only in commit. If opening fails or fewer bytes are written,
    // commit is not reached and an existing target keeps its content.
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.commit();
}

void CLogFileForm::Clear(IDialogControls& controls)
{
    if (QFileInfo::exists(m_logPath) && !QFile::remove(m_logPath)) {
        controls.Messages().Tell(LoadResString(kReadFailedText));
        return;
    }
    // Also reached when there was no file to delete; a failed removal returns earlier, so the
    // callback does not run while the old log remains.
    if (m_logCleared)
        m_logCleared();
    controls.SetText(kTextId, QString());
}

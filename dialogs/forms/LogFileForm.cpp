#include "dialogs/forms/LogFileForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/CodePageConverter.h"
#include "model/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
const QByteArray kByteOrderMark("\xFF\xFE", 2);

} // namespace

CLogFileForm::CLogFileForm(const QString& logPath, std::function<void()> logCleared)
    : m_logPath(logPath), m_logCleared(std::move(logCleared))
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
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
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
}

void CLogFileForm::Clear(IDialogControls& controls)
{
    if (QFileInfo::exists(m_logPath) && !QFile::remove(m_logPath)) {
        controls.Messages().Tell(LoadResString(kReadFailedText));
        return;
    }
    if (m_logCleared)
        m_logCleared();
    controls.SetText(kTextId, QString());
}

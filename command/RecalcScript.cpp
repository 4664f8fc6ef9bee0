/*
 * Turns a list of report paths into a script and back. Save writes each path between double quotes
 * among the commands; Load looks only at the quotes and ignores the commands. Add does not test a
 * path, so IsScriptablePath has to be asked beforehand.
 */
#include "command/RecalcScript.h"

#include "command/BatchFileText.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray kUtf16Mark("\xFF\xFE", 2);
const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);

// The leading mark decides the encoding; bytes without a mark are read as UTF-8.
QString DecodeScript(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf16Mark)) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(bytes.mid(kUtf16Mark.size()));
    }
    // Only a mark that is there is skipped; a file without one keeps its first bytes.
    const QByteArray body = bytes.startsWith(kUtf8Mark) ? bytes.mid(kUtf8Mark.size()) : bytes;
    return QString::fromUtf8(body);
}

} // namespace

CRecalcScript::CRecalcScript(const QString& path)
{
    (void)Load(path); // a script that cannot be read is an empty one
}

bool CRecalcScript::Load(const QString& path)
{
    // Emptied before the open, so a failed load leaves no old paths behind.
    m_paths.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = DecodeScript(file.readAll());
    qsizetype open = text.indexOf(QLatin1Char('"'));
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), open + 1);
        // A quote without a partner ends the scan, and the text after it is dropped.
        if (close < 0)
            break;
        m_paths.append(text.mid(open + 1, close - open - 1));
        // Resuming behind the closing quote keeps the pairs in step: "a" x "b" gives a and b,
        // never x.
        open = text.indexOf(QLatin1Char('"'), close + 1);
    }
    return true;
}

QByteArray CRecalcScript::ScriptBytes() const
{
    QString text = QStringLiteral("SET SWITCH OFF");
    // An empty list leaves only the first and the last command.
    for (const QString& path : m_paths)
        text += QStringLiteral("\r\nopen \"") + path + QStringLiteral("\"\r\nrecal\r\nsave\r\n");
    text += QStringLiteral("\r\nExit");
    return CBatchFileText::EncodeMarked(text);
}

bool CRecalcScript::Save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ScriptBytes()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool CRecalcScript::IsScriptablePath(const QString& path)
{
    return !path.contains(QLatin1Char('"')) && !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
}

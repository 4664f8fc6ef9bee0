/*
 * Builds log entries and appends them to files in the work directory, opening and closing the file
 * for each entry. Both logs go through AppendEntry, which reports failure by its result, and the
 * public methods turn that into a message box. The error log also keeps a flag that decides
 * whether the run header is still due.
 */
#include "model/LogWriter.h"

#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/UnicodeTextFile.h"

#include <QDir>
#include <QFile>

const QString CLogWriter::kErrorLogName = QStringLiteral("zaqerr.log");
const QString CLogWriter::kDebugLogName = QStringLiteral("zaqdebug.log");

namespace {
const int kRunHeaderText = 62071;     // "\r\n%d年%d月%d日 %d时%d分 开始运行日志......\r\n"
const int kErrorLogFailedText = 62076; // "写日志文件<zaqerr.log>错误！"
const char kByteOrderMark[] = "\xFF\xFE";
} // namespace

CLogWriter::CLogWriter(CGlobalServices& services)
    : m_services(services)
{
}

QString CLogWriter::ErrorLogPath() const
{
    return QDir(m_services.GetWorkDir()).filePath(kErrorLogName);
}

QString CLogWriter::DebugLogPath() const
{
    return QDir(m_services.GetWorkDir()).filePath(kDebugLogName);
}

QString CLogWriter::RunHeader() const
{
    const QDateTime now = m_now();
    // The format must stay UTF-8 for asprintf and take five integers in this order, year to
    // minute.
    const QByteArray format = LoadResString(kRunHeaderText).toUtf8();
    return QString::asprintf(format.constData(), now.date().year(), now.date().month(), now.date().day(),
                             now.time().hour(), now.time().minute());
}

bool CLogWriter::AppendEntry(const QString& path, const QString& entry)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Only an empty file gets the mark, so later entries never put one in the middle.
    const QByteArray bytes = (file.size() == 0 ? QByteArray(kByteOrderMark, 2) : QByteArray()) + CUnicodeTextFile::ToUtf16Le(entry);
    // Flushing brings a failure of the buffered write into the result.
    return file.write(bytes) == bytes.size() && file.flush();
}

void CLogWriter::WriteErrorLog(const QString& message)
{
    if (!m_bErrorEnabled)
        return;
    const QString entry = m_bRunHeaderWritten ? message : RunHeader() + message;
    if (entry.isEmpty())
        return;
    if (!AppendEntry(ErrorLogPath(), entry)) {
        ShowMessageBox(LoadResString(kErrorLogFailedText));
        return;
    }
    // A header lost with a failed entry is written with the next one.
    m_bRunHeaderWritten = 1;
}

void CLogWriter::WriteDebugLog(const QString& message)
{
    if (!m_bDebugEnabled)
        return;
    if (!AppendEntry(DebugLogPath(), message + QStringLiteral("\r\n")))
        ShowMessageBox(QStringLiteral("zaqdebug.log error"));
}

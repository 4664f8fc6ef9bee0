#include "command/ScheduledJob.h"

#include "command/TaskFolder.h"
#include "command/TaskRunRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace {

const QByteArray kMarkerPrefix = "# ZaqW scheduled recalculation: ";

// The table split into lines, each with its own line end, so that joining them gives the table back.
QList<QByteArray> SplitKeepingEnds(const QByteArray& table)
{
    QList<QByteArray> lines;
    qsizetype begin = 0;
    while (begin < table.size()) {
        qsizetype end = table.indexOf('\n', begin);
        end = end < 0 ? table.size() : end + 1;
        lines.append(table.mid(begin, end - begin));
        begin = end;
    }
    return lines;
}

QByteArray WithoutLineEnd(const QByteArray& line)
{
    return line.endsWith('\n') ? line.chopped(1) : line;
}

// The words of the command part of a cron line of ours: single-quoted pieces and backslash escapes, up to the
// output redirection.
QStringList CommandWords(const QString& command)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype close = command.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype last = close < 0 ? command.size() : close;
            word += command.mid(i + 1, last - i - 1).replace(QStringLiteral("\\%"), QStringLiteral("%"));
            inWord = true;
            i = last;
        } else if (c == QLatin1Char('\\') && i + 1 < command.size()) {
            word += command.at(++i);
            inWord = true;
        } else if (c == QLatin1Char(' ')) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('>') && !inWord) {
            break;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// The table without the marker line of `name` and the job line under it.
QByteArray WithoutJob(const QByteArray& table, const QString& name)
{
    QByteArray kept;
    const QList<QByteArray> lines = SplitKeepingEnds(table);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (WithoutLineEnd(lines.at(i)) == CScheduledJob::MarkerLine(name)) {
            ++i; // the job's own line goes with its marker
            continue;
        }
        kept += lines.at(i);
    }
    return kept;
}

bool MakeTaskRoot(const QString& taskRoot)
{
    return QFileInfo(taskRoot).isDir() ||
           QDir().mkdir(taskRoot, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString EditLockPath(const QString& taskRoot)
{
    return QDir(taskRoot).filePath(QStringLiteral(".crontab.lock"));
}

} // namespace

CScheduledJob::CScheduledJob(ICrontab& crontab, QString taskRoot, Clock clock)
    : m_crontab(crontab), m_taskRoot(std::move(taskRoot)), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
}

void CScheduledJob::SetStartTime(const QDateTime& start)
{
    m_trigger.start = QDateTime(start.date(), QTime(start.time().hour(), start.time().minute()));
}

void CScheduledJob::Reset()
{
    m_trigger = TaskTrigger();
    m_application.clear();
    m_parameters.clear();
    m_workingDirectory.clear();
    m_comment.clear();
}

QByteArray CScheduledJob::MarkerLine(const QString& name)
{
    return kMarkerPrefix + name.toUtf8();
}

QString CScheduledJob::CronQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QByteArray CScheduledJob::CronLine(const TaskTrigger& trigger, const QString& application, const QString& parameters,
                                   const QString& workingDirectory, const QString& logPath)
{
    QString command;
    if (!workingDirectory.isEmpty())
        command += QStringLiteral("cd ") + CronQuoted(workingDirectory) + QStringLiteral(" && ");
    command += CronQuoted(application);
    if (!parameters.isEmpty())
        command += QLatin1Char(' ') + CronQuoted(parameters);
    command += QStringLiteral(" >> ") + CronQuoted(logPath) + QStringLiteral(" 2>&1");
    return (trigger.CronFields() + QLatin1Char(' ') + command).toUtf8();
}

quint32 CScheduledJob::FromOutcome(const ICrontab::Outcome& outcome)
{
    m_lastMessage = outcome.message;
    switch (outcome.result) {
    case ICrontab::Result::Ok:
        return kOk;
    case ICrontab::Result::NotPermitted:
        return kNotPermitted;
    case ICrontab::Result::NotInstalled:
        return kNotInstalled;
    default:
        return kFail;
    }
}

quint32 CScheduledJob::ReadTable(QByteArray& table)
{
    return FromOutcome(m_crontab.Read(table));
}

bool CScheduledJob::FindJob(const QByteArray& table, const QString& name, JobLines* lines) const
{
    const QList<QByteArray> all = SplitKeepingEnds(table);
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        if (WithoutLineEnd(all.at(i)) != MarkerLine(name))
            continue;
        if (lines) {
            const QString cronLine = QString::fromUtf8(WithoutLineEnd(all.at(i + 1)));
            const QString command = cronLine.section(QLatin1Char(' '), 5);
            QStringList words = CommandWords(command);
            if (words.size() >= 4 && words.at(0) == QStringLiteral("cd") && words.at(2) == QStringLiteral("&&"))
                words = words.mid(3);
            lines->application = words.value(0);
            lines->parameters = words.value(1);
        }
        return true;
    }
    return false;
}

quint32 CScheduledJob::EditTable(const std::function<quint32(const QByteArray& table)>& edit)
{
    m_lastMessage.clear();
    QLockFile lock(EditLockPath(m_taskRoot));
    if (!MakeTaskRoot(m_taskRoot) || !lock.lock())
        return kFail;
    QByteArray table;
    if (const quint32 read = ReadTable(table); read != kOk)
        return read;
    return edit(table);
}

quint32 CScheduledJob::CreateJob(const QString& name, bool failIfExists)
{
    m_lastMessage.clear();
    if (!m_trigger.start.isValid() || name.isEmpty() || m_application.isEmpty())
        return kFail;
    return EditTable([&](const QByteArray& table) {
        if (failIfExists && FindJob(table, name))
            return kFileExists;
        const CTaskFolder folder(m_taskRoot, name);
        QSaveFile bounds(folder.BoundsPath());
        if (!bounds.open(QIODevice::WriteOnly) || bounds.write(m_trigger.ToText()) < 0 || !bounds.commit()) {
            m_lastMessage = bounds.errorString();
            return kFail;
        }
        QByteArray kept = WithoutJob(table, name);
        if (!kept.isEmpty() && !kept.endsWith('\n'))
            kept += '\n';
        kept += MarkerLine(name) + '\n';
        kept += CronLine(m_trigger, m_application, m_parameters, m_workingDirectory, folder.LogPath()) + '\n';
        return FromOutcome(m_crontab.Write(kept));
    });
}

quint32 CScheduledJob::DeleteJob(const QString& name)
{
    m_lastMessage.clear();
    if (name.isEmpty())
        return kFail;
    return EditTable([&](const QByteArray& table) {
        return FindJob(table, name) ? FromOutcome(m_crontab.Write(WithoutJob(table, name))) : kFail;
    });
}

bool CScheduledJob::JobExists(const QString& name)
{
    QByteArray table;
    return !name.isEmpty() && ReadTable(table) == kOk && FindJob(table, name);
}

bool CScheduledJob::ReadTrigger(const QString& name, TaskTrigger& trigger) const
{
    QFile file(CTaskFolder(m_taskRoot, name).BoundsPath());
    return file.open(QIODevice::ReadOnly) && TaskTrigger::FromText(file.readAll(), trigger);
}

QString CScheduledJob::GetLastRunTimeText(const QString& name)
{
    if (!JobExists(name))
        return {};
    const CTaskRunRecord record = CTaskRunRecord::Read(CTaskFolder(m_taskRoot, name));
    return record.started.isValid() ? RunTimeText(record.started) : QString();
}

QString CScheduledJob::GetNextRunTimeText(const QString& name)
{
    TaskTrigger trigger;
    if (!JobExists(name) || !ReadTrigger(name, trigger))
        return {};
    const QDateTime next = trigger.NextRunAfter(m_clock());
    return next.isValid() ? RunTimeText(next) : QString();
}

quint32 CScheduledJob::GetJobStatus(const QString& name)
{
    QByteArray table;
    if (const quint32 read = ReadTable(table); read != kOk)
        return read;
    if (!FindJob(table, name))
        return kFail;
    const CTaskFolder folder(m_taskRoot, name);
    if (CTaskRunRecord::IsRunning(folder))
        return kRunning;
    const CTaskRunRecord record = CTaskRunRecord::Read(folder);
    if (!record.finished) {
        TaskTrigger trigger;
        const bool scheduled = ReadTrigger(name, trigger) && trigger.NextRunAfter(m_clock()).isValid();
        return scheduled ? kHasNotRun : kNotScheduled;
    }
    return record.exitCode == 0 ? kReady : kLastRunFailed;
}

QString CScheduledJob::GetJobApplicationName(const QString& name)
{
    QByteArray table;
    JobLines lines;
    return ReadTable(table) == kOk && FindJob(table, name, &lines) ? lines.application : QString();
}

QString CScheduledJob::GetJobParameters(const QString& name)
{
    QByteArray table;
    JobLines lines;
    return ReadTable(table) == kOk && FindJob(table, name, &lines) ? lines.parameters : QString();
}

#pragma once
// One scheduled recalculation job and the calls the task dialogs make on the scheduler. The scheduler is the
// user's crontab: a job is a marker line of ours naming it and the cron line under it; every other line of the
// table is kept byte for byte. The job's start, end and frequency also lie in its task folder, where the
// scheduled start checks them and keeps the record of its runs.
#include "command/ICrontab.h"
#include "command/TaskTrigger.h"

#include <QDateTime>
#include <QString>
#include <functional>

class CScheduledJob
{
public:
    // Results of the operations.
    static constexpr quint32 kOk = 0;
    static constexpr quint32 kFail = 0x80004005;
    static constexpr quint32 kFileExists = 0x80070050;
    static constexpr quint32 kNotPermitted = 0x80070005;
    static constexpr quint32 kNotInstalled = 0x80070002;
    // Status codes.
    static constexpr quint32 kReady = 0x41300;
    static constexpr quint32 kRunning = 0x41301;
    static constexpr quint32 kHasNotRun = 0x41303;
    static constexpr quint32 kNotScheduled = 0x41305;
    static constexpr quint32 kLastRunFailed = 0x80041390;

    using Clock = std::function<QDateTime()>;

    // `taskRoot` holds the task folders; `clock` gives the local time (the system's when empty).
    CScheduledJob(ICrontab& crontab, QString taskRoot, Clock clock = {});

    void SetStartTime(const QDateTime& start);
    void SetEndDate(const QDate& end) { m_trigger.end = end; }
    void SetFrequency(int frequency) { m_trigger.frequency = frequency; }
    void SetApplicationName(const QString& application) { m_application = application; }
    void SetParameters(const QString& parameters) { m_parameters = parameters; }
    void SetWorkingDirectory(const QString& directory) { m_workingDirectory = directory; }
    void SetComment(const QString& comment) { m_comment = comment; }
    void Reset();
    const TaskTrigger& Trigger() const { return m_trigger; }

    // Adds the job; an existing one is replaced, or with `failIfExists` left alone (kFileExists).
    quint32 CreateJob(const QString& name, bool failIfExists);
    quint32 DeleteJob(const QString& name);
    [[nodiscard]] bool JobExists(const QString& name);

    QString GetLastRunTimeText(const QString& name);
    QString GetNextRunTimeText(const QString& name);
    quint32 GetJobStatus(const QString& name);
    QString GetJobApplicationName(const QString& name);
    QString GetJobParameters(const QString& name);

    // The scheduler's reason for the last refusal.
    QString LastMessage() const { return m_lastMessage; }

    // The table's marker line of the job `name`.
    static QByteArray MarkerLine(const QString& name);
    // The cron line that runs `application` with `parameters` at `trigger`, appending its output to `logPath`.
    static QByteArray CronLine(const TaskTrigger& trigger, const QString& application, const QString& parameters,
                               const QString& workingDirectory, const QString& logPath);
    // Text quoted for the shell under cron: in single quotes, "'" and "%" escaped.
    static QString CronQuoted(const QString& text);

private:
    struct JobLines
    {
        QString application;
        QString parameters;
    };
    quint32 ReadTable(QByteArray& table);
    // Runs `edit` on the table read under the edit lock, which serialises the changes of all our processes.
    quint32 EditTable(const std::function<quint32(const QByteArray& table)>& edit);
    quint32 FromOutcome(const ICrontab::Outcome& outcome);
    bool FindJob(const QByteArray& table, const QString& name, JobLines* lines = nullptr) const;
    bool ReadTrigger(const QString& name, TaskTrigger& trigger) const;

    ICrontab& m_crontab;
    QString m_taskRoot;
    Clock m_clock;
    TaskTrigger m_trigger;
    QString m_application;
    QString m_parameters;
    QString m_workingDirectory;
    QString m_comment;
    QString m_lastMessage;
};

/*
 * Keeps the last run as "key=value" lines in the task's folder and passes the locking on to
 * CTaskRunLock. Read and Write must agree on the keys; `finished` has none of its own and follows
 * from a readable "exit" line.
 */
#include "command/TaskRunRecord.h"

#include <QFile>
#include <QSaveFile>

CTaskRunRecord CTaskRunRecord::Read(const CTaskFolder& folder)
{
    CTaskRunRecord record;
    QFile file(folder.RunRecordPath());
    // Without a record file the caller gets the defaults: invalid times and not finished.
    if (!file.open(QIODevice::ReadOnly))
        return record;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Also skips the empty piece that split leaves after the last newline.
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = QString::fromLatin1(line.mid(equals + 1)).trimmed();
        if (key == "start") {
            record.started = QDateTime::fromString(value, Qt::ISODate);
        } else if (key == "end") {
            record.ended = QDateTime::fromString(value, Qt::ISODate);
        } else if (key == "exit") {
            bool ok = false;
            // "exit=0" gives a finished run with status 0; a value that is no number gives 0 too,
            // but leaves the run unfinished.
            record.exitCode = value.toInt(&ok);
            record.finished = ok;
        }
    }
    return record;
}

bool CTaskRunRecord::Write(const CTaskFolder& folder) const
{
    QByteArray text = "start=" + started.toString(Qt::ISODate).toLatin1() + '\n';
    if (finished) {
        text += "end=" + ended.toString(Qt::ISODate).toLatin1() + '\n';
        text += "exit=" + QByteArray::number(exitCode) + '\n';
    }
    // QSaveFile replaces the old record only on commit, so a reader sees either the old one or the
    // new one whole.
    QSaveFile file(folder.RunRecordPath());
    return file.open(QIODevice::WriteOnly) && file.write(text) >= 0 && file.commit();
}

bool CTaskRunRecord::IsRunning(const CTaskFolder& folder)
{
    return CTaskRunLock::IsHeld(folder.RunLockPath());
}

std::unique_ptr<CTaskRunLock> CTaskRunRecord::TryLockRun(const CTaskFolder& folder)
{
    auto lock = std::make_unique<CTaskRunLock>(folder.RunLockPath());
    // A lock object that did not get the lock is destroyed here, and the caller sees null.
    return lock->Held() ? std::move(lock) : nullptr;
}

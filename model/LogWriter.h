#pragma once
// Appends entries to the error log "zaqerr.log" and the debug log "zaqdebug.log" in the work directory:
// UTF-16LE text with a byte-order mark, appended to, never rewritten. The first error entry of a run is
// preceded by the run header (string 62071 filled with the local date and time).
// Callers never pass secrets (passwords of the ERP login or of files) into an entry.
#include <QDateTime>
#include <QString>
#include <functional>

class CGlobalServices;

class CLogWriter
{
public:
    static const QString kErrorLogName;
    static const QString kDebugLogName;

    explicit CLogWriter(CGlobalServices& services);
    virtual ~CLogWriter() = default;

    // Appends `message` to the error log while the error switch is on.
    void WriteErrorLog(const QString& message);
    // Appends `message` and CR LF to the debug log while the debug switch is on.
    void WriteDebugLog(const QString& message);

    QString ErrorLogPath() const;
    QString DebugLogPath() const;

    int m_bDebugEnabled = 0;
    int m_bErrorEnabled = 1;
    // Set by the first error entry of the run.
    int m_bRunHeaderWritten = 0;
    // Source of the time in the run header (the local clock).
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };

private:
    static bool AppendEntry(const QString& path, const QString& entry);
    QString RunHeader() const;

    CGlobalServices& m_services;
};

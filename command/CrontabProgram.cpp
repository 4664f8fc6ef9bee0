#include "command/CrontabProgram.h"

#include <QProcess>

namespace {

constexpr int kTimeoutMs = 30000;

} // namespace

ICrontab::Outcome CCrontabProgram::Classify(int exitCode, const QByteArray& standardError, bool reading)
{
    const QString message = QString::fromLocal8Bit(standardError).trimmed();
    if (exitCode == 0)
        return {};
    if (reading && standardError.contains("no crontab for"))
        return {};
    const QString lower = message.toLower();
    if (lower.contains(QStringLiteral("not allowed")) || lower.contains(QStringLiteral("cron.allow")) ||
        lower.contains(QStringLiteral("cron.deny")) || lower.contains(QStringLiteral("not permitted")))
        return {Result::NotPermitted, message};
    return {Result::Failed, message};
}

ICrontab::Outcome CCrontabProgram::Run(const QStringList& arguments, const QByteArray& input, QByteArray& output)
{
    QProcess process;
    process.start(m_program, arguments);
    if (!process.waitForStarted(kTimeoutMs))
        return {Result::NotInstalled, process.errorString()};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {Result::Failed, process.errorString()};
    }
    output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit)
        return {Result::Failed, process.errorString()};
    const bool reading = arguments.contains(QStringLiteral("-l"));
    return Classify(process.exitCode(), process.readAllStandardError(), reading);
}

ICrontab::Outcome CCrontabProgram::Read(QByteArray& table)
{
    table.clear();
    QByteArray output;
    Outcome outcome = Run({QStringLiteral("-l")}, {}, output);
    if (outcome.Ok())
        table = output;
    return outcome;
}

ICrontab::Outcome CCrontabProgram::Write(const QByteArray& table)
{
    QByteArray output;
    return Run({QStringLiteral("-")}, table, output);
}

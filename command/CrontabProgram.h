#pragma once
// The user's crontab through the `crontab` program: "-l" reads it, "-" replaces it from standard input.
#include "command/ICrontab.h"

class CCrontabProgram : public ICrontab
{
public:
    explicit CCrontabProgram(QString program = QStringLiteral("crontab")) : m_program(std::move(program)) {}

    Outcome Read(QByteArray& table) override;
    Outcome Write(const QByteArray& table) override;

    // What the program's failure means: a missing table on reading is no failure, a refusal by cron.allow or
    // cron.deny is told apart from other errors.
    static Outcome Classify(int exitCode, const QByteArray& standardError, bool reading);

private:
    Outcome Run(const QStringList& arguments, const QByteArray& input, QByteArray& output);

    QString m_program;
};

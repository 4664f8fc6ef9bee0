/*
 * Keeps the crontab as one byte array that a test can preset, inspect or lock, without running
 * cron.
 */
#pragma once
#include "command/ICrontab.h"

// A crontab held in memory; it can refuse like cron.deny does.
class FakeCrontab : public ICrontab
{
public:
    QByteArray table;
    bool refuse = false;
    int writes = 0;

    Outcome Read(QByteArray& out) override
    {
        // Returns before `out` is assigned, so the caller's buffer keeps its content.
        if (refuse)
            return {Result::NotPermitted, QStringLiteral("You are not allowed to use this program")};
        out = table;
        return {};
    }
    Outcome Write(const QByteArray& in) override
    {
        if (refuse)
            return {Result::NotPermitted, QStringLiteral("You are not allowed to use this program")};
        table = in;
        // Counts accepted writes; a refused one changes neither this nor `table`.
        ++writes;
        return {};
    }
};

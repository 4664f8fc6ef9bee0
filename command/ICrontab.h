#pragma once
// The user's crontab as a whole text: read it, replace it. CCrontabProgram runs the system's `crontab`; the
// tests put a fake in its place.
#include <QByteArray>
#include <QString>

class ICrontab
{
public:
    enum class Result { Ok, NotPermitted, NotInstalled, Failed };
    struct Outcome
    {
        Result result = Result::Ok;
        QString message; // the scheduler's own reason when it refused
        bool Ok() const { return result == Result::Ok; }
    };

    virtual ~ICrontab() = default;
    // The whole table; a user without a crontab has an empty one.
    virtual Outcome Read(QByteArray& table) = 0;
    virtual Outcome Write(const QByteArray& table) = 0;
};

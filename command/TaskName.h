#pragma once
// The name of a scheduled recalculation task: it names the task's folder, its crontab job and the argument the
// scheduled start passes, so it must be a plain single folder name.
#include <QString>

class CTaskName
{
public:
    enum class Check { Ok, Empty, TooLong, BadCharacters };

    static constexpr int kMaxChars = 115;
    static constexpr int kMaxUtf8Bytes = 250;

    // Empty, longer than kMaxChars, or bad: one of / \ < > ? * : | ", a control character, "." or "..", a
    // leading ".", or more than kMaxUtf8Bytes bytes of UTF-8.
    static Check Validate(const QString& name);
    // `name` cut to kMaxChars characters.
    static QString Shortened(const QString& name) { return name.left(kMaxChars); }
};

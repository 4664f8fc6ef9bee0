#pragma once
// One direction of a character-set conversion through iconv, with the stopping points of a conversion made
// visible so that callers decide what replaces a byte sequence that the target or source lacks.
#include <QByteArray>
#include <QString>

class CIconvCodec
{
public:
    // Opens the conversion `from` -> `to` (iconv names such as "CP936", "GB18030", "UTF-16LE", "UTF-8").
    CIconvCodec(const char* from, const char* to);
    ~CIconvCodec();
    CIconvCodec(const CIconvCodec&) = delete;
    CIconvCodec& operator=(const CIconvCodec&) = delete;

    bool IsValid() const;

    enum class Stop { Done, InvalidSequence, IncompleteSequence, Failed };
    struct Result
    {
        Stop stop = Stop::Failed;
        qsizetype consumed = 0; // input bytes converted before the stop
    };
    // Converts `input` from `offset` on, appending to `output`, until the end or the first sequence it cannot
    // convert.
    Result Convert(const QByteArray& input, qsizetype offset, QByteArray& output);

private:
    void* m_handle;
};

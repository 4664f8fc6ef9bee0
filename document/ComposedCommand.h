#pragma once
// Runs a command text that a document command composed (such as the condition delete) through the command
// interpreter: the text goes into the command text, the interpreter's mode byte is kept, the caller's mode bit
// set for the run, and the byte put back on every way out, a thrown error included.
#include <QString>
#include <QtGlobal>

class IShlInterpreter;

class CComposedCommand
{
public:
    static constexpr quint8 kInteractiveBit = 0x01;

    // The interpreter's result; -1 when there is no interpreter or the text does not fit the command text. The
    // interpreter shows what fails in the command, so a menu command that goes on either way leaves the result.
    static int Run(const QString& text, quint8 callerBit = kInteractiveBit);
    static int Run(IShlInterpreter& interpreter, const QString& text, quint8 callerBit = kInteractiveBit);
};

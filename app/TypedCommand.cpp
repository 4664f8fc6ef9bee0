#include "app/TypedCommand.h"

#include "calc/ErrorCodes.h"
#include "command/ShlInterpreter.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"

namespace TypedCommand {

namespace {
constexpr quint8 kCommandWindowModeBit = 0x01;
}

int Run(const QString& command)
{
    IShlInterpreter* interpreter = GlobalServices().GetInterpreter();
    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    if (!interpreter || !buffer)
        return -1;
    const quint8 saved = interpreter->TestInterpreterMode(0xFF);
    interpreter->SetInterpreterMode(0, kCommandWindowModeBit);
    int result = -1;
    if (buffer->SetCommandText(command))
        result = interpreter->ExecuteCommandText();
    else if (CShlInterpreter* shl = GetShlInterpreter())
        shl->Engine().ShowRunError(ERR_LINE_TOO_LONG);
    interpreter->SetInterpreterMode(0xFF, saved);
    return result;
}

} // namespace TypedCommand

#include "document/ComposedCommand.h"

#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"

namespace {

class ModeByteGuard
{
public:
    explicit ModeByteGuard(IShlInterpreter& interpreter)
        : m_interpreter(interpreter), m_kept(interpreter.TestInterpreterMode(0xFF))
    {
    }
    ~ModeByteGuard() { m_interpreter.SetInterpreterMode(0xFF, m_kept); }
    ModeByteGuard(const ModeByteGuard&) = delete;
    ModeByteGuard& operator=(const ModeByteGuard&) = delete;

private:
    IShlInterpreter& m_interpreter;
    quint8 m_kept;
};

} // namespace

int CComposedCommand::Run(const QString& text, quint8 callerBit)
{
    IShlInterpreter* interpreter = GlobalServices().GetInterpreter();
    return interpreter ? Run(*interpreter, text, callerBit) : -1;
}

int CComposedCommand::Run(IShlInterpreter& interpreter, const QString& text, quint8 callerBit)
{
    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    if (!buffer || !buffer->SetCommandText(text))
        return -1;
    ModeByteGuard guard(interpreter);
    interpreter.SetInterpreterMode(0, callerBit);
    return interpreter.ExecuteCommandText();
}

#include "document/ComposedCommand.h"

#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"

namespace {
// The bit of commands typed in the command window: they work on the current document's table.
constexpr quint8 kCommandWindowMode = IShlInterpreter::kModeDocumentTable;
constexpr quint8 kAllModeBits = 0xFF;
} // namespace

int RunComposedCommand(const QString& text)
{
    IShlInterpreter* interpreter = GlobalServices().GetInterpreter();
    if (!interpreter || !GlobalServices().GetCommandBuffer()->SetCommandText(text))
        return -1;
    const quint8 kept = interpreter->TestInterpreterMode(kAllModeBits);
    interpreter->SetInterpreterMode(0, kCommandWindowMode);
    const int result = interpreter->ExecuteCommandText();
    interpreter->SetInterpreterMode(kAllModeBits, kept);
    return result;
}

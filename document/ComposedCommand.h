#pragma once
// Runs a command that a dialog composed (a FIND, a GFIND, a CONTINUE) as if it had been typed in the command
// window: the interpreter's mode byte is kept, the command-window bit is set for the run, and the kept byte is
// restored after it, whatever the command did. What the command does and how it reports is the interpreter's.
#include <QString>

// The interpreter's result, -1 when there is none or the text did not fit the command buffer.
int RunComposedCommand(const QString& text);

#pragma once
// A command line the user typed or a dialog composed, run as the command window runs a line: the command-window
// mode bit is set for the run and the earlier mode put back. A line too long for the command buffer is not run,
// and the user is told why.
#include <QString>

namespace TypedCommand {

// The interpreter's result; -1 when nothing could run.
int Run(const QString& command);

} // namespace TypedCommand

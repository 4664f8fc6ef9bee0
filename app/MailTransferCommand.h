#pragma once
// The program's file transfers: the main frame's commands 33265 and 33266 open the sending and the receiving
// dialog, `mail` the same or the mail settings. Each open transfer dialog holds a pass of the program's gate.
#include "command/MailCommand.h"

#include <QString>

#include <functional>

class CShlInterpreter;
class CTransferGate;
class QWidget;

CTransferGate& ProgramTransferGate();

// What becomes of each file a reception saved; the main frame installs its handling, none leaves them as saved.
void SetReceivedFileHandler(std::function<void(const QString& target)> handler);

// Opens what `action` asks for; a transfer dialog is modeless and gives its pass back when it closes.
void StartMailTransfer(CMailCommand::Action action, QWidget* parent);

// Gives the interpreter its `mail`, with the dialogs owned by `parent`.
void InstallMailCommand(CShlInterpreter& interpreter, QWidget* parent);

// Runs the event loop until every transfer dialog has been closed (the program's end waits for them).
void WaitForMailTransfers();

#pragma once
// The one place where the program is put together, in one order, for the headless run and the window session
// alike:
//   1. WireOutsideServices: the formula-server plug-ins and the data exchange (before any report opens);
//   2. WireInterpreter: the run context and the tables' calculation hooks, the interpreter with its batch-file,
//      file, page, switch and text commands, installed into the services, then what needs the interpreter
//      (the tables' hold on it, the formula servers' account functions) and the recalculation's hooks into the
//      document settings (the account-set option, the ERP login renewal).
// What differs between the two programs (the user interface, the shell of the documents, the prompt reader)
// is added by each after these calls.
#include "command/BatchFileCommandSet.h"

#include <QString>

#include <functional>
#include <optional>

class CRunContext;
class CShlInterpreter;

struct ProgramWiring
{
    CRunContext& context;
    CShlInterpreter& interpreter;
    BatchCommandSet commands;
};

// Step 1.
void WireOutsideServices();
// Step 2; `readPrompt` answers the batch files' getstr/getint prompts (title, whether a number is asked).
ProgramWiring WireInterpreter(std::function<std::optional<QString>(const QString& title, bool number)> readPrompt);

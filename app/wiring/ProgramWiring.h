#pragma once
// The one place where the program is put together, in one order, for the headless run, the window session and
// the tests that run the core as the program does (with their fakes in ProgramSeams):
//   1. WireOutsideServices: the formula-server plug-ins and the data exchange (before any report opens);
//   2. WireInterpreter:
//      a. the run context, made on first use;
//      b. the interpreter with its batch-file, file, page, switch and text commands, installed into the services;
//      c. the tables' services, installed once: the services object's (files, screen units, rounding, notices),
//         the calculation's (storing and recalculating formulas), the rewriting of formulas after moves and the
//         interpreter's hold on its current table;
//      d. what the run context reaches of the program, given once: the window a report is handed back to, the
//         password of a protected report, the conversion of an older version, the formula servers' account
//         functions (made when a formula first needs one);
//      e. the sort commands' exchange of lines, held by the interpreter;
//      f. the recalculation's hooks into the document settings (the PDF batch, the account-set option, the ERP
//         login renewal), held by the services object.
// What differs between the programs (the user interface, the shell of the documents) is added by each after
// these calls.
#include "command/BatchFileCommandSet.h"

#include <QString>

#include <functional>
#include <optional>

class CRunContext;
class CShlInterpreter;

// What a program, or a test, puts in place of the parts that differ between runs.
struct ProgramSeams
{
    // Answers the batch files' getstr/getint prompts (title, whether a number is asked); none: cancelled.
    std::function<std::optional<QString>(const QString& title, bool number)> readPrompt;
    // Shows a report that a run hands back to its window; none: the hand-back says the report cannot be opened.
    std::function<bool(const QString& path)> openInWindow;
};

struct ProgramWiring
{
    CRunContext& context;
    CShlInterpreter& interpreter;
    BatchCommandSet commands;
};

// Step 1.
void WireOutsideServices();
// Step 2.
ProgramWiring WireInterpreter(ProgramSeams seams);
// Step 2a alone: the program's run context, made on first use. WireInterpreter starts with it; the tests that
// run commands over the program's run context with an interpreter of their own call it instead.
CRunContext& WireRunContext();
// Step 2 around an interpreter already in place (a session after the first in one process keeps the first's):
// everything but making the interpreter and its commands.
CRunContext& WireAroundInterpreter(CShlInterpreter& interpreter, ProgramSeams seams);

#pragma once
// Connects the layers of the core for a run of the program: the run context, the recalculation and formula
// rewriting of the tables, the interpreter's hold on its current table, the exchange that the sort commands
// move pages and records with, and the account functions of the formula servers.
class CRunContext;
class CShlInterpreter;

// Before the interpreter exists: the run context and the tables' calculation hooks.
CRunContext& InstallCoreServices();
// Once `interpreter` is the program's interpreter: what needs it.
void ConnectInterpreter(CShlInterpreter& interpreter, CRunContext& context);

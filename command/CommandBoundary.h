#pragma once
// The boundary of a statement: errors thrown below it (run errors, table errors) are shown
// through the run context and become the result -1; nothing passes it.
#include <functional>

class CCmdCompiler;
class IStatementEngine;

// Runs `body` and returns its result; a thrown code frees what the compiler allocated for the statement, is
// shown by the engine and gives -1 (a table error also counts as a failed write of the run); any other exception
// gives -1.
[[nodiscard]] int RunAtCommandBoundary(IStatementEngine& engine, CCmdCompiler& compiler,
                                       const std::function<int()>& body);

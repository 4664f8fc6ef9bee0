#include "command/CommandBoundary.h"

#include "calc/CmdCompiler.h"
#include "calc/ErrorCodes.h"
#include "command/IStatementEngine.h"
#include "model/TableStatus.h"

#include <exception>

int RunAtCommandBoundary(IStatementEngine& engine, CCmdCompiler& compiler, const std::function<int()>& body)
{
    int code = 0;
    try {
        return body();
    } catch (const CRunError& error) {
        code = error.Code();
    } catch (const CTableError& tableError) {
        code = tableError.Status();
    } catch (const std::exception&) {
        compiler.FreeAllTracked();
        return -1;
    }
    compiler.FreeAllTracked();
    engine.ShowRunError(code);
    return -1;
}

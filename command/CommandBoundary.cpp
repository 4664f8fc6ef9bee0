#include "command/CommandBoundary.h"

#include "calc/CmdCompiler.h"
#include "calc/ErrorCodes.h"
#include "command/IStatementEngine.h"
#include "model/GlobalServices.h"
#include "model/IRunContext.h"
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
        // A table that could not be written: the run says so and does not end as a success.
        code = tableError.Status();
        if (IRunContext* context = GlobalServices().GetRunContext())
            context->NoteSaveFailure();
    } catch (const std::exception&) {
        compiler.FreeAllTracked();
        return -1;
    }
    compiler.FreeAllTracked();
    engine.ShowRunError(code);
    return -1;
}

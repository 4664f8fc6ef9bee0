#pragma once
// The program's services from the wiring root, in its order (WireOutsideServices, then WireInterpreter), for a
// test: the scope given takes back everything the root installed when it ends, and the run context keeps only
// what every run starts with. The test's fakes go in the seams; a test that replaces one of the services
// afterwards does it through the same scope.
#include "app/wiring/ProgramWiring.h"
#include "calc/AccountSetLogin.h"
#include "calc/RunContext.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "tests/model/ServiceScope.h"

#include <memory>
#include <utility>

inline ProgramWiring WireProgramInto(ServiceScope& scope, ProgramSeams seams = {})
{
    scope.AtEnd([] {
        CGlobalServices& services = GlobalServices();
        services.SetDataExchange(nullptr);
        services.SetImportService(nullptr);
        services.SetDataExchangeFactory([] { return std::make_unique<CBasicDataExchange>(); });
        services.SetImportServiceFactory([] { return std::make_unique<CBasicDataImportService>(); });
        ProgramAccountSetLogin().SetServerFactoryMaker({});
    });
    WireOutsideServices();
    scope.AtEnd([kept = CTable::Services()] {
        CTable::SetServices(kept);
        GlobalServices().SetInterpreter(std::make_unique<CBasicShlInterpreter>());
    });
    scope.UseRecalcHooks();
    ProgramWiring wiring = WireInterpreter(std::move(seams));
    scope.AtEnd([&context = wiring.context] {
        context.FreeFileList();
        context.SetHost({});
    });
    return wiring;
}

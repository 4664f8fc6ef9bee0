#pragma once
// The one way a unit test puts its fakes in place of the program's services. Each Use* installs a service and
// keeps what was installed before; when the scope ends (a fixture member at the end of the test, or a local at
// the end of its block) it gives everything back, last in first out, so that no test leaves its services to the
// next. Tests that run the core as the program does get their services from the wiring root instead.
#include "model/GlobalServices.h"
#include "model/Table.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ServiceScope
{
public:
    ServiceScope() = default;
    ~ServiceScope() { RestoreAll(); }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    // The tables' services; none: every field empty, a table on its own.
    void UseTableServices(TableServices services = {})
    {
        AtEnd([kept = CTable::Services()] { CTable::SetServices(kept); });
        CTable::SetServices(std::move(services));
    }
    // The tables' services in force, with `change` made to them.
    void ChangeTableServices(const std::function<void(TableServices&)>& change)
    {
        TableServices changed = CTable::Services();
        change(changed);
        UseTableServices(std::move(changed));
    }

    // The interface seam; hands out the host installed.
    template <class Host>
    Host& UseUiHost(std::unique_ptr<Host> host)
    {
        return Use(std::move(host),
                   [](std::unique_ptr<IUiHost> installed) { return GlobalServices().SetUiHost(std::move(installed)); });
    }

    // The program's interpreter; hands out the interpreter installed.
    template <class Interpreter>
    Interpreter& UseInterpreter(std::unique_ptr<Interpreter> interpreter)
    {
        return Use(std::move(interpreter), [](std::unique_ptr<IShlInterpreter> installed) {
            return GlobalServices().SetInterpreter(std::move(installed));
        });
    }

    // The login, the data import and the data exchange; each hands out the service installed.
    template <class Login>
    Login& UseLoginService(std::unique_ptr<Login> login)
    {
        return Use(std::move(login), [](std::unique_ptr<ILoginService> service) {
            return GlobalServices().SetLoginService(std::move(service));
        });
    }
    // No run context kept, so that the next use makes one with the factory then installed; the one kept before
    // comes back at the end.
    void UseNoRunContext()
    {
        auto kept = std::make_shared<std::unique_ptr<IRunContext>>(GlobalServices().SetRunContext(nullptr));
        AtEnd([kept] { GlobalServices().SetRunContext(std::move(*kept)); });
    }
    template <class Import>
    Import& UseImportService(std::unique_ptr<Import> import)
    {
        return Use(std::move(import), [](std::unique_ptr<IDataImportService> service) {
            return GlobalServices().SetImportService(std::move(service));
        });
    }
    template <class Exchange>
    Exchange& UseDataExchange(std::unique_ptr<Exchange> exchange)
    {
        return Use(std::move(exchange), [](std::unique_ptr<IDataExchange> service) {
            return GlobalServices().SetDataExchange(std::move(service));
        });
    }

    // The recalculation's hooks into the program; none: every field empty.
    void UseRecalcHooks(RecalcHooks hooks = {})
    {
        AtEnd([kept = GlobalServices().SetRecalcHooks(std::move(hooks))]() mutable {
            GlobalServices().SetRecalcHooks(std::move(kept));
        });
    }

    // The program's dialogs that are not the report document's; hands out the dialogs installed.
    template <class Dialogs>
    Dialogs& UseAppDialogs(std::unique_ptr<Dialogs> dialogs)
    {
        return Use(std::move(dialogs), [](std::unique_ptr<IAppDialogs> installed) {
            return GlobalServices().SetAppDialogs(std::move(installed));
        });
    }

    // Anything else a test puts in place: `restore` puts it back when the scope ends.
    void AtEnd(std::function<void()> restore) { m_restores.push_back(std::move(restore)); }

    // Gives everything back now (before the scope ends, for a test that checks the program's own services).
    void RestoreAll()
    {
        while (!m_restores.empty()) {
            std::function<void()> restore = std::move(m_restores.back());
            m_restores.pop_back();
            restore();
        }
    }

private:
    // Installs `service` through `install`, which hands back the service it replaces; that one is put back at
    // the end.
    template <class Service, class Install>
    Service& Use(std::unique_ptr<Service> service, Install install)
    {
        Service& installed = *service;
        auto kept = std::make_shared<decltype(install(nullptr))>(install(std::move(service)));
        AtEnd([kept, install] { install(std::move(*kept)); });
        return installed;
    }

    std::vector<std::function<void()>> m_restores;
};

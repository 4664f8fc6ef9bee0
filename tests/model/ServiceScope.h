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
        Host& installed = *host;
        auto kept = std::make_shared<std::unique_ptr<IUiHost>>(GlobalServices().SetUiHost(std::move(host)));
        AtEnd([kept] { GlobalServices().SetUiHost(std::move(*kept)); });
        return installed;
    }

    // The program's interpreter; hands out the interpreter installed.
    template <class Interpreter>
    Interpreter& UseInterpreter(std::unique_ptr<Interpreter> interpreter)
    {
        Interpreter& installed = *interpreter;
        auto kept = std::make_shared<std::unique_ptr<IShlInterpreter>>(
            GlobalServices().SetInterpreter(std::move(interpreter)));
        AtEnd([kept] { GlobalServices().SetInterpreter(std::move(*kept)); });
        return installed;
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
    std::vector<std::function<void()>> m_restores;
};

#pragma once
// The way a command travels: from the active view to its document, its child frame, the main frame and the
// application, in that order. The first target with a handler runs the command; the first target with an
// update handler decides how it looks. A command no target handles is disabled; an update handler that leaves
// the state alone keeps the state the item had.
#include "document/CommandTable.h"

#include <initializer_list>
#include <vector>

class CCommandRoute
{
public:
    // Targets in routing order; null ones (no active view, no document ...) are left out.
    CCommandRoute(std::initializer_list<const ICommandTarget*> targets)
    {
        for (const ICommandTarget* target : targets) {
            if (target)
                m_targets.push_back(target);
        }
    }
    // The usual order; any of them may be null.
    static CCommandRoute ForActiveWindow(const ICommandTarget* view, const ICommandTarget* document,
                                         const ICommandTarget* childFrame, const ICommandTarget* mainFrame,
                                         const ICommandTarget* application)
    {
        return CCommandRoute({view, document, childFrame, mainFrame, application});
    }

    // Runs the command at the first target that has a handler for it; false when none has.
    bool Execute(int id) const
    {
        for (const ICommandTarget* target : m_targets) {
            const CCommandTable::Entry* entry = target->GetCommandTable().Find(id);
            if (entry && entry->handler) {
                entry->handler();
                return true;
            }
        }
        return false;
    }

    // Asks the first target with an update handler; without one the command is enabled exactly when a target
    // has a handler for it.
    void Update(CCmdUI& ui) const
    {
        for (const ICommandTarget* target : m_targets) {
            const CCommandTable::Entry* entry = target->GetCommandTable().Find(ui.Id());
            if (entry && entry->update) {
                entry->update(ui);
                return;
            }
        }
        ui.Enable(HasHandler(ui.Id()));
    }

    bool HasHandler(int id) const
    {
        for (const ICommandTarget* target : m_targets) {
            const CCommandTable::Entry* entry = target->GetCommandTable().Find(id);
            if (entry && entry->handler)
                return true;
        }
        return false;
    }

private:
    std::vector<const ICommandTarget*> m_targets;
};

#pragma once
// The commands one target (a view, a document, a frame, the application) answers: for each command id its
// handler and its update handler, either of which may be missing. Several ids may share one handler.
#include "document/CmdUI.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CCommandTable
{
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    struct Entry
    {
        int id = 0;
        Handler handler;      // none: the target only says how the command looks
        UpdateHandler update; // none: the command is enabled while some target has a handler
    };

    // An id added again fills in what its entry is missing (a handler, an update handler).
    CCommandTable& Add(int id, Handler handler, UpdateHandler update = {})
    {
        for (Entry& entry : m_entries) {
            if (entry.id != id)
                continue;
            if (!entry.handler)
                entry.handler = std::move(handler);
            if (!entry.update)
                entry.update = std::move(update);
            return *this;
        }
        m_entries.push_back({id, std::move(handler), std::move(update)});
        return *this;
    }
    CCommandTable& Add(std::initializer_list<int> ids, const Handler& handler, const UpdateHandler& update = {})
    {
        for (int id : ids)
            Add(id, handler, update);
        return *this;
    }
    CCommandTable& AddUpdate(std::initializer_list<int> ids, const UpdateHandler& update)
    {
        return Add(ids, Handler(), update);
    }

    // The entry of `id`, or none.
    const Entry* Find(int id) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.id == id)
                return &entry;
        }
        return nullptr;
    }
    bool IsEmpty() const { return m_entries.empty(); }

private:
    std::vector<Entry> m_entries;
};

// Anything that answers commands.
class ICommandTarget
{
public:
    virtual ~ICommandTarget() = default;
    virtual const CCommandTable& GetCommandTable() const = 0;
};

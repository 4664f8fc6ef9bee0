#pragma once
// The plain compilations of one formula set, made side by side in a few large blocks of memory instead of one
// allocation each. A statement is handed out as a shared pointer that holds the whole arena, so a recalculation
// that still runs a statement keeps it alive after its set is gone. Memory is given back only when the arena
// goes: a statement let go before stays in its block (a formula stored again while the set lives).
#include "calc/PlainStatement.h"

#include <memory>
#include <memory_resource>
#include <utility>
#include <vector>

class CPlainStatementArena : public std::enable_shared_from_this<CPlainStatementArena>
{
public:
    static std::shared_ptr<CPlainStatementArena> Make() { return std::shared_ptr<CPlainStatementArena>(new CPlainStatementArena()); }
    ~CPlainStatementArena()
    {
        for (CPlainStatement* statement : m_Made)
            std::destroy_at(statement);
    }
    CPlainStatementArena(const CPlainStatementArena&) = delete;
    CPlainStatementArena& operator=(const CPlainStatementArena&) = delete;

    template <class... Parts>
    std::shared_ptr<CPlainStatement> MakeStatement(Parts&&... parts)
    {
        void* place = m_Memory.allocate(sizeof(CPlainStatement), alignof(CPlainStatement));
        CPlainStatement* statement = ::new (place) CPlainStatement(std::forward<Parts>(parts)...);
        m_Made.push_back(statement);
        return std::shared_ptr<CPlainStatement>(shared_from_this(), statement);
    }

private:
    static constexpr size_t kFirstBlock = 64 * 1024;
    CPlainStatementArena() : m_Memory(kFirstBlock) {}

    std::pmr::monotonic_buffer_resource m_Memory;
    std::vector<CPlainStatement*> m_Made;
};

#pragma once
// The plain compilations of one formula set, made side by side in a few large blocks of memory instead of one
// allocation each. A statement is handed out as a shared pointer that holds the whole arena, so a recalculation
// that still runs a statement keeps it alive after its set is gone. Memory is given back only when the arena
// goes: a statement let go before stays in its block (a formula stored again while the set lives).
#include "calc/PlainStatement.h"

#include <algorithm>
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

    // A statement of `text` made of `parts`; its text is kept beside it, in the arena too.
    template <class... Parts>
    std::shared_ptr<CPlainStatement> MakeStatement(const QString& text, Parts&&... parts)
    {
        static_assert(sizeof(CPlainStatement) % alignof(char16_t) == 0);
        const size_t textBytes = size_t(text.size()) * sizeof(char16_t);
        void* place = m_Memory.allocate(sizeof(CPlainStatement) + textBytes, alignof(CPlainStatement));
        auto* characters = reinterpret_cast<QChar*>(static_cast<char*>(place) + sizeof(CPlainStatement));
        std::copy(text.cbegin(), text.cend(), characters);
        // The statement's text reads the arena's copy, which lives as long as every pointer to the statement.
        CPlainStatement* statement = ::new (place)
            CPlainStatement(QString::fromRawData(characters, text.size()), std::forward<Parts>(parts)...);
        m_Made.push_back(statement);
        return std::shared_ptr<CPlainStatement>(shared_from_this(), statement);
    }

private:
    static constexpr size_t kFirstBlock = 64 * 1024;
    CPlainStatementArena() : m_Memory(kFirstBlock) {}

    std::pmr::monotonic_buffer_resource m_Memory;
    std::vector<CPlainStatement*> m_Made;
};

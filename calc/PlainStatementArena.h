#pragma once
// The plain compilations of one formula set, made side by side in a few large blocks of memory instead of one
// allocation each. A statement is handed out as a shared pointer that holds the whole arena, so a recalculation
// that still runs a statement keeps it alive after its set is gone. Memory is given back only when the arena
// goes: a statement let go before stays in its block (a formula stored again while the set lives).
#include "calc/PlainStatement.h"
#include "calc/RecycledBlocks.h"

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

    // Where the parser reads the next statement: the same few lists for every statement, so that reading takes
    // no memory of the arena and a reading that fails leaves nothing behind.
    CPlainStatement::Parts& NextParts()
    {
        m_Reading.Clear();
        return m_Reading;
    }

    // The statement of `text` whose parts were read into NextParts(), made in the arena at its exact size.
    std::shared_ptr<CPlainStatement> MakeNext(const QString& text)
    {
        return Keep(CPlainStatement::MakeIn(m_Memory, text, m_Reading));
    }
    // The same for the text `prefix` followed by `source`.
    std::shared_ptr<CPlainStatement> MakeNext(QStringView prefix, QStringView source)
    {
        return Keep(CPlainStatement::MakeIn(m_Memory, prefix, source, m_Reading));
    }

private:
    std::shared_ptr<CPlainStatement> Keep(CPlainStatement* statement)
    {
        m_Made.push_back(statement);
        return std::shared_ptr<CPlainStatement>(shared_from_this(), statement);
    }

    static constexpr size_t kFirstBlock = 64 * 1024;
    // Its blocks are kept for the next set's arena when it goes.
    CPlainStatementArena() : m_Memory(kFirstBlock, &CRecycledBlocks::Shared()) {}

    std::pmr::monotonic_buffer_resource m_Memory;
    std::vector<CPlainStatement*> m_Made;
    CPlainStatement::Parts m_Reading;
};

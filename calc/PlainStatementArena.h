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
        if (m_pNext != nullptr)
            std::destroy_at(m_pNext);
    }
    CPlainStatementArena(const CPlainStatementArena&) = delete;
    CPlainStatementArena& operator=(const CPlainStatementArena&) = delete;

    // Where the parser reads the next statement, in the place the statement will have: emptied when it holds a
    // statement that was not made (a reading that failed), so that failures take no memory of the arena.
    CPlainStatement::Parts& NextParts()
    {
        if (m_pNext == nullptr)
            m_pNext = ::new (m_Memory.allocate(sizeof(CPlainStatement), alignof(CPlainStatement))) CPlainStatement();
        else
            m_pNext->PartsToRead().Clear();
        return m_pNext->PartsToRead();
    }

    // The statement of `text` whose parts were read into NextParts(); its text is kept in the arena too.
    std::shared_ptr<CPlainStatement> MakeNext(const QString& text)
    {
        auto* characters = static_cast<QChar*>(
            m_Memory.allocate(std::max<size_t>(size_t(text.size()), 1) * sizeof(QChar), alignof(QChar)));
        std::copy(text.cbegin(), text.cend(), characters);
        CPlainStatement* statement = std::exchange(m_pNext, nullptr);
        // The statement's text reads the arena's copy, which lives as long as every pointer to the statement.
        statement->Complete(QString::fromRawData(characters, text.size()));
        m_Made.push_back(statement);
        return std::shared_ptr<CPlainStatement>(shared_from_this(), statement);
    }

private:
    static constexpr size_t kFirstBlock = 64 * 1024;
    CPlainStatementArena() : m_Memory(kFirstBlock) {}

    std::pmr::monotonic_buffer_resource m_Memory;
    std::vector<CPlainStatement*> m_Made;
    CPlainStatement* m_pNext = nullptr; // the place NextParts reads into
};

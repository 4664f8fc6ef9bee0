#include "calc/PlainStatementCache.h"

std::shared_ptr<CPlainStatement> CPlainStatementCache::Find(const QString& statement, const PlainStatementTerms& terms)
{
    if (!(terms == m_Terms))
        return nullptr;
    if (!m_bIndexed)
        IndexTexts();
    const auto found = m_SlotOfText.constFind(statement);
    return found == m_SlotOfText.cend() ? nullptr : m_Slots[size_t(*found)];
}

std::shared_ptr<CPlainStatement> CPlainStatementCache::At(int slot, const QString& statement,
                                                          const PlainStatementTerms& terms) const
{
    std::shared_ptr<CPlainStatement> kept = At(slot, terms);
    return kept && kept->Statement() == statement ? kept : nullptr;
}

std::shared_ptr<CPlainStatement> CPlainStatementCache::At(int slot, const PlainStatementTerms& terms) const
{
    if (slot < 0 || size_t(slot) >= m_Slots.size() || !(terms == m_Terms))
        return nullptr;
    return m_Slots[size_t(slot)];
}

std::shared_ptr<CPlainStatement> CPlainStatementCache::At(int slot) const
{
    if (slot < 0 || size_t(slot) >= m_Slots.size())
        return nullptr;
    return m_Slots[size_t(slot)];
}

int CPlainStatementCache::Keep(std::shared_ptr<CPlainStatement> statement, const PlainStatementTerms& terms)
{
    if (!(terms == m_Terms)) {
        for (std::shared_ptr<CPlainStatement>& kept : m_Slots)
            kept.reset();
        m_nCount = 0;
        m_SlotOfText.clear();
        m_Terms = terms;
    }
    const int slot = int(m_Slots.size());
    if (m_bIndexed) {
        // The text's earlier statement is found no more, as the last one kept for a text is the one found.
        if (const auto earlier = m_SlotOfText.constFind(statement->Statement()); earlier != m_SlotOfText.cend())
            Release(*earlier);
        m_SlotOfText.insert(statement->Statement(), slot);
    }
    m_Slots.push_back(std::move(statement));
    ++m_nCount;
    return slot;
}

void CPlainStatementCache::Release(int slot)
{
    if (slot < 0 || size_t(slot) >= m_Slots.size() || !m_Slots[size_t(slot)])
        return;
    std::shared_ptr<CPlainStatement>& kept = m_Slots[size_t(slot)];
    if (m_bIndexed) {
        const auto indexed = m_SlotOfText.constFind(kept->Statement());
        if (indexed != m_SlotOfText.cend() && *indexed == slot)
            m_SlotOfText.erase(indexed);
    }
    kept.reset();
    --m_nCount;
}

void CPlainStatementCache::IndexTexts()
{
    m_SlotOfText.clear();
    m_SlotOfText.reserve(m_nCount);
    for (size_t slot = 0; slot < m_Slots.size(); ++slot)
        if (m_Slots[slot])
            m_SlotOfText.insert(m_Slots[slot]->Statement(), int(slot));
    m_bIndexed = true;
}

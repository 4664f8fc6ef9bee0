/*
 * Keeps compiled statements by slot number and hands them out as shared pointers, by slot or by
 * text. Lookups yield null unless the caller's terms equal those of the kept statements. Looking
 * up by text first builds an index, which later keeps and releases then hold in step with the
 * slots.
 */
#include "calc/PlainStatementCache.h"

std::shared_ptr<CPlainStatement> CPlainStatementCache::Shared(const Slot& slot) const
{
    if (slot.statement == nullptr)
        return nullptr;
    if (slot.other >= 0)
        return m_Others[size_t(slot.other)];
    // Shares the arena's ownership while pointing at the statement, so the caller keeps the whole
    // arena alive.
    return std::shared_ptr<CPlainStatement>(m_pArena, slot.statement);
}

std::shared_ptr<CPlainStatement> CPlainStatementCache::Find(const QString& statement, const PlainStatementTerms& terms)
{
    if (!SameTerms(terms))
        return nullptr;
    if (!m_bIndexed)
        IndexTexts();
    const auto found = m_SlotOfText.constFind(statement);
    return found == m_SlotOfText.cend() ? nullptr : Shared(m_Slots[size_t(*found)]);
}

std::shared_ptr<CPlainStatement> CPlainStatementCache::At(int slot, const QString& statement,
                                                          const PlainStatementTerms& terms) const
{
    if (slot < 0 || size_t(slot) >= m_Slots.size() || !SameTerms(terms))
        return nullptr;
    const Slot& kept = m_Slots[size_t(slot)];
    return kept.statement != nullptr && kept.statement->Statement() == statement ? Shared(kept) : nullptr;
}

std::shared_ptr<CPlainStatement> CPlainStatementCache::At(int slot, const PlainStatementTerms& terms) const
{
    if (slot < 0 || size_t(slot) >= m_Slots.size() || !SameTerms(terms))
        return nullptr;
    return Shared(m_Slots[size_t(slot)]);
}

int CPlainStatementCache::KeepWhatever(const std::shared_ptr<CPlainStatement>& statement,
                                       const PlainStatementTerms& terms)
{
    if (!SameTerms(terms)) {
        // Slots are emptied, not removed, so numbers handed out earlier now yield null: after
        // slots 0 to 2, the next statement gets slot 3.
        for (Slot& kept : m_Slots)
            kept = Slot{};
        m_Others.clear();
        m_nCount = 0;
        m_SlotOfText.clear();
        m_Terms = terms;
    }
    const int slot = int(m_Slots.size());
    if (m_bIndexed) {
        // The text's earlier statement is found no more, as the last one kept for a text is the one found.
        if (const auto earlier = m_SlotOfText.constFind(statement->Statement()); earlier != m_SlotOfText.cend())
            Release(*earlier);
        // QHash keeps the old key when it overwrites a value, so the earlier entry must be gone
        // for the key to be this statement's own text.
        m_SlotOfText.insert(statement->Statement(), slot);
    }
    Slot kept{statement.get()};
    if (!IsOfArena(statement)) {
        kept.other = int(m_Others.size());
        m_Others.push_back(statement);
    }
    m_Slots.push_back(kept);
    ++m_nCount;
    return slot;
}

void CPlainStatementCache::Release(int slot)
{
    if (slot < 0 || size_t(slot) >= m_Slots.size() || m_Slots[size_t(slot)].statement == nullptr)
        return;
    Slot& kept = m_Slots[size_t(slot)];
    // The index entry goes before the statement, whose block holds the characters compared here.
    // An entry that names a later slot with the same text stays.
    if (m_bIndexed) {
        const auto indexed = m_SlotOfText.constFind(kept.statement->Statement());
        if (indexed != m_SlotOfText.cend() && *indexed == slot)
            m_SlotOfText.erase(indexed);
    }
    // The emptied place remains, since other slots hold their positions in this list.
    if (kept.other >= 0)
        m_Others[size_t(kept.other)].reset();
    kept = Slot{};
    --m_nCount;
}

void CPlainStatementCache::IndexTexts()
{
    m_SlotOfText.clear();
    m_SlotOfText.reserve(m_nCount);
    // Ascending order lets the last duplicate win: with one text in slots 1 and 4, the index gives
    // 4.
    for (size_t slot = 0; slot < m_Slots.size(); ++slot)
        if (m_Slots[slot].statement != nullptr)
            m_SlotOfText.insert(m_Slots[slot].statement->Statement(), int(slot));
    m_bIndexed = true;
}

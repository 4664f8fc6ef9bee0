#pragma once
// The plain statements compiled for a formula set: the formula check compiles each once and the recalculations
// that follow take its compilation. Every statement was read under the same terms; a statement kept under other
// terms lets go of the others first.
//
// A statement is kept in a slot, which the graph node of its formula holds: the recalculation, walking the nodes
// in order, reaches the compilation of each formula by its place and only compares the statement text. Finding
// a statement by its text alone builds an index of the texts on first use.
#include "calc/PlainStatement.h"
#include "calc/PlainStatementArena.h"
#include "calc/PlainStatementParser.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class CPlainStatementCache
{
public:
    static constexpr int kNoSlot = -1;

    // The compilation of `statement` read under `terms`; null when none is kept.
    std::shared_ptr<CPlainStatement> Find(const QString& statement, const PlainStatementTerms& terms);
    // The compilation in `slot` when it is the one of `statement` read under `terms`; null otherwise.
    std::shared_ptr<CPlainStatement> At(int slot, const QString& statement, const PlainStatementTerms& terms) const;
    // The compilation in `slot`, whatever its statement, when it was read under `terms`; null otherwise.
    std::shared_ptr<CPlainStatement> At(int slot, const PlainStatementTerms& terms) const;
    // The same without a shared pointer, for a caller that uses it only while the statement is kept.
    CPlainStatement* StatementAt(int slot) const
    {
        return slot < 0 || size_t(slot) >= m_Slots.size() ? nullptr : m_Slots[size_t(slot)].statement;
    }

    // Keeps `statement` in a new slot, which it returns.
    int Keep(const std::shared_ptr<CPlainStatement>& statement, const PlainStatementTerms& terms)
    {
        // The common turn, a statement of the arena read under the same terms while no text is indexed.
        if (m_bIndexed || !SameTerms(terms) || !IsOfArena(statement))
            return KeepWhatever(statement, terms);
        m_Slots.push_back(Slot{statement.get()});
        ++m_nCount;
        return int(m_Slots.size()) - 1;
    }
    // Lets go of the statement in `slot` (kNoSlot: none).
    void Release(int slot);
    // Room for `count` more statements, so that keeping them does not move the slots.
    void Reserve(size_t count) { m_Slots.reserve(m_Slots.size() + count); }

    // Where the statements compiled for the set are made.
    CPlainStatementArena& Arena()
    {
        if (!m_pArena)
            m_pArena = CPlainStatementArena::Make();
        return *m_pArena;
    }

    qsizetype Count() const { return m_nCount; }
    const PlainStatementTerms& Terms() const { return m_Terms; }

private:
    // A statement made in the set's arena is kept by its address, the arena holding it; any other by a shared
    // pointer of its own in m_Others.
    struct Slot
    {
        CPlainStatement* statement = nullptr; // none once let go
        int other = -1;                       // its place in m_Others; -1 for a statement of the arena
    };
    void IndexTexts();
    int KeepWhatever(const std::shared_ptr<CPlainStatement>& statement, const PlainStatementTerms& terms);
    bool IsOfArena(const std::shared_ptr<CPlainStatement>& statement) const
    {
        // The arena hands out its statements sharing its own ownership.
        return m_pArena && !statement.owner_before(m_pArena) && !m_pArena.owner_before(statement);
    }
    std::shared_ptr<CPlainStatement> Shared(const Slot& slot) const;
    bool SameTerms(const PlainStatementTerms& terms) const
    {
        // The terms of a pass are copies of one value: texts that share their data are equal without comparing them.
        auto sameText = [](const QString& a, const QString& b) {
            return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
        };
        return terms.keywordWordsOutsideAscii == m_Terms.keywordWordsOutsideAscii &&
               sameText(terms.caption, m_Terms.caption) && sameText(terms.lowerCaption, m_Terms.lowerCaption);
    }

    PlainStatementTerms m_Terms;
    std::shared_ptr<CPlainStatementArena> m_pArena;
    // Slots are never given out twice, so a slot a node still holds after its statement was let go is empty.
    std::vector<Slot> m_Slots;
    std::vector<std::shared_ptr<CPlainStatement>> m_Others;
    qsizetype m_nCount = 0;
    bool m_bIndexed = false;
    QHash<QString, int> m_SlotOfText; // once indexed: the slot of each text kept
};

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
    // The compilation in `slot`, read under Terms(), for a caller that compared those itself; null when none is kept.
    std::shared_ptr<CPlainStatement> At(int slot) const;

    // Keeps `statement` in a new slot, which it returns.
    int Keep(std::shared_ptr<CPlainStatement> statement, const PlainStatementTerms& terms);
    // Lets go of the statement in `slot` (kNoSlot: none).
    void Release(int slot);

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
    void IndexTexts();

    PlainStatementTerms m_Terms;
    std::shared_ptr<CPlainStatementArena> m_pArena;
    // Slots are never given out twice, so a slot a node still holds after its statement was let go is empty.
    std::vector<std::shared_ptr<CPlainStatement>> m_Slots;
    qsizetype m_nCount = 0;
    bool m_bIndexed = false;
    QHash<QString, int> m_SlotOfText; // once indexed: the slot of each text kept
};

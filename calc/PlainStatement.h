#pragma once
// A formula statement of plain arithmetic ("let <cell or area>=<expression>" over numbers, cells, cell areas,
// + - * / ^ and parentheses) compiled by the plain statement parser: the code items the full compiler gives for
// its target and its expression, in memory of its own, so that the formula check and the recalculation of a
// run share one compilation.
#include "calc/AreaDescriptor.h"
#include "calc/CodeItem.h"
#include "calc/CompiledExpr.h"

#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <memory_resource>
#include <span>

class IServerFunctionHook;

class CPlainStatement
{
public:
    // Where the lexer offers a word to the server functions: the word's first character, the end of the word
    // and the end of the phrase that runs on over the blanks and letters after it.
    struct OfferedPhrase
    {
        qsizetype start = 0;
        qsizetype wordEnd = 0;
        qsizetype phraseEnd = 0;
    };

    // What the parser reads for a statement, held in place up to the sizes of the common formula
    // ("let C5=B5+A5*2"). Reference items carry the index of their descriptor in `areas`
    // (payload.elementCount); in the statement made of them, they point at it. The target's descriptor is the
    // first.
    struct Parts
    {
        QVarLengthArray<AreaDescriptor, 3> areas;
        QVarLengthArray<CodeItem, 1> targetItems;
        QVarLengthArray<CodeItem, 6> sourceItems;
        quint8 targetKind = 0;
        quint8 sourceKind = 0;
        QVarLengthArray<OfferedPhrase, 4> phrases;

        void Clear();
    };

    // The statement of `text` and `parts`, made in one block of `memory` that holds the statement, its lists at
    // their exact sizes and its text; the areas are moved out of `parts`. The block is given back only with the
    // memory (an arena's).
    static CPlainStatement* MakeIn(std::pmr::memory_resource& memory, const QString& text, Parts& parts);
    // The same in a block of its own on the heap, freed with the last pointer.
    static std::shared_ptr<CPlainStatement> MakeShared(const QString& text, Parts& parts);

    CPlainStatement(const CPlainStatement&) = delete;
    CPlainStatement& operator=(const CPlainStatement&) = delete;
    ~CPlainStatement();

    const QString& Statement() const { return m_Statement; }
    // The target and the expression as the compiler yields them; their items live as long as this statement.
    CompiledExpr Target() { return Expression(m_TargetItems, m_nTargetKind); }
    CompiledExpr Source() { return Expression(m_SourceItems, m_nSourceKind); }
    // The areas the expression reads, in the order of its items (what a walk over Source() meets).
    std::span<const AreaDescriptor> SourceAreas() const { return m_Areas.subspan(1); }

    // Whether the statement reads the same with `servers`: no word the lexer offers them names a server function.
    // Asking has no effect on the servers unless one is named.
    bool ReadsAlikeWith(IServerFunctionHook* servers) const;
    // Where PhraseIn writes a phrase, so that asking the servers for a plain word allocates nothing.
    using PhraseBuffer = QVarLengthArray<QChar, 64>;
    // The phrase the lexer offers for `phrase` of `statement`: the word lower-cased, the rest as written, in
    // `buffer` (valid while the buffer is unchanged).
    static QStringView PhraseIn(const QString& statement, const OfferedPhrase& phrase, PhraseBuffer& buffer);
    std::span<const OfferedPhrase> OfferedPhrases() const { return m_Phrases; }

private:
    struct Layout;
    CPlainStatement() = default;
    static CPlainStatement* MakeAt(void* block, const Layout& layout, const QString& text, Parts& parts);

    static CompiledExpr Expression(std::span<CodeItem> items, quint8 kind)
    {
        CompiledExpr expression;
        expression.resultKind = kind;
        expression.count = quint8(items.size());
        expression.items = items.empty() ? nullptr : items.data();
        return expression;
    }

    QString m_Statement; // reads the characters kept in the statement's block
    std::span<AreaDescriptor> m_Areas; // the references' descriptors; the items point into it
    std::span<CodeItem> m_TargetItems;
    std::span<CodeItem> m_SourceItems;
    std::span<const OfferedPhrase> m_Phrases;
    quint8 m_nTargetKind = 0;
    quint8 m_nSourceKind = 0;
};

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

    // The parts are held in the statement itself up to the sizes of the common formula ("let C5=B5+A5*2"), so
    // that a statement is one allocation; longer ones spill.
    using Areas = QVarLengthArray<AreaDescriptor, 3>;
    using TargetItems = QVarLengthArray<CodeItem, 1>;
    using Items = QVarLengthArray<CodeItem, 6>;
    using Phrases = QVarLengthArray<OfferedPhrase, 4>;

    // What the parser reads for a statement. Reference items carry the index of their descriptor in `areas`
    // (payload.elementCount); once the statement is made, they point at it. The target's descriptor is the first.
    struct Parts
    {
        Areas areas;
        TargetItems targetItems;
        Items sourceItems;
        quint8 targetKind = 0;
        quint8 sourceKind = 0;
        Phrases phrases;

        void Clear();
    };

    CPlainStatement(QString statement, Parts&& parts);
    // A statement whose parts are read in place (PartsToRead) and which Complete then gives its text.
    CPlainStatement() = default;
    CPlainStatement(const CPlainStatement&) = delete;
    CPlainStatement& operator=(const CPlainStatement&) = delete;

    Parts& PartsToRead() { return m_Parts; }
    // Gives the statement read in place its text and points its reference items at their descriptors.
    void Complete(QString statement);

    const QString& Statement() const { return m_Statement; }
    // The target and the expression as the compiler yields them; their items live as long as this statement.
    CompiledExpr Target() { return Expression(m_Parts.targetItems, m_Parts.targetKind); }
    CompiledExpr Source() { return Expression(m_Parts.sourceItems, m_Parts.sourceKind); }
    // The areas the expression reads, in the order of its items (what a walk over Source() meets).
    std::span<const AreaDescriptor> SourceAreas() const
    {
        return std::span<const AreaDescriptor>(m_Parts.areas.data(), size_t(m_Parts.areas.size())).subspan(1);
    }

    // Whether the statement reads the same with `servers`: no word the lexer offers them names a server function.
    // Asking has no effect on the servers unless one is named.
    bool ReadsAlikeWith(IServerFunctionHook* servers) const;
    // The phrase the lexer offers for `phrase` of `statement`: the word lower-cased, the rest as written.
    static QString PhraseIn(const QString& statement, const OfferedPhrase& phrase);
    const Phrases& OfferedPhrases() const { return m_Parts.phrases; }

private:
    template <class ItemArray>
    static CompiledExpr Expression(ItemArray& items, quint8 kind)
    {
        CompiledExpr expression;
        expression.resultKind = kind;
        expression.count = quint8(items.size());
        expression.items = items.empty() ? nullptr : items.data();
        return expression;
    }

    void PointAtAreas();

    QString m_Statement;
    Parts m_Parts;
};

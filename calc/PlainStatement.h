#pragma once
// A formula statement of plain arithmetic ("let <cell or area>=<expression>" over numbers, cells, cell areas,
// + - * / ^ and parentheses) compiled by the plain statement parser: the code items the full compiler gives for
// its target and its expression, in memory of its own, so that the formula check and the recalculation of a
// run share one compilation.
#include "calc/AreaDescriptor.h"
#include "calc/CodeItem.h"
#include "calc/CompiledExpr.h"

#include <QString>

#include <vector>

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

    // Reference items carry the index of their descriptor in `areas` (payload.elementCount); once made, they
    // point at it.
    CPlainStatement(QString statement, std::vector<AreaDescriptor> areas, std::vector<CodeItem> targetItems,
                    std::vector<CodeItem> sourceItems, quint8 targetKind, quint8 sourceKind,
                    std::vector<OfferedPhrase> phrases);
    CPlainStatement(const CPlainStatement&) = delete;
    CPlainStatement& operator=(const CPlainStatement&) = delete;

    const QString& Statement() const { return m_Statement; }
    // The target and the expression as the compiler yields them; their items live as long as this statement.
    CompiledExpr Target() { return Expression(m_TargetItems, m_nTargetKind); }
    CompiledExpr Source() { return Expression(m_SourceItems, m_nSourceKind); }

    // Whether the statement reads the same with `servers`: no word the lexer offers them names a server function.
    // Asking has no effect on the servers unless one is named.
    bool ReadsAlikeWith(IServerFunctionHook* servers) const;
    // The phrase the lexer offers for `phrase` of `statement`: the word lower-cased, the rest as written.
    static QString PhraseIn(const QString& statement, const OfferedPhrase& phrase);
    const std::vector<OfferedPhrase>& OfferedPhrases() const { return m_Phrases; }

private:
    static CompiledExpr Expression(std::vector<CodeItem>& items, quint8 kind);

    QString m_Statement;
    std::vector<AreaDescriptor> m_Areas; // the references' descriptors; the items point into it
    std::vector<CodeItem> m_TargetItems;
    std::vector<CodeItem> m_SourceItems;
    quint8 m_nTargetKind;
    quint8 m_nSourceKind;
    std::vector<OfferedPhrase> m_Phrases;
};

#pragma once
// The plain statements compiled for a formula set, by statement text: the formula check compiles each once and
// the recalculations that follow take its compilation. Every statement was read under the same terms; a
// statement kept under other terms empties the cache first.
#include "calc/PlainStatement.h"
#include "calc/PlainStatementParser.h"

#include <QHash>
#include <QString>

#include <memory>

class CPlainStatementCache
{
public:
    // The compilation of `statement` read under `terms`; null when none is kept.
    std::shared_ptr<CPlainStatement> Find(const QString& statement, const PlainStatementTerms& terms) const
    {
        if (!(terms == m_Terms))
            return nullptr;
        return m_Statements.value(statement);
    }

    void Keep(std::shared_ptr<CPlainStatement> statement, const PlainStatementTerms& terms)
    {
        if (!(terms == m_Terms)) {
            m_Statements.clear();
            m_Terms = terms;
        }
        const QString text = statement->Statement();
        m_Statements.insert(text, std::move(statement));
    }

    qsizetype Count() const { return m_Statements.size(); }
    const PlainStatementTerms& Terms() const { return m_Terms; }

private:
    PlainStatementTerms m_Terms;
    QHash<QString, std::shared_ptr<CPlainStatement>> m_Statements;
};

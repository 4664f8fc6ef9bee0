#include "calc/PlainStatement.h"

#include "calc/ServerFunctionHook.h"

void CPlainStatement::Parts::Clear()
{
    areas.clear();
    targetItems.clear();
    sourceItems.clear();
    targetKind = 0;
    sourceKind = 0;
    phrases.clear();
}

CPlainStatement::CPlainStatement(QString statement, Parts&& parts)
    : m_Statement(std::move(statement)), m_Parts(std::move(parts))
{
    PointAtAreas();
}

void CPlainStatement::Complete(QString statement)
{
    m_Statement = std::move(statement);
    PointAtAreas();
}

void CPlainStatement::PointAtAreas()
{
    const auto pointAtAreas = [this](auto& items) {
        for (CodeItem& item : items)
            if (item.kind == CodeKind::Reference)
                item.payload.area = &m_Parts.areas[item.payload.elementCount];
    };
    pointAtAreas(m_Parts.targetItems);
    pointAtAreas(m_Parts.sourceItems);
}

QString CPlainStatement::PhraseIn(const QString& statement, const OfferedPhrase& phrase)
{
    return statement.mid(phrase.start, phrase.wordEnd - phrase.start).toLower()
           + statement.mid(phrase.wordEnd, phrase.phraseEnd - phrase.wordEnd);
}

bool CPlainStatement::ReadsAlikeWith(IServerFunctionHook* servers) const
{
    if (servers == nullptr)
        return true;
    for (const OfferedPhrase& phrase : m_Parts.phrases)
        if (servers->FindFunction(PhraseIn(m_Statement, phrase)))
            return false;
    return true;
}

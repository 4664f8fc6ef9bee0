#include "calc/PlainStatement.h"

#include "calc/ServerFunctionHook.h"

CPlainStatement::CPlainStatement(QString statement, Areas&& areas, TargetItems&& targetItems, Items&& sourceItems,
                                 quint8 targetKind, quint8 sourceKind, Phrases&& phrases)
    : m_Statement(std::move(statement)), m_Areas(std::move(areas)), m_TargetItems(std::move(targetItems)),
      m_SourceItems(std::move(sourceItems)), m_nTargetKind(targetKind), m_nSourceKind(sourceKind),
      m_Phrases(std::move(phrases))
{
    const auto pointAtAreas = [this](auto& items) {
        for (CodeItem& item : items)
            if (item.kind == CodeKind::Reference)
                item.payload.area = &m_Areas[item.payload.elementCount];
    };
    pointAtAreas(m_TargetItems);
    pointAtAreas(m_SourceItems);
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
    for (const OfferedPhrase& phrase : m_Phrases)
        if (servers->FindFunction(PhraseIn(m_Statement, phrase)))
            return false;
    return true;
}

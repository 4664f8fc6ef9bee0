#include "calc/FormulaServerTexts.h"

#include "model/StringTable.h"

FormulaServerTexts FormulaServerTexts::Load(const TextLoader& loadText)
{
    FormulaServerTexts texts;
    texts.cannotInitialize = loadText(62198);
    texts.ledgerServerName = loadText(62603);
    texts.confirmStop = loadText(62604);
    texts.callFailed = loadText(62605);
    texts.badArguments = loadText(62607);
    texts.checkFailed = loadText(62608);
    texts.functionDefinitionError = loadText(62941);
    texts.keywordNotProvided = loadText(62947);
    return texts;
}

FormulaServerTexts FormulaServerTexts::FromStringTable()
{
    return Load(&LoadResString);
}

QString FormulaServerTexts::Format(const QString& format, const QStringList& values)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool mark = format[i] == u'%' && i + 1 < format.size()
                          && (format[i + 1] == u's' || format[i + 1] == u'd');
        if (mark && next < values.size()) {
            result += values[next++];
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

#include "model/SystemLanguage.h"

#include "model/CodePageConverter.h"
#include "model/GlobalServices.h"

#include <QtGlobal>

namespace SystemLanguage {

QString LocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

bool IsChinesePrc(const QString& localeName)
{
    // language_TERRITORY[.codeset][@modifier]; "zh-CN" is accepted as well.
    QString tag = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
    tag.replace(u'-', u'_');
    return tag.compare(u"zh_CN", Qt::CaseInsensitive) == 0;
}

bool IsChineseService()
{
    const CCodePageConverter* converter = GlobalServices().GetCodePageConverter();
    // Until a login names another language the interface is the built-in Simplified Chinese one.
    const QString language = converter ? converter->m_strLanguage : QString();
    return IsChinesePrc(LocaleName()) && (language.isEmpty() || language == QLatin1String("ZH-CN"));
}

} // namespace SystemLanguage

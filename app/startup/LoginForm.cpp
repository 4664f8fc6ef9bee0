/*
 * Checks the login dialog's answers and joins them into the tab-separated launch string. Composing
 * does no checking of its own, so the caller first needs an empty answer from the check; a stray
 * tab would shift the later fields and a brace would end the string.
 */
#include "app/startup/LoginForm.h"

#include "app/startup/LaunchString.h"

namespace {

// A character that would end a field or the launch string early.
bool BreaksLaunchString(const QString& text)
{
    return text.contains(u'\t') || text.contains(u'}') || text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

QString CLoginForm::Problem() const
{
    if (user.trimmed().isEmpty())
        return QStringLiteral("请输入用户名!");
    for (const QString* field : {&server, &accountSet, &user, &password, &language, &fileToOpen})
        if (BreaksLaunchString(*field))
            return QStringLiteral("输入中不能含有制表符、换行符或\"}\"!");
    if (!CLaunchString::IsLanguageTag(language))
        return QStringLiteral("语言代码不正确!");
    return QString();
}

QString CLoginForm::ComposeLaunchString() const
{
    // The order is fixed by position, so an empty field still keeps its tab.
    const QStringList fields {accountSet, QString::number(year), user.trimmed(), password,
                              date.toString(Qt::ISODate), server, language.toUpper(), fileToOpen};
    return QStringLiteral("-L{") + fields.join(u'\t') + u'}';
}

#pragma once
// The system's default language, as the commands of the Chinese-only services ask for it: the locale of the
// system's messages, from LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty).
#include <QString>

namespace SystemLanguage {

// The locale name the environment gives ("zh_CN.UTF-8"); empty when none of the three is set.
QString LocaleName();
// True for a locale of Chinese as written in the PRC: "zh_CN", with or without a code set and modifier.
bool IsChinesePrc(const QString& localeName);
// The rule of the audit-office and other PRC-only commands: the system's language is Chinese (PRC) and the
// program's interface language is "ZH-CN".
bool IsChineseService();

} // namespace SystemLanguage

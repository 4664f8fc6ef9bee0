#pragma once
// Which help page a help request shows: the context ids of the framework's help scheme remapped to the topics
// the help folder has, and the page file of a topic in `<install>/help/ZAQ_<LANG>/` ("index.html" for the
// default topic, "<topic>.html" otherwise; a missing page falls back to the index). Window-free.
#include <QString>

namespace HelpTopics {

// 0 for the default topic.
int TopicOf(int context, int currentPromptContext = 0);
// The help folder of the interface language ("zh-CN" -> ".../help/ZAQ_zh-CN").
QString HelpFolder(const QString& installDir, const QString& language);
// The page to show for `topic` in `folder`.
QString PageOf(const QString& folder, int topic);

} // namespace HelpTopics

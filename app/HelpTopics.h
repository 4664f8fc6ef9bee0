#pragma once
// Which help page a help request shows: the context ids of the framework's help scheme remapped to the topics
// the help folder has, and the page file of a topic in `<install>/help/ZAQ_<LANG>/` ("index.html" for the
// default topic, "<topic>.html" otherwise; a missing page falls back to the index). Window-free.
#include <QString>

namespace HelpTopics {

// The context of the help index: what a request from a file or folder window, or the file manager, shows.
inline constexpr int kIndexContext = 65536;

// 0 for the default topic.
int TopicOf(int context, int currentPromptContext = 0);
// The help folder of the interface language ("zh-CN" -> ".../help/ZAQ_zh-CN").
QString HelpFolder(const QString& installDir, const QString& language);
// The page to show for `topic` in `folder`.
QString PageOf(const QString& folder, int topic);
// The page of a command-language keyword: "keywords/<keyword in lower case>.html" in `folder`, the index when
// that page is missing or the keyword could leave the folder.
QString PageOfKeyword(const QString& folder, const QString& keyword);
// Whether a window of this title is a file or folder window, for which help shows the index: its first four
// characters read "file" or "path" in any case, or its first two "文件" or "目录".
bool IsFileWindowTitle(const QString& title);

} // namespace HelpTopics

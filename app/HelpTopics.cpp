/*
 * Turns a help request into the path of an html file in two steps. TopicOf maps a context id to a
 * topic through a fixed table, then PageOf or PageOfKeyword looks for that page in the help
 * folder. Nothing is kept between calls and the disk is asked anew, so a page added while the
 * program runs is found.
 */
#include "app/HelpTopics.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Remap
{
    int context;
    int topic;
};

constexpr int kDefaultTopic = 0;

constexpr Remap kRemaps[] = {
    {65536, 98863},  {65639, 98863},  {327783, 98863}, {65641, 98746},  {65936, 98746},  {327785, 98746},
    {66536, 262146}, {66537, 262146}, {262164, 262146}, {98871, 98870}, {0, kDefaultTopic}, {131200, kDefaultTopic},
    {98882, 98881},  {98883, 98881},  {98884, 98881},  {98886, 131620}, {98887, 131618}, {98888, 131619},
    {123177, 131617},
};

// The contexts that stand for "the prompt shown now".
constexpr int kPromptContexts[] = {159748, 159749};

int Remapped(int context)
{
    // One lookup, not a chain: 98871 gives 98870, and an id outside the table comes back unchanged
    // as its own topic.
    for (const Remap& remap : kRemaps) {
        if (remap.context == context)
            return remap.topic;
    }
    return context;
}

} // namespace

int HelpTopics::TopicOf(int context, int currentPromptContext)
{
    // With the default second argument a prompt context ends at Remapped(0), the index.
    for (int prompt : kPromptContexts) {
        if (context == prompt)
            return Remapped(currentPromptContext);
    }
    return Remapped(context);
}

QString HelpTopics::HelpFolder(const QString& installDir, const QString& language)
{
    return QDir(installDir).filePath(QStringLiteral("help/ZAQ_") + language);
}

QString HelpTopics::PageOf(const QString& folder, int topic)
{
    const QString index = QDir(folder).filePath(QStringLiteral("index.html"));
    if (topic == kDefaultTopic)
        return index;
    const QString page = QDir(folder).filePath(QString::number(topic) + QStringLiteral(".html"));
    // The index path is returned untested; CHelpWindow::ShowPage handles its absence.
    return QFileInfo::exists(page) ? page : index;
}

QString HelpTopics::PageOfKeyword(const QString& folder, const QString& keyword)
{
    const QString index = QDir(folder).filePath(QStringLiteral("index.html"));
    // A keyword names a page, never a path.
    if (keyword.isEmpty() || keyword.contains(u'/') || keyword.contains(u'\\') || keyword.startsWith(u'.'))
        return index;
    const QString page = QDir(folder).filePath(QStringLiteral("keywords/") + keyword.toLower() + QStringLiteral(".html"));
    return QFileInfo::exists(page) ? page : index;
}

bool HelpTopics::IsFileWindowTitle(const QString& title)
{
    // left() takes a shorter title whole, so "Fil" simply fails to match.
    const QString head = title.left(4).toLower();
    const QString firstTwo = title.left(2);
    return head == u"file" || head == u"path" || firstTwo == u"文件" || firstTwo == u"目录";
}

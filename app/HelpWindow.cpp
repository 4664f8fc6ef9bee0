/*
 * Shows help pages in a window of its own: HelpTopics turns a topic or keyword into a file path,
 * and ShowPage loads it and brings the window up.
 */
#include "app/HelpWindow.h"

#include "app/HelpTopics.h"

#include <QFileInfo>
#include <QUrl>

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent) : QTextBrowser(parent), m_strFolder(folder)
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("ZAQ报表 帮助"));
    setSearchPaths({folder});
    setOpenExternalLinks(true);
    resize(720, 540);
}

void CHelpWindow::ShowTopic(int topic)
{
    ShowPage(HelpTopics::PageOf(m_strFolder, topic));
}

void CHelpWindow::ShowKeyword(const QString& keyword)
{
    ShowPage(HelpTopics::PageOfKeyword(m_strFolder, keyword));
}

void CHelpWindow::ShowPage(const QString& page)
{
    // Reached when even the index is missing. The path is escaped because it goes into html.
    if (QFileInfo::exists(page))
        setSource(QUrl::fromLocalFile(page));
    else
        setHtml(QStringLiteral("<h2>ZAQ报表 帮助</h2><p>帮助文件不存在：%1</p>").arg(page.toHtmlEscaped()));
    show();
    raise();
}

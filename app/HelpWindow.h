#pragma once
// The help window: a QTextBrowser over the help folder's pages, opened at the page of a topic.
#include <QTextBrowser>

class CHelpWindow : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CHelpWindow(const QString& folder, QWidget* parent = nullptr);

    // Shows the page of `topic` (the index when the topic has no page) and brings the window up.
    void ShowTopic(int topic);
    // Shows the page of a command-language keyword (the index when it has none).
    void ShowKeyword(const QString& keyword);
    const QString& Folder() const { return m_strFolder; }

private:
    void ShowPage(const QString& page);

    QString m_strFolder;
};

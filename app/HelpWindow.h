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
    const QString& Folder() const { return m_strFolder; }

private:
    QString m_strFolder;
};

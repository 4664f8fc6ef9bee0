#pragma once
// A main frame that records every call as one line and keeps the texts of its boxes and the visible bars.
#include "document/IMainFrameHost.h"

#include <QSet>
#include <QStringList>

class CFakeMainFrameHost : public IMainFrameHost
{
public:
    QStringList calls;
    QString nameBox;
    QString contentBox;
    int waitDepth = 0;
    int waitCursorsShown = 0;
    bool redraw = true;
    bool childSystemCommands = true;
    QSet<int> visibleBars{StandardBar, EditBar, FormatBar};

    void SetPageTabs(int pageCount, int currentPage, bool expanded) override
    {
        calls << QStringLiteral("SetPageTabs %1 %2 %3").arg(pageCount).arg(currentPage).arg(int(expanded));
    }
    void SetChildPageTabs(CDocumentBase&, int pageCount, int currentPage, bool dataState) override
    {
        calls << QStringLiteral("SetChildPageTabs %1 %2 %3").arg(pageCount).arg(currentPage).arg(int(dataState));
    }
    void SetNameBoxText(const QString& text) override
    {
        nameBox = text;
        calls << QStringLiteral("SetNameBoxText ") + text;
    }
    void SetContentBoxText(const QString& text) override
    {
        contentBox = text;
        calls << QStringLiteral("SetContentBoxText ") + text;
    }
    void BeginWaitCursor() override
    {
        ++waitDepth;
        ++waitCursorsShown;
    }
    void EndWaitCursor() override { --waitDepth; }
    bool IsControlBarVisible(int bar) const override { return visibleBars.contains(bar); }
    void ShowControlBar(int bar, bool show) override
    {
        if (show)
            visibleBars.insert(bar);
        else
            visibleBars.remove(bar);
        calls << QStringLiteral("ShowControlBar %1 %2").arg(bar).arg(int(show));
    }
    void SetRedraw(bool on) override
    {
        redraw = on;
        calls << QStringLiteral("SetRedraw %1").arg(int(on));
    }
    void EnableActiveChildSystemCommands(bool enable) override
    {
        childSystemCommands = enable;
        calls << QStringLiteral("EnableActiveChildSystemCommands %1").arg(int(enable));
    }

    // --- report child frame
    QSet<int> barsHiddenForAWhile;
    bool inputPending = false;
    bool closing = false;
    int closingFlagChanges = 0;

    void ShowReportToolBars() override { calls << QStringLiteral("ShowReportToolBars"); }
    void ShowChartToolBars() override { calls << QStringLiteral("ShowChartToolBars"); }
    void HideBarForAWhile(int bar) override
    {
        visibleBars.remove(bar);
        barsHiddenForAWhile.insert(bar);
        calls << QStringLiteral("HideBarForAWhile %1").arg(bar);
    }
    void ShowBarHiddenForAWhile(int bar) override
    {
        if (barsHiddenForAWhile.remove(bar))
            visibleBars.insert(bar);
        calls << QStringLiteral("ShowBarHiddenForAWhile %1").arg(bar);
    }
    bool CommitPendingInput() override
    {
        calls << QStringLiteral("CommitPendingInput");
        const bool pending = inputPending;
        inputPending = false;
        return pending;
    }
    void SetClosingFlag(bool on) override
    {
        closing = on;
        ++closingFlagChanges;
    }
    void RefreshFileManagerBar() override { calls << QStringLiteral("RefreshFileManagerBar"); }
};

/*
 * Keeps the state of a main frame in public fields, which a test sets beforehand and reads
 * afterwards. Calls about page tabs, the name and content boxes, bars and redraw also add a line
 * with their arguments to `calls`; the wait cursor, edit bar, font boxes and closing flag leave
 * their mark in fields alone. The edit bar works on `activeView`: an entry begins with
 * SetEditBarEntryMode, and with a view set, commit, accept and cancel all end it by putting the
 * mode back to -1.
 */
#pragma once
// A main frame that records every call as one line and keeps the texts of its boxes and the visible bars.
#include "document/IMainFrameHost.h"
#include "document/IReportView.h"

#include <QSet>
#include <QStringList>

class CFakeMainFrameHost : public IMainFrameHost
{
public:
    QStringList calls;
    QString nameBox;
    QString contentBox;
    // Back at 0 once every BeginWaitCursor has had its EndWaitCursor. waitCursorsShown only grows,
    // so it still tells that a wait cursor was shown after it has ended.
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

    // --- edit bar: commits store through `activeView` as the main frame does
    IReportView* activeView = nullptr;
    bool storeInDataState = false; // the store mode of a text entry: 2 in data state, 3 in format state
    QString editBarText;
    // -1 means that no entry is under way.
    int editBarMode = -1;
    int editBarDecimals = 0;
    bool editBarFocus = false;
    bool fontBoxesEnabled = false;
    int fontNameIndex = -1;
    int fontSizeIndex = -1;

    void SetEditBarText(const QString& text) override { editBarText = text; }
    QString EditBarText() const override { return editBarText; }
    void SetEditBarEntryMode(int mode, int decimals) override
    {
        editBarMode = mode;
        editBarDecimals = decimals;
    }
    int EditBarEntryMode() const override { return editBarMode; }
    bool EditBarHasFocus() const override { return editBarFocus; }
    void SetFontBoxes(bool enabled, int nameIndex, int sizeIndex) override
    {
        fontBoxesEnabled = enabled;
        fontNameIndex = nameIndex;
        fontSizeIndex = sizeIndex;
    }
    void CommitEditBarText() override
    {
        // Without a view nothing is stored and the entry stays open.
        if (!activeView)
            return;
        // Entry mode 0 stores with 1 whatever the state. Any other mode stores with 2 when
        // storeInDataState is set and with 3 when it is not.
        const int mode = editBarMode == 0 ? 1 : (storeInDataState ? 2 : 3);
        // Ended before the view is called, so a view that asks for EditBarEntryMode while storing
        // finds no entry. The view gets at most the first 255 characters; editBarText itself stays
        // whole.
        editBarMode = -1;
        (void)activeView->StoreCellInput(editBarText.left(255), mode); // the tests read the stored cell
        activeView->GiveFocus();
    }
    void AcceptInput() override
    {
        if (!activeView)
            return;
        // The text goes to the cell before Return is handled, so the view acts on the new value.
        // With mode -1 nothing is stored, but Return still reaches the view.
        if (editBarMode != -1)
            CommitEditBarText();
        activeView->ClearCellEditor();
        activeView->GiveFocus();
        activeView->RefreshCellAndHandleKey(Qt::Key_Return);
        // Also ends an entry that the view may have opened while handling Return.
        editBarMode = -1;
    }
    void CancelInput() override
    {
        // Text and mode are dropped even without a view, and nothing is stored.
        editBarText.clear();
        editBarMode = -1;
        if (activeView) {
            activeView->ClearCellEditor();
            activeView->GiveFocus();
        }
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
        // remove() tells whether HideBarForAWhile had hidden the bar. A bar taken away by
        // ShowControlBar therefore stays hidden, and a second call brings nothing back, though it
        // still adds its line.
        if (barsHiddenForAWhile.remove(bar))
            visibleBars.insert(bar);
        calls << QStringLiteral("ShowBarHiddenForAWhile %1").arg(bar);
    }
    bool CommitPendingInput() override
    {
        calls << QStringLiteral("CommitPendingInput");
        // Reading also clears: after a test sets inputPending, the first call returns true and the
        // next one false.
        const bool pending = inputPending;
        inputPending = false;
        return pending;
    }
    void SetClosingFlag(bool on) override
    {
        closing = on;
        // Counts calls, not changes of value: setting true twice gives 2.
        ++closingFlagChanges;
    }
    void RefreshFileManagerBar() override { calls << QStringLiteral("RefreshFileManagerBar"); }
};

#pragma once
// The services of the main frame that the report document (and the commands acting through it) call: the page
// tabs of a report window, the cell-name and cell-content boxes of the format bar, the wait cursor, the
// toolbars and the system commands of the active report window. The main frame of the windows program
// implements it; without one (headless runs) CNoMainFrameHost ignores every call.
//
// Every call has a body that does nothing, so adding one breaks no implementation. Calls are grouped by the
// work that adds them; add yours under your group's heading (or a new heading of your own at the end).
#include <QPoint>
#include <QString>

class CDocumentBase;

class IMainFrameHost
{
public:
    // Toolbar ids.
    enum ControlBar
    {
        StandardBar = 59392,
        EditBar = 59397,
        ChartBar = 59398,
        FormatBar = 59399,
    };

    virtual ~IMainFrameHost() = default;

    // --- document core
    // Fresh page tabs for the active report window: page count, current page, and whether the data-state tabs
    // show (false: the single format tab).
    virtual void SetPageTabs(int pageCount, int currentPage, bool expanded)
    {
        (void)pageCount;
        (void)currentPage;
        (void)expanded;
    }
    // The same for the window of `document`.
    virtual void SetChildPageTabs(CDocumentBase& document, int pageCount, int currentPage, bool dataState)
    {
        (void)document;
        (void)pageCount;
        (void)currentPage;
        (void)dataState;
    }
    // The texts of the cell-name box and the cell-content box of the format bar.
    virtual void SetNameBoxText(const QString& text) { (void)text; }
    virtual void SetContentBoxText(const QString& text) { (void)text; }
    // The wait cursor while a command works; calls nest.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    virtual bool IsControlBarVisible(int bar) const
    {
        (void)bar;
        return false;
    }
    virtual void ShowControlBar(int bar, bool show)
    {
        (void)bar;
        (void)show;
    }
    // Holds off (and then allows again) the redrawing of the main window while a command changes much.
    virtual void SetRedraw(bool on) { (void)on; }
    // Greys (false) or enables again the Size, Maximize, Restore and Close commands of the active report
    // window, so that it cannot be closed or resized while a whole-report calculation runs.
    virtual void EnableActiveChildSystemCommands(bool enable) { (void)enable; }
    // Enables or disables the main window and the active report window (a PDF batch run keeps them disabled).
    virtual void EnableMainWindows(bool enable) { (void)enable; }

    // --- edit bar, font boxes, commit, accept and cancel (typing in the grid)
    // The edit-bar box of the frame that hosts the active report: its text (the in-place cell editor mirrors
    // what is typed into it, at most 255 characters) and its pending entry mode: -1 no edit pending, 0 numeric
    // entry (with the decimal places the editor allows), 1 free text.
    virtual void SetEditBarText(const QString& text) { (void)text; }
    virtual QString EditBarText() const { return {}; }
    virtual void SetEditBarEntryMode(int mode, int decimals)
    {
        (void)mode;
        (void)decimals;
    }
    virtual int EditBarEntryMode() const { return -1; }
    // Whether the edit-bar box has the keyboard focus: the cell editor that loses the focus to it hides and
    // keeps the pending edit.
    virtual bool EditBarHasFocus() const { return false; }
    // The font-name and font-size boxes: enabled with the current cell's font-name index and font-size index
    // selected, or (enabled false) without a selection and disabled.
    virtual void SetFontBoxes(bool enabled, int nameIndex, int sizeIndex)
    {
        (void)enabled;
        (void)nameIndex;
        (void)sizeIndex;
    }
    // Stores at most 255 characters of the edit-bar text into the current cell of the active report view
    // (IReportView::StoreCellInput; store mode 1 when the pending entry mode is 0, else 2 in data state and 3
    // in format state), marks no edit pending and gives the view the focus.
    virtual void CommitEditBarText() {}
    // Enter (32945): commits a pending edit, empties the active view's cell editor, gives the view the focus and
    // lets it handle Enter (IReportView::RefreshCellAndHandleKey), then marks no edit pending.
    virtual void AcceptInput() {}
    // Esc (32944): empties the edit bar and the active view's cell editor without storing, marks no edit
    // pending and gives the view the focus.
    virtual void CancelInput() {}

    // --- report child frame
    // The toolbars of a report window: the chart toolbar hidden, the standard and edit toolbars shown again
    // when they were hidden for a while.
    virtual void ShowReportToolBars() {}
    // The chart menu and toolbars, while the active report window edits a chart.
    virtual void ShowChartToolBars() {}
    // The chart menu (419) in place of the report's while a view edits a chart over the sheet, and back.
    virtual void ShowChartEditMenu(bool show) { (void)show; }
    // Hides a toolbar and marks it as hidden for a while; shows it again only when it carries that mark.
    virtual void HideBarForAWhile(int bar) { (void)bar; }
    virtual void ShowBarHiddenForAWhile(int bar) { (void)bar; }
    // Stores a pending edit-bar input into the current cell and makes the edit bar inactive: true when an
    // input was pending (not a status: a store that fails is shown by the store).
    virtual bool CommitPendingInput() { return false; }
    // The program's closing flag, set while a report window closes.
    virtual void SetClosingFlag(bool closing) { (void)closing; }
    // The file-manager bar refreshes its control (after every activation of a report window).
    virtual void RefreshFileManagerBar() {}

    // --- calculation, formulas, clipboard, find
    // Locks (true) or frees again the window of `document` while its whole-report calculation runs: Size,
    // Maximize, Restore and Close disabled, closing refused, no user input delivered but Esc.
    virtual void LockDocumentFrame(CDocumentBase& document, bool lock)
    {
        (void)document;
        (void)lock;
    }
    // Whether the edit box of the command window has the keyboard focus; `ForwardEditCommand` then performs
    // copy (57634), cut (57635) or paste (57637) in that box.
    virtual bool CommandEditHasFocus() const { return false; }
    virtual void ForwardEditCommand(int id) { (void)id; }

    // --- report view context menus
    // Tracks context menu `menu` (102 the object menu, 115 the report menu) as the report state shows it at
    // `globalPos`; the chosen entry runs as the main menu's command of the same id does.
    virtual void ShowContextMenu(int menu, bool dataState, QPoint globalPos)
    {
        (void)menu;
        (void)dataState;
        (void)globalPos;
    }
};

// The main frame of a program without windows: every call is ignored.
class CNoMainFrameHost : public IMainFrameHost
{
};

// Shows the wait cursor of `host` for the lifetime of the guard.
class CWaitCursor
{
public:
    explicit CWaitCursor(IMainFrameHost& host) : m_host(host) { m_host.BeginWaitCursor(); }
    ~CWaitCursor() { m_host.EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IMainFrameHost& m_host;
};

#pragma once
// The window of one open report inside the main window's MDI area. Its client is the report splitter, which
// holds the panes and the page tab strip. It carries out the state and page commands of the strip and of the
// menu, sets up the main frame's toolbars when it becomes active, tells the command interpreter which report is
// current, keeps the report windows' show state in the settings and opens the read-only protection dialogs.
// A closed frame does not delete itself: whoever made it (the document's template) deletes it after the close.
#include "document/CommandTable.h"
#include "view/ZaqSplitterWnd.h"

#include <QByteArray>
#include <QMdiSubWindow>

class IMainFrameHost;

class CChildFrame : public QMdiSubWindow, public IReportFrame, public ICommandTarget
{
    Q_OBJECT

public:
    // The show states of report windows.
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMaximized = 3;

    CChildFrame(IReportViewModel& model, IPaneFactory& panes, IMainFrameHost* mainFrame, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // Makes the splitter with its first pane and its strip: false when the pane cannot be made.
    bool OnCreateClient();
    CZaqSplitterWnd& Splitter() const { return *m_pSplitter; }
    CZaqsView* ActiveView() const;

    // Shows the frame: -1 takes the report windows' show state (1 normal, 3 maximised).
    void ActivateFrame(int showCommand = -1);

    // Fresh page tabs: count, current page (the first visible tab too) and the data-state flag; every view and
    // the name box follow.
    void SetPageTabs(int pageCount, int currentPage, bool expanded);

    // Print preview hides the standard and edit toolbars for a while and maximises the frame; leaving it puts
    // the frame back where it was.
    void SetPreviewMode(bool on);
    bool AreBarsShown() const { return m_bBarsShown; }

    // The frame's commands: switching to data (CommandId::DataState) and to format state (FormatState), the
    // strip's page (PageTab), the toggle of both ("格式/数据状态", Ctrl+D), "格式只读" and "允许用户编辑区域".
    const CCommandTable& GetCommandTable() const override { return m_commands; }

    // IReportFrame: runs one of the frame's commands.
    void OnFrameCommand(int command) override;
    bool ActivationFlag() const override { return m_bActivated; }
    void ClearActivationFlag() override { m_bActivated = false; }

    bool IsClosing() const { return m_bClosing; }

    // The report windows' show state: read at start-up from the system profile ("Settings", "ShowCmd",
    // default 3), written back at exit only when it changed.
    static void LoadShowCmd();
    static void SaveChangedSetting();
    static int ShowCmd() { return s_nShowCmd; }
    static void SetShowCmd(int showCommand) { s_nShowCmd = showCommand; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ToggleState();
    void SwitchToDataState();
    void SwitchToFormatState();
    void ShowStripPage();
    void EditFormatReadOnly();
    void EditReadOnlyCells();
    // Stores a pending edit-bar input and gives the active view the focus.
    void CommitInputAndFocusView();
    void LeaveChartEdit();
    // The common ending of the state and page commands.
    void Refresh();
    void OnWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void OnActivated();
    void OnDeactivated();

    IReportViewModel& m_model;
    IMainFrameHost* m_pMainFrame;
    CZaqSplitterWnd* m_pSplitter = nullptr;
    CCommandTable m_commands;
    QByteArray m_previewPlacement; // the geometry before print preview; empty: none saved
    bool m_bClosing = false;
    bool m_bActivated = false;
    bool m_bBarsShown = true;

    static int s_nShowCmd;
    static int s_nSavedShowCmd;
};

/*
 * Runs the window of one report: it carries out its commands, follows its activation and guards
 * its closing. Commands arrive through OnFrameCommand, which looks up the handler that the
 * constructor registered; the state and page handlers settle pending input, change the model,
 * adjust the tab strip and end in Refresh. Activation and deactivation are read from window state
 * changes and set up or release the bars and the interpreter. The show state is static, so the
 * report windows share one value, which LoadShowCmd reads and SaveChangedSetting writes.
 */
#include "view/ChildFrame.h"

#include "document/CommandIds.h"
#include "document/IMainFrameHost.h"
#include "document/ReadOnlySettingsFlow.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <algorithm>

namespace {

constexpr int kCloseChartWindowFirst = 62439; // "关闭本报表的图形窗口后，才能关闭本窗口"

const QString kSettingsSection = QStringLiteral("Settings");
const QString kShowCmdEntry = QStringLiteral("ShowCmd");

} // namespace

int CChildFrame::s_nShowCmd = CChildFrame::kShowMaximized;
// The value last read from or written to the profile; SaveChangedSetting compares against it to
// spare a needless write.
int CChildFrame::s_nSavedShowCmd = CChildFrame::kShowMaximized;

CChildFrame::CChildFrame(IReportViewModel& model, IPaneFactory& panes, IMainFrameHost* mainFrame, QWidget* parent)
    : QMdiSubWindow(parent)
    , m_model(model)
    , m_pMainFrame(mainFrame)
    , m_pSplitter(new CZaqSplitterWnd(model, panes))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_pSplitter->SetFrame(this);
    // QMdiSubWindow takes ownership of its widget, so the splitter is destroyed with the frame and
    // needs no delete.
    setWidget(m_pSplitter);
    m_commands.Add(CommandId::DataState, [this] { SwitchToDataState(); })
        .Add(CommandId::FormatState, [this] { SwitchToFormatState(); })
        .Add(CommandId::PageTab, [this] { ShowStripPage(); })
        .Add(CommandId::ToggleState, [this] { ToggleState(); })
        .Add(CommandId::FormatReadOnly, [this] { EditFormatReadOnly(); })
        .Add(CommandId::ReadOnlyEditableCells, [this] { EditReadOnlyCells(); });
    auto* toggle = new QAction(this);
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // The shortcut works only while the focus is in this frame or one of its children, so several
    // open reports do not compete for Ctrl+D.
    toggle->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(toggle, &QAction::triggered, this, [this] { ToggleState(); });
    addAction(toggle);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CChildFrame::OnWindowStateChanged);
}

CChildFrame::~CChildFrame() = default;

bool CChildFrame::OnCreateClient()
{
    // Apart from the constructor because making the first pane can fail and a constructor could
    // not return that.
    return m_pSplitter->Create();
}

CZaqsView* CChildFrame::ActiveView() const
{
    return m_pSplitter->ActivePane();
}

// --- show state ------------------------------------------------------------------------------------------------

void CChildFrame::LoadShowCmd()
{
    s_nShowCmd = GlobalServices().GetSystemProfile()->GetProfileInt(kSettingsSection, kShowCmdEntry, kShowMaximized);
    s_nSavedShowCmd = s_nShowCmd;
}

void CChildFrame::SaveChangedSetting()
{
    if (s_nShowCmd == s_nSavedShowCmd)
        return;
    CConfigProfile* profile = GlobalServices().GetSystemProfile();
    profile->SetProfileInt(kSettingsSection, kShowCmdEntry, s_nShowCmd);
    profile->Save();
    s_nSavedShowCmd = s_nShowCmd;
}

void CChildFrame::ActivateFrame(int showCommand)
{
    if (showCommand == -1)
        showCommand = s_nShowCmd;
    // Any value other than kShowMaximized, including an unknown one from the profile, shows the
    // frame at normal size.
    if (showCommand == kShowMaximized)
        showMaximized();
    else
        showNormal();
    if (mdiArea())
        mdiArea()->setActiveSubWindow(this);
}

void CChildFrame::OnWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // Only a change of the active flag counts. Maximising an active window reports active before
    // and after, and so triggers neither handler.
    if (!(oldState & Qt::WindowActive) && (newState & Qt::WindowActive))
        OnActivated();
    else if ((oldState & Qt::WindowActive) && !(newState & Qt::WindowActive))
        OnDeactivated();
    // Hidden and minimised windows are not recorded, so the remembered state stays either normal
    // or maximised.
    if (!isVisible() || (newState & Qt::WindowMinimized))
        return;
    s_nShowCmd = (newState & Qt::WindowMaximized) ? kShowMaximized : kShowNormal;
}

// --- activation ------------------------------------------------------------------------------------------------

void CChildFrame::OnActivated()
{
    m_bActivated = true;
    // A report without pages still gets one tab: a count of 0 and a page of 0 both become 1.
    m_pSplitter->PageCtrl().SetPageTabs(std::max(m_model.GetPageCount(), 1), std::max(m_model.GetCurrentPage(), 1),
                                        m_model.IsDataState());
    m_pSplitter->RecalcLayout();
    CZaqsView* active = ActiveView();
    // A chart being edited in the active pane brings the chart toolbars; otherwise the report
    // toolbars come, and the format bar is put away in data state and brought back in format
    // state.
    if (m_pMainFrame && active && active->IsEditingChart()) {
        m_pMainFrame->ShowChartToolBars();
    } else if (m_pMainFrame) {
        m_pMainFrame->ShowReportToolBars();
        if (m_model.IsDataState())
            m_pMainFrame->HideBarForAWhile(IMainFrameHost::FormatBar);
        else
            m_pMainFrame->ShowBarHiddenForAWhile(IMainFrameHost::FormatBar);
    }
    if (CZaqsView* view = active) {
        view->UpdateEditBar(true);
        view->UpdateNameBox(true);
    }
    m_model.SetInterpreterCurrent(true);
    if (m_pMainFrame)
        m_pMainFrame->RefreshFileManagerBar();
}

void CChildFrame::OnDeactivated()
{
    // The counterpart of the call in OnActivated. Pending input is committed before the name box
    // and edit bar are released below.
    m_model.SetInterpreterCurrent(false);
    if (m_pMainFrame)
        m_pMainFrame->CommitPendingInput();
    if (CZaqsView* view = ActiveView()) {
        view->UpdateNameBox(false);
        view->UpdateEditBar(false);
    }
    if (m_pMainFrame)
        m_pMainFrame->RefreshFileManagerBar();
}

// --- the page tabs and print preview ---------------------------------------------------------------------------

void CChildFrame::SetPageTabs(int pageCount, int currentPage, bool expanded)
{
    m_pSplitter->PageCtrl().SetPageTabs(pageCount, currentPage, expanded);
    m_model.UpdateAllViews(nullptr);
    if (CZaqsView* view = ActiveView())
        view->UpdateNameBox(true);
}

void CChildFrame::SetPreviewMode(bool on)
{
    if (on) {
        m_bBarsShown = false;
        if (m_pMainFrame) {
            // Only bars that are showing are hidden, so one the user had already closed is not put
            // on the list of bars hidden for a while.
            for (const int bar : {int(IMainFrameHost::EditBar), int(IMainFrameHost::StandardBar)})
                if (m_pMainFrame->IsControlBarVisible(bar))
                    m_pMainFrame->HideBarForAWhile(bar);
        }
        // The geometry is saved only when the frame is not maximised. A second call with true
        // finds it maximised and so cannot overwrite the saved placement.
        if (!isMaximized()) {
            m_previewPlacement = saveGeometry();
            showMaximized();
        }
        return;
    }
    // An empty placement means the frame was maximised before the preview, so it stays as it is.
    // Otherwise the maximised state is left first, then the old geometry is put back and
    // forgotten.
    if (!m_previewPlacement.isEmpty()) {
        showNormal();
        restoreGeometry(m_previewPlacement);
        m_previewPlacement.clear();
    }
}

// --- commands --------------------------------------------------------------------------------------------------

void CChildFrame::OnFrameCommand(int command)
{
    // Unknown commands, and entries without a handler, are ignored.
    if (const CCommandTable::Entry* entry = m_commands.Find(command); entry && entry->handler)
        entry->handler();
}

void CChildFrame::ToggleState()
{
    if (m_model.IsDataState())
        SwitchToFormatState();
    else
        SwitchToDataState();
}

// Every caller runs this before Refresh, so the bars are refreshed with the committed input.
void CChildFrame::CommitInputAndFocusView()
{
    if (m_pMainFrame)
        m_pMainFrame->CommitPendingInput();
    if (CZaqsView* view = ActiveView())
        view->GiveFocus();
}

void CChildFrame::LeaveChartEdit()
{
    if (CZaqsView* view = ActiveView())
        view->LeaveChartEdit();
}

// The bars and the table extent concern the active view alone, while the repaint goes to all views
// of the model; nullptr excludes none of them.
void CChildFrame::Refresh()
{
    if (CZaqsView* view = ActiveView()) {
        view->UpdateEditBar(true);
        view->UpdateNameBox(true);
        view->StoreTableExtent();
    }
    m_model.UpdateAllViews(nullptr);
}

void CChildFrame::SwitchToDataState()
{
    // Committed before the switch, while the model is still in its old state. If the switch is
    // refused, the input stays committed, but the strip and the bars are left alone.
    CommitInputAndFocusView();
    if (!m_model.SwitchToDataState())
        return;
    CPageCtrl& strip = m_pSplitter->PageCtrl();
    // Undoes the CollapseTabs of SwitchToFormatState, then fills the strip with the page count
    // that the model has after the switch.
    strip.RestoreTabs();
    strip.SetPageTabs(std::max(m_model.GetPageCount(), 1), std::max(m_model.GetCurrentPage(), 1), true);
    Refresh();
    if (m_pMainFrame)
        m_pMainFrame->HideBarForAWhile(IMainFrameHost::FormatBar);
}

void CChildFrame::SwitchToFormatState()
{
    // The chart edit ends first, so that the focus goes to the view and not to a chart that is
    // about to be left.
    LeaveChartEdit();
    CommitInputAndFocusView();
    if (!m_model.EnterFormatDesign())
        return;
    m_pSplitter->PageCtrl().CollapseTabs();
    Refresh();
    if (m_pMainFrame)
        m_pMainFrame->ShowBarHiddenForAWhile(IMainFrameHost::FormatBar);
}

void CChildFrame::ShowStripPage()
{
    LeaveChartEdit();
    // The strip leads here: it has already changed its current page, and the model follows.
    m_model.ShowPage(m_pSplitter->PageCtrl().CurrentPage());
    CommitInputAndFocusView();
    // Each pane of a split window scrolls over the new page, so all of them are reset, not just
    // the active one; an empty slot gives null and is skipped.
    for (int row = 0; row < m_pSplitter->PaneRows(); ++row)
        for (int column = 0; column < m_pSplitter->PaneColumns(); ++column)
            if (CZaqsView* pane = m_pSplitter->Pane(row, column))
                pane->ResetScrollRanges();
    Refresh();
}

void CChildFrame::EditFormatReadOnly()
{
    CReadOnlySettingsFlow(m_model, *GlobalServices().GetAppDialogs()).EditSettings();
}

void CChildFrame::EditReadOnlyCells()
{
    CReadOnlySettingsFlow(m_model, *GlobalServices().GetAppDialogs()).EditCells();
}

// --- closing ---------------------------------------------------------------------------------------------------

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // The flag is up during the whole attempt, the message box included, and both branches reach
    // the line that lowers it. An early return added here would leave it set.
    if (m_pMainFrame)
        m_pMainFrame->SetClosingFlag(true);
    LeaveChartEdit();
    // An open chart window refuses the close: the event is ignored, the frame stays and m_bClosing
    // remains false, though a chart edit in the pane has already ended.
    if (m_model.IsChartWindowOpen()) {
        ShowMessageBox(LoadResString(kCloseChartWindowFirst));
        event->ignore();
    } else {
        if (m_pMainFrame)
            m_pMainFrame->CommitPendingInput();
        // Set before the base class handles the event, so code that runs during the close already
        // sees IsClosing() as true.
        m_bClosing = true;
        QMdiSubWindow::closeEvent(event);
    }
    if (m_pMainFrame)
        m_pMainFrame->SetClosingFlag(false);
}

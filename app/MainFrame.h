#pragma once
// The program's main window: the menu bar (menu 128 without a report, 129 while a report window is active,
// both from CMenuTable), the standard, format, edit and chart toolbars, the status bar with the prompt, account
// set and operator panes, the command window (105, bottom, hidden) and the file manager (103, left) docked,
// and the white MDI area the report windows live in. It is the documents' IMainFrameHost. Menu and toolbar
// commands travel the command route (active document, then the frame); a command nobody handles is disabled.
#include "app/FrameCommands.h"
#include "app/MenuTable.h"
#include "app/RecentFileList.h"
#include "app/UserMenuTable.h"
#include "document/CommandTable.h"
#include "document/IMainFrameHost.h"

#include <QMainWindow>
#include <QMenu>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class CConfigProfile;
class CDocTemplate;
class CDocumentBase;
class CEditToolBar;
class CFileManagerBar;
class CFlatToolBar;
class CFontToolBar;
class CReportWindow;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

class CMainFrame : public QMainWindow, public IMainFrameHost, public ICommandTarget, public IFrameCommandHost
{
    Q_OBJECT

public:
    static constexpr int kStatusBarId = 59393;
    static constexpr int kCommandWindowId = 105;
    static constexpr int kFileManagerId = 103;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The report documents' template; the frame makes their windows.
    void SetDocTemplate(CDocTemplate* docTemplate);
    CDocTemplate* DocTemplate() const { return m_pTemplate; }
    // The window for a new document (the template's frame factory).
    CReportWindow* MakeReportWindow(CDocumentBase& document, CDocTemplate& docTemplate);

    QMdiArea* MdiArea() const { return m_pMdiArea; }
    CDocumentBase* ActiveDocument() const;
    // 128 or 129: the standard menu the bar shows now.
    int CurrentMenu() const { return m_nCurrentMenu; }
    QMenu* TopMenu(const QString& text) const;
    QAction* Action(int id) const { return m_actions.value(id); }
    QToolBar* ControlBar(int id) const;
    QDockWidget* DockBar(int id) const;
    CFontToolBar* FontBar() const { return m_pFontBar; }
    CEditToolBar* EditBar() const { return m_pEditBar; }
    CFileManagerBar* FileManagerBar() const { return m_pFileManagerBar; }
    CFrameCommands& FrameCommands() { return *m_pFrameCommands; }

    // The file manager's control, made the first time its bar shows ("初始化界面..." in pane 0 meanwhile).
    void EnsureFileManagerControl();
    // A file the file manager hands over: opened by its extension, or its context menu for a "pop" path.
    void HandOverFile(const QString& path, int kind);
    // Adds `path` to the file manager's favourites; without a report window, the message that nothing is open.
    void AddFavourite(const QString& path);
    // The file manager's context menu now open (entries 48410..48419), if any.
    QMenu* FileManagerMenu() const { return m_pFileManagerMenu; }

    // The edit bar's input: Enter stores a pending edit into the current cell and gives the view the focus; Esc
    // empties the box and drops the pending edit.
    void AcceptInput() override;
    void CancelInput() override;
    void CommitEditBarText() override;

    // Print preview and the chart window: the four toolbars that show are hidden until they are shown again.
    void TempHideControlBars();
    CReportWindow* ActiveReportWindow() const;
    bool IsClosing() const { return m_bClosing; }

    // "图表窗口" (33024): the chart frame of the active report, showing its first chart.
    void OpenChartWindow();
    // A file the mail transfer received and saved: a report sent for a workbook is split beside it.
    void ReceiveFile(const QString& path);
    // Common reports: a new report from each template of the account set's industry.
    void OpenCommonReports();

    // Runs a menu or toolbar command along the route; false when nobody handles it.
    bool ExecuteCommand(int id);
    // Asks the route how every command looks now and shows it.
    void UpdateCommands();
    // Output of a command for the command window (whether shown or not); false when there is none.
    bool AppendCommandOutput(const QString& text);
    // F1 in the command window: the help page of `keyword`, or the help's index without one.
    void ShowKeywordHelp(const QString& keyword);

    // The status bar: pane 0's prompt, the account set and operator panes.
    void SetPromptText(const QString& text);
    QString PromptText() const;
    void SetAccountSet(const QString& accountSet);
    void SetOperator(const QString& user);
    QLabel* StatusPane(int index) const;

    // The recent files of the file menu (57616..57619).
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    // The layout of the bars in `profile` under the name "ToolBar80B": Qt's own state while the bars are the
    // ones it was saved with, else the records.
    void SaveBarLayout(CConfigProfile& profile) const;
    void LoadBarLayout(const CConfigProfile& profile);
    // The ids of the frame's bars, in record order.
    QList<int> BarIds() const;

    // Custom menus: the menu bar from a menu file ("" returns to the standard menu); 1 done, 0 after the
    // message in pane 0.
    int LoadCustomMenu(const QString& name);
    // Installs the bar from the table (deferred while an entry runs); false after "菜单的ID号错误!".
    bool BuildCustomMenu();
    bool IsCustomMenu() const { return m_bCustomMenu; }
    const CUserMenuTable& UserMenu() const { return m_userMenu; }
    // Runs the entry of a custom-menu id as a batch file; false when the id names no entry.
    bool RunShlCommands(int id);
    // Runs a composed command of the command language (-1 failed); the default is the program's interpreter
    // with the command-window mode bit set.
    void SetCommandRunner(std::function<int(const QString&)> runner) { m_runCommand = std::move(runner); }
    // The remembered menu file (system profile "CustomMenu"/"MenuFile").
    QString RememberedMenuFile() const { return m_strMenuFile; }
    void SetRememberedMenuFile(const QString& path) { m_strMenuFile = path; }
    void LoadStoredCustomMenu();

    // Help: the page of a help context in the help window (the folder defaults to the install's help of the
    // interface language).
    void SetHelpFolder(const QString& folder);
    class CHelpWindow* ShowHelp(int context);
    // The help context of a help request now: the index from the file manager or a file or folder window,
    // else the highlighted command's.
    int HelpContextOfFocus() const;

    // Whether the program was started by the suite's portal: closing then asks first.
    void SetStartedFromPortal(bool portal) { m_bFromPortal = portal; }
    // Told when closing went through, before the window goes: the frame's layout and settings are written.
    void SetSettingsWriter(std::function<void(CMainFrame&)> writer) { m_writeSettings = std::move(writer); }

    // ICommandTarget
    const CCommandTable& GetCommandTable() const override { return m_commands; }
    // A command the application object handles itself (the about box, ...).
    void AddAppCommand(int id, CCommandTable::Handler handler) { m_commands.Add(id, std::move(handler)); }

    // IMainFrameHost
    void SetPageTabs(int pageCount, int currentPage, bool expanded) override;
    void SetNameBoxText(const QString& text) override;
    void SetContentBoxText(const QString& text) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    bool IsControlBarVisible(int bar) const override;
    void ShowControlBar(int bar, bool show) override;
    void SetRedraw(bool on) override;
    void EnableActiveChildSystemCommands(bool enable) override;
    void LockDocumentFrame(CDocumentBase& document, bool lock) override;
    bool CommandEditHasFocus() const override;
    void ForwardEditCommand(int id) override;
    void RefreshFileManagerBar() override;
    void SetChildPageTabs(CDocumentBase& document, int pageCount, int currentPage, bool dataState) override;
    void SetEditBarText(const QString& text) override;
    QString EditBarText() const override;
    void SetEditBarEntryMode(int mode, int decimals) override;
    int EditBarEntryMode() const override;
    bool EditBarHasFocus() const override;
    void SetFontBoxes(bool enabled, int nameIndex, int sizeIndex) override;
    bool CommitPendingInput() override;
    void ShowReportToolBars() override;
    void ShowChartToolBars() override;
    void ShowChartEditMenu(bool show) override;
    void ShowContextMenu(int menu, bool dataState, QPoint globalPos) override;
    // Context menu 102 or 115 as a popup of the main menus' actions; the caller owns it.
    QMenu* BuildContextMenu(int menu, bool dataState);
    void HideBarForAWhile(int bar) override;
    void ShowBarHiddenForAWhile(int bar) override;
    void SetClosingFlag(bool closing) override { m_bClosing = closing; }

    // IFrameCommandHost
    QString ChooseFile(const QString& title, const QString& defaultExtension, const QString& filter,
                       int helpCommand) override;
    QStringList ChooseFiles(const QString& filter) override;
    int ChooseFromList(const QString& title, const QStringList& names) override;
    ExchangeMenuCommands::NewReport NewReport() override;
    bool HasActiveReport() const override;
    QString ChoosePdfTarget() override;
    bool WriteActiveReportPdf(const QString& target) override;
    int RunCommandText(const QString& command) override;
    bool LoadMenuFile(const QString& path) override;
    void OpenReport(const QString& path) override;
    // The application's guarded open of a report by name; without one the template opens it.
    void SetReportOpener(std::function<void(const QString&)> opener) { m_openReport = std::move(opener); }
    void OpenConsClientReport(const QString& reportPath) override;
    void ShowFileManagerMenu(int kind) override;
    void FocusCommandWindow() override;
    void ShowHelpFolder(const QString& folder) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    QMenu* BuildMenu(const CMenuTable::Node& popup);
    QAction* ActionFor(int id, const QString& text);
    void ShowMenu(int menu);
    void CreateToolBars();
    void CreateStatusBar();
    void CreateDockBars();
    void AddFrameCommands();
    void OnSubWindowActivated(QMdiSubWindow* window);
    void ToggleBar(int id);
    void UpdateBarCheck(int id, CCmdUI& ui) const;
    void OpenFileChosen();
    bool CloseAllDocuments();
    void ShowPromptOf(QAction* action);
    // The font boxes and the decimals tooltips follow the active report's current cell.
    void UpdateCellBoxes();
    // The texts of the forced-break and split-window entries follow the active report window.
    void UpdateMenuTexts();
    class CCommandEdit* CommandEdit() const;
    void UpdateRecentFiles();
    void ShowOptions();
    QAction* CustomAction(QMenu* menu, int id, const CUserMenuTable::Entry& entry);
    QWidget* BarWidget(int id) const;
    void FocusActiveView();
    void OnEditBarTyped();
    CReportWindow* ReportWindowOf(const CDocumentBase& document) const;
    class CCommandRoute Route() const;
    class IReportViewModel* ActiveModel() const;

    CDocTemplate* m_pTemplate = nullptr;
    QMdiArea* m_pMdiArea = nullptr;
    CFlatToolBar* m_pStandardBar = nullptr;
    CFontToolBar* m_pFontBar = nullptr;
    CEditToolBar* m_pEditBar = nullptr;
    CFlatToolBar* m_pChartBar = nullptr;
    QDockWidget* m_pCommandDock = nullptr;
    CFileManagerBar* m_pFileManagerBar = nullptr;
    QPointer<QMenu> m_pFileManagerMenu;
    std::unique_ptr<CFrameCommands> m_pFrameCommands;
    QPointer<class CHelpWindow> m_pAccountHelp;
    QSet<int> m_hiddenForAWhile;
    bool m_bClosing = false;
    QLabel* m_pPanes[3] = {};
    QMap<int, QAction*> m_actions;
    QMap<int, QList<QMenu*>> m_menus; // 128, 129: their top-level drop-downs
    int m_nCurrentMenu = 0;
    CCommandTable m_commands;
    int m_nWaitDepth = 0;
    bool m_bFromPortal = false;
    std::function<void(const QString&)> m_openReport;
    CRecentFileList m_recentFiles;
    CUserMenuTable m_userMenu;
    QObject* m_pCustomMenus = nullptr; // owns the drop-downs of the custom bar
    bool m_bCustomMenu = false;
    bool m_bRunning = false;
    bool m_bRebuildPending = false;
    QString m_strMenuFile;
    std::function<int(const QString&)> m_runCommand;
    int m_nPromptCommand = 0; // the command whose prompt pane 0 shows
    QString m_strHelpFolder;
    QPointer<class CHelpWindow> m_pHelpWindow;
    std::function<void(CMainFrame&)> m_writeSettings;
};

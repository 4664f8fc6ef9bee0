/*
 * Builds the main window and ties its menus, toolbars and docks to one set of commands. A
 * triggered action goes through ExecuteCommand along the route of the window in front, and
 * UpdateCommands asks the same route for states, on a timer and when a menu opens. Menus and bars
 * share one QAction per command id through ActionFor. Edit bar input waits under a pending mode
 * until it is committed to the active view or cancelled. A custom menu bar can replace the
 * standard one; its entries run command text instead of the route.
 */
#include "app/MainFrame.h"

#include "app/DockButtonTips.h"
#include "app/EditToolBar.h"
#include "app/FontBoxChoice.h"
#include "app/FileManagerActions.h"
#include "app/FileManagerBar.h"
#include "app/FileFolderDialog.h"
#include "app/FontToolBar.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/MyFileDlg.h"
#include "app/CommandEdit.h"
#include "app/OptionsDlg.h"
#include "app/ScheduledTasksCommand.h"
#include "app/TypedCommand.h"
#include "app/ServerFilesCommand.h"
#include "app/MailTransferCommand.h"
#include "app/ReportWindow.h"
#include "app/BarStateStore.h"
#include "app/CommonReports.h"
#include "calc/ErrorCodes.h"
#include "charts/PicFrame.h"
#include "command/ShlInterpreter.h"
#include "document/CommandIds.h"
#include "document/CommandRoute.h"
#include "document/DocTemplate.h"
#include "document/DocumentBase.h"
#include "document/IReportViewModel.h"
#include "document/ReportOpenCheck.h"
#include "document/ZaqsDoc.h"
#include "view/PdfOutput.h"
#include "view/ReportPrintJob.h"
#include "view/ZaqsView.h"
#include "model/CommandBuffer.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/ILoginService.h"
#include "model/IShlInterpreter.h"
#include "model/SystemLanguage.h"
#include "model/UiHost.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCursor>
#include <QMenu>
#include <memory>
#include <QMenuBar>
#include <QStatusBar>
#include <QScreen>
#include "services/ConsClientDocument.h"
#include "services/ConsClientFile.h"
#include "services/ReceivedFileSplit.h"

#include <QStyle>
#include <QTemporaryFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QDir>
#include <QTimer>

namespace {

namespace Id = CommandId;

constexpr int kAppExit = 57665;
constexpr int kWindowCascade = 57650;
constexpr int kWindowTile = 57651;
constexpr int kFileManagerCommand = 33340;
constexpr int kChartWindowCommand = 33024;
constexpr int kMailSendCommand = 33265;
constexpr int kMailReceiveCommand = 33266;
constexpr int kOptionsCommand = 33352;
constexpr int kStandardMenuCommand = 33326;
constexpr int kExecuteCommand = 33078;
constexpr int kCommonBatchFilesCommand = 33269;
constexpr int kCustomMenuCommand = 33268;
constexpr int kCurrencySymbolCommand = 33228;
constexpr int kStartupBatchCommand = 33233;
constexpr int kHtmlConversionCommand = 33325;
constexpr int kAccountHelpCommand = 33353;
constexpr int kPdfConversionCommand = 33357;
constexpr int kConsolidationDownload = 33334;
constexpr int kConsolidationUpload = 33335;
constexpr int kStatusMinHeight = 20;
// The edit bar's pending entry modes (-1: nothing pending) and the longest input it stores.
constexpr int kNumericEntry = 0;
constexpr int kTextEntry = 1;
constexpr int kMaxCellInput = 255;
// A command's help context is its id above this base (the framework's scheme).
constexpr int kHelpContextBase = 0x10000;
constexpr int kIdleUpdateInterval = 300; // ms between the idle updates of the bars

const QString kFrameTitle = QStringLiteral("ZAQ报表");

// One toolbar button. The text becomes the button's label, and the icon is used only if the
// command's action has none yet.
struct ButtonRow
{
    int id; // 0: a separator
    QStyle::StandardPixmap icon;
    const char16_t* text;
};

// SP_CustomBase is where custom pixmap values begin and names no standard icon, so it can mark a
// text-only button.
constexpr QStyle::StandardPixmap kNoIcon = QStyle::SP_CustomBase;

// The buttons of the standard, format and chart toolbars.
constexpr ButtonRow kStandardButtons[] = {
    {Id::FileNew, QStyle::SP_FileIcon, u"新建"},
    {Id::FileOpen, QStyle::SP_DialogOpenButton, u"打开"},
    {Id::FileSave, QStyle::SP_DialogSaveButton, u"保存"},
    {ExchangeMenuCommands::kImportXmlSpreadsheet, kNoIcon, u"XML表格"},
    {0, kNoIcon, nullptr},
    {Id::FilePrint, kNoIcon, u"打印"},
    {Id::FilePrintPreview, kNoIcon, u"预览"},
    {0, kNoIcon, nullptr},
    {Id::EditCut, kNoIcon, u"剪切"},
    {Id::EditCopy, kNoIcon, u"复制"},
    {Id::EditPaste, kNoIcon, u"粘贴"},
    {Id::EditUndo, QStyle::SP_ArrowBack, u"撤消"},
    {Id::EditRedo, QStyle::SP_ArrowForward, u"恢复"},
    {0, kNoIcon, nullptr},
    {Id::ToggleState, kNoIcon, u"格式/数据"},
    {Id::RecalcTable, QStyle::SP_BrowserReload, u"重算"},
    {Id::Help, QStyle::SP_DialogHelpButton, u"帮助"},
};

constexpr ButtonRow kFormatButtons[] = {
    {Id::Bold, kNoIcon, u"B"},
    {Id::Italic, kNoIcon, u"I"},
    {Id::Underline, kNoIcon, u"U"},
    {0, kNoIcon, nullptr},
    {Id::AlignLeft, kNoIcon, u"左"},
    {Id::AlignCenter, kNoIcon, u"中"},
    {Id::AlignRight, kNoIcon, u"右"},
    {0, kNoIcon, nullptr},
    {Id::CurrencyStyle, kNoIcon, u"¥"},
    {Id::PercentStyle, kNoIcon, u"%"},
    {Id::ThousandsStyle, kNoIcon, u","},
    {Id::MoreDecimals, kNoIcon, u".0+"},
    {Id::FewerDecimals, kNoIcon, u".0-"},
};

constexpr ButtonRow kChartButtons[] = {
    {33024, kNoIcon, u"图表"},
    {Id::InsertChartFromArea, kNoIcon, u"插入图表"},
};

// The editing and chart commands whose buttons enable on the edit toolbar.
constexpr int kCancelInput = Id::CancelInput;
constexpr int kAcceptInput = Id::AcceptInput;

// Splits a menu text at its first tab: "Copy", tab, "Ctrl+C" gives the label "Copy" and the
// shortcut "Ctrl+C". Without a tab the shortcut comes back empty.
QString StripShortcut(const QString& text, QString* shortcut)
{
    *shortcut = text.section(u'\t', 1);
    return text.section(u'\t', 0, 0);
}

} // namespace

// The order matters: CreateMenus runs before CreateToolBars because the first ActionFor call for
// an id fixes its text and shortcut, and only the menu texts carry shortcuts. ShowMenu needs the
// menus to be built.
CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_pFrameCommands(std::make_unique<CFrameCommands>(*this))
{
    setObjectName(QStringLiteral("ZAQ32"));
    setWindowTitle(kFrameTitle);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setObjectName(QStringLiteral("MdiClient"));
    m_pMdiArea->setBackground(Qt::white);
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);

    AddFrameCommands();
    // The handler is stored for the whole program and can outlive this frame, so it holds a
    // QPointer; once the frame is gone a received file is left as it was saved.
    SetReceivedFileHandler([frame = QPointer<CMainFrame>(this)](const QString& path) {
        if (frame)
            frame->ReceiveFile(path);
    });
    CreateMenus();
    CreateToolBars();
    CreateStatusBar();
    CreateDockBars();
    ShowMenu(CMenuTable::kNoReportMenu);
    // The bars follow the report between commands, as an idle update would.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] {
        if (isVisible())
            UpdateCommands();
    });
    idle->start(kIdleUpdateInterval);
}

// Override cursors form a stack that belongs to the application. Those this frame pushed are
// popped here, or the wait cursor would outlast the window.
CMainFrame::~CMainFrame()
{
    while (m_nWaitDepth > 0)
        EndWaitCursor();
}

// Null is accepted: without a template the new, open and close-all paths return without doing
// anything. The handler holds a bare `this`, so the template must not report files after the frame
// is gone.
void CMainFrame::SetDocTemplate(CDocTemplate* docTemplate)
{
    m_pTemplate = docTemplate;
    if (m_pTemplate)
        m_pTemplate->SetRecentFileHandler([this](const QString& path) { m_recentFiles.Add(path); });
}

CReportWindow* CMainFrame::MakeReportWindow(CDocumentBase& document, CDocTemplate& docTemplate)
{
    auto* window = new CReportWindow(document, docTemplate, this);
    m_pMdiArea->addSubWindow(window);
    return window;
}

// Null when no subwindow is active or when the one in front is not a report window, such as a
// chart frame. Callers take null as "nothing to do".
CReportWindow* CMainFrame::ActiveReportWindow() const
{
    return qobject_cast<CReportWindow*>(m_pMdiArea->activeSubWindow());
}

// Finds a document's window by address, whether or not it is in front. If several windows showed
// the same document, the first in creation order would be returned.
CReportWindow* CMainFrame::ReportWindowOf(const CDocumentBase& document) const
{
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList()) {
        auto* report = qobject_cast<CReportWindow*>(window);
        if (report && &report->Document() == &document)
            return report;
    }
    return nullptr;
}

CDocumentBase* CMainFrame::ActiveDocument() const
{
    if (CReportWindow* window = ActiveReportWindow())
        return &window->Document();
    return nullptr;
}

// Looks only among the drop-downs of the menu set in use. The title must match exactly, including
// an "&" that marks a mnemonic.
QMenu* CMainFrame::TopMenu(const QString& text) const
{
    for (QMenu* menu : m_menus.value(m_nCurrentMenu)) {
        if (menu->title() == text)
            return menu;
    }
    return nullptr;
}

// Toolbars are found by the object name derived from their id, so a new bar needs no entry here
// but must be a child of the frame. An unknown id gives null.
QToolBar* CMainFrame::ControlBar(int id) const
{
    return findChild<QToolBar*>(CFlatToolBar::ObjectNameOf(id));
}

QDockWidget* CMainFrame::DockBar(int id) const
{
    if (id == kCommandWindowId)
        return m_pCommandDock;
    if (id == kFileManagerId)
        return m_pFileManagerBar;
    return nullptr;
}

// --- menus -----------------------------------------------------------------------------------------------------

QAction* CMainFrame::ActionFor(int id, const QString& text)
{
    // One action per id: the first caller fixes its text and shortcut, and later callers get the
    // same object while their text is ignored. Enabling or checking it therefore shows at once in
    // the menus and bars that hold it.
    if (QAction* action = m_actions.value(id))
        return action;
    QString shortcut;
    auto* action = new QAction(StripShortcut(text, &shortcut), this);
    action->setData(id);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    // Portable text reads "Ctrl+S" the same way whatever the interface language.
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
    action->setStatusTip(CMenuTable::PromptOf(id));
    const QString tip = CMenuTable::TooltipOf(id);
    if (!tip.isEmpty())
        action->setToolTip(tip);
    // Only the id is captured. Which window handles the command is decided at the click, so one
    // action serves whatever is in front.
    connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    connect(action, &QAction::hovered, this, [this, action] { ShowPromptOf(action); });
    m_actions.insert(id, action);
    return action;
}

// Calls itself for nested popups. The leaves are shared actions owned by the frame, so the same
// command may stand in several menus.
QMenu* CMainFrame::BuildMenu(const CMenuTable::Node& popup)
{
    auto* menu = new QMenu(popup.text, this);
    for (const CMenuTable::Node& node : popup.children) {
        if (node.IsSeparator())
            menu->addSeparator();
        else if (node.IsPopup())
            menu->addMenu(BuildMenu(node));
        else
            menu->addAction(ActionFor(node.id, node.text));
    }
    // Brings the states up to date just before the menu appears, instead of leaving it with those
    // of the last timer tick.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    return menu;
}

void CMainFrame::CreateMenus()
{
    // The four menu sets are built once and kept in m_menus; later changes of window only swap
    // which set is on the bar.
    for (int resource : {CMenuTable::kNoReportMenu, CMenuTable::kReportMenu, CMenuTable::kChartFrameMenu,
                         CMenuTable::kChartEditMenu}) {
        QList<QMenu*> menus;
        for (const CMenuTable::Node& top : CMenuTable::Build(resource))
            menus.push_back(BuildMenu(top));
        m_menus.insert(resource, menus);
    }
}

void CMainFrame::ShowMenu(int menu)
{
    // Activating windows of the same kind arrives here again and again; returning early spares
    // rebuilding the bar. BuildCustomMenu resets m_nCurrentMenu so that this test does not block
    // the way back from a custom bar.
    if (m_nCurrentMenu == menu)
        return;
    m_nCurrentMenu = menu;
    // clear() only takes the drop-downs off the bar. They are children of the frame and stay in
    // m_menus for the next switch.
    menuBar()->clear();
    for (QMenu* drop : m_menus.value(menu))
        menuBar()->addMenu(drop);
}

// --- toolbars, status bar, docks -------------------------------------------------------------------------------

void CMainFrame::CreateToolBars()
{
    // Fills a bar from a button table. Actions already made for the menus are reused, so their
    // menu text and shortcut stay.
    auto addButtons = [this](QToolBar* bar, const auto& rows) {
        for (const ButtonRow& row : rows) {
            if (row.id == 0) {
                bar->addSeparator();
                continue;
            }
            QAction* action = ActionFor(row.id, QString::fromUtf16(row.text));
            // The icon text is what a tool button displays; setting it leaves the longer menu text
            // alone.
            action->setIconText(QString::fromUtf16(row.text));
            if (row.icon != kNoIcon && action->icon().isNull())
                action->setIcon(style()->standardIcon(row.icon));
            // QAction answers with its own text when no tool tip was set, so both tests mean "no
            // tip yet". The table's tip is then preferred and the button text is the fallback.
            if (action->toolTip().isEmpty() || action->toolTip() == action->text())
                action->setToolTip(CMenuTable::TooltipOf(row.id).isEmpty() ? QString::fromUtf16(row.text)
                                                                          : CMenuTable::TooltipOf(row.id));
            bar->addAction(action);
        }
    };
    // The edit toolbar keeps a row of its own at the top, below the other toolbars.
    m_pStandardBar = new CFlatToolBar(IMainFrameHost::StandardBar, QStringLiteral("常用工具条"), this);
    m_pStandardBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addButtons(m_pStandardBar, kStandardButtons);
    addToolBar(Qt::TopToolBarArea, m_pStandardBar);

    m_pFontBar = new CFontToolBar(this);
    m_pFontBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addButtons(m_pFontBar, kFormatButtons);

    m_pChartBar = new CFlatToolBar(IMainFrameHost::ChartBar, QStringLiteral("图表工具条"), this);
    m_pChartBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addButtons(m_pChartBar, kChartButtons);
    // The standard and chart toolbars share the first row, the format toolbar has the second.
    addToolBar(Qt::TopToolBarArea, m_pChartBar);
    // Rows come from the order of the addToolBar and addToolBarBreak calls, not from the order in
    // which the bars are constructed.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_pFontBar);

    addToolBarBreak(Qt::TopToolBarArea);
    m_pEditBar = new CEditToolBar(this);
    m_pEditBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Made through ActionFor rather than as plain buttons, so that UpdateCommands enables them
    // only while a report is active.
    QAction* cancel = ActionFor(kCancelInput, QStringLiteral("×"));
    QAction* accept = ActionFor(kAcceptInput, QStringLiteral("√"));
    cancel->setToolTip(QStringLiteral("取消"));
    accept->setToolTip(QStringLiteral("输入"));
    // Both are inserted before the input box, one after the other, which gives the order cancel,
    // accept, box from left to right.
    m_pEditBar->insertAction(m_pEditBar->InputAction(), cancel);
    m_pEditBar->insertAction(m_pEditBar->InputAction(), accept);
    addToolBar(Qt::TopToolBarArea, m_pEditBar);
    connect(m_pEditBar->InputBox(), &QLineEdit::textEdited, this, &CMainFrame::OnEditBarTyped);
    connect(m_pEditBar->InputBox(), &CEditBarEdit::accepted, this, &CMainFrame::AcceptInput);
    connect(m_pEditBar->InputBox(), &CEditBarEdit::cancelled, this, &CMainFrame::CancelInput);
    // With no report in front the cast gives null and the chosen font is dropped.
    connect(m_pFontBar, &CFontToolBar::fontPropertyChosen, this, [this](int property, int index) {
        if (auto* document = dynamic_cast<CZaqsDoc*>(ActiveDocument()))
            FontBoxChoice::Apply(*document, property, index);
    });
    // Runs at once, while the frame is being built, so the global font helper must already be in
    // place.
    m_pFontBar->RefillFontNames(
        [] {
            QStringList names;
            const CUiFontHelper* fonts = GlobalServices().GetUiFontHelper();
            for (int i = 0; i < CUiFontHelper::kFontCount; ++i)
                names.push_back(fonts->FontName(i));
            return names;
        }());
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar%1").arg(kStatusBarId));
    bar->setMinimumHeight(kStatusMinHeight);
    bar->setSizeGripEnabled(false);
    const QString texts[3] = {QString(), QStringLiteral("账套:"), QStringLiteral("操作员:")};
    // Pane 0 takes prompts and stretches; panes 1 and 2 show account set and operator.
    // SetPromptText, SetAccountSet and SetOperator rely on these indexes.
    for (int i = 0; i < 3; ++i) {
        m_pPanes[i] = new QLabel(texts[i], bar);
        m_pPanes[i]->setObjectName(QStringLiteral("pane%1").arg(i));
        m_pPanes[i]->setFrameShape(QFrame::Box);
        m_pPanes[i]->setFrameShadow(QFrame::Plain);
        m_pPanes[i]->setMinimumWidth(i == 0 ? 200 : 140);
    }
    bar->addWidget(m_pPanes[0], 1);
    // Permanent widgets sit at the right and are not covered by temporary status messages.
    bar->addPermanentWidget(m_pPanes[1]);
    bar->addPermanentWidget(m_pPanes[2]);
    // The framework's own prompts (status tips) go to pane 0 as well.
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
        // An empty text means a message was taken down. Ignoring it leaves the last prompt in the
        // pane instead of blanking it.
        if (!text.isEmpty())
            m_pPanes[0]->setText(text);
    });
}

void CMainFrame::CreateDockBars()
{
    m_pCommandDock = new QDockWidget(QStringLiteral("命令窗"), this);
    // saveState() and restoreState() recognise docks and toolbars by object name, so this name
    // must stay the same from run to run.
    m_pCommandDock->setObjectName(QStringLiteral("Bar%1").arg(kCommandWindowId));
    m_pCommandDock->setProperty("barId", kCommandWindowId);
    // The edit reaches the frame only through these two callbacks: one runs a typed line, the
    // other opens help for a keyword.
    auto* commandArea = new CCommandEdit([this](const QString& line) { RunCommandText(line); },
                                         [this](const QString& keyword) { ShowKeywordHelp(keyword); }, m_pCommandDock);
    commandArea->setMinimumSize(200, 80);
    m_pCommandDock->setWidget(commandArea);
    addDockWidget(Qt::BottomDockWidgetArea, m_pCommandDock);
    m_pCommandDock->hide();

    m_pFileManagerBar = new CFileManagerBar(this);
    addDockWidget(Qt::LeftDockWidgetArea, m_pFileManagerBar);
    for (QDockWidget* dock : {m_pCommandDock, static_cast<QDockWidget*>(m_pFileManagerBar)})
        DockButtonTips::Apply(*dock);
    // The control is made the first time the bar shows, whoever shows it (the command, the saved layout).
    connect(m_pFileManagerBar, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            EnsureFileManagerControl();
    });
}

void CMainFrame::EnsureFileManagerControl()
{
    // The visibility signal comes each time the bar is shown or its tab comes to the front; this
    // test makes the creation happen once.
    if (m_pFileManagerBar->IsCreated())
        return;
    SetPromptText(QStringLiteral("初始化界面..."));
    const CConfigProfile* personal = GlobalServices().GetPersonalProfile();
    // Without a personal profile the user paths are on. With one, a value of 0 turns them off, and
    // 1 is passed as the default.
    const bool userPaths =
        !personal || personal->GetProfileInt(QStringLiteral("FileManager"), QStringLiteral("PathUser"), 1) != 0;
    m_pFileManagerBar->CreateControl(GlobalServices().GetWorkDir(), userPaths,
                                     [this](const QString& path, int kind) { HandOverFile(path, kind); });
    SetPromptText(QStringLiteral("准备"));
}

void CMainFrame::HandOverFile(const QString& path, int kind)
{
    m_pFrameCommands->HandOverFile(path, kind);
}

// A favourite is stored together with the path of the report in front, so without an active
// document the user gets a message and nothing is added.
void CMainFrame::AddFavourite(const QString& path)
{
    CDocumentBase* document = ActiveDocument();
    if (!document) {
        GlobalServices().GetUiHost()->ShowMessage(QStringLiteral("当前没有打开的报表，无法进行收藏"));
        return;
    }
    m_pFileManagerBar->AddFavourite(document->GetPathName(), path);
}

void CMainFrame::ShowFileManagerMenu(int kind)
{
    // A second request may come while the earlier menu is still open; that one is removed first.
    delete m_pFileManagerMenu;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("FileManagerMenu"));
    // popup() returns at once, so the menu cannot live on the stack; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CFileManagerActions::Entry& entry : CFileManagerActions::EntriesOf(kind)) {
        QAction* action = menu->addAction(entry.text);
        action->setData(CFileManagerActions::MenuIdOf(entry.command));
        action->setObjectName(QStringLiteral("cmd%1").arg(CFileManagerActions::MenuIdOf(entry.command)));
        // The command number is copied into the lambda because `entry` refers to a list that is
        // gone when the user clicks.
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { m_pFileManagerBar->RunContextCommand(command); });
    }
    m_pFileManagerMenu = menu;
    menu->popup(QCursor::pos());
}

void CMainFrame::RefreshFileManagerBar()
{
    m_pFileManagerBar->RefreshControl();
}

void CMainFrame::SetPromptText(const QString& text)
{
    m_pPanes[0]->setText(text);
}

QString CMainFrame::PromptText() const
{
    return m_pPanes[0]->text();
}

void CMainFrame::SetAccountSet(const QString& accountSet)
{
    m_pPanes[1]->setText(QStringLiteral("账套:") + accountSet);
}

void CMainFrame::SetOperator(const QString& user)
{
    m_pPanes[2]->setText(QStringLiteral("操作员:") + user);
}

QLabel* CMainFrame::StatusPane(int index) const
{
    return index >= 0 && index < 3 ? m_pPanes[index] : nullptr;
}

// Besides showing the prompt this remembers the command for help. Hovering 33335 makes the help
// context 65536 + 33335 = 98871, which HelpTopics::TopicOf turns into topic 98870.
void CMainFrame::ShowPromptOf(QAction* action)
{
    m_nPromptCommand = action->data().toInt();
    SetPromptText(CMenuTable::PromptOf(m_nPromptCommand));
}

void CMainFrame::ShowOptions()
{
    CConfigProfile* profile = GlobalServices().GetPersonalProfile();
    if (!profile)
        return;
    COptionsDlg dialog(*profile, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CUiFontHelper* fonts = GlobalServices().GetUiFontHelper();
    // The table is reloaded before the names are read and the views redrawn; the other way round
    // the font box would be filled with the old names.
    fonts->LoadFontTable();
    QStringList names;
    for (int i = 0; i < CUiFontHelper::kFontCount; ++i)
        names.push_back(fonts->FontName(i));
    m_pFontBar->RefillFontNames(names);
    if (CDocumentBase* document = ActiveDocument())
        document->UpdateAllViews(nullptr);
}

void CMainFrame::SetHelpFolder(const QString& folder)
{
    m_strHelpFolder = folder;
    // A help window stays bound to the folder it was built with, so it is dropped here and
    // ShowHelp builds one over the new folder when next asked.
    delete m_pHelpWindow;
}

int CMainFrame::HelpContextOfFocus() const
{
    // Help asked from the file manager or from a file or folder window shows the index.
    if (const QWidget* focus = QApplication::focusWidget()) {
        // The window title is tested as well, because file dialogs are windows of their own and
        // not children of the file manager bar.
        if (m_pFileManagerBar->isAncestorOf(focus) || HelpTopics::IsFileWindowTitle(focus->window()->windowTitle()))
            return HelpTopics::kIndexContext;
    }
    // Otherwise help follows the command whose prompt was shown last.
    return kHelpContextBase + m_nPromptCommand;
}

bool CMainFrame::AppendCommandOutput(const QString& text)
{
    CCommandEdit* edit = CommandEdit();
    if (!edit)
        return false;
    edit->AppendOutput(text);
    return true;
}

void CMainFrame::ShowKeywordHelp(const QString& keyword)
{
    // The window is first opened at the index context; a non-empty keyword then replaces that
    // page, and an empty one leaves it.
    CHelpWindow* window = ShowHelp(HelpTopics::kIndexContext);
    if (window && !keyword.isEmpty())
        window->ShowKeyword(keyword);
}

CHelpWindow* CMainFrame::ShowHelp(int context)
{
    // A folder given through SetHelpFolder wins; without one the zh-CN folder under the install
    // directory is worked out at first use and then kept.
    if (m_strHelpFolder.isEmpty())
        m_strHelpFolder = HelpTopics::HelpFolder(GlobalServices().GetInstallDir(), QStringLiteral("zh-CN"));
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(m_strHelpFolder, this);
    // The second argument matters only when `context` is one of the prompt contexts; it then
    // stands in for it.
    m_pHelpWindow->ShowTopic(HelpTopics::TopicOf(context, kHelpContextBase + m_nPromptCommand));
    return m_pHelpWindow;
}

// --- commands --------------------------------------------------------------------------------------------------

void CMainFrame::AddFrameCommands()
{
    // The handlers the frame itself offers as a command target. Where a second lambda is given, it
    // answers the state queries of UpdateCommands. The lambdas capture `this`, which holds because
    // m_commands belongs to the frame.
    m_commands.Add(Id::FileNew, [this] {
        if (m_pTemplate)
            m_pTemplate->NewDocument();
    });
    m_commands.Add(Id::FileOpen, [this] { OpenFileChosen(); });
    m_commands.Add(kAppExit, [this] { close(); });
    m_commands.Add(kStandardMenuCommand, [this] { LoadCustomMenu(QString()); });
    m_commands.Add(kOptionsCommand, [this] { ShowOptions(); });
    m_commands.Add(Id::ScheduledTasks, [this] { ShowScheduledTasks(this); });
    m_commands.Add(kMailSendCommand, [this] { StartMailTransfer(CMailCommand::Action::Send, this); });
    m_commands.Add(kMailReceiveCommand, [this] { StartMailTransfer(CMailCommand::Action::Receive, this); });
    m_commands.Add(Id::ServerFiles, [this] { ShowServerFiles(this, [this](const QString& path) { OpenReport(path); }); });
    m_commands.Add(kExecuteCommand, [this] { m_pFrameCommands->Execute(); });
    m_commands.Add(kStartupBatchCommand, [this] { m_pFrameCommands->RunStartupBatch(); });
    m_commands.Add(kHtmlConversionCommand, [this] { m_pFrameCommands->ConvertToHtml(); });
    m_commands.Add(ExchangeMenuCommands::kImportXml, [this] { m_pFrameCommands->ImportXml(); });
    m_commands.Add(ExchangeMenuCommands::kImportXmlSpreadsheet, [this] { m_pFrameCommands->ImportXmlSpreadsheet(); });
    m_commands.Add(ExchangeMenuCommands::kImportSet, [this] { m_pFrameCommands->ImportFinanceSet(); });
    m_commands.Add(kPdfConversionCommand, [this] { m_pFrameCommands->ConvertToPdf(); },
                   [this](CCmdUI& ui) { ui.Enable(HasActiveReport()); });
    m_commands.Add(Id::CommonReports, [this] { OpenCommonReports(); },
                   [](CCmdUI& ui) { ui.Enable(SystemLanguage::IsChineseService()); });
    for (int id : {kConsolidationDownload, kConsolidationUpload})
        m_commands.Add(id, [this] { m_pFrameCommands->RunConsolidationClient(); });
    m_commands.Add(kCustomMenuCommand, [this] {
        if (IAppDialogs* dialogs = GlobalServices().GetAppDialogs())
            CFrameCommands::ChooseCustomMenu(*dialogs, m_strMenuFile,
                                             [this](const QString& path) { return LoadCustomMenu(path) == 1; });
    });
    m_commands.Add(kCommonBatchFilesCommand, [this] {
        if (IAppDialogs* dialogs = GlobalServices().GetAppDialogs())
            m_pFrameCommands->RunCommonBatchFile(*dialogs);
    });
    m_commands.Add(kCurrencySymbolCommand, [] {
        CConfigProfile* profile = GlobalServices().GetSystemProfile();
        IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
        if (profile && dialogs)
            CFrameCommands::ChooseCurrencySymbol(*profile, *dialogs);
    });
    m_commands.Add(kAccountHelpCommand, [this] {
        if (m_strHelpFolder.isEmpty())
            m_strHelpFolder = HelpTopics::HelpFolder(GlobalServices().GetInstallDir(), QStringLiteral("zh-CN"));
        ShowHelpFolder(CFrameCommands::AccountHelpFolder(m_strHelpFolder));
    });
    m_commands.Add(Id::Help, [this] { ShowHelp(HelpContextOfFocus()); });
    // The casts give the braces one element type, int, which a range-for over a braced list needs.
    // `bar` is captured by value so that each command keeps its own id.
    for (int bar : {int(StandardBar), int(FormatBar), int(ChartBar), kStatusBarId})
        m_commands.Add(bar, [this, bar] { ToggleBar(bar); }, [this, bar](CCmdUI& ui) { UpdateBarCheck(bar, ui); });
    m_commands.Add(Id::CommandWindow, [this] { ToggleBar(kCommandWindowId); },
                   [this](CCmdUI& ui) { UpdateBarCheck(kCommandWindowId, ui); });
    m_commands.Add(kChartWindowCommand, [this] { OpenChartWindow(); }, [this](CCmdUI& ui) {
        // OpenChartWindow makes the same test again, because the enabled state shown to the user
        // may be as old as the last update.
        const auto* document = dynamic_cast<const CZaqsDoc*>(ActiveDocument());
        ui.Enable(document && !document->IsChartWindowOpen());
    });
    m_commands.Add(kFileManagerCommand, [this] { ToggleBar(kFileManagerId); },
                   [this](CCmdUI& ui) { UpdateBarCheck(kFileManagerId, ui); });
    // The command ids are fixed while the list grows and shrinks, so the index is checked at the
    // click: with two files, the command for i = 2 does nothing.
    for (int i = 0; i < CRecentFileList::kSize; ++i) {
        m_commands.Add(CRecentFileList::kFirstCommand + i, [this, i] {
            if (i < m_recentFiles.Files().size())
                OpenReport(m_recentFiles.Files().at(i));
        });
    }
    const auto whileReport = [this](CCmdUI& ui) { ui.Enable(ActiveModel() != nullptr); };
    m_commands.Add(kCancelInput, [this] { CancelInput(); }, whileReport);
    m_commands.Add(kAcceptInput, [this] { AcceptInput(); }, whileReport);
    const auto whileWindows = [this](CCmdUI& ui) { ui.Enable(!m_pMdiArea->subWindowList().isEmpty()); };
    m_commands.Add(kWindowCascade, [this] { m_pMdiArea->cascadeSubWindows(); }, whileWindows);
    m_commands.Add(kWindowTile, [this] { m_pMdiArea->tileSubWindows(); }, whileWindows);
    m_commands.Add(Id::WindowArrange, [this] { m_pMdiArea->tileSubWindows(); }, whileWindows);
}

// The route is built afresh for each call from the window in front, so there is nothing to reset
// when windows come and go. A chart frame supplies its own route. For a report, an open chart
// window is listed ahead of the view, then document, window and frame; without a window the
// missing targets are passed as null.
CCommandRoute CMainFrame::Route() const
{
    if (auto* chartFrame = qobject_cast<CPicFrame*>(m_pMdiArea->activeSubWindow()))
        return chartFrame->Route(this);
    CReportWindow* window = ActiveReportWindow();
    CZaqsView* view = window ? window->View() : nullptr;
    if (const ICommandTarget* chartWindow = view ? view->ChartWindowTarget() : nullptr)
        return CCommandRoute({chartWindow, view, ActiveDocument(), window, this});
    return CCommandRoute::ForActiveWindow(view, ActiveDocument(), window, this, nullptr);
}

bool CMainFrame::ExecuteCommand(int id)
{
    // While the command window has the focus, copy, cut and paste act on its text.
    CCommandEdit* edit = CommandEdit();
    // A false answer from RunEditCommand lets the command go on along the normal route, so ids the
    // command window does not handle still reach the report.
    if (edit && edit->hasFocus() && edit->RunEditCommand(id))
        return true;
    return Route().Execute(id);
}

CCommandEdit* CMainFrame::CommandEdit() const
{
    return m_pCommandDock ? dynamic_cast<CCommandEdit*>(m_pCommandDock->widget()) : nullptr;
}

void CMainFrame::UpdateCommands()
{
    // One route serves the whole pass, so the actions are judged against the same window.
    const CCommandRoute route = Route();
    const CCommandEdit* commandEdit = CommandEdit();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        QAction* action = it.value();
        CCmdUI ui(it.key(), action->isEnabled(), action->isChecked() ? 1 : 0, action->text());
        route.Update(ui);
        // Cut, copy and paste stay enabled while the command window has the focus even if the
        // report would refuse them, because ExecuteCommand sends them to the command text then.
        const bool editingCommands = commandEdit && commandEdit->hasFocus() &&
                                     (it.key() == CommandId::EditCopy || it.key() == CommandId::EditCut ||
                                      it.key() == CommandId::EditPaste);
        action->setEnabled(ui.IsEnabled() || editingCommands);
        // A check is displayed only on a checkable action, so that comes first. setChecked() emits
        // toggled and not triggered, so updating the mark does not run the command.
        if (ui.CheckChanged()) {
            action->setCheckable(true);
            action->setChecked(ui.Check() != 0);
        }
        if (ui.TextChanged())
            action->setText(ui.Text());
    }
    // These come after the loop because they set texts, tips and states on some of the same
    // actions. UpdateRecentFiles in particular must have the last word on its entries, which the
    // loop has just enabled or disabled.
    UpdateMenuTexts();
    UpdateCellBoxes();
    UpdateRecentFiles();
}

void CMainFrame::UpdateMenuTexts()
{
    CReportWindow* window = ActiveReportWindow();
    if (!window)
        return;
    // Compares before setting, since this runs on every tick and an unchanged text should not make
    // menus and buttons lay themselves out again.
    const auto setText = [this](int id, const QString& text) {
        QAction* action = m_actions.value(id);
        if (action && action->text() != text)
            action->setText(text);
    };
    const CZaqSplitterWnd& splitter = window->Splitter();
    // A splitter of one row and one column counts as not split; 2 by 1 or 1 by 2 already gives the
    // other text.
    setText(CommandId::WindowSplit, CMenuTable::SplitWindowText(splitter.PaneRows() == 1 && splitter.PaneColumns() == 1));
    if (const CZaqsView* view = window->View())
        setText(CommandId::ForcePageBreak, CMenuTable::ForcedBreakText(view->CheckForcedPageBreaks()));
}

void CMainFrame::UpdateRecentFiles()
{
    const int count = int(m_recentFiles.Files().size());
    for (int i = 0; i < CRecentFileList::kSize; ++i) {
        QAction* action = m_actions.value(CRecentFileList::kFirstCommand + i);
        if (!action)
            continue;
        if (i < count) {
            action->setText(m_recentFiles.MenuText(i));
            action->setVisible(true);
            action->setEnabled(true);
        } else {
            // An empty list shows its first entry greyed.
            action->setText(QStringLiteral("最近文件"));
            // Only the first entry can stay as a placeholder, and only when the list is empty.
            // With two files, entries 0 and 1 show their names and the rest are hidden.
            action->setVisible(i == 0 && count == 0);
            action->setEnabled(false);
        }
    }
}

QWidget* CMainFrame::BarWidget(int id) const
{
    if (id == kStatusBarId)
        return statusBar();
    if (QDockWidget* dock = DockBar(id))
        return dock;
    return ControlBar(id);
}

// The order counts: LoadBarLayout accepts a saved Qt state only if the id list stored with it
// equals this one. Adding, removing or reordering a bar therefore sends older layouts to the
// record for each bar.
QList<int> CMainFrame::BarIds() const
{
    return {int(StandardBar), int(FormatBar), int(IMainFrameHost::EditBar), int(ChartBar), kStatusBarId, kCommandWindowId,
            kFileManagerId};
}

void CMainFrame::SaveBarLayout(CConfigProfile& profile) const
{
    BarLayout layout;
    for (int id : BarIds()) {
        QWidget* bar = BarWidget(id);
        if (!bar)
            continue;
        BarRecord record;
        record.barId = id;
        // isHidden() tells the bar's own setting. isVisible() would be false for a shown bar
        // whenever the frame itself is not on screen, and the layout would be saved as if the bars
        // were off.
        record.visible = !bar->isHidden();
        auto* toolBar = qobject_cast<QToolBar*>(bar);
        auto* dock = qobject_cast<QDockWidget*>(bar);
        record.floating = (toolBar && toolBar->isFloating()) || (dock && dock->isFloating());
        if (toolBar)
            record.horizontal = toolBar->orientation() == Qt::Horizontal;
        // Only a floating bar has a screen position worth keeping; a docked one leaves the
        // record's default.
        if (record.floating)
            record.position = bar->pos();
        layout.records.push_back(record);
    }
    // Qt's own state is kept next to the simple records: it restores the exact docking, while the
    // records serve when it cannot be used.
    layout.qtState = saveState();
    layout.qtBarIds = BarIds();
    CBarStateStore::Save(profile, QString::fromLatin1(CBarStateStore::kProfileName), layout,
                         screen() ? screen()->size() : QSize());
}

void CMainFrame::LoadBarLayout(const CConfigProfile& profile)
{
    const BarLayout layout = CBarStateStore::Load(profile, QString::fromLatin1(CBarStateStore::kProfileName),
                                                  screen() ? screen()->size() : QSize());
    // The exact state is tried first. An empty state, a different set of bars or a refusal by
    // restoreState() leads to the records below.
    if (!layout.qtState.isEmpty() && layout.qtBarIds == BarIds() && restoreState(layout.qtState))
        return;
    for (const BarRecord& record : layout.records) {
        QWidget* bar = BarWidget(record.barId);
        // A record that says the edit bar is hidden is skipped, so this path cannot take away the
        // box in which cells are typed.
        if (!bar || (record.barId == int(IMainFrameHost::EditBar) && !record.visible))
            continue;
        bar->setVisible(record.visible);
        if (!record.floating)
            continue;
        if (auto* dock = qobject_cast<QDockWidget*>(bar))
            dock->setFloating(true);
        // (-1, -1) counts as "no position stored", so the bar stays where it is.
        if (record.position != QPoint(-1, -1))
            bar->move(record.position);
    }
}

void CMainFrame::UpdateCellBoxes()
{
    IReportViewModel* model = ActiveModel();
    if (!model) {
        m_pFontBar->ShowCellFont(false);
        return;
    }
    // The active cell speaks for the whole selection, however many cells are selected.
    const CellPos cell = model->GetSelection().active;
    const CellFont font = model->GetCellFont(cell.row, cell.col);
    m_pFontBar->ShowCellFont(true, font.nameIndex, font.sizeIndex);
    // The decimals buttons tell the selection's decimals.
    const int decimals = model->GetCellNumberFormat(cell.row, cell.col).decimals;
    // This replaces the tip set when the buttons were made, so it has to be repeated whenever the
    // active cell may have changed.
    for (int id : {int(CommandId::MoreDecimals), int(CommandId::FewerDecimals)}) {
        if (QAction* action = m_actions.value(id))
            action->setToolTip(CMenuTable::DecimalsTooltip(id, decimals));
    }
}

void CMainFrame::ToggleBar(int id)
{
    ShowControlBar(id, !IsControlBarVisible(id));
}

void CMainFrame::UpdateBarCheck(int id, CCmdUI& ui) const
{
    ui.Enable(true);
    ui.SetCheck(IsControlBarVisible(id) ? 1 : 0);
}

void CMainFrame::OpenFileChosen()
{
    if (!m_pTemplate)
        return;
    CMyFileDlg dialog(true, QStringLiteral("*.rep"), QString(),
                      QStringLiteral("报表文件(*.rep)|*.rep|所有文件(*.*)|*.*||"), this);
    dialog.setWindowTitle(QStringLiteral("打开"));
    dialog.SetMode(CFileNameCheck::Open);
    // The path is used only if the dialog was accepted and its own result says so too.
    if (dialog.exec() == QDialog::Accepted && dialog.Chosen().accepted)
        OpenReport(dialog.Chosen().path);
}

// An empty result means that the user gave up; callers need no separate flag.
QString CMainFrame::ChooseFile(const QString& title, const QString& defaultExtension, const QString& filter,
                              int helpCommand)
{
    CMyFileDlg dialog(true, defaultExtension, QString(), filter, this);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // It stays in force until another command is hovered or another call sets it.
    m_nPromptCommand = helpCommand; // the help context while the dialog is open
    dialog.SetMode(CFileNameCheck::Open);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen().accepted)
        return QString();
    return dialog.Chosen().path;
}

int CMainFrame::ChooseFromList(const QString& title, const QStringList& names)
{
    bool chosen = false;
    const QString name =
        QInputDialog::getItem(this, title, QStringLiteral("报表:"), names, 0, false, &chosen);
    // The index is looked up by name, so of two equal names the first is returned. Cancelling
    // gives -1, which is not a valid position.
    return chosen ? int(names.indexOf(name)) : -1;
}

ExchangeMenuCommands::NewReport CMainFrame::NewReport()
{
    ExchangeMenuCommands::NewReport report;
    // The link between the two callbacks: `create` stores the new window here and `refresh` reads
    // it. The QPointer turns null if the window is closed in between, and `refresh` then does
    // nothing.
    auto made = std::make_shared<QPointer<CReportWindow>>();
    // A null table tells the importer that no report could be made, either because there is no
    // template or because the new document is of another type.
    report.create = [this, made]() -> CTable* {
        auto* document = m_pTemplate ? dynamic_cast<CZaqsDoc*>(m_pTemplate->NewDocument()) : nullptr;
        if (!document)
            return nullptr;
        *made = ReportWindowOf(*document);
        return document->GetTable();
    };
    // The imported report's views take its new extent; the interpreter works on it.
    report.refresh = [made] {
        if (CReportWindow* window = *made) {
            if (auto* model = dynamic_cast<IReportViewModel*>(&window->Document())) {
                model->SetInterpreterCurrent(true);
                model->UpdateAllViews(nullptr);
            }
            if (CZaqsView* view = window->View())
                view->ResetScrollRanges();
        }
    };
    return report;
}

void CMainFrame::ReceiveFile(const QString& path)
{
    CReceivedFileSplit(*GlobalServices().GetUiHost()).Split(path);
}

void CMainFrame::OpenCommonReports()
{
    CGlobalServices& services = GlobalServices();
    ILoginService* login = services.GetLoginService();
    // Without a login service the account set is empty and the catalogue is still consulted.
    const QString accountSet = login ? login->GetLoginProperty(QStringLiteral("CaccName")) : QString();
    const QString catalogue = CCommonReports::CataloguePath(services.GetWorkDir());
    const auto newReport = [this]() -> CZaqsDoc* {
        return m_pTemplate ? dynamic_cast<CZaqsDoc*>(m_pTemplate->NewDocument()) : nullptr;
    };
    // `newReport` is passed as a callback so that documents are created as the opening asks for
    // them; it returns null when there is no template.
    CCommonReports::Open(CCommonReports::TemplatePaths(catalogue, accountSet), newReport, *services.GetUiHost());
}

bool CMainFrame::HasActiveReport() const
{
    return ActiveModel() != nullptr;
}

QString CMainFrame::ChoosePdfTarget()
{
    CDocumentBase* document = ActiveDocument();
    if (!document)
        return QString();
    const QString path = document->GetPathName();
    // completeBaseName() drops only the last suffix: "q1.final.rep" suggests "q1.final.pdf". A
    // document without a path is named after its title.
    const QString name = (path.isEmpty() ? document->GetTitle() : QFileInfo(path).completeBaseName()) +
                         QStringLiteral(".pdf");
    CMyFileDlg dialog(false, QStringLiteral("*.pdf"), name, QStringLiteral("PDF文件(*.pdf)|*.pdf||"), this);
    dialog.setWindowTitle(QStringLiteral("转换成PDF"));
    dialog.SetMode(CFileNameCheck::Open);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen().accepted)
        return QString();
    QString target = dialog.Chosen().path;
    // Only a name without a suffix is completed: "out" becomes "out.pdf", while "out.txt" is kept
    // as chosen.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".pdf");
    return target;
}

// False covers both cases, no report in front and a write that did not succeed.
bool CMainFrame::WriteActiveReportPdf(const QString& target)
{
    IReportViewModel* model = ActiveModel();
    if (!model)
        return false;
    CReportPrintJob job(*model, {});
    QString error;
    return PdfOutput::WritePdf(job, target, error) == PdfOutput::Result::Written;
}

QStringList CMainFrame::ChooseFiles(const QString& filter)
{
    CFileFolderDialog dialog(filter, this);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.PathNames();
}

bool CMainFrame::LoadMenuFile(const QString& path)
{
    // Zero means the file was parsed; another value is a failure code whose text goes to the
    // prompt, and the bar in use stays. True also comes back when BuildCustomMenu merely notes the
    // rebuild because a menu command is still running.
    if (const int failure = m_userMenu.ParseMenuFile(path)) {
        SetPromptText(CUserMenuTable::MessageText(failure));
        return false;
    }
    return BuildCustomMenu();
}

void CMainFrame::OpenReport(const QString& path)
{
    // An installed opener takes over completely, including the password question below.
    if (m_openReport) {
        m_openReport(path);
        return;
    }
    // The password is settled before the template is asked for the document, so a refusal leaves
    // no half-opened window.
    if (m_pTemplate && ReportFilePasswordGiven(path))
        m_pTemplate->OpenDocumentFile(path);
}

namespace {

// The opening step of the consolidation client over the document template; it remembers the document it made.
class CTemplateConsClientShell : public IConsClientShell
{
public:
    explicit CTemplateConsClientShell(CDocTemplate& documents) : m_documents(documents) {}
    void NewDocument() override { m_pOpened = m_documents.NewDocument(); }
    bool OpenDocument(const QString& path) override
    {
        // A failed opening also clears what an earlier call had stored, so Opened() speaks for the
        // latest attempt.
        m_pOpened = m_documents.OpenDocumentFile(path);
        return m_pOpened != nullptr;
    }
    CDocumentBase* Opened() const { return m_pOpened; }

private:
    CDocTemplate& m_documents;
    CDocumentBase* m_pOpened = nullptr;
};

} // namespace

void CMainFrame::OpenConsClientReport(const QString& reportPath)
{
    if (!m_pTemplate)
        return;
    // The client works through a pointer to the shell, so the shell is declared first and is
    // destroyed last.
    CTemplateConsClientShell shell(*m_pTemplate);
    CConsClientFile client(&shell);
    if (!client.OpenReport(reportPath))
        return;
    // The client opened or made the document through the shell; its data is exchanged only now,
    // with the client's findings on whether the report must be created and whether its format
    // changed.
    if (auto* document = dynamic_cast<CZaqsDoc*>(shell.Opened()))
        (void)document->ExchangeConsClientData(reportPath, client.MustCreateReport(), client.IsFormatChanged()); // shows its failure
}

void CMainFrame::FocusCommandWindow()
{
    if (QWidget* area = m_pCommandDock->widget()) {
        // If a child of the area already has the focus it keeps it.
        if (!area->isAncestorOf(QApplication::focusWidget()))
            area->setFocus();
    }
}

void CMainFrame::ShowHelpFolder(const QString& folder)
{
    // The window cannot change its folder, so it is reused for the same folder and rebuilt for a
    // different one.
    if (!m_pAccountHelp || m_pAccountHelp->Folder() != folder) {
        delete m_pAccountHelp;
        m_pAccountHelp = new CHelpWindow(folder, this);
    }
    m_pAccountHelp->ShowTopic(0);
}

// Qt passes null when no subwindow is active any more. Both casts then give null, which selects
// the menu for "no report".
void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* report = qobject_cast<CReportWindow*>(window);
    // A custom bar stays while report windows come and go.
    if (!m_bCustomMenu)
        ShowMenu(report                               ? CMenuTable::kReportMenu
                 : qobject_cast<CPicFrame*>(window) ? CMenuTable::kChartFrameMenu
                                                    : CMenuTable::kNoReportMenu);
    // A maximised report window adds its name to the title ("ZAQ报表 - [report1]").
    setWindowTitle(kFrameTitle);
    // Keeps the template's idea of the current document in step with the window in front.
    if (report && m_pTemplate)
        m_pTemplate->ActivateDocument(&report->Document());
    // Updates at once, so that the buttons do not show the previous window's states until the next
    // tick.
    UpdateCommands();
}

// --- the chart window ------------------------------------------------------------------------------------------

void CMainFrame::ShowChartEditMenu(bool show)
{
    if (m_bCustomMenu)
        return;
    ShowMenu(show ? CMenuTable::kChartEditMenu : ActiveDocument() ? CMenuTable::kReportMenu : CMenuTable::kNoReportMenu);
}

// The caller owns the popup and must delete it. Deleting it leaves the actions alive, because they
// belong to the frame and are shared with the menu bar.
QMenu* CMainFrame::BuildContextMenu(int menu, bool dataState)
{
    auto* popup = new QMenu(this);
    for (const CMenuTable::Node& node : CMenuTable::BuildContextMenu(menu, dataState)) {
        if (node.IsSeparator())
            popup->addSeparator();
        else
            popup->addAction(ActionFor(node.id, node.text));
    }
    // Comes after the loop because ActionFor may just have created actions that no earlier update
    // has seen.
    UpdateCommands();
    return popup;
}

void CMainFrame::ShowContextMenu(int menu, bool dataState, QPoint globalPos)
{
    // exec() blocks until the popup closes, so it can be deleted at the end of this scope.
    std::unique_ptr<QMenu> popup(BuildContextMenu(menu, dataState));
    popup->exec(globalPos);
}

void CMainFrame::OpenChartWindow()
{
    auto* document = dynamic_cast<CZaqsDoc*>(ActiveDocument());
    if (!document || document->IsChartWindowOpen())
        return;
    CPicFrame::Open(*document, -1, *m_pMdiArea, this);
}

// --- edit bar input --------------------------------------------------------------------------------------------

IReportViewModel* CMainFrame::ActiveModel() const
{
    // Null stands for both "no document" and "a document without a report model", so one test
    // serves the commands that need a report.
    return dynamic_cast<IReportViewModel*>(ActiveDocument());
}

void CMainFrame::FocusActiveView()
{
    if (CReportWindow* window = ActiveReportWindow()) {
        if (CZaqsView* view = window->View())
            view->GiveFocus();
    }
}

void CMainFrame::OnEditBarTyped()
{
    // Only the first keystroke chooses the mode; later ones, and an entry begun by the cell
    // editor, keep what is set. textEdited is emitted for typing but not for setText(), so showing
    // a cell's content does not start an entry.
    if (m_pEditBar->PendingEdit() != -1)
        return;
    // Typing straight into the box: a numeric cell in data state takes a number, every other cell text.
    constexpr int kNumericCell = 1;
    IReportViewModel* model = ActiveModel();
    bool numeric = false;
    // Without a model, or in format state, the entry is text whatever the cell type.
    if (model && model->IsDataState()) {
        const CellPos cell = model->GetSelection().active;
        numeric = model->GetCellType(cell.row, cell.col) == kNumericCell;
    }
    SetEditBarEntryMode(numeric ? kNumericEntry : kTextEntry, -1);
}

void CMainFrame::CancelInput()
{
    m_pEditBar->InputBox()->clear();
    CReportWindow* window = ActiveReportWindow();
    if (!window)
        return;
    if (CZaqsView* view = window->View())
        view->ClearCellEditor();
    // Without this reset a later CommitPendingInput would store the emptied box in the cell.
    m_pEditBar->SetPendingEdit(-1);
    FocusActiveView();
}

void CMainFrame::AcceptInput()
{
    CReportWindow* window = ActiveReportWindow();
    if (!window)
        return;
    // Nothing is stored if the user accepts without having typed, so an untouched cell is not
    // rewritten.
    if (m_pEditBar->PendingEdit() != -1)
        CommitEditBarText();
    // The cell editor is cleared after the commit, then the view takes the focus and handles
    // Return as if it had been pressed in the cell.
    if (CZaqsView* view = window->View()) {
        view->ClearCellEditor();
        view->GiveFocus();
        view->RefreshCellAndHandleKey(Qt::Key_Return);
    }
    // Repeated for the case where nothing was committed, and so that no mode is left behind by the
    // key handling above.
    m_pEditBar->SetPendingEdit(-1);
}

void CMainFrame::CommitEditBarText()
{
    CReportWindow* window = ActiveReportWindow();
    IReportViewModel* model = ActiveModel();
    if (!window || !model)
        return;
    // Longer input is cut, not refused: of 300 characters the first 255 are stored.
    const QString text = m_pEditBar->InputBox()->text().left(kMaxCellInput);
    // Numeric entry stores a number; otherwise data state keeps the cell's text, format state the table's.
    constexpr int kStoreNumber = 1, kStoreData = 2, kStoreFormat = 3;
    // A numeric entry wins over the state. In data state, typing a number stores with mode 1 and
    // typing text with mode 2; text in format state uses mode 3.
    int storeMode = model->IsDataState() ? kStoreData : kStoreFormat;
    if (m_pEditBar->PendingEdit() == kNumericEntry)
        storeMode = kStoreNumber;
    // Cleared after the mode was read but before the storing, so that a CommitPendingInput called
    // while the cell is stored finds nothing pending and does not store twice.
    m_pEditBar->SetPendingEdit(-1);
    if (CZaqsView* view = window->View()) {
        // The views are redrawn only when the view answers 1.
        if (view->StoreCellInput(text, storeMode) == 1)
            model->UpdateAllViews(nullptr);
        view->GiveFocus();
    }
}

bool CMainFrame::CommitPendingInput()
{
    // The result tells whether an entry was pending, not whether the cell took it. Callers can run
    // this before an action that would lose the typed text.
    if (m_pEditBar->PendingEdit() == -1)
        return false;
    CommitEditBarText();
    return true;
}

void CMainFrame::SetEditBarText(const QString& text)
{
    // Uses the same limit as CommitEditBarText, so what the box shows is what would be stored.
    m_pEditBar->InputBox()->setText(text.left(kMaxCellInput));
}

QString CMainFrame::EditBarText() const
{
    return m_pEditBar->InputBox()->text();
}

void CMainFrame::SetEditBarEntryMode(int mode, int decimals)
{
    (void)decimals;
    // The filter follows the mode: 0 restricts the box to numeric input, and another value, -1
    // included, opens it for free text.
    m_pEditBar->SetPendingEdit(mode);
    m_pEditBar->InputBox()->SetNumericFilter(mode == kNumericEntry);
}

int CMainFrame::EditBarEntryMode() const
{
    return m_pEditBar->PendingEdit();
}

bool CMainFrame::EditBarHasFocus() const
{
    return m_pEditBar->InputBox()->hasFocus();
}

void CMainFrame::SetFontBoxes(bool enabled, int nameIndex, int sizeIndex)
{
    m_pFontBar->ShowCellFont(enabled, nameIndex, sizeIndex);
}

// --- IMainFrameHost --------------------------------------------------------------------------------------------

void CMainFrame::SetPageTabs(int pageCount, int currentPage, bool expanded)
{
    if (CReportWindow* window = ActiveReportWindow())
        window->SetPageTabs(pageCount, currentPage, expanded);
}

// Unlike SetPageTabs this reaches the document's own window even when another is in front, and
// does nothing if the document has no window.
void CMainFrame::SetChildPageTabs(CDocumentBase& document, int pageCount, int currentPage, bool dataState)
{
    if (CReportWindow* window = ReportWindowOf(document))
        window->SetPageTabs(pageCount, currentPage, dataState);
}

// --- bars hidden for a while -----------------------------------------------------------------------------------

void CMainFrame::HideBarForAWhile(int bar)
{
    // A bar that is already hidden is not recorded, so a bar the user had switched off does not
    // come back later.
    if (!IsControlBarVisible(bar))
        return;
    ShowControlBar(bar, false);
    m_hiddenForAWhile.insert(bar);
}

void CMainFrame::ShowBarHiddenForAWhile(int bar)
{
    // remove() is true only for a bar that HideBarForAWhile recorded, and it also clears the
    // record, so a second call changes nothing.
    if (m_hiddenForAWhile.remove(bar))
        ShowControlBar(bar, true);
}

void CMainFrame::TempHideControlBars()
{
    for (int bar : {int(StandardBar), int(IMainFrameHost::EditBar), int(ChartBar), int(FormatBar)})
        HideBarForAWhile(bar);
}

void CMainFrame::ShowReportToolBars()
{
    // The chart bar is hidden for good here: its record is dropped too, or a later restore would
    // bring it back over a report.
    ShowControlBar(ChartBar, false);
    m_hiddenForAWhile.remove(ChartBar);
    // The two bars return only if they were hidden for a while. The format bar is not touched and
    // keeps its record.
    ShowBarHiddenForAWhile(StandardBar);
    ShowBarHiddenForAWhile(IMainFrameHost::EditBar);
}

void CMainFrame::ShowChartToolBars()
{
    ShowControlBar(ChartBar, true);
    // The bar is now shown outright, so an old record of it must not linger.
    m_hiddenForAWhile.remove(ChartBar);
}

void CMainFrame::SetNameBoxText(const QString& text)
{
    m_pEditBar->NameBox()->setText(text);
}

void CMainFrame::SetContentBoxText(const QString& text)
{
    // Shows the text whole; the limit is applied when it is committed.
    m_pEditBar->InputBox()->setText(text);
}

// Calls nest: after two begins the cursor returns to normal only with the second end. The depth
// counts this frame's share of the application's cursor stack.
void CMainFrame::BeginWaitCursor()
{
    ++m_nWaitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::EndWaitCursor()
{
    // A surplus call is ignored; passing it on would pop a cursor that some other code had set.
    if (m_nWaitDepth == 0)
        return;
    --m_nWaitDepth;
    QApplication::restoreOverrideCursor();
}

// Reports the bar's own setting, as SaveBarLayout does, so ToggleBar also works for a dock lying
// behind another tab or before the frame is shown. An id without a bar counts as not visible.
bool CMainFrame::IsControlBarVisible(int bar) const
{
    if (bar == kStatusBarId)
        return !statusBar()->isHidden();
    if (QDockWidget* dock = DockBar(bar))
        return !dock->isHidden();
    QToolBar* toolBar = ControlBar(bar);
    return toolBar && !toolBar->isHidden();
}

// Resolves the id in the same order as IsControlBarVisible: status bar, docks, toolbars. Showing
// the file manager dock also creates its control, through the visibility signal.
void CMainFrame::ShowControlBar(int bar, bool show)
{
    if (bar == kStatusBarId)
        statusBar()->setVisible(show);
    else if (QDockWidget* dock = DockBar(bar))
        dock->setVisible(show);
    else if (QToolBar* toolBar = ControlBar(bar))
        toolBar->setVisible(show);
}

void CMainFrame::SetRedraw(bool on)
{
    // Calls should come in pairs. Changes made while updates are off are painted together when
    // they are switched on again.
    setUpdatesEnabled(on);
}

// The present flags are read and only the three button hints changed, so the window's other flags
// survive.
void CMainFrame::EnableActiveChildSystemCommands(bool enable)
{
    if (QMdiSubWindow* window = m_pMdiArea->activeSubWindow()) {
        Qt::WindowFlags flags = window->windowFlags();
        flags.setFlag(Qt::WindowCloseButtonHint, enable);
        flags.setFlag(Qt::WindowMaximizeButtonHint, enable);
        flags.setFlag(Qt::WindowMinimizeButtonHint, enable);
        window->setWindowFlags(flags);
    }
}

// Works on the document's own window rather than the active one, and the sense is reversed: `lock`
// true takes the hints away.
void CMainFrame::LockDocumentFrame(CDocumentBase& document, bool lock)
{
    if (CReportWindow* window = ReportWindowOf(document)) {
        Qt::WindowFlags flags = window->windowFlags();
        flags.setFlag(Qt::WindowCloseButtonHint, !lock);
        flags.setFlag(Qt::WindowMaximizeButtonHint, !lock);
        flags.setFlag(Qt::WindowMinimizeButtonHint, !lock);
        window->setWindowFlags(flags);
    }
}

// Asks the dock's widget directly, so it is false both when the command window has no focus and
// when there is no dock.
bool CMainFrame::CommandEditHasFocus() const
{
    const QWidget* edit = m_pCommandDock ? m_pCommandDock->widget() : nullptr;
    return edit && edit->hasFocus();
}

void CMainFrame::ForwardEditCommand(int id)
{
    auto* edit = m_pCommandDock ? qobject_cast<QPlainTextEdit*>(m_pCommandDock->widget()) : nullptr;
    if (!edit)
        return;
    if (id == CommandId::EditCopy)
        edit->copy();
    else if (id == CommandId::EditCut)
        edit->cut();
    else if (id == CommandId::EditPaste)
        edit->paste();
}

// --- closing ---------------------------------------------------------------------------------------------------

bool CMainFrame::CloseAllDocuments()
{
    if (!m_pTemplate)
        return true;
    // Newest first, as the windows stack; each asks its save question, and a Cancel stops the closing.
    while (!m_pTemplate->Documents().empty()) {
        // The list is read again on each turn because closing shortens it. The loop ends only
        // because a successful close takes the document out of the list.
        if (!m_pTemplate->CloseDocumentAsked(m_pTemplate->Documents().back(), IUiHost::Answer::No))
            return false;
    }
    return true;
}

// Both questions come before anything is written, so a refusal leaves settings and file manager
// untouched. Documents closed before a Cancel stay closed: cancelling at the third leaves the
// first two gone and the frame open.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    // An unattended run asked to end: the question takes OK there.
    if (m_bFromPortal && GlobalServices().GetUiHost()->AskYesNo(QStringLiteral("确认退出ZAQ系统？"),
                                                                IUiHost::Answer::Yes) != IUiHost::Answer::Yes) {
        event->ignore();
        return;
    }
    if (!CloseAllDocuments()) {
        event->ignore();
        return;
    }
    // Runs after the documents are gone but before the file manager control is closed, so the
    // writer still finds the bars as the user left them.
    if (m_writeSettings)
        m_writeSettings(*this);
    m_pFileManagerBar->CloseControl();
    event->accept();
}

// --- custom menus ----------------------------------------------------------------------------------------------

int CMainFrame::RunCommandText(const QString& command)
{
    // An installed runner replaces the standard one. Lines typed in the command window and custom
    // menu entries both pass through here.
    return m_runCommand ? m_runCommand(command) : TypedCommand::Run(command);
}

// The action belongs to m_pCustomMenus, which must already be the new holder. It is not entered in
// m_actions, so UpdateCommands leaves it alone. A null menu means that the caller puts the action
// on the bar itself.
QAction* CMainFrame::CustomAction(QMenu* menu, int id, const CUserMenuTable::Entry& entry)
{
    auto* action = new QAction(entry.caption, m_pCustomMenus);
    action->setData(id);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    connect(action, &QAction::triggered, this, [this, id] { RunShlCommands(id); });
    connect(action, &QAction::hovered, this, [this, prompt = entry.prompt] { SetPromptText(prompt); });
    if (menu)
        menu->addAction(action);
    return action;
}

bool CMainFrame::BuildCustomMenu()
{
    // The command that asks for the new menu may itself come from a custom entry. Replacing the
    // bar now would delete the action whose signal is still being handled, so the rebuild is noted
    // and RunShlCommands does it afterwards.
    if (m_bRunning) {
        m_bRebuildPending = true;
        return true;
    }
    // The new entries hang on a fresh holder while the old holder is kept aside, so deleting one
    // or the other discards a whole bar at once.
    auto* holder = new QObject(this);
    QObject* previous = m_pCustomMenus;
    m_pCustomMenus = holder;
    QList<QAction*> bar;
    const std::vector<CUserMenuTable::Menu>& menus = m_userMenu.Menus();
    bool keysFit = true;
    for (int i = 0; i < int(menus.size()) && keysFit; ++i) {
        const CUserMenuTable::Menu& menu = menus[size_t(i)];
        if (menu.items.empty()) {
            // The key is made from the positions on the three levels, with -1 for a level not
            // used: the third item of the first menu is (0, 2, -1). An empty key means that a
            // position is out of reach and ends the loops.
            const QString key = CUserMenuTable::MakeCustomMenuKey(i, -1, -1);
            keysFit = !key.isEmpty();
            if (keysFit)
                bar.push_back(CustomAction(nullptr, CUserMenuTable::IdOfKey(key), menu.entry));
            continue;
        }
        auto* drop = new QMenu(menu.entry.caption, this);
        // A widget cannot be the child of a plain QObject, so the drop-down is tied to the holder
        // by this signal instead of by ownership.
        connect(holder, &QObject::destroyed, drop, &QObject::deleteLater);
        // A drop-down has no command of its own, so hovering its title puts the ready text back in
        // place of the last entry's prompt.
        connect(drop->menuAction(), &QAction::hovered, this, [this] { SetPromptText(QStringLiteral("准备")); });
        for (int j = 0; j < int(menu.items.size()) && keysFit; ++j) {
            const CUserMenuTable::Item& item = menu.items[size_t(j)];
            if (item.subItems.empty()) {
                const QString key = CUserMenuTable::MakeCustomMenuKey(i, j, -1);
                keysFit = !key.isEmpty();
                if (keysFit)
                    CustomAction(drop, CUserMenuTable::IdOfKey(key), item.entry);
                continue;
            }
            QMenu* sub = drop->addMenu(item.entry.caption);
            for (int k = 0; k < int(item.subItems.size()) && keysFit; ++k) {
                const QString key = CUserMenuTable::MakeCustomMenuKey(i, j, k);
                keysFit = !key.isEmpty();
                if (keysFit)
                    CustomAction(sub, CUserMenuTable::IdOfKey(key), item.subItems[size_t(k)]);
            }
        }
        bar.push_back(drop->menuAction());
    }
    if (!keysFit) {
        // More entries on one level than the keys reach: the bar in use stays.
        delete holder;
        // The menu bar has not been touched up to here, so putting the old holder back is enough
        // to undo the attempt.
        m_pCustomMenus = previous;
        GlobalServices().GetUiHost()->ShowMessage(CUserMenuTable::MessageText(CUserMenuTable::kBadMenuId));
        return false;
    }
    // From here on nothing can fail, so the bar is swapped in one go.
    menuBar()->clear();
    for (QAction* action : bar)
        menuBar()->addAction(action);
    // The old entries go only after they have left the bar.
    delete previous;
    // Keeps ShowMenu from taking the next standard menu for the one already shown.
    m_nCurrentMenu = 0;
    m_bCustomMenu = true;
    return true;
}

int CMainFrame::LoadCustomMenu(const QString& name)
{
    // An empty name asks for the standard bar. If it is already in place, that counts as success.
    if (name.isEmpty()) {
        if (!m_bCustomMenu)
            return 1;
        m_bCustomMenu = false;
        // The standard menu is put up before the custom entries are deleted, and the flag is
        // cleared first so that later window changes can switch menus again.
        ShowMenu(ActiveDocument() ? CMenuTable::kReportMenu : CMenuTable::kNoReportMenu);
        delete m_pCustomMenus;
        m_pCustomMenus = nullptr;
        return 1;
    }
    // A relative name is resolved against the current directory, and a name without a dot gets the
    // extension: "main" becomes "main.mnu" there, while "main.txt" is left as it is and refused
    // below.
    QString path = QFileInfo(name).absoluteFilePath();
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QStringLiteral(".mnu");
    if (!QFileInfo::exists(path)) {
        SetPromptText(QStringLiteral("此自定义菜单文件不存在！"));
        return 0;
    }
    // Only the part after the last dot counts, and case matters: "a.b.mnu" passes, "MAIN.MNU" does
    // not. The existence test comes first, so a missing "main.txt" is reported as missing.
    if (QFileInfo(path).fileName().section(u'.', -1) != u"mnu") {
        SetPromptText(QStringLiteral("此文件不是用户菜单文件"));
        return 0;
    }
    if (const int failure = m_userMenu.ParseMenuFile(path)) {
        SetPromptText(CUserMenuTable::MessageText(failure) + QStringLiteral(" 打开菜单资源文件错误"));
        return 0;
    }
    return BuildCustomMenu() ? 1 : 0;
}

void CMainFrame::LoadStoredCustomMenu()
{
    // No stored menu, or one whose file has gone, leaves the standard bar without a message.
    if (m_strMenuFile.isEmpty() || !QFileInfo::exists(m_strMenuFile))
        return;
    // The working directory moves to the menu's folder before the parsing and stays there, so
    // relative names used afterwards are resolved from it.
    QDir::setCurrent(QFileInfo(m_strMenuFile).absolutePath());
    if (const int failure = m_userMenu.ParseMenuFile(m_strMenuFile)) {
        SetPromptText(CUserMenuTable::MessageText(failure));
        return;
    }
    BuildCustomMenu();
}

bool CMainFrame::RunShlCommands(int id)
{
    // Reverses the step from key to id made in BuildCustomMenu; the key then finds the entry's
    // position in the parsed menu.
    const QString key = CUserMenuTable::KeyOfId(id);
    const CUserMenuTable::Entry* entry = m_userMenu.FindByKey(key);
    if (!entry) {
        GlobalServices().GetUiHost()->ShowMessage(QStringLiteral("菜单ID值错误！"));
        return false;
    }
    // Qt replaces the X's to make the name unique, so a command that leads to another menu command
    // does not overwrite its file.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("sheXXXXXX.shl")));
    file.setAutoRemove(true);
    if (!file.open())
        return false;
    // A byte-order mark, then the command text in UTF-16LE.
    QByteArray bytes("\xFF\xFE", 2);
    // The low byte goes first: U+62A5 is written as A5 62. A character beyond 16 bits arrives as
    // two units and is written as two pairs.
    for (QChar unit : entry->command) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    file.write(bytes);
    // Closing flushes the text so that the command can read it. The file stays on disk until
    // `file` goes out of scope, so the command must be done with it when RunCommandText returns.
    file.close();
    // The quotes keep a temporary path with spaces in one piece.
    const QString command = QStringLiteral("do \"%1\"").arg(QFileInfo(file.fileName()).absoluteFilePath());
    m_bRunning = true;
    // `entry` must not be used after this call, since the command may load another menu file into
    // m_userMenu.
    RunCommandText(command);
    m_bRunning = false;
    // m_bRunning has to be false by now, or BuildCustomMenu would only postpone again. The request
    // is cleared before the call, so it is served once.
    if (m_bRebuildPending) {
        m_bRebuildPending = false;
        BuildCustomMenu();
    }
    // True says that the entry was found and its command run; the command's own result is not
    // passed on.
    return true;
}

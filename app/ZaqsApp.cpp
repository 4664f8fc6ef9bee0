/*
 * Takes the program from its launch string to its exit status. Run calls InitInstance, which
 * claims the single instance, loads the language, builds the session, logs in and opens the named
 * file; the message loop follows only when that returns true, and ExitInstance undoes the steps
 * either way. The launch string kept in m_strLaunchString steers the start and is used again when
 * a login is renewed or a task's hand-over is written. Files from the start, the frame or a second
 * instance meet in OpenDocumentFile, which does the checks before the template opens anything.
 */
#include "app/ZaqsApp.h"

#include "app/MailTransferCommand.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/ScheduledTasksCommand.h"
#include "app/MessageBoxFilter.h"
#include "app/WindowedSession.h"
#include "app/startup/DesktopRegistration.h"
#include "app/startup/LaunchHandOver.h"
#include "app/startup/ReportOpenGuard.h"
#include "app/startup/SingleInstance.h"
#include "app/startup/TaskLogin.h"
#include "command/TaskFolder.h"
#include "dialogs/forms/DailyTipForm.h"
#include "document/DocumentEnvironment.h"
#include "document/ReportOpenCheck.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/LogWriter.h"
#include "model/StringTable.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QFontDatabase>
#include <QResource>
#include <QScreen>
#include <QStyle>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QTranslator>

namespace {

// This text and its caption are shown before any language pack is loaded, so they read the same
// whatever language the launch string asks for.
const QString kNotAloneText = QStringLiteral("ZAQ电子报表本产品不能单独运行");
const QString kNotAloneCaption = QStringLiteral("提示");
const QString kProgramTitle = QStringLiteral("Tarvik软件");
// The language that needs no pack: LoadLanguagePack returns at once for it.
const QString kChineseLanguage = QStringLiteral("ZH-CN");
constexpr int kProgramCaptionId = 57344;
constexpr int kFrameCaptionId = 62541;
constexpr int kSupervisorId = 62602;
constexpr int kBadPathId = 63086;
constexpr int kUsage1Id = 63083;
constexpr int kUsage2Id = 63084;
constexpr int kUsage4Id = 63085;
// A frame command, not a text id like its neighbours; it is given to ExecuteCommand after the
// batch file has been set.
constexpr int kStartupBatchCommand = 33233;
constexpr int kAlreadyRunningId = 63063;
constexpr int kAboutCommand = 57664;
// The suite generation the data-import service reports; this program knows only the current one.
constexpr int kSuiteGeneration = 0;
// The length itself is already too long: a name of 255 characters is taken, one of 256 is left
// out.
constexpr qsizetype kMaxFontNameLength = 256;

// OpenNamedFile compares these with a lower-cased suffix, so entries must be lower case and
// without the dot.
const QStringList kDocumentExtensions = {QStringLiteral("rep"), QStringLiteral("mdb"), QStringLiteral("xls"),
                                         QStringLiteral("dbf"), QStringLiteral("txt"), QStringLiteral("wk4")};

// A path that a composed `do "..."` or the file commands would read as more than one name.
bool IsPlainPath(const QString& path)
{
    // Blanks are allowed: "a b.rep" passes, an empty name does not.
    return !path.isEmpty() && !path.contains(u'"') && !path.contains(u'\r') && !path.contains(u'\n');
}

QString UsageText()
{
    return LoadResString(kUsage1Id) + LoadResString(kUsage2Id) + QStringLiteral("*.xls, *.wk4, *.txt, *.shl, *.mnu") +
           LoadResString(kUsage4Id);
}

} // namespace

CZaqsApp::CZaqsApp(QApplication& application, QString commandLine, QString fileToOpen, bool unattended)
    : m_strFileToOpen(std::move(fileToOpen))
    , m_application(application)
    , m_commandLine(std::move(commandLine))
    , m_bUnattended(unattended)
    , m_pBoxFilter(std::make_unique<CMessageBoxFilter>(kProgramTitle, unattended))
{
    // Installed before Run, so the boxes of start-up and shut-down pass through the filter as
    // well.
    m_application.installEventFilter(m_pBoxFilter.get());
    InitScreenMetricsAndFonts();
}

CZaqsApp::~CZaqsApp()
{
    // The application must let go of the filter before the member that owns it is destroyed.
    m_application.removeEventFilter(m_pBoxFilter.get());
}

int CZaqsApp::Run()
{
    // False does not have to mean failure: a finished registration or PDF batch also returns
    // false, with kExitDone. ExitInstance therefore runs in both cases, and the status comes from
    // m_nExitCode, not from what exec returns.
    if (InitInstance())
        QApplication::exec();
    return ExitInstance();
}

const QString& CZaqsApp::LoadLaunchString()
{
    // Only a non-empty string counts as read; an empty result is tried again at the next call.
    if (!m_strLaunchString.isEmpty())
        return m_strLaunchString;
    // The plain and GDP forms are launch strings as given, as "-L{" is; only a task's start reads its hand-over.
    if (!m_commandLine.NeedsLaunchHandOver() || !m_commandLine.IsTaskStart()) {
        m_strLaunchString = m_commandLine.Text();
    } else if (const QString task = m_commandLine.TaskName(); !task.isEmpty()) {
        // A task start with no readable task name skips this branch and leaves the launch string
        // empty.
        const CTaskFolder folder(CTaskFolder::TaskRootOf(GlobalServices().GetWorkDir()), task);
        // Two places are needed here: the key lies in the configuration folder, the hand-over file
        // in the task's own folder.
        m_strLaunchString = CLaunchHandOver(CLaunchHandOver::KeyPathIn(GlobalServices().GetConfigDir()))
                                .Read(folder.HandOverPath());
    }
    return m_strLaunchString;
}

void CZaqsApp::ShowBox(const QString& text, const QString& caption) const
{
    // The default caption is looked up at each call, so it comes in the language loaded by then.
    QMessageBox box(QMessageBox::Information, caption.isEmpty() ? LoadResString(kProgramCaptionId) : caption, text,
                    QMessageBox::Ok);
    box.exec();
}

bool CZaqsApp::InitInstance()
{
    // Cleared first, because the return for a missing launch string comes before the request is
    // read.
    m_pdfRequest = {};
    CLaunchString launch(LoadLaunchString());
    if (!launch.IsLongEnough()) {
        ShowBox(kNotAloneText, kNotAloneCaption);
        m_nExitCode = kExitNoLaunch;
        return false;
    }
    m_pdfRequest = launch.PdfRequest();
    // Set before the session exists, so that whatever is opened during the batch finds it;
    // ExitInstance takes it back.
    CDocumentEnvironment::Instance().settings.pdfBatchRun = m_pdfRequest.active;
    // The shortened text replaces the stored one, so the instance check, the login and the task
    // hand-over all work without the ending.
    if (launch.DropMrEnding())
        m_strLaunchString = launch.Text();
    // A GDP launch leaves the language code untouched. It is empty at first, so no pack is loaded
    // then.
    m_bGdpLaunchMode = launch.IsGdpLaunch();
    if (!m_bGdpLaunchMode)
        m_strLanguageCode = launch.LanguageCode();
    m_strProgramDir = QCoreApplication::applicationDirPath();
    // Starts that need a hand-over and PDF batches skip the claim and can run beside an open
    // program. The others settle it here, before a window or login exists.
    if (!m_commandLine.NeedsLaunchHandOver() && !m_pdfRequest.active && !ClaimSingleInstance())
        return false;
    // The pack has to be in place before the main window is created, since its title comes from
    // the string table.
    if (!m_strLanguageCode.isEmpty())
        LoadLanguagePack();
    m_bLanguageStepDone = true;

    // Registration ends the start here, without a main window or a login.
    if (launch.AsksRegistration()) {
        QString error;
        const bool registered = CDesktopRegistration::Register(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), QCoreApplication::applicationFilePath(), &error);
        if (!registered)
            ShowBox(error);
        m_nExitCode = registered ? kExitDone : kExitStartFailed;
        return false;
    }
    // The window is built before the login but stays hidden until showMaximized below, so a
    // refused login or a PDF batch ends without it being shown.
    if (!CreateMainWindow() || !PortalLogin())
        return false;
    m_bStartingUp = false;
    FillStatusPanes();
    // There is no instance object after a failed claim or for a start that made none. Listening
    // begins only now because the callback opens documents, which needs the session and the login.
    if (m_pInstance) {
        CWindowedSession* session = m_pSession.get();
        m_pInstance->Listen([this, session](const QString& path) {
            OpenDocumentFile(path);
            session->Frame().activateWindow();
        });
    }
    if (!m_commandLine.IsShellCommand() && m_pLogin && !m_pLogin->FileToOpen().isEmpty())
        OpenNamedFile(m_pLogin->FileToOpen());
    if (m_pLogin && !m_pLogin->FileToOpen().isEmpty())
        m_strFileToOpen = m_pLogin->FileToOpen();
    if (!m_strFileToOpen.isEmpty())
        OpenDocumentFile(QFileInfo(m_strFileToOpen).absoluteFilePath());
    // The batch needs no message loop, so success returns false too and only the exit code tells
    // the two outcomes apart.
    if (m_pdfRequest.active) {
        m_nExitCode = RunPdfBatch() ? kExitDone : kExitPdfFailed;
        return false;
    }
    m_pSession->Frame().showMaximized();
    ShowTipAtStartup();
    if (m_commandLine.IsTaskStart()) {
        m_strStartupBatch = m_commandLine.TaskBatchPath(GlobalServices().GetWorkDir());
        m_pSession->Frame().FrameCommands().SetStartupBatchFile(m_strStartupBatch);
        CMainFrame* frame = &m_pSession->Frame();
        // A zero timer fires only once events are processed, so the batch starts after
        // InitInstance has returned and the loop runs. With the frame as its context, the call is
        // dropped if the frame is gone by then.
        QTimer::singleShot(0, frame, [frame] { frame->ExecuteCommand(kStartupBatchCommand); });
    }
    return true;
}

// Also runs after a start that stopped halfway, so each member may still be null. The order
// follows who points to whom: callbacks go before the objects they use.
int CZaqsApp::ExitInstance()
{
    WaitForMailTransfers();
    // This callback and the hand-over writer below both capture this object, and they sit in
    // places that outlive it.
    CDocumentEnvironment::Instance().settings.renewErpLogin = {};
    CDocumentEnvironment::Instance().settings.pdfBatchRun = false;
    SetTaskHandOverWriter({});
    // The listener holds a plain pointer to the session, so it has to end first.
    m_pInstance.reset();
    m_pSession.reset();
    // The frame's command handlers point into this object; it may go only after the session has
    // taken the frame with it.
    m_pAppCommands.reset();
    // The login service logs out while the login objects it drives still exist.
    if (m_pLogin) {
        GlobalServices().SetLoginService(std::make_unique<CBasicLoginService>());
        m_pLogin = nullptr;
    }
    // The login refers to the store, so it goes before the store does.
    m_pLocalLogin.reset();
    m_pLoginStore.reset();
    // The program's own texts come back with the language pack's going.
    if (!m_strLanguagePack.isEmpty()) {
        UseBuiltInStringTable();
        QResource::unregisterResource(m_strLanguagePack);
        m_strLanguagePack.clear();
    }
    return m_nExitCode;
}

CDocumentBase* CZaqsApp::OpenDocumentFile(const QString& path)
{
    CDocTemplate& documents = m_pSession->Documents();
    // A file that is already open is only brought to the front; none of the checks below are
    // repeated for it.
    if (CDocumentBase* open = documents.FindDocumentOfFile(path)) {
        documents.ActivateDocument(open);
        m_pSession->Frame().activateWindow();
        return open;
    }
    CDiskFileProbe probe;
    const ReportOpenDecision decision =
        CReportOpenGuard(probe, *GlobalServices().GetUiHost()).Check(path, int(documents.Documents().size()));
    if (!decision.open)
        return nullptr;
    DocumentApplicationSettings& settings = CDocumentEnvironment::Instance().settings;
    // A read-only request made before this call is kept and can only be added to, while the second
    // flag is set afresh from this decision.
    settings.readOnlyOpenRequest = settings.readOnlyOpenRequest || decision.readOnly;
    settings.readOnlyOpenRequest2 = decision.folderNotWritable;
    // Only reports, in any letter case (".REP" too), go through the version and password checks.
    // The password is asked for only when the version check has passed.
    const bool report = QFileInfo(path).suffix().compare(u"rep", Qt::CaseInsensitive) == 0;
    if (report && (!CReportOpenGuard::PassOldVersion(path, m_bGdpLaunchMode, *GlobalServices().GetAppDialogs(),
                                                     settings.readOnlyOpenRequest) ||
                   !ReportFilePasswordGiven(path))) {
        // The flags live in shared settings; left standing, they would apply to the next file
        // opened.
        settings.readOnlyOpenRequest = settings.readOnlyOpenRequest2 = false;
        return nullptr;
    }
    return documents.OpenDocumentFile(path);
}

bool CZaqsApp::ClaimSingleInstance()
{
    m_pInstance = std::make_unique<CSingleInstance>(CSingleInstance::DefaultFolder());
    // Only a claim that finds another program running goes on below; the other two results let
    // this start continue.
    switch (m_pInstance->TryClaim()) {
    case CSingleInstance::Claim::First:
        return true;
    case CSingleInstance::Claim::Failed:
        // Without a runtime folder the program still runs, on its own.
        m_pInstance.reset();
        return true;
    case CSingleInstance::Claim::Running:
        break;
    }
    const QString file = CLaunchFields::Parse(m_strLaunchString).At(CLaunchFields::FileToOpen);
    const CSingleInstance running(CSingleInstance::DefaultFolder());
    m_pInstance.reset();
    // Without a file there is nothing to hand over, so the user is told and the status is 4. With
    // a file the status says whether the running program took it: 0 or 4.
    if (file.isEmpty()) {
        ShowBox(LoadResString(kAlreadyRunningId));
        m_nExitCode = kExitStartFailed;
    } else {
        // The path is made absolute here because the running program may have a different working
        // folder.
        m_nExitCode = running.HandOver(QFileInfo(file).absoluteFilePath()) ? kExitDone : kExitStartFailed;
    }
    return false;
}

bool CZaqsApp::CreateMainWindow()
{
    m_pSession = std::make_unique<CWindowedSession>();
    CMainFrame& frame = m_pSession->Frame();
    frame.setWindowTitle(LoadResString(kFrameCaptionId));
    frame.SetStartedFromPortal(!m_commandLine.NeedsLaunchHandOver());
    GlobalServices().InitFontTable();
    frame.SetReportOpener([this](const QString& path) { OpenDocumentFile(path); });
    // Captures this object, so ExitInstance clears it.
    CDocumentEnvironment::Instance().settings.renewErpLogin = [this] { RenewErpLogin(); };
    CMainFrame* owner = &frame;
    frame.AddAppCommand(kAboutCommand, [owner] {
        CAboutDlg about(CAboutDlg::VersionText(kSuiteGeneration), owner);
        about.exec();
    });
    AddApplicationCommands(frame);
    return true;
}

// Needs the frame and the program folder, so it runs from CreateMainWindow, after InitInstance has
// set m_strProgramDir.
void CZaqsApp::AddApplicationCommands(CMainFrame& frame)
{
    const CLogWriter* log = GlobalServices().GetLogWriter();
    // The members are filled by position: the order here must match the declaration of
    // CAppCommands::Environment.
    CAppCommands::Environment environment{CProgramStarter::ForEnvironment(m_launcher),
                                          *GlobalServices().GetAppDialogs(),
                                          GlobalServices().GetSystemProfile(),
                                          m_strProgramDir,
                                          GlobalServices().GetWorkDir(),
                                          m_strLanguageCode,
                                          log ? log->ErrorLogPath() : QString(),
                                          [this](const QString& text) { ShowBox(text); },
                                          [](const QUrl& address) { QDesktopServices::openUrl(address); }};
    m_pAppCommands = std::make_unique<CAppCommands>(std::move(environment));
    CAppCommands* commands = m_pAppCommands.get();
    // Each handler copies its own command id and the plain pointer to the commands, which
    // ExitInstance keeps alive until the frame is gone.
    for (int command : CAppCommands::ToolCommands())
        frame.AddAppCommand(command, [commands, command] { commands->StartTool(command); });
    frame.AddAppCommand(CAppCommands::kEditor, [commands] { commands->StartEditor(); });
    frame.AddAppCommand(CAppCommands::kHomePage, [commands] { commands->OpenHomePage(); });
    frame.AddAppCommand(CAppCommands::kDailyTip, [commands] { commands->ShowDailyTip(); });
    frame.AddAppCommand(CAppCommands::kLog, [commands] { commands->ShowLog(); });
}

// The callbacks capture this object, so a service built from this environment must be replaced
// before the application object goes; ExitInstance does that.
ErpLoginEnvironment CZaqsApp::LoginEnvironment()
{
    ErpLoginEnvironment environment;
    environment.portalStart = !m_commandLine.IsTaskStart();
    environment.taskName = m_commandLine.TaskName();
    // Asked for at login time rather than copied, so a renewal uses the string as it stands then.
    environment.launchString = [this] { return LoadLaunchString(); };
    environment.showMessage = [this](const QString& text) { ShowBox(text); };
    environment.debugLog = CErpLoginService::WriteProgramDebugLog;
    // Blocks the calling thread for the whole time; no events are handled meanwhile.
    environment.wait = [](int milliseconds) { QThread::msleep(milliseconds); };
    // The login can change the mode that InitInstance read from the launch string;
    // OpenDocumentFile passes the later value to its version check.
    environment.setGdpMode = [this](bool on) { m_bGdpLaunchMode = on; };
    return environment;
}

void CZaqsApp::RenewErpLogin()
{
    // There is nothing to renew before PortalLogin has built the local login or after ExitInstance
    // has dropped it.
    if (!m_pLocalLogin)
        return;
    // The new service logs in while the old one is still installed. If it is refused, it is
    // destroyed here and the old login goes on unchanged.
    auto fresh = std::make_unique<CErpLoginService>(*m_pLocalLogin, LoginEnvironment());
    if (!fresh->LoginFromLaunchString())
        return;
    // Taken before the move below, which leaves the local pointer empty.
    m_pLogin = fresh.get();
    // The old service logs out as it goes.
    GlobalServices().SetLoginService(std::move(fresh));
}

void CZaqsApp::InitScreenMetricsAndFonts()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // One style value serves as both scroll bar sizes. Without a screen the metrics are left
        // as they were.
        GlobalServices().SetScreenMetrics(int(screen->logicalDotsPerInchX()), int(screen->logicalDotsPerInchY()),
                                          scrollBar, scrollBar);
    }
    QStringList names;
    for (const QString& family : QFontDatabase::families()) {
        // Only names that were taken count towards the limit; skipped ones use up no place.
        if (names.size() >= CUiFontHelper::kMaxInstalledFonts)
            break;
        if (!family.isEmpty() && family.size() < kMaxFontNameLength)
            names.append(family);
    }
    GlobalServices().GetUiFontHelper()->SetInstalledFonts(names);
}

// Builds a chain in which each part refers to the one before: store, local login, login service.
// ExitInstance takes it down from the other end.
bool CZaqsApp::PortalLogin()
{
    m_pLoginStore = std::make_unique<CLocalLoginStore>(CLocalLoginStore::PathIn(GlobalServices().GetConfigDir()));
    QString error;
    if (!m_pLoginStore->Open(&error)) {
        ShowBox(error);
        m_nExitCode = kExitStartFailed;
        return false;
    }
    m_pLocalLogin = std::make_unique<CLocalLogin>(*m_pLoginStore);
    auto service = std::make_unique<CErpLoginService>(*m_pLocalLogin, LoginEnvironment());
    // The services own the object from the next statement on; this plain pointer is good only
    // while that service stays installed.
    m_pLogin = service.get();
    // The old service goes at once: no login was made with it.
    GlobalServices().SetLoginService(std::move(service));
    // A refused service stays installed until ExitInstance replaces it.
    if (!m_pLogin->LoginFromLaunchString()) {
        m_nExitCode = kExitLoginRefused;
        return false;
    }
    m_bLoggedIn = true;
    // The tasks made while this login holds log in as it does.
    SetTaskHandOverWriter([this](const QString& path, QString* error) {
        // The launch string is read when a task is written, not when this writer is installed.
        return CTaskLogin::WriteHandOver(GlobalServices().GetConfigDir(), path, m_strLaunchString, error);
    });
    // The suite's language region names folders later on: only a language tag is taken.
    if (const QString region = m_pLogin->LanguageCode().toUpper(); CLaunchString::IsLanguageTag(region))
        m_strLanguageCode = region;
    // The values are copied into members, so the status panes need nothing from the service.
    const ErpLoginProperties& properties = m_pLogin->Properties();
    m_strUserCode = properties.userCode;
    m_strOperatorName = properties.operatorName;
    m_strAccountNumber = properties.accountNumber;
    m_strAccountName = properties.accountName;
    m_bSupervisor = properties.supervisor;
    m_loginDate = properties.loginDate;
    return m_pLogin->InitResourceService();
}

void CZaqsApp::FillStatusPanes()
{
    CMainFrame& frame = m_pSession->Frame();
    frame.SetOperator(m_strOperatorName + (m_bSupervisor ? LoadResString(kSupervisorId) : QString()));
    // Number "001" and name "Demo" give "[001]Demo". Both are put in by one arg call, so a "%2"
    // inside the number would not be taken for a place marker.
    frame.SetAccountSet(QStringLiteral("[%1]%2").arg(m_strAccountNumber, m_strAccountName));
}

void CZaqsApp::OpenNamedFile(const QString& name)
{
    QString path = QFileInfo(name).absoluteFilePath();
    // The name is checked as given, before a suffix is added or the path goes into a command.
    if (!IsPlainPath(name)) {
        ShowBox(LoadResString(kBadPathId));
        return;
    }
    // "sales" becomes "sales.rep", while "sales.v2" keeps its suffix and ends at the usage text.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rep");
    const QString extension = QFileInfo(path).suffix().toLower();
    CMainFrame& frame = m_pSession->Frame();
    if (extension == u"shl") {
        m_strStartupBatch = path;
        frame.FrameCommands().SetStartupBatchFile(path);
        CMainFrame* shown = &frame;
        // Runs once the message loop turns, as a task's batch does, so the start can finish first.
        QTimer::singleShot(0, shown, [shown] { shown->ExecuteCommand(kStartupBatchCommand); });
    } else if (extension == u"mnu") {
        frame.LoadMenuFile(path);
    } else if (kDocumentExtensions.contains(extension)) {
        OpenDocumentFile(path);
    } else {
        ShowBox(UsageText());
    }
}

bool CZaqsApp::RunPdfBatch()
{
    const QString report = QFileInfo(m_pdfRequest.reportFile).absoluteFilePath();
    // The cast gives null both for a file that was not opened and for a document of another type;
    // either ends the batch with the same message.
    auto* document = dynamic_cast<CZaqsDoc*>(OpenDocumentFile(report));
    if (!document) {
        QTextStream(stderr) << QStringLiteral("%1文件不存在！").arg(report) << Qt::endl;
        return false;
    }
    // A keyword step that stops has written its line in the log; the page is printed as it stands.
    (void)document->RunPdfBatchCalculation(m_pdfRequest.keywords);
    const QString target = QFileInfo(m_pdfRequest.pdfFile).absoluteFilePath();
    // Writes whatever report is active in the frame, so nothing else may be opened between the
    // open above and this call.
    if (!m_pSession->Frame().WriteActiveReportPdf(target)) {
        QTextStream(stderr) << QStringLiteral("PDF输出失败!") << Qt::endl;
        return false;
    }
    return true;
}

void CZaqsApp::ShowTipAtStartup()
{
    CConfigProfile* profile = GlobalServices().GetSystemProfile();
    // Tasks and PDF batches get no tip, and without a profile there is no setting to ask.
    if (!profile || m_commandLine.NeedsLaunchHandOver() || m_pdfRequest.active)
        return;
    DailyTipFields fields;
    CDailyTipForm::LoadSettings(*profile, fields);
    // A stored 0 means the tip is shown; other values keep it away.
    if (fields.startUp == 0 && m_pAppCommands)
        m_pAppCommands->ShowDailyTip();
}

void CZaqsApp::LoadLanguagePack()
{
    if (m_strLanguageCode == kChineseLanguage)
        return;
    // <work>/<LANG>/zaq<LANG>.rcc holds ":/zaq/strings.tsv" and ":/zaq/zaq.qm"; a missing pack leaves the
    // program's own texts.
    const QString pack = QDir(GlobalServices().GetWorkDir())
                             .filePath(m_strLanguageCode + QStringLiteral("/zaq") + m_strLanguageCode + QStringLiteral(".rcc"));
    // Returning here leaves m_strLanguagePack empty, so ExitInstance does not try to unregister a
    // pack that was never registered.
    if (!QFileInfo::exists(pack) || !QResource::registerResource(pack))
        return;
    // Recorded only after registration has succeeded; ExitInstance needs this same path to
    // unregister the pack.
    m_strLanguagePack = pack;
    LoadLanguageStringTable(QStringLiteral(":/zaq/strings.tsv"));
    // The application owns the translator as its parent. If the file does not load, the strings
    // taken from the table above still apply.
    auto* translator = new QTranslator(&m_application);
    if (translator->load(QStringLiteral(":/zaq/zaq.qm")))
        QCoreApplication::installTranslator(translator);
}

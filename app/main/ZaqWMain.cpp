// Entry point of the ZaqW program. Given an argument made of "-" and the path of a batch file, the program runs
// that batch file without a window and ends; its exit code is 0 when the file ran to its end (or to `exit`),
// 1 when it stopped on an error or a save failed (also the writing back of a report at its end) and 2 when it
// could not be started. The argument "-\<task>\recalculation.shl" that a scheduled task's cron line passes runs
// that task's script from its folder under the work directory, as the task's run record and dates allow, with
// the same exit codes. Without arguments, or with the path of a report, the login dialog asks who logs in and the
// program opens its main window (and the report in it); a launch string, given or read, logs in without asking
// (docs/design-notes/startup.md).
#include "app/wiring/ProgramWiring.h"
#include "app/TerminalUiHost.h"
#include "app/LoginDlg.h"
#include "app/MessageBoxFilter.h"
#include "app/ZaqsApp.h"
#include "app/startup/LoginForm.h"
#include "app/startup/SingleInstance.h"
#include "app/startup/TaskLogin.h"
#include "app/startup/DesktopRegistration.h"
#include "app/startup/LocalLoginStore.h"
#include "app/startup/LoginStoreCommand.h"
#include "app/startup/ProgramStart.h"
#include "calc/RunContext.h"
#include "command/BatchFileCommandSet.h"
#include "command/BatchFileRunner.h"
#include "command/ShlInterpreter.h"
#include "command/TaskFolder.h"
#include "command/TaskRun.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentShell.h"
#include "document/HeadlessDialogs.h"
#include "model/GlobalServices.h"
#include "model/ReportPath.h"
#include "model/StringTable.h"
#include "model/TableStatus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr int kExitDone = 0;
constexpr int kExitStopped = 1;
constexpr int kExitNotStarted = 2;

const QString kUsage = QStringLiteral("用法: ZaqW -<批处理文件.shl>");
const QString kFileMissing = QStringLiteral("%1文件不存在！");

// The batch file named by the arguments ("-" and the path in one argument), completed as `do` completes it;
// empty when there is none.
QString BatchFileOfArguments(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        const std::optional<QString> name = ReportPath::FromUserName(argument.mid(1));
        if (!name)
            return QString();
        QString path = QFileInfo(*name).absoluteFilePath();
        if (!QFileInfo(path).fileName().contains(u'.'))
            path += QStringLiteral(".shl");
        return path;
    }
    return QString();
}

void WriteError(const QString& text)
{
    QTextStream(stderr) << text << Qt::endl;
}

// Runs the batch file in batch mode, its reports documents without windows: 0 / 1 as the exit code says.
int RunHeadless(const QString& path, CTerminalUiHost& ui)
{
    ProgramSeams seams;
    seams.readPrompt = [&ui](const QString& prompt, bool) { return ui.AskText(prompt); };
    // There is no window to show a report in: handing a report back to its window has nothing to do.
    seams.openInWindow = [](const QString&) { return true; };
    const ProgramWiring wiring = WireInterpreter(std::move(seams));
    CRunContext* context = &wiring.context;
    CShlInterpreter& shl = wiring.interpreter;
    const BatchCommandSet& commands = wiring.commands;

    // The reports are documents without windows: working copies, saves that keep the old file as ".rbk".
    CDocumentShell documents;
    shl.SetShellHost(&documents);
    // Nobody answers a dialog: each says it was cancelled.
    CHeadlessDocDialogs documentDialogs;
    CDocumentEnvironment::Instance().SetDialogs(&documentDialogs);
    GlobalServices().SetAppDialogs(std::make_unique<CHeadlessAppDialogs>());
    shl.SetInterpreterMode(0, CShlInterpreter::kModeBatch);
    int result = -1;
    try {
        result = commands.runner->RunFile(path, {});
    } catch (const CRunError& error) {
        shl.Engine().ShowRunError(error.Code());
    } catch (const CTableError& tableError) {
        shl.Engine().ShowRunError(tableError.Status());
    }
    // The run's end keeps the changes of its reports (an untitled one is dropped); a save that fails there is
    // said, the report still closes and the run counts as stopped.
    const bool saved = documents.CloseAllDocuments(IUiHost::Answer::Yes) && !documents.SaveFailedOnClose();
    shl.SetShellHost(nullptr);
    CDocumentEnvironment::Instance().SetDialogs(nullptr);
    const bool succeeded = result == 0 && saved && !commands.runner->StoppedOnError() && !context->SaveFailed();
    return succeeded ? kExitDone : kExitStopped;
}

// The services of a run without a window; questions and notices go to the standard streams.
CTerminalUiHost& InstallHeadlessServices()
{
    std::unique_ptr<CTerminalUiHost> ui = CTerminalUiHost::OnStandardStreams();
    CTerminalUiHost& terminal = *ui;
    GlobalServices().SetUiHost(std::move(ui));
    WireOutsideServices();
    return terminal;
}

// The scheduled task the arguments start ("-\<task>\recalculation.shl"); empty when they start none.
QString TaskOfArguments(const QStringList& arguments)
{
    return arguments.size() > 1 ? CTaskFolder::NameFromRunArgument(arguments.at(1)) : QString();
}

// Runs the task's script as one of its scheduled runs: the run lock, the dates and the run record are the task
// run's; the script runs as any batch file does.
int RunTask(const QString& name, CTerminalUiHost& ui)
{
    const CTaskFolder folder(CTaskFolder::TaskRootOf(GlobalServices().GetWorkDir()), name);
    return CTaskRun(folder).Run([&ui, &folder](const QString& script) {
        if (!QFileInfo::exists(script)) {
            WriteError(kFileMissing.arg(script));
            return kExitNotStarted;
        }
        // A task with a login hand-over runs as the user who made it; a refused login ends the run.
        CTaskLogin login(GlobalServices().GetConfigDir(), folder.HandOverPath(), folder.Name());
        switch (login.Login(WriteError)) {
        case CTaskLogin::Result::Refused:
            return int(CZaqsApp::kExitLoginRefused);
        case CTaskLogin::Result::StoreFailed:
            return int(CZaqsApp::kExitStartFailed);
        case CTaskLogin::Result::NoHandOver:
        case CTaskLogin::Result::LoggedIn:
            break;
        }
        return RunHeadless(script, ui);
    });
}

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QByteArray ReadStandardInput()
{
    QFile input;
    return input.open(stdin, QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

// The login store's commands, without a window.
int RunStoreCommand(int argc, char* argv[], const QStringList& arguments)
{
    CGlobalServices& services = GlobalServices();
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    const int exitCode = CLoginStoreCommand::Run(arguments, CLocalLoginStore::PathIn(services.GetConfigDir()),
                                                 CPasswordReader::FromStandardInput, CPasswordReader::AsksTwice(),
                                                 errors);
    services.Shutdown();
    return exitCode;
}

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("ZaqW"));
    QCoreApplication::setApplicationVersion(QStringLiteral("8.61"));
}

// Nobody answers the boxes of a run asked to be unattended, or of one without a screen.
bool IsUnattended(const ProgramStart& start)
{
    const QString platform = QGuiApplication::platformName();
    return start.unattended || platform == u"offscreen" || platform == u"minimal";
}

// The desktop entry and the report file type, in the user's own data folder.
int RegisterDesktop(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QString error;
    if (CDesktopRegistration::Register(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                       QCoreApplication::applicationFilePath(), &error))
        return kExitDone;
    WriteError(error);
    return kExitNotStarted;
}

// A start with a launch string: login, main frame, the file it names; a PDF batch ends after its PDF.
int RunLaunch(int argc, char* argv[], const ProgramStart& start)
{
    CGlobalServices& services = GlobalServices();
    QApplication application(argc, argv);
    NameApplication();
    WireOutsideServices();
    const bool unattended = IsUnattended(start);
    int exitCode = 0;
    {
        CZaqsApp app(application, start.launchString, start.file, unattended);
        exitCode = app.Run();
    }
    services.SetInterpreter(nullptr);
    services.Shutdown();
    return exitCode;
}

// The languages whose packs lie in the work folder (<work>/<LANG>/zaq<LANG>.rcc), Simplified Chinese first.
QStringList InstalledLanguages(const QString& workDir)
{
    QStringList languages {QStringLiteral("ZH-CN")};
    for (const QString& code : QDir(workDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString pack = QDir(workDir).filePath(code + QStringLiteral("/zaq") + code + QStringLiteral(".rcc"));
        if (code != languages.first() && CLaunchString::IsLanguageTag(code) && QFileInfo::exists(pack))
            languages.append(code);
    }
    return languages;
}

// When the program runs already: `file` handed to it (0), or 63063 without one (4). None when it does not run.
std::optional<int> HandOverToRunningProgram(const QString& file)
{
    CSingleInstance probe(CSingleInstance::DefaultFolder());
    if (probe.TryClaim() != CSingleInstance::Claim::Running)
        return std::nullopt;
    if (file.isEmpty()) {
        QMessageBox::information(nullptr, LoadResString(57344), LoadResString(63063));
        return CZaqsApp::kExitStartFailed;
    }
    return probe.HandOver(file) ? CZaqsApp::kExitDone : CZaqsApp::kExitStartFailed;
}

// A desktop start: a running program gets the file before anybody is asked to log in; otherwise the login
// dialog composes the launch string (a cancelled dialog ends the program with 2, without a box).
int RunDesktop(int argc, char* argv[], const ProgramStart& start)
{
    CGlobalServices& services = GlobalServices();
    QApplication application(argc, argv);
    NameApplication();
    const bool unattended = IsUnattended(start);
    const QString file = start.file.isEmpty() ? QString() : QFileInfo(start.file).absoluteFilePath();
    int exitCode = CZaqsApp::kExitNoLaunch;
    {
        CMessageBoxFilter boxes(QStringLiteral("Tarvik软件"), unattended);
        application.installEventFilter(&boxes);
        if (const std::optional<int> handedOver = HandOverToRunningProgram(file)) {
            services.Shutdown();
            return *handedOver;
        }
        CLoginForm form;
        form.fileToOpen = file;
        QString launch;
        {
            CLocalLoginStore store(CLocalLoginStore::PathIn(services.GetConfigDir()));
            QString error;
            CLoginDlg dialog(store.Open(&error) ? store.AccountSets() : QList<CLocalLoginStore::AccountSet>(),
                             InstalledLanguages(services.GetWorkDir()));
            dialog.SetForm(form);
            if (dialog.exec() == QDialog::Accepted)
                launch = dialog.Form().ComposeLaunchString();
        }
        application.removeEventFilter(&boxes);
        if (!launch.isEmpty()) {
            WireOutsideServices();
            CZaqsApp app(application, launch, QString(), unattended);
            exitCode = app.Run();
        }
    }
    services.SetInterpreter(nullptr);
    services.Shutdown();
    return exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    const ProgramStart start = ProgramStart::Classify(ArgumentsOf(argc, argv), ReadStandardInput);
    if (!start.warning.isEmpty())
        WriteError(start.warning);
    switch (start.kind) {
    case ProgramStart::Kind::Desktop:
        return RunDesktop(argc, argv, start);
    case ProgramStart::Kind::Launch:
        return RunLaunch(argc, argv, start);
    case ProgramStart::Kind::StoreCommand:
        return RunStoreCommand(argc, argv, start.arguments);
    case ProgramStart::Kind::RegisterDesktop:
        return RegisterDesktop(argc, argv);
    case ProgramStart::Kind::BadArguments:
        WriteError(start.error.isEmpty() ? kUsage : start.error);
        return kExitNotStarted;
    case ProgramStart::Kind::Headless:
        break;
    }
    // The services exist before the application object and outlive it.
    CGlobalServices& services = GlobalServices();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZaqW"));
    QCoreApplication::setApplicationVersion(QStringLiteral("8.61"));

    const QString task = TaskOfArguments(QCoreApplication::arguments());
    const QString path = task.isEmpty() ? BatchFileOfArguments(QCoreApplication::arguments()) : QString();
    int exitCode = kExitNotStarted;
    if (!task.isEmpty()) {
        exitCode = RunTask(task, InstallHeadlessServices());
    } else if (path.isEmpty()) {
        WriteError(kUsage);
    } else if (QFileInfo(path).suffix().compare(u"shl", Qt::CaseInsensitive) != 0) {
        WriteError(kUsage);
    } else if (!QFileInfo::exists(path)) {
        WriteError(kFileMissing.arg(path));
    } else {
        exitCode = RunHeadless(path, InstallHeadlessServices());
    }
    // The interpreter's engine works on the run context: it goes before the services free the context.
    services.SetInterpreter(nullptr);
    // The services write their profiles and say their last words while the application still exists.
    services.Shutdown();
    return exitCode;
}

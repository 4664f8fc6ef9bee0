#pragma once
// The program's one application object over the one QApplication: it turns the launch string into a running
// program (language, login, main frame, the file it names), runs a PDF batch to its end, and undoes it all
// when the program ends.
//
// Exit status: 0 done, 2 no launch string or bad arguments (a cancelled login too), 3 login refused,
// 4 start-up failure, 5 PDF batch failed.
#include "app/AppCommands.h"
#include "app/ProgramStarter.h"
#include "app/startup/ErpLoginService.h"
#include "app/startup/LaunchCommandLine.h"
#include "app/startup/LaunchString.h"
#include "app/startup/LocalLogin.h"

#include <QDateTime>
#include <QString>

#include <memory>

class CDocumentBase;
class CMainFrame;
class CMessageBoxFilter;
class CSingleInstance;
class CWindowedSession;
class QApplication;

class CZaqsApp
{
public:
    enum ExitStatus { kExitDone = 0, kExitStopped = 1, kExitNoLaunch = 2, kExitLoginRefused = 3,
                      kExitStartFailed = 4, kExitPdfFailed = 5 };

    // `commandLine` is the logical command line: the launch string of a portal start, or a task's
    // "-\<task>\<batch>". `fileToOpen` is a desktop start's file.
    CZaqsApp(QApplication& application, QString commandLine, QString fileToOpen, bool unattended);
    ~CZaqsApp();
    CZaqsApp(const CZaqsApp&) = delete;
    CZaqsApp& operator=(const CZaqsApp&) = delete;

    // Start-up, shut-down and the message loop between them: the exit status.
    int Run();
    // False when the program ends without a message loop; ExitCode() then says how.
    bool InitInstance();
    int ExitInstance();
    int ExitCode() const { return m_nExitCode; }

    // The launch string, read once (a task's from its hand-over file) and kept.
    const QString& LoadLaunchString();
    bool IsUnattended() const { return m_bUnattended; }
    CWindowedSession* Session() const { return m_pSession.get(); }
    // The guarded open of a report by name: an open one is activated; otherwise the limit, the temporary
    // files, a missing file, the read-only attribute, the folder's write probe and the file password decide.
    CDocumentBase* OpenDocumentFile(const QString& path);

    // Run data other parts read.
    QString m_strFileToOpen;
    bool m_bLoggedIn = false;
    QString m_strAccountNumber = CLocalLoginStore::kDefaultAccountSet;
    QString m_strAccountName;
    QString m_strUserCode;
    QDateTime m_loginDate = QDateTime::currentDateTime();
    QString m_strOperatorName;
    bool m_bSupervisor = false;
    bool m_bStartingUp = true;
    bool m_bGdpLaunchMode = false;
    QString m_strLanguageCode;
    QString m_strProgramDir;
    QString m_strStartupBatch;
    bool m_bLanguageStepDone = false;
    PdfBatchRequest m_pdfRequest;

private:
    // A portal start while the program runs hands its file over and ends.
    bool ClaimSingleInstance();
    bool PortalLogin();
    ErpLoginEnvironment LoginEnvironment();
    // A fresh login before account functions are calculated: the new service replaces the old one, which
    // logs out; a refused login keeps the old one.
    void RenewErpLogin();
    void InitScreenMetricsAndFonts();
    void ShowBox(const QString& text, const QString& caption = QString()) const;
    bool CreateMainWindow();
    // The tool, editor, home-page, tip and log commands on the frame.
    void AddApplicationCommands(CMainFrame& frame);
    void FillStatusPanes();
    void OpenNamedFile(const QString& name);
    bool RunPdfBatch();
    void LoadLanguagePack();
    // The tip of the day of a portal start, unless its setting says no.
    void ShowTipAtStartup();

    QApplication& m_application;
    CLaunchCommandLine m_commandLine;
    bool m_bUnattended;
    QString m_strLaunchString;
    QString m_strLanguagePack; // the registered resource file of the interface language
    int m_nExitCode = kExitDone;
    std::unique_ptr<CMessageBoxFilter> m_pBoxFilter;
    std::unique_ptr<CLocalLoginStore> m_pLoginStore;
    std::unique_ptr<CLocalLogin> m_pLocalLogin;
    CErpLoginService* m_pLogin = nullptr; // held by the services once installed
    std::unique_ptr<CSingleInstance> m_pInstance;
    std::unique_ptr<CWindowedSession> m_pSession;
    CProcessLauncher m_launcher;
    std::unique_ptr<CAppCommands> m_pAppCommands;
};

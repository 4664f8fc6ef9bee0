#pragma once
// The one program-wide services object. It lives for the whole run (GlobalServices()), and `main` shuts it
// down explicitly (Shutdown) while the interface still exists; the static destructor only finishes what an
// early exit left.
//
// Services of higher libraries (interpreter, run context, login, data import) are reached through interfaces
// declared here; those libraries install their implementation at start-up (SetInterpreter, Set...Factory).
// Until they do, each accessor hands out the least working default.
#include "model/CodePageConverter.h"
#include "model/CommandBuffer.h"
#include "model/IAppDialogs.h"
#include "model/ConfigProfile.h"
#include "model/IDataExchange.h"
#include "model/IDataImportService.h"
#include "model/ILoginService.h"
#include "model/IRunContext.h"
#include "model/IShlInterpreter.h"
#include "model/LazyService.h"
#include "model/LogWriter.h"
#include "model/RecalcHooks.h"
#include "model/RecalcSwitches.h"
#include "model/ReportFileService.h"
#include "model/TableFile.h"
#include "model/UiFontHelper.h"
#include "model/UiHost.h"
#include "model/UserOptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <memory>

class CRegistrySettings;
struct TableServices;

class CGlobalServices
{
public:
    static const QString kSystemProfileName;
    static const QString kPersonalProfileName;

    CGlobalServices();
    virtual ~CGlobalServices();
    CGlobalServices(const CGlobalServices&) = delete;
    CGlobalServices& operator=(const CGlobalServices&) = delete;

    // Frees the services in their order and writes the profiles: the options are made first when they never
    // were, so that the personal profile always holds every option. Later calls do nothing.
    void Shutdown();
    // Off in a program that only borrows the settings (the audit library): Shutdown then leaves the profiles
    // unwritten, so that it never overwrites what ZaqW keeps there.
    void SetWritesProfiles(bool writes) { m_bWritesProfiles = writes; }

    // Services made on first use and kept to the end of the run.
    IRunContext* GetRunContext();
    IShlInterpreter* GetInterpreter() { return m_interpreter.get(); }
    CCommandBuffer* GetCommandBuffer() { return m_pCommandBuffer.Get(); }
    // When changes recalculate; set for a while through RecalcSwitchGuard.
    CRecalcSwitches& RecalcSwitches() { return m_recalcSwitches; }
    const CRecalcSwitches& RecalcSwitches() const { return m_recalcSwitches; }
    // What the recalculation asks of the program; none installed: no PDF batch, no account-set question.
    const RecalcHooks& GetRecalcHooks() const { return m_recalcHooks; }
    ILoginService* GetLoginService() { return m_pLoginService.Get(); }
    IDataImportService* GetImportService() { return m_pImportService.Get(); }
    IDataExchange* GetDataExchange() { return m_pDataExchange.Get(); }
    CUiFontHelper* GetUiFontHelper() { return &m_uiFont; }
    CLogWriter* GetLogWriter() { return m_pLogWriter.Get(); }
    CCodePageConverter* GetCodePageConverter() { return m_pCodePageConverter.Get(); }
    CConfigProfile* GetSystemProfile();
    CConfigProfile* GetPersonalProfile();
    CUserOptions* GetUserOptions();

    // Installing the services of higher libraries (at start-up, before their first use).
    // Puts `interpreter` in place of the installed one and hands the old one back.
    std::unique_ptr<IShlInterpreter> SetInterpreter(std::unique_ptr<IShlInterpreter> interpreter);
    void SetRunContextFactory(CLazyService<IRunContext>::Factory factory);
    void SetLoginServiceFactory(CLazyService<ILoginService>::Factory factory);
    void SetImportServiceFactory(CLazyService<IDataImportService>::Factory factory);
    void SetDataExchangeFactory(CLazyService<IDataExchange>::Factory factory);
    // Puts `service` in place of the kept login service and hands the old one back, unfreed, to the caller.
    std::unique_ptr<ILoginService> SetLoginService(std::unique_ptr<ILoginService> service);
    // The same for the data-import service and the data exchange.
    std::unique_ptr<IDataImportService> SetImportService(std::unique_ptr<IDataImportService> service);
    std::unique_ptr<IDataExchange> SetDataExchange(std::unique_ptr<IDataExchange> exchange);
    // The same for the run context; none: the next use makes one with the factory installed.
    std::unique_ptr<IRunContext> SetRunContext(std::unique_ptr<IRunContext> context);
    // Puts `hooks` in place of the recalculation's hooks and hands the old ones back.
    RecalcHooks SetRecalcHooks(RecalcHooks hooks);

    // The interface seam; CHeadlessUiHost until the application installs its own.
    IUiHost* GetUiHost() { return m_uiHost.get(); }
    // Puts `host` in place of the installed one (none: CHeadlessUiHost) and hands the old one back.
    std::unique_ptr<IUiHost> SetUiHost(std::unique_ptr<IUiHost> host);
    // The program's dialogs that are not the report document's; until the application installs its own every
    // call answers Cancel.
    IAppDialogs* GetAppDialogs() { return m_appDialogs.get(); }
    // Puts `dialogs` in place of the installed ones (none: every call answers Cancel) and hands the old ones back.
    std::unique_ptr<IAppDialogs> SetAppDialogs(std::unique_ptr<IAppDialogs> dialogs);

    // Shows a notice in pane 0 of the status bar; an empty text puts back the text shown before the last
    // notice.
    void ShowStatusText(const QString& text);

    QString GetInstallDir();
    QString GetWorkDir();
    QString GetConfigDir();
    // The value ZWZAQImportPath of the suite's key; empty without the key, and the work directory's folder
    // "audit" (made when missing) when the value is missing or empty.
    QString GetImportPath();
    QString GetConversionToolDir();
    // Stores the formula-library path of the data-interface program as the user's own setting (over the
    // machine's registry value) and keeps it at once.
    void SetConversionToolDir(const QString& path);
    QString GetSysInfoProgramPath();
    // Reads the list of application services once; the number the settings give.
    int LoadAppServices();
    // The login object's "SysPassword"; handed on, never stored or logged here.
    QString GetErpSysPassword();
    void InitFontTable();
    // Screen units from the screen's pixels per logical inch and the system scroll-bar sizes.
    void SetScreenMetrics(int dpiX, int dpiY, int verticalScrollBarWidth, int horizontalScrollBarHeight);
    // What a new table file takes from the program: the screen units of its default sizes.
    TableFileSettings GetTableFileSettings() const;
    // What the report tables take from the services (files, screen units, rounding, options, notices). The
    // program's wiring adds the calculation's hooks to it and installs the whole once; until then the tables
    // work with the defaults of an empty TableServices.
    TableServices ProgramTableServices();

    CReportFileService m_fileService;
    QString m_szPathScratch;
    QString m_strInstallDir;
    QString m_strConfigDir;
    qint32 m_nPendingPages = 0;
    qint32 m_cxScrollBar = 0;
    qint32 m_cyScrollBar = 0;
    QString m_strLastDialogFolder;
    qint32 m_bScriptDocCommand = 0;
    qint32 m_nDpiUnitY = 0;
    qint32 m_nDpiUnitX = 0;
    QString m_strImportPath;
    QStringList m_saServiceProgIds;
    QList<QUuid> m_aServiceClsIds;
    QString m_szSysInfoPath;
    qint32 m_nServiceCount = -1;
    QString m_strConversionToolDir;
    // The data-interface program: the interface file handed to its dialog, and the log path of the last
    // interface file it read.
    QString m_strInterfaceFilePath;
    QString m_strInterfaceLogPath;

private:
    CRecalcSwitches m_recalcSwitches;
    RecalcHooks m_recalcHooks;
    static CRegistrySettings Registry();

    std::unique_ptr<CConfigProfile> m_pSystemProfile;
    std::unique_ptr<CConfigProfile> m_pPersonalProfile;
    CLazyService<CCommandBuffer> m_pCommandBuffer;
    CLazyService<CLogWriter> m_pLogWriter;
    CLazyService<IRunContext> m_pRunContext;
    CLazyService<CCodePageConverter> m_pCodePageConverter;
    CLazyService<ILoginService> m_pLoginService;
    CLazyService<IDataImportService> m_pImportService;
    CLazyService<IDataExchange> m_pDataExchange;
    std::unique_ptr<CUserOptions> m_pUserOptions;
    CUiFontHelper m_uiFont;
    std::unique_ptr<IShlInterpreter> m_interpreter;
    std::unique_ptr<IUiHost> m_uiHost;
    std::unique_ptr<IAppDialogs> m_appDialogs;
    QString m_strRememberedStatusText;
    bool m_bShutDown = false;
    bool m_bWritesProfiles = true;
};

// The program's services object.
CGlobalServices& GlobalServices();

// Shortcuts to the program's interface seam.
void ShowStatusText(const QString& text);
void ShowMessageBox(const QString& text);
IUiHost::Answer AskYesNo(const QString& text, IUiHost::Answer unattendedAnswer);
bool PollEscape();

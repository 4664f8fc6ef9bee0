/*
 * Keeps the program-wide services, profiles, folders and interface hosts in one object, which
 * GlobalServices() builds on its first call. Profiles, options and most paths are worked out when
 * first asked for and then kept in members. They build on one another: a profile needs
 * GetConfigDir, which without an override falls back to GetWorkDir, and that to GetInstallDir.
 * Tables reach the services through the callbacks of ProgramTableServices, while the free
 * functions at the end forward to this object or its current interface host. Shutdown takes
 * everything down in a fixed order and may run before the destructor, which calls it too.
 */
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include "model/ServiceHelpers.h"
#include "platform/RegistrySettings.h"
#include "platform/UserDirectories.h"

#include <QDir>
#include <utility>

const QString CGlobalServices::kSystemProfileName = QStringLiteral("zaqSystem.config");
const QString CGlobalServices::kPersonalProfileName = QStringLiteral("Individualing.config");

namespace {

// Settings read from the read-only registry stand-in: key, value name (empty: the key's default value).
const QString kInstallPathKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX\\V8.700\\Install\\CurrentInstPath");
const QString kSuiteKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX");
const QString kImportPathValue = QStringLiteral("ZWZAQImportPath");
const QString kConversionToolKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Rovlex\\ZAQ_ZH\\");
const QString kConversionToolValue = QStringLiteral("CWGSK_Dir");
const QString kConversionToolSection = QStringLiteral("ZAQ_ZH"); // the user's own value, in the personal profile
const QString kSysInfoKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSInfo");
const QString kSysInfoValue = QStringLiteral("Path");
const QString kSysInfoFallbackKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kSysInfoFallbackValue = QStringLiteral("MSINFO");
const QString kAppServiceKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX\\V8.700\\AppService");
const QString kServiceCountValue = QStringLiteral("ServiceCount");
// Ends with the separator because LoadAppServices appends the program id straight to it.
const QString kClassesRoot = QStringLiteral("HKEY_CLASSES_ROOT\\");

// In place of the drive root "C:" of a missing import path: a folder of the work directory.
const QString kDefaultImportFolder = QStringLiteral("audit");
// Without overrides the folders nest: an install directory "/opt/qx" gives the work directory
// "/opt/qx/zaq", the configuration in "/opt/qx/zaq/config" and the default import folder
// "/opt/qx/zaq/audit".
const QString kWorkFolder = QStringLiteral("zaq");
const QString kConfigFolder = QStringLiteral("config");
const qsizetype kMaxSysInfoPath = 259; // a 260-character buffer with its terminator

// Headless screen: 96 pixels per logical inch, 17-pixel scroll bars.
const int kDefaultDpi = 96;
const int kDefaultScrollBar = 17;

// Takes off every trailing slash or backslash, so "/opt/qx//" becomes "/opt/qx". The last
// remaining character is kept, so the root "/" does not turn into an empty path, which
// GetInstallDir would take for "not yet looked up".
QString WithoutTrailingSeparators(QString path)
{
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

} // namespace

CGlobalServices::CGlobalServices()
    : m_pCommandBuffer([] { return std::make_unique<CCommandBuffer>(); })
    , m_pLogWriter([this] { return std::make_unique<CLogWriter>(*this); })
    , m_pRunContext([] { return std::make_unique<CBasicRunContext>(); })
    , m_pCodePageConverter([] { return std::make_unique<CCodePageConverter>(); })
    , m_pLoginService([] { return std::make_unique<CBasicLoginService>(); })
    , m_pImportService([] { return std::make_unique<CBasicDataImportService>(); })
    , m_pDataExchange([] { return std::make_unique<CBasicDataExchange>(); })
    , m_uiFont(*this)
    , m_interpreter(std::make_unique<CBasicShlInterpreter>())
    , m_uiHost(std::make_unique<CHeadlessUiHost>())
    , m_appDialogs(std::make_unique<CNoAppDialogs>())
{
    // Gives the units and scroll bar sizes usable values before any real screen is known; a later
    // SetScreenMetrics call replaces them.
    SetScreenMetrics(kDefaultDpi, kDefaultDpi, kDefaultScrollBar, kDefaultScrollBar);
    m_fileService.m_Settings.showStatusText = [this](const QString& text) { ShowStatusText(text); };
}

// The returned bundle points back into this object: fileService is the address of a member and
// most callbacks capture `this`. It must not be used after the object is gone, which is why
// Shutdown withdraws it from CTable, recognising it by the fileService address.
TableServices CGlobalServices::ProgramTableServices()
{
    TableServices services;
    services.fileService = &m_fileService;
    // Fetched by a call rather than copied here, so units changed by a later SetScreenMetrics are
    // seen.
    services.fileSettings = [this] { return GetTableFileSettings(); };
    // A plain function (the +), which a page run calls without the std::function around it.
    services.roundToDecimals = +[](double value, int decimals) {
        // Rounds its argument in place; `value` is the lambda's own copy, so the caller's number
        // stays untouched and the result travels back by the return.
        RoundToDecimals(value, decimals);
        return value;
    };
    // Asks the profile on each call, so a changed setting takes effect at once. Just the value 1
    // turns it on; a missing entry reads as 0.
    services.showZeroResult = [this] {
        return GetPersonalProfile()->GetProfileInt(QStringLiteral("ResultSetting"), QStringLiteral("ShowZeroResult"), 0) == 1;
    };
    services.showNotice = [this](int stringId) { ShowStatusText(LoadResString(stringId)); };
    // Another report's pages are appended only after its file password was given.
    services.checkFilePassword = [this](const QString& path) { return m_fileService.CheckFilePassword(path) != 0; };
    return services;
}

TableFileSettings CGlobalServices::GetTableFileSettings() const
{
    TableFileSettings settings;
    settings.rowUnit = m_nDpiUnitX;
    settings.columnUnit = m_nDpiUnitY;
    return settings;
}

CGlobalServices::~CGlobalServices()
{
    Shutdown();
}

// Runs once: the destructor's call after an explicit one returns at the first test.
void CGlobalServices::Shutdown()
{
    if (m_bShutDown)
        return;
    // Set before the work starts, so a call that comes back here from one of the steps below
    // returns at once instead of tearing down twice.
    m_bShutDown = true;
    // The tables must not reach services that are going away.
    if (CTable::Services().fileService == &m_fileService)
        CTable::SetServices(TableServices());
    // An installed interpreter works over the run context: it goes first.
    m_interpreter = std::make_unique<CBasicShlInterpreter>();
    m_pCommandBuffer.Free();
    m_pDataExchange.Free();
    m_pImportService.Free();
    m_pLoginService.Free();
    m_pCodePageConverter.Free();
    m_pRunContext.Free();
    // Making the options can also create and load the personal profile, so this has to come before
    // the save below, which skips a profile that was never made.
    if (m_bWritesProfiles)
        GetUserOptions(); // registers the option defaults in the personal profile even in a run that never read them
    // The options were built over the personal profile, so they go before it.
    m_pUserOptions.reset();
    if (m_pSystemProfile) {
        if (m_bWritesProfiles)
            m_pSystemProfile->Save();
        m_pSystemProfile.reset();
    }
    if (m_pPersonalProfile) {
        if (m_bWritesProfiles)
            m_pPersonalProfile->Save();
        m_pPersonalProfile.reset();
    }
    // Freed after both profiles were saved, so the log writer is still there while they are
    // written.
    m_pLogWriter.Free();
    // The interface goes away after this; anything said later goes to stderr.
    m_uiHost = std::make_unique<CHeadlessUiHost>();
    m_appDialogs = std::make_unique<CNoAppDialogs>();
}

IRunContext* CGlobalServices::GetRunContext()
{
    return m_pRunContext.Get();
}

CConfigProfile* CGlobalServices::GetSystemProfile()
{
    if (!m_pSystemProfile) {
        // Loaded in a local first: if loading throws, the member stays null and the next call
        // starts afresh.
        auto profile = std::make_unique<CConfigProfile>(QDir(GetConfigDir()).filePath(kSystemProfileName));
        profile->Load();
        m_pSystemProfile = std::move(profile);
    }
    return m_pSystemProfile.get();
}

// Profile and options create each other. Called first, this method stores the profile, loads it
// and calls GetUserOptions, which calls back here, finds the member set and gets the profile
// without a second load. Storing it only after loading would make the two methods call each other
// without end.
CConfigProfile* CGlobalServices::GetPersonalProfile()
{
    if (!m_pPersonalProfile) {
        // Kept before it is loaded, so that the options made below find this same profile.
        m_pPersonalProfile = std::make_unique<CConfigProfile>(QDir(GetConfigDir()).filePath(kPersonalProfileName));
        try {
            m_pPersonalProfile->Load();
            GetUserOptions();
        } catch (...) {
            // Both are dropped, options first, so that a later call retries instead of returning a
            // half-loaded profile.
            m_pUserOptions.reset();
            m_pPersonalProfile.reset();
            throw;
        }
    }
    return m_pPersonalProfile.get();
}

// When the options are asked for first, GetPersonalProfile makes them in a nested call of this
// method. The outer call then has to test again, or it would replace the object that the nested
// call has just built.
CUserOptions* CGlobalServices::GetUserOptions()
{
    if (!m_pUserOptions) {
        CConfigProfile* profile = GetPersonalProfile();
        if (!m_pUserOptions) // a first GetPersonalProfile has made them already
            m_pUserOptions = std::make_unique<CUserOptions>(*profile);
    }
    return m_pUserOptions.get();
}

// Ownership goes both ways: the caller receives the former interpreter and can install it again
// later. The argument is stored as given, with no default put in for null.
std::unique_ptr<IShlInterpreter> CGlobalServices::SetInterpreter(std::unique_ptr<IShlInterpreter> interpreter)
{
    return std::exchange(m_interpreter, std::move(interpreter));
}

void CGlobalServices::SetRunContextFactory(CLazyService<IRunContext>::Factory factory)
{
    m_pRunContext.SetFactory(std::move(factory));
}

void CGlobalServices::SetLoginServiceFactory(CLazyService<ILoginService>::Factory factory)
{
    m_pLoginService.SetFactory(std::move(factory));
}

void CGlobalServices::SetImportServiceFactory(CLazyService<IDataImportService>::Factory factory)
{
    m_pImportService.SetFactory(std::move(factory));
}

void CGlobalServices::SetDataExchangeFactory(CLazyService<IDataExchange>::Factory factory)
{
    m_pDataExchange.SetFactory(std::move(factory));
}

std::unique_ptr<ILoginService> CGlobalServices::SetLoginService(std::unique_ptr<ILoginService> service)
{
    return m_pLoginService.Replace(std::move(service));
}

std::unique_ptr<IDataImportService> CGlobalServices::SetImportService(std::unique_ptr<IDataImportService> service)
{
    return m_pImportService.Replace(std::move(service));
}

std::unique_ptr<IRunContext> CGlobalServices::SetRunContext(std::unique_ptr<IRunContext> context)
{
    return m_pRunContext.Replace(std::move(context));
}

std::unique_ptr<IDataExchange> CGlobalServices::SetDataExchange(std::unique_ptr<IDataExchange> exchange)
{
    return m_pDataExchange.Replace(std::move(exchange));
}

// The swap leaves the former hooks in the parameter, which is returned so that the caller can put
// them back.
RecalcHooks CGlobalServices::SetRecalcHooks(RecalcHooks hooks)
{
    std::swap(hooks, m_recalcHooks);
    return hooks;
}

// Null installs the headless host, so the member is never left empty; ShowStatusText and the free
// functions below use it without a test.
std::unique_ptr<IUiHost> CGlobalServices::SetUiHost(std::unique_ptr<IUiHost> host)
{
    return std::exchange(m_uiHost, host ? std::move(host) : std::make_unique<CHeadlessUiHost>());
}

std::unique_ptr<IAppDialogs> CGlobalServices::SetAppDialogs(std::unique_ptr<IAppDialogs> dialogs)
{
    std::unique_ptr<IAppDialogs> previous = std::move(m_appDialogs);
    m_appDialogs = dialogs ? std::move(dialogs) : std::make_unique<CNoAppDialogs>();
    return previous;
}

// A text is shown and the one it replaces remembered; an empty text brings the remembered one
// back. With "Ready" on display, "Loading" followed by "" ends at "Ready" again. Just one text is
// remembered: after "Loading" and "Saving", an empty text returns to "Loading".
void CGlobalServices::ShowStatusText(const QString& text)
{
    if (!m_uiHost->HasMainWindow())
        return;
    if (!text.isEmpty()) {
        m_strRememberedStatusText = m_uiHost->GetStatusText();
        m_uiHost->SetStatusText(text);
    } else if (!m_strRememberedStatusText.isEmpty()) {
        // Reached with an empty text; when nothing was remembered, the display stays as it is.
        m_uiHost->SetStatusText(m_strRememberedStatusText);
    }
}

CRegistrySettings CGlobalServices::Registry()
{
    // Read on every use: the file is small, and a setting added while the program runs is seen next time.
    return CRegistrySettings::LoadFile(CUserDirectories::RegistryFilePath());
}

// The override wins over the registry value, and that over the built-in default. The result is
// kept, so a later change of any of them is not seen by this object.
QString CGlobalServices::GetInstallDir()
{
    if (m_strInstallDir.isEmpty()) {
        QString directory = CUserDirectories::InstallDirOverride();
        if (directory.isEmpty())
            directory = Registry().ReadValue(kInstallPathKey, QString()).value_or(QString());
        if (directory.isEmpty())
            directory = CUserDirectories::DefaultInstallDir();
        m_strInstallDir = WithoutTrailingSeparators(directory);
    }
    return m_strInstallDir;
}

// Unlike its neighbours it keeps nothing: the override is read and the folder ensured on each
// call, so a work directory deleted meanwhile is made again.
QString CGlobalServices::GetWorkDir()
{
    QString directory = CUserDirectories::WorkDirOverride();
    if (directory.isEmpty())
        directory = QDir(GetInstallDir()).filePath(kWorkFolder);
    CUserDirectories::EnsureDirectory(directory);
    return directory;
}

// Fixed at the first call, so both profiles come from the same folder even if the override changes
// between their loads.
QString CGlobalServices::GetConfigDir()
{
    if (m_strConfigDir.isEmpty()) {
        QString directory = CUserDirectories::ConfigDirOverride();
        if (directory.isEmpty())
            directory = QDir(GetWorkDir()).filePath(kConfigFolder);
        m_strConfigDir = directory;
        CUserDirectories::EnsureDirectory(m_strConfigDir);
    }
    return m_strConfigDir;
}

// Without the suite key the path stays empty and the next call looks again. With the key but no
// value, the default folder is created and kept. A value that is present is taken as it stands,
// and its folder is not created.
QString CGlobalServices::GetImportPath()
{
    if (m_strImportPath.isEmpty()) {
        const CRegistrySettings registry = Registry();
        if (registry.KeyExists(kSuiteKey)) {
            const QString value = registry.ReadValue(kSuiteKey, kImportPathValue).value_or(QString());
            if (value.isEmpty()) {
                m_strImportPath = QDir(GetWorkDir()).filePath(kDefaultImportFolder);
                CUserDirectories::EnsureDirectory(m_strImportPath);
            } else {
                m_strImportPath = value;
            }
        }
    }
    return m_strImportPath;
}

// The user's own value comes before the registry's. While both are empty nothing is kept, so each
// call asks again.
QString CGlobalServices::GetConversionToolDir()
{
    if (m_strConversionToolDir.isEmpty())
        m_strConversionToolDir = GetPersonalProfile()->GetProfileString(kConversionToolSection, kConversionToolValue);
    if (m_strConversionToolDir.isEmpty())
        m_strConversionToolDir = Registry().ReadValue(kConversionToolKey, kConversionToolValue).value_or(QString());
    return m_strConversionToolDir;
}

// Saved at once rather than left to Shutdown. The kept path changes last, so it stays the old one
// if saving throws. An empty path makes the next GetConversionToolDir look the value up again.
void CGlobalServices::SetConversionToolDir(const QString& path)
{
    CConfigProfile* profile = GetPersonalProfile();
    profile->SetProfileString(kConversionToolSection, kConversionToolValue, path);
    profile->Save();
    m_strConversionToolDir = path;
}

QString CGlobalServices::GetSysInfoProgramPath()
{
    if (m_szSysInfoPath.isEmpty()) {
        const CRegistrySettings registry = Registry();
        // The fallback is read only when this value does not exist; one that exists but is empty
        // does not lead to it.
        std::optional<QString> path = registry.ReadValue(kSysInfoKey, kSysInfoValue);
        if (!path)
            path = registry.ReadValue(kSysInfoFallbackKey, kSysInfoFallbackValue);
        m_szSysInfoPath = path.value_or(QString()).left(kMaxSysInfoPath);
    }
    return m_szSysInfoPath;
}

// A count of -1 means not loaded yet. A missing key or count returns 0 but leaves the -1, so the
// next call reads the registry again; once a count is found, the lists are filled a single time.
int CGlobalServices::LoadAppServices()
{
    if (m_nServiceCount != -1)
        return m_nServiceCount;
    const CRegistrySettings registry = Registry();
    if (!registry.KeyExists(kAppServiceKey))
        return 0;
    const std::optional<QString> count = registry.ReadValue(kAppServiceKey, kServiceCountValue);
    if (!count)
        return 0;
    // A negative count becomes 0, so the loop does not run and the -1 mark cannot come back.
    m_nServiceCount = std::max(TextToInteger(*count), 0);
    for (int number = 1; number <= m_nServiceCount; ++number) {
        const std::optional<QString> progId = registry.ReadValue(kAppServiceKey, QStringLiteral("Service%1").arg(number));
        // A gap in the numbering is skipped but still counted: with a count of 3 and no "Service2"
        // the method returns 3 and each list holds two entries. List positions therefore match
        // each other, not the service numbers.
        if (!progId)
            continue;
        m_saServiceProgIds.append(*progId);
        // The class id is stored with its braces; they are dropped before the id is parsed.
        const QString classId = registry.ReadValue(kClassesRoot + *progId + QStringLiteral("\\ClsId"), QString()).value_or(QString());
        // Appended even when no class id is found: the empty text parses to a null QUuid, which
        // keeps this list in step with the program ids.
        m_aServiceClsIds.append(QUuid::fromString(classId.mid(1, classId.size() - 2)));
    }
    return m_nServiceCount;
}

QString CGlobalServices::GetErpSysPassword()
{
    return GetLoginService()->GetLoginProperty(QStringLiteral("SysPassword"));
}

void CGlobalServices::InitFontTable()
{
    m_uiFont.LoadFontTable();
}

// The casts cut off the fraction: 96 dpi gives 15 (15.744) across and 30 (30.72) down. Each scroll
// bar size gets one pixel more, so 17 is kept as 18.
void CGlobalServices::SetScreenMetrics(int dpiX, int dpiY, int verticalScrollBarWidth, int horizontalScrollBarHeight)
{
    m_nDpiUnitX = static_cast<qint32>(dpiX * 0.164);
    m_nDpiUnitY = static_cast<qint32>(dpiY * 0.32);
    m_cxScrollBar = verticalScrollBarWidth + 1;
    m_cyScrollBar = horizontalScrollBarHeight + 1;
}

CGlobalServices& GlobalServices()
{
    // Built on the first call and destroyed at program exit, where the destructor runs Shutdown if
    // nobody has done so before.
    static CGlobalServices services;
    return services;
}

void ShowStatusText(const QString& text)
{
    GlobalServices().ShowStatusText(text);
}

// The host is fetched for each message, so one installed by SetUiHost serves the very next call.
void ShowMessageBox(const QString& text)
{
    GlobalServices().GetUiHost()->ShowMessage(text);
}

IUiHost::Answer AskYesNo(const QString& text, IUiHost::Answer unattendedAnswer)
{
    return GlobalServices().GetUiHost()->AskYesNo(text, unattendedAnswer);
}

bool PollEscape()
{
    return GlobalServices().GetUiHost()->PollEscape();
}

/*
 * Logs a scheduled run in with the launch string that the task's hand-over file keeps. Login reads
 * the string, opens the login store, builds the local login over it and has a new login service
 * try the string. Only a service that logged in is handed to the global services, and the
 * destructor then puts a basic one in its place.
 */
#include "app/startup/TaskLogin.h"

#include "app/startup/LaunchHandOver.h"
#include "model/GlobalServices.h"

CTaskLogin::CTaskLogin(QString configDir, QString handOverPath, QString taskName)
    : m_configDir(std::move(configDir))
    , m_handOverPath(std::move(handOverPath))
    , m_taskName(std::move(taskName))
{
}

CTaskLogin::~CTaskLogin()
{
    // The service logs out while the objects it drives still exist.
    if (m_bInstalled)
        GlobalServices().SetLoginService(std::make_unique<CBasicLoginService>());
}

CTaskLogin::Result CTaskLogin::Login(const std::function<void(const QString&)>& showMessage)
{
    const QString launch = CLaunchHandOver(CLaunchHandOver::KeyPathIn(m_configDir)).Read(m_handOverPath);
    if (launch.isEmpty())
        return Result::NoHandOver;
    m_pStore = std::make_unique<CLocalLoginStore>(CLocalLoginStore::PathIn(m_configDir));
    QString error;
    if (!m_pStore->Open(&error)) {
        showMessage(error);
        return Result::StoreFailed;
    }
    // The login is built on the store; m_pStore is declared before m_pLogin, so the login is
    // destroyed first.
    m_pLogin = std::make_unique<CLocalLogin>(*m_pStore);
    ErpLoginEnvironment environment;
    environment.portalStart = false;
    environment.taskName = m_taskName;
    // Captured by value, because the service, once installed, outlives this call.
    environment.launchString = [launch] { return launch; };
    environment.showMessage = showMessage;
    environment.debugLog = CErpLoginService::WriteProgramDebugLog;
    auto service = std::make_unique<CErpLoginService>(*m_pLogin, std::move(environment));
    const bool loggedIn = service->LoginFromLaunchString();
    // The service that failed is destroyed on return, and without m_bInstalled the destructor
    // leaves the global service alone.
    if (!loggedIn)
        return Result::Refused;
    GlobalServices().SetLoginService(std::move(service));
    m_bInstalled = true;
    return Result::LoggedIn;
}

bool CTaskLogin::WriteHandOver(const QString& configDir, const QString& handOverPath, const QString& launch,
                               QString* error)
{
    return CLaunchHandOver(CLaunchHandOver::KeyPathIn(configDir)).Write(handOverPath, launch, error);
}

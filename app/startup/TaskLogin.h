#pragma once
// The login of a scheduled task's run: the launch string the task's hand-over file keeps, read back with the
// user's key (the password unscrambled in memory only), logs the run in as the user who made the task. A task
// without a hand-over runs without a login, as it always did.
#include "app/startup/ErpLoginService.h"
#include "app/startup/LocalLogin.h"

#include <memory>

class CTaskLogin
{
public:
    enum class Result { NoHandOver, LoggedIn, Refused, StoreFailed };

    CTaskLogin(QString configDir, QString handOverPath, QString taskName);
    ~CTaskLogin();
    CTaskLogin(const CTaskLogin&) = delete;
    CTaskLogin& operator=(const CTaskLogin&) = delete;

    // Logs in and installs the login service; `showMessage` says why a login was refused.
    Result Login(const std::function<void(const QString&)>& showMessage);

    // Writes the launch string `launch` as the hand-over of the task at `handOverPath`.
    static bool WriteHandOver(const QString& configDir, const QString& handOverPath, const QString& launch,
                              QString* error);

private:
    QString m_configDir;
    QString m_handOverPath;
    QString m_taskName;
    std::unique_ptr<CLocalLoginStore> m_pStore;
    std::unique_ptr<CLocalLogin> m_pLogin;
    bool m_bInstalled = false;
};

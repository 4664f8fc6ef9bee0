#pragma once
// Logs the program in to the ERP suite and answers rights questions, through two outside login objects it
// drives by member name: the framework login (user and password, a user token) and the account login (built
// from the token; it holds the account set, year, server and data source, and answers rights by task id).
// It also reads the login fields out of a launch string and fills the list of account sets and years.
//
// No password is ever logged or shown: the debug log gets "登陆" and the member name of each call.
#include "app/startup/LaunchFields.h"
#include "app/startup/LoginObject.h"
#include "model/ILoginService.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// What a successful login gives the application.
struct ErpLoginProperties
{
    QString userCode;      // CUserId
    QString operatorName;  // CUserName
    QString dataSource;
    QString password;      // kept in memory for the formula servers, never written
    QString server;
    QString accountNumber; // CAcc_Id
    QString accountName;   // CaccName
    bool supervisor = false;
    QDateTime loginDate;
    QString year;          // CIYear
    QString languageCode;  // LanguageRegion
};

struct AccountSetYear
{
    QString accountNumber;
    qint16 year = 0;
    int flag = 0;
};

// How the service reaches the program around it.
struct ErpLoginEnvironment
{
    // The start came from the portal ("-L{"), not from a scheduled task's hand-over.
    bool portalStart = true;
    QString taskName;
    // The launch string a login without fields reads.
    std::function<QString()> launchString;
    // A message box with the program's caption (57344).
    std::function<void(const QString&)> showMessage;
    std::function<void(const QString&)> debugLog;
    // The one-second wait after a launch string that names a file.
    std::function<void(int milliseconds)> wait;
    // Whether a GDP start is on; set and cleared by the launch string's form.
    std::function<void(bool)> setGdpMode;
};

class CErpLoginService : public ILoginService
{
public:
    static const QString kSubsystem;  // "MR"
    static const QString kLoginRight; // "MR0151"

    CErpLoginService(ILoginObjectFactory& factory, ErpLoginEnvironment environment);
    // The program's debug log, as the environment's debugLog of a real login.
    static void WriteProgramDebugLog(const QString& text);
    ~CErpLoginService() override;
    CErpLoginService(const CErpLoginService&) = delete;
    CErpLoginService& operator=(const CErpLoginService&) = delete;

    void ParseLaunchString(const QString& text);
    bool LoginFromLaunchString();
    bool InitSessionSteps();
    bool LoginAs(const QString& subsystem, const QString& userId, const QString& password, const QString& year,
                 const QString& server, const QString& dateText, const QString& dataSource, const QString& taskId);
    bool CheckTaskRight(const QString& taskId);
    bool GetFileServerInfo(QString& text);
    QString GetAccountDbName();
    bool LoadAccountList();
    bool InitResourceService();

    // ILoginService
    int InitSession() override { return InitSessionSteps() ? 1 : 0; }
    QString GetLoginProperty(const QString& name) override;
    QStringList GetAccountSets() override;

    const ErpLoginProperties& Properties() const { return m_properties; }
    const QList<AccountSetYear>& AccountSetList() const { return m_accountSets; }
    const QString& FileToOpen() const { return m_strFileToOpen; }
    const QString& UserId() const { return m_strUserId; }
    const QString& LanguageCode() const { return m_strLanguage; }
    const QString& LastError() const { return m_strLastError; }
    int LogState() const { return m_nLogState; }
    bool SubLoggedIn() const { return m_bSubLoggedIn; }

private:
    LoginCall Call(ILoginObject* object, const QString& member, QVariantList arguments = {});
    // The same with by-reference arguments that come back changed.
    LoginCall CallWith(ILoginObject* object, const QString& member, QVariantList& arguments);
    LoginCall GetProperty(ILoginObject* object, const QString& member);
    LoginCall PutProperty(ILoginObject* object, const QString& member, const QVariant& value);
    // The framework's error text (62077 without one), or for a task start the text that its password changed.
    void ShowLoginError();
    void ShowShareText();
    bool FrameworkLogin();
    bool AccountLogin(bool construct);
    bool ReadLoginProperties();
    bool CallAccountLogin();

    ILoginObjectFactory& m_factory;
    ErpLoginEnvironment m_env;

    QString m_strSubsystem;
    QString m_strUserId;
    QString m_strPassword;
    QString m_strServer;
    QString m_strDateText;
    QString m_strDataSource;
    QString m_strYear;
    QString m_strUserToken;
    QString m_strTaskId;
    bool m_bLoginResult = false;
    int m_nLogState = 0;
    int m_nFieldCount = 8;
    std::unique_ptr<ILoginObject> m_pFramework;
    std::shared_ptr<ILoginObject> m_pLocalResources;
    bool m_bSubLoggedIn = false;
    QString m_strLastError;
    std::unique_ptr<ILoginObject> m_pAccount;
    QString m_strFileToOpen;
    QString m_strLanguage;

    ErpLoginProperties m_properties;
    QList<AccountSetYear> m_accountSets;
};

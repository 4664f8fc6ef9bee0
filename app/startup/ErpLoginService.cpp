#include "app/startup/ErpLoginService.h"

#include "exchange/ConnectionText.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

const QString ILoginObjectFactory::kFrameworkLogin = QStringLiteral("Tarvik.J4.Framework.Login.UI.clsLogin");
const QString ILoginObjectFactory::kAccountLogin = QStringLiteral("J4Login.clsLogin");
const QString ILoginObjectFactory::kResourceServiceFactory = QStringLiteral("MultiLangPkg.ResourceServiceFactory");

const QString CErpLoginService::kSubsystem = QStringLiteral("MR");
const QString CErpLoginService::kLoginRight = QStringLiteral("MR0151");

namespace {

constexpr int kLoginFailedId = 62077;
constexpr int kUserId = 62595;
constexpr int kNoLoginRightId = 62596;
constexpr int kNoConnectionId = 62599;
constexpr int kPasswordChangedId = 63280;
constexpr int kTaskInvalidId = 63281;
constexpr int kFileNamedWaitMs = 1000;

} // namespace

CErpLoginService::CErpLoginService(ILoginObjectFactory& factory, ErpLoginEnvironment environment)
    : m_factory(factory)
    , m_env(std::move(environment))
{
}

void CErpLoginService::WriteProgramDebugLog(const QString& text)
{
    if (CLogWriter* log = GlobalServices().GetLogWriter())
        log->WriteDebugLog(text);
}

CErpLoginService::~CErpLoginService()
{
    if (m_pAccount) {
        const LoginCall shutDown = Call(m_pAccount.get(), QStringLiteral("ShutDown"));
        if (shutDown.status == LoginCall::Status::Failed)
            ShowShareText();
    }
    if (m_pFramework && m_bSubLoggedIn)
        Call(m_pFramework.get(), QStringLiteral("SubLogOut"), {m_strSubsystem});
    m_pFramework.reset();
    m_pAccount.reset();
    m_pLocalResources.reset();
}

LoginCall CErpLoginService::Call(ILoginObject* object, const QString& member, QVariantList arguments)
{
    return CallWith(object, member, arguments);
}

LoginCall CErpLoginService::CallWith(ILoginObject* object, const QString& member, QVariantList& arguments)
{
    if (!object || !object->HasMember(member))
        return LoginCall::Missing();
    if (m_env.debugLog)
        m_env.debugLog(QStringLiteral("登陆") + member);
    LoginCall result = object->Invoke(member, arguments);
    // The object's own report of what went wrong comes first; the step then goes on as it says.
    if (result.status == LoginCall::Status::Failed && m_env.showMessage)
        m_env.showMessage(result.error);
    return result;
}

LoginCall CErpLoginService::GetProperty(ILoginObject* object, const QString& member)
{
    if (!object || !object->HasMember(member))
        return LoginCall::Missing();
    if (m_env.debugLog)
        m_env.debugLog(QStringLiteral("登陆") + member);
    return object->Get(member);
}

LoginCall CErpLoginService::PutProperty(ILoginObject* object, const QString& member, const QVariant& value)
{
    if (!object || !object->HasMember(member))
        return LoginCall::Missing();
    if (m_env.debugLog)
        m_env.debugLog(QStringLiteral("登陆") + member);
    return object->Put(member, value);
}

void CErpLoginService::ParseLaunchString(const QString& text)
{
    const CLaunchFields fields = CLaunchFields::Parse(text);
    m_nFieldCount = fields.FieldCount();
    if (fields.Gdp() != CLaunchFields::GdpMode::Unchanged && m_env.setGdpMode)
        m_env.setGdpMode(fields.Gdp() == CLaunchFields::GdpMode::Set);
    m_strDataSource = fields.At(CLaunchFields::DataSource);
    m_strYear = fields.At(CLaunchFields::Year);
    m_strUserId = fields.At(CLaunchFields::UserId);
    m_strPassword = fields.At(CLaunchFields::Password);
    m_strDateText = fields.At(CLaunchFields::LoginDate);
    m_strServer = fields.At(CLaunchFields::Server);
    m_strLanguage = fields.LanguageCode();
    const QString file = fields.At(CLaunchFields::FileToOpen);
    if (!file.isEmpty()) {
        m_strFileToOpen = file;
        if (m_env.wait)
            m_env.wait(kFileNamedWaitMs);
    }
}

bool CErpLoginService::LoginFromLaunchString()
{
    if (m_strUserId.isEmpty() && m_env.launchString)
        ParseLaunchString(m_env.launchString());
    return InitSessionSteps() && LoadAccountList();
}

void CErpLoginService::ShowLoginError()
{
    QString text;
    if (m_env.portalStart) {
        const LoginCall description = GetProperty(m_pFramework.get(), QStringLiteral("errdescript"));
        m_strLastError = description.IsOk() ? description.value.toString() : LoadResString(kLoginFailedId);
        text = m_strLastError;
    } else {
        text = m_strUserId + LoadResString(kPasswordChangedId) + m_env.taskName + LoadResString(kTaskInvalidId);
    }
    if (m_env.showMessage)
        m_env.showMessage(text);
}

void CErpLoginService::ShowShareText()
{
    const LoginCall share = GetProperty(m_pAccount.get(), QStringLiteral("ShareString"));
    if (m_env.showMessage)
        m_env.showMessage(share.value.toString());
}

bool CErpLoginService::FrameworkLogin()
{
    m_pFramework = m_factory.Create(ILoginObjectFactory::kFrameworkLogin);
    if (!m_pFramework) {
        ShowLoginError();
        return false;
    }
    if (!PutProperty(m_pFramework.get(), QStringLiteral("LanguageID"), m_strLanguage).IsOk())
        return false;
    const LoginCall login = Call(m_pFramework.get(), QStringLiteral("login"),
                                 {m_strSubsystem, m_strUserId, m_strPassword, m_strServer, m_strDateText,
                                  m_strDataSource, QString()});
    if (login.IsMissing())
        return false;
    m_bLoginResult = login.IsOk() && login.value.toBool();
    if (!m_bLoginResult) {
        ShowLoginError();
        return false;
    }
    const LoginCall subLogin = Call(m_pFramework.get(), QStringLiteral("SubLogin"), {m_strSubsystem});
    const LoginCall description = GetProperty(m_pFramework.get(), QStringLiteral("errdescript"));
    if (description.IsOk())
        m_strLastError = description.value.toString();
    m_bSubLoggedIn = true;
    if (subLogin.IsMissing())
        return false;
    const LoginCall token = GetProperty(m_pFramework.get(), QStringLiteral("userToken"));
    if (!token.IsOk())
        return false;
    m_strUserToken = token.value.toString();
    const LoginCall taskId = Call(m_pFramework.get(), QStringLiteral("GetTaskID"), {m_strSubsystem});
    if (taskId.IsMissing())
        return false;
    if (!taskId.IsOk()) {
        ShowLoginError();
        return false;
    }
    m_strTaskId = taskId.value.toString();
    if (m_strTaskId.isEmpty() && !m_strLastError.isEmpty()) {
        if (m_env.showMessage)
            m_env.showMessage(m_strLastError);
        return false;
    }
    return true;
}

bool CErpLoginService::CallAccountLogin()
{
    const LoginCall login = Call(m_pAccount.get(), QStringLiteral("login"),
                                 {m_strSubsystem, m_strDataSource, m_strYear, m_strUserId, m_strPassword,
                                  m_strDateText, m_strServer});
    if (login.IsMissing())
        return false;
    if (!login.IsOk() || !login.value.toBool()) {
        ShowShareText();
        return false;
    }
    const LoginCall state = GetProperty(m_pAccount.get(), QStringLiteral("LogState"));
    if (!state.IsOk())
        return false;
    m_nLogState = state.value.toInt();
    return true;
}

bool CErpLoginService::AccountLogin(bool construct)
{
    m_pAccount = m_factory.Create(ILoginObjectFactory::kAccountLogin);
    if (!m_pAccount) {
        ShowLoginError();
        return false;
    }
    if (construct) {
        if (!GetProperty(m_pAccount.get(), QStringLiteral("LanguageID")).IsOk())
            return false;
        const LoginCall built = Call(m_pAccount.get(), QStringLiteral("ConstructLogin"), {m_strUserToken});
        if (built.IsMissing())
            return false;
        if (!built.IsOk() || !built.value.toBool()) {
            ShowShareText();
            return false;
        }
        if (!PutProperty(m_pAccount.get(), QStringLiteral("TaskId"), m_strTaskId).IsOk())
            return false;
    }
    return CallAccountLogin();
}

bool CErpLoginService::ReadLoginProperties()
{
    const auto text = [this](const char* member, QString& into) {
        const LoginCall value = GetProperty(m_pAccount.get(), QString::fromLatin1(member));
        into = value.value.toString();
        return value.IsOk();
    };
    const LoginCall admin = GetProperty(m_pAccount.get(), QStringLiteral("IsAdmin"));
    const LoginCall date = GetProperty(m_pAccount.get(), QStringLiteral("CurDate"));
    m_properties.supervisor = admin.value.toBool();
    m_properties.loginDate = date.value.toDateTime();
    return text("DataSource", m_properties.dataSource) && text("CUserPassWord", m_properties.password) &&
           text("CServer", m_properties.server) && text("CAcc_Id", m_properties.accountNumber) &&
           text("CaccName", m_properties.accountName) && admin.IsOk() && date.IsOk() &&
           text("CIYear", m_properties.year);
}

bool CErpLoginService::InitSessionSteps()
{
    m_strSubsystem = kSubsystem;
    if (!FrameworkLogin() || !AccountLogin(true))
        return false;
    const LoginCall region = GetProperty(m_pAccount.get(), QStringLiteral("LanguageRegion"));
    if (!region.IsOk())
        return false;
    m_strLanguage = region.value.toString();
    m_properties.languageCode = m_strLanguage;
    const LoginCall userId = GetProperty(m_pAccount.get(), QStringLiteral("CUserId"));
    const LoginCall userName = GetProperty(m_pAccount.get(), QStringLiteral("CUserName"));
    if (!userId.IsOk() || !userName.IsOk())
        return false;
    m_properties.userCode = userId.value.toString();
    m_properties.operatorName = userName.value.toString();
    if (!CheckTaskRight(kLoginRight)) {
        if (m_env.showMessage)
            m_env.showMessage(LoadResString(kUserId) + m_properties.operatorName + LoadResString(kNoLoginRightId));
        return false;
    }
    return ReadLoginProperties();
}

bool CErpLoginService::LoginAs(const QString& subsystem, const QString& userId, const QString& password,
                               const QString& year, const QString& server, const QString& dateText,
                               const QString& dataSource, const QString& taskId)
{
    (void)dateText; // the login date text is formed from the year
    m_strSubsystem = subsystem;
    m_strUserId = userId;
    m_strPassword = password;
    m_strYear = year;
    m_strServer = server;
    m_strDataSource = dataSource;
    m_strDateText = QStringLiteral("1899-01-01@") + year;
    return AccountLogin(false) && CheckTaskRight(taskId);
}

bool CErpLoginService::CheckTaskRight(const QString& taskId)
{
    if (!m_pAccount || !m_pAccount->HasMember(QStringLiteral("TaskExec")))
        return false;
    if (taskId.isEmpty())
        return true;
    const LoginCall granted = Call(m_pAccount.get(), QStringLiteral("TaskExec"), {taskId, 1, 0});
    if (granted.status == LoginCall::Status::Failed) {
        ShowShareText();
        return false;
    }
    return granted.IsOk() && granted.value.toBool();
}

bool CErpLoginService::GetFileServerInfo(QString& text)
{
    QVariantList arguments {text};
    const LoginCall result = CallWith(m_pAccount.get(), QStringLiteral("GetFileServerInfo"), arguments);
    if (result.status == LoginCall::Status::Failed)
        ShowShareText();
    if (!result.IsOk())
        return false;
    text = arguments.value(0).toString();
    return true;
}

QString CErpLoginService::GetAccountDbName()
{
    return GetProperty(m_pAccount.get(), QStringLiteral("TkDbName")).value.toString();
}

bool CErpLoginService::LoadAccountList()
{
    const CConnectionText connection = CConnectionText::Parse(GetAccountDbName());
    const QString name = QStringLiteral("zaq-account-list-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool loaded = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(connection.IsValid() ? connection.Driver() : QStringLiteral("QSQLITE"), name);
        QString error;
        if (!connection.IsValid() || !connection.Configure(database, CConnectionText::Access::ReadOnly, &error) ||
            !database.open()) {
            if (m_env.showMessage)
                m_env.showMessage(LoadResString(kNoConnectionId));
        } else {
            // Only SQL Server needs the system database named before the table.
            const QString table = connection.Driver() == QStringLiteral("QODBC") ? QStringLiteral("TKSystem..ua_period")
                                                                               : QStringLiteral("ua_period");
            QSqlQuery query(database);
            query.setForwardOnly(true);
            if (query.exec(QStringLiteral("select distinct cacc_id,iyear from %1 where bisDelete <> 1 order by cacc_id,iyear").arg(table))) {
                while (query.next())
                    m_accountSets.append({query.value(0).toString(), qint16(query.value(1).toInt()), 0});
                loaded = true;
            } else if (m_env.showMessage) {
                m_env.showMessage(LoadResString(kNoConnectionId));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return loaded;
}

bool CErpLoginService::InitResourceService()
{
    const std::unique_ptr<ILoginObject> resourceFactory = m_factory.Create(ILoginObjectFactory::kResourceServiceFactory);
    if (!resourceFactory)
        return false;
    const auto failed = [this](const LoginCall& call) {
        if (call.status == LoginCall::Status::Failed && m_env.showMessage)
            m_env.showMessage(QStringLiteral("error"));
        return !call.IsOk();
    };
    const LoginCall local = Call(resourceFactory.get(), QStringLiteral("GetLocalService"));
    if (failed(local))
        return false;
    m_pLocalResources = local.object;
    return !failed(Call(m_pLocalResources.get(), QStringLiteral("SetProcessLocalID"), {m_strLanguage}));
}

QString CErpLoginService::GetLoginProperty(const QString& name)
{
    return GetProperty(m_pAccount.get(), name).value.toString();
}

QStringList CErpLoginService::GetAccountSets()
{
    QStringList sets;
    for (const AccountSetYear& set : m_accountSets)
        sets.append(QStringLiteral("%1账套%2年度").arg(set.accountNumber).arg(set.year));
    return sets;
}

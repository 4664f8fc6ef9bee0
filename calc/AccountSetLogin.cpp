/*
 * Owns the formula-server manager and feeds it from the settings and the login service. The first
 * GetAccountSetLogin call loads the servers, passes login, preset and business date, initialises
 * them and only then stores the manager; later calls return the stored one. ReleaseAccountSetLogin
 * ends that life, while the preset, the business date and the initialised flag stay here for the
 * next manager. The two functions at the end hold the program-wide objects.
 */
#include "calc/AccountSetLogin.h"

#include "calc/FormulaServerHostAdapter.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QDir>

const QString CAccountSetLogin::kPluginSubfolder = QStringLiteral("plugins/formula-servers");

namespace {

constexpr int kLoggingInText = 63165; // "正在登陆账套初始化资源..."
constexpr int kReadyText = 57345;     // "准备"

// The login object's text properties.
const QString kDataSourceProperty = QStringLiteral("DataSource");
const QString kYearProperty = QStringLiteral("CIYear");
const QString kUserIdProperty = QStringLiteral("CUserId");
const QString kAccountIdProperty = QStringLiteral("CAcc_Id");
const QString kServerProperty = QStringLiteral("CServer");
const QString kSupervisorProperty = QStringLiteral("IsAdmin");
const QString kLoginDateProperty = QStringLiteral("CurDate");

bool IsTrueText(const QString& text)
{
    // "1" and "-1" count as true, and so does " True "; "0", an empty text and other words count
    // as false.
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? number != 0 : text.trimmed().compare(u"true"_qs, Qt::CaseInsensitive) == 0;
}

QDateTime AtMidnight(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

} // namespace

CAccountSetLogin::CAccountSetLogin(CGlobalServices& services, IFormulaServerHost& host)
    : m_services(services)
    , m_host(host)
    , m_texts(FormulaServerTexts::FromStringTable())
    , m_keywords(CAccountKeywords::FromStringTable())
{
}

CAccountSetLogin::~CAccountSetLogin()
{
    ReleaseAccountSetLogin();
}

void CAccountSetLogin::SetBusinessDate(const QDate& date)
{
    // The date is kept even if a manager exists, since a manager built after a release has to
    // receive it again.
    m_businessDate = date;
    if (m_manager)
        m_manager->SetDate(date.year(), date.month(), date.day());
}

CFormulaServerManager& CAccountSetLogin::GetAccountSetLogin()
{
    if (m_manager)
        return *m_manager;
    m_host.ShowStatusText(LoadResString(kLoggingInText));
    // Held in a local until the set-up is complete, so an exception on the way leaves m_manager
    // empty and the next call starts over.
    auto manager = std::make_unique<CFormulaServerManager>(m_host, m_texts);
    if (m_makeFactory) {
        m_services.LoadAppServices();
        // The factory is destroyed at the end of this block, so the manager must not hold on to it
        // after LoadServers.
        const std::unique_ptr<IFormulaServerFactory> factory = m_makeFactory(PluginFolder());
        manager->LoadServers(m_services.m_saServiceProgIds, *factory);
    }
    const FormulaServerLogin login = ReadLogin();
    manager->SetLogin(login);
    manager->SetCallPreset(m_strDefaultCallPreset);
    if (m_businessDate)
        manager->SetDate(m_businessDate->year(), m_businessDate->month(), m_businessDate->day());
    const QDateTime loginDate = AtMidnight(login.loginDate);
    // The flag belongs to this object and not to the manager, so it outlives a release and the
    // once-only step is not tied to one manager.
    manager->InitializeServersOnce(m_bServersInitialised, login.accountId, loginDate, QDateTime::currentDateTime());
    // A server that refuses says so itself; its calls then fail on their own.
    (void)manager->InitializeServers(LoginDataSource(), loginDate, QDateTime::currentDateTime());
    m_manager = std::move(manager);
    m_host.ShowStatusText(LoadResString(kReadyText));
    return *m_manager;
}

void CAccountSetLogin::ReleaseAccountSetLogin()
{
    if (!m_manager)
        return;
    // The servers are released while their manager still exists. References handed out by
    // GetAccountSetLogin are invalid after the reset.
    m_manager->ReleaseFormulaServers();
    m_manager.reset();
}

QString CAccountSetLogin::PluginFolder() const
{
    return QDir(m_services.GetInstallDir()).filePath(kPluginSubfolder);
}

QString CAccountSetLogin::LoginDataSource() const
{
    return LoginProperty(kDataSourceProperty);
}

QString CAccountSetLogin::LoginYear() const
{
    return LoginProperty(kYearProperty);
}

QString CAccountSetLogin::LoginProperty(const QString& name) const
{
    return m_services.GetLoginService()->GetLoginProperty(name);
}

FormulaServerLogin CAccountSetLogin::ReadLogin() const
{
    FormulaServerLogin login;
    login.accountId = LoginProperty(kAccountIdProperty);
    // The account identifier ends with "@" and the account-set number; the local login gives the number alone.
    const qsizetype at = login.accountId.lastIndexOf(u'@');
    // "x@001" gives "001". Without an "@" the index is -1, so mid(0) returns the whole identifier.
    login.accountSetNumber = login.accountId.mid(at + 1);
    login.accountYear = LoginYear();
    login.userId = LoginProperty(kUserIdProperty);
    login.serverText = LoginProperty(kServerProperty);
    // Only the first ten characters are parsed, so "2024-03-15 08:30:00" is read as 2024-03-15. A
    // text that does not parse gives an invalid date, which AtMidnight turns into an invalid time.
    login.loginDate = QDate::fromString(LoginProperty(kLoginDateProperty).trimmed().left(10), Qt::ISODate);
    login.isSupervisor = IsTrueText(LoginProperty(kSupervisorProperty));
    return login;
}

CFormulaServerHostAdapter& ProgramFormulaServerHost()
{
    static CFormulaServerHostAdapter host(GlobalServices());
    return host;
}

CAccountSetLogin& ProgramAccountSetLogin()
{
    // The host is a function-local static completed before accountSet, so it is destroyed after
    // it. The destructor of accountSet can therefore still release servers that use the host.
    static CAccountSetLogin accountSet(GlobalServices(), ProgramFormulaServerHost());
    return accountSet;
}

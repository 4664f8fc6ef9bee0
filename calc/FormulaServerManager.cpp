#include "calc/FormulaServerManager.h"

#include "calc/AccountCallError.h"

#include <QCryptographicHash>
#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr qsizetype kMessageSubjectLength = 210;
constexpr int kServerWithEnd = 4;  // only the fifth server is sent srvEnd at release
const QString kLineBreak = QStringLiteral("\r\n");
constexpr qsizetype kMaxAccountSetDigits = 10;
constexpr qsizetype kYearDigits = 4;

const char16_t* const kAccountSetKeywords[] = {u"账套号", u"賬套號", u"set of books number", u"account no",
                                              u"account set number", u"account number", u"account set no"};
const char16_t* const kYearKeywords[] = {u"会计年度", u"會計年度", u"accounting year"};
const char16_t* const kPeriodKeywords[] = {u"会计期间", u"會計期間", u"accounting period"};

// True when `text` is empty or `minimum` to `maximum` ASCII digits.
bool IsEmptyOrDigits(const QString& text, qsizetype minimum, qsizetype maximum)
{
    if (text.isEmpty())
        return true;
    if (text.size() < minimum || text.size() > maximum)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Cuts a description before its remark in brackets and drops up to two line-break characters at its end.
QString ShortenDescription(QString description)
{
    const qsizetype fullWidth = description.indexOf(u'（');
    const qsizetype ascii = description.indexOf(u'(');
    const qsizetype cut = std::max(fullWidth, ascii);
    if (cut >= 0)
        description.truncate(cut);
    for (int removed = 0; removed < 2 && (description.endsWith(u'\r') || description.endsWith(u'\n')); ++removed)
        description.chop(1);
    return description;
}

// 0-based number of the form argument that holds one of `keywords`, or -1.
int ArgumentOrdinal(const QString& lowerForm, const char16_t* const* keywords, size_t keywordCount)
{
    const qsizetype open = lowerForm.indexOf(u'(');
    for (size_t i = 0; i < keywordCount; ++i) {
        const qsizetype at = lowerForm.indexOf(QString::fromUtf16(keywords[i]), open + 1, Qt::CaseInsensitive);
        if (at >= 0)
            return static_cast<int>(lowerForm.mid(open + 1, at - open - 1).count(u','));
    }
    return -1;
}

// Argument `ordinal` (1-based) of an argument text whose lines end with CR LF: the text after the
// ordinal-th CR LF up to the next CR; empty when no CR follows it.
QString ArgumentLine(const QString& argumentText, int ordinal)
{
    qsizetype start = -1;
    for (int k = 0; k < ordinal; ++k) {
        start = argumentText.indexOf(u'\r', start + 1);
        if (start < 0)
            return QString();
    }
    const qsizetype begin = start + 2;
    const qsizetype end = argumentText.indexOf(u'\r', begin);
    return end < 0 ? QString() : argumentText.mid(begin, end - begin);
}

QByteArray ServerDigest(const QString& accountId, const QDateTime& loginDate, const QDateTime& currentTime)
{
    // Only a digest is kept: the account identifier may name a data source with its credentials.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(accountId.toUtf8());
    hash.addData(loginDate.toString(Qt::ISODateWithMs).toUtf8());
    hash.addData(currentTime.toString(Qt::ISODateWithMs).toUtf8());
    return hash.result();
}

} // namespace

CFormulaServerManager::CFormulaServerManager(IFormulaServerHost& host, FormulaServerTexts texts)
    : m_host(host), m_texts(std::move(texts))
{
}

CFormulaServerManager::~CFormulaServerManager() = default;

void CFormulaServerManager::LoadServers(const QStringList& serviceNames, IFormulaServerFactory& factory)
{
    ForgetServers();
    m_serviceNames = serviceNames;

    for (qsizetype position = 0; position < serviceNames.size(); ++position) {
        std::unique_ptr<IFormulaServer> server = factory.CreateServer(serviceNames[position]);
        if (!server)
            continue;
        ServerEntry entry;
        entry.description = ShortenDescription(server->Describe().value_or(QString()));
        entry.functionCount = server->FunctionCount().value_or(0);
        entry.serviceNumber = static_cast<qint32>(position + 1);
        entry.server = std::move(server);
        m_servers.push_back(std::move(entry));
        LoadFunctionsOf(m_servers.back(), serviceNames[position]);
    }
}

void CFormulaServerManager::LoadFunctionsOf(const ServerEntry& entry, const QString& serviceName)
{
    for (qint32 item = 0; item < entry.functionCount; ++item) {
        const std::optional<QString> form = entry.server->ItemForm(item);
        if (!form)
            continue;
        QString otherName;
        const QString name = ParseItemForm(*form, otherName);
        InsertFunction({name, otherName.isEmpty() ? name : otherName, item, entry.server.get()}, serviceName);
        if (!otherName.isEmpty())
            InsertFunction({otherName, otherName, item, entry.server.get()}, serviceName);
    }
}

void CFormulaServerManager::InsertFunction(const FormulaServerCallArgs& record, const QString& serviceName)
{
    const QString key = record.name.toLower();
    // Before the first greater key, so that equal keys keep their loading order.
    const auto position = std::upper_bound(m_sortKeys.cbegin(), m_sortKeys.cend(), key) - m_sortKeys.cbegin();
    m_sortKeys.insert(position, key);
    m_functions.insert(m_functions.begin() + position, record);
    m_functionServices.insert(record.name, serviceName);
}

QString CFormulaServerManager::ParseItemForm(const QString& form, QString& otherName)
{
    otherName.clear();
    const qsizetype open = form.indexOf(u'(');
    const QString head = open < 0 ? QString() : form.left(open);
    const qsizetype bar = head.indexOf(u'|');
    if (bar < 0)
        return head.toUpper().trimmed();
    otherName = head.left(bar).trimmed();
    return head.mid(bar + 1).toUpper().trimmed();
}

void CFormulaServerManager::ReleaseFormulaServers()
{
    if (m_servers.size() > kServerWithEnd)
        m_servers[kServerWithEnd].server->End();
    ForgetServers();
}

void CFormulaServerManager::ForgetServers()
{
    m_functions.clear();
    m_sortKeys.clear();
    m_functionServices.clear();
    m_servers.clear();
    m_reportedInitFailures.clear();
    m_lastInitialization.clear();
}

FormulaServerCallArgs CFormulaServerManager::FindFunction(QStringView name) const
{
    // The lexer asks for every word of every formula: an ASCII phrase is lowered on the stack, without a copy
    // on the heap; outside ASCII a letter may lower-case to more than one character.
    const QStringView trimmed = name.trimmed();
    QVarLengthArray<QChar, 64> asciiKey;
    QString unicodeKey;
    QStringView key;
    if (std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : trimmed)
            asciiKey.append(c.toLower());
        key = QStringView(asciiKey.constData(), asciiKey.size());
    } else {
        unicodeKey = trimmed.toString().toLower();
        key = unicodeKey;
    }
    qsizetype low = 0;
    qsizetype high = m_sortKeys.size() - 1;
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        const int order = m_sortKeys[middle].compare(key);
        if (order > 0)
            high = middle - 1;
        else if (order < 0)
            low = middle + 1;
        else
            return m_functions[middle];
    }
    return FormulaServerCallArgs();
}

FormulaServerCallArgs CFormulaServerManager::FindFunctionByOtherName(const QString& otherName) const
{
    const QString wanted = otherName.toLower().trimmed();
    for (const FormulaServerCallArgs& function : m_functions) {
        if (function.otherName.toLower().trimmed() == wanted && function.name != function.otherName)
            return function;
    }
    return FormulaServerCallArgs();
}

const QStringList& CFormulaServerManager::ListFunctionsOfServer(const IFormulaServer* server, bool useOtherNames,
                                                                bool skipSingleNamed)
{
    m_listing.clear();
    for (const FormulaServerCallArgs& function : m_functions) {
        if (function.server != server || (skipSingleNamed && function.name == function.otherName))
            continue;
        m_listing << (useOtherNames ? function.otherName : function.name);
    }
    return m_listing;
}

QString CFormulaServerManager::GetServerDescription(IFormulaServer* server)
{
    return server ? server->Describe().value_or(QString()) : QString();
}

qint32 CFormulaServerManager::GetFunctionCount(IFormulaServer* server)
{
    return server ? server->FunctionCount().value_or(0) : 0;
}

QString CFormulaServerManager::ItemTextOf(const QString& name,
                                          std::optional<QString> (IFormulaServer::*read)(qint32))
{
    const FormulaServerCallArgs function = FindFunction(name);
    if (!function.HasServer())
        return QString();
    return (function.server->*read)(function.itemIndex).value_or(QString());
}

QString CFormulaServerManager::GetFunctionForm(const QString& name)
{
    return ItemTextOf(name, &IFormulaServer::ItemForm);
}

QString CFormulaServerManager::GetFunctionDescription(const QString& name)
{
    return ItemTextOf(name, &IFormulaServer::ItemDescription);
}

QString CFormulaServerManager::GetFunctionReference(const QString& name)
{
    return ItemTextOf(name, &IFormulaServer::ItemReference);
}

bool CFormulaServerManager::InitializeServers(const QString& accountId, const QDateTime& loginDate,
                                              const QDateTime& currentTime)
{
    // The compiler initialises the servers for every account call of every page; a repeat of the last
    // accepted initialisation changes nothing in the servers and is not sent again.
    const QByteArray digest = ServerDigest(accountId, loginDate, currentTime);
    if (!m_servers.empty() && digest == m_lastInitialization)
        return true;
    bool allAccepted = true;
    for (int index = 0; index < ServerCount(); ++index)
        allAccepted = InitializeServer(index, accountId, loginDate, currentTime) && allAccepted;
    m_lastInitialization = allAccepted ? digest : QByteArray();
    return allAccepted;
}

void CFormulaServerManager::InitializeServersOnce(bool& initialisedFlag, const QString& accountId,
                                                  const QDateTime& loginDate, const QDateTime& currentTime)
{
    if (m_servers.empty() || initialisedFlag)
        return;
    // A server that refuses says so itself; its calls then fail on their own.
    (void)InitializeServers(accountId, loginDate, currentTime);
    initialisedFlag = true;
}

void CFormulaServerManager::SetDate(int year, int month, int day)
{
    const QDate today = QDate::currentDate();
    m_year = year > 0 ? year : today.year();
    m_month = month > 0 ? month : today.month();
    m_day = day > 0 ? day : today.day();
}

bool CFormulaServerManager::InitializeServer(int index, const QString& accountId, const QDateTime& loginDate,
                                             const QDateTime& currentTime)
{
    ServerEntry& entry = m_servers[index];
    const std::optional<bool> accepted = entry.server->Initialize(accountId, loginDate, currentTime);
    if (!accepted && m_reportedInitFailures.insert(index).second) {
        m_host.ShowMessageBox(
            FormulaServerTexts::Format(u"%d,%s,%s"_qs, {QString::number(index), entry.description, m_texts.cannotInitialize}));
    }
    if (IsLedgerServer(entry.description)) {
        // The ledger server is woken by an empty call; what it answers is of no use, a failure it reports itself.
        FormulaServerValue ignored;
        (void)CallFunction(FormulaServerCallArgs(), QString(), QString(), ignored, QString(), entry.server.get());
    }
    return accepted.value_or(false);
}

bool CFormulaServerManager::IsLedgerServer(const QString& description) const
{
    // Both sides in upper case: the shipped name is written in mixed case.
    const QString ledger = m_texts.ledgerServerName.toUpper();
    return !ledger.isEmpty() && description.left(ledger.size()).toUpper() == ledger;
}

qint32 CFormulaServerManager::CheckFunction(const FormulaServerCallArgs& function, const QString& argumentText)
{
    QString text = argumentText;
    text.remove(u'\'');
    const std::optional<qint32> answer = function.HasServer() ? function.server->Check(text) : std::nullopt;
    if (!answer) {
        Report(m_texts.checkFailed, argumentText);
        return -1;
    }
    return *answer;
}

bool CFormulaServerManager::CallFunction(const FormulaServerCallArgs& function, const QString& argumentText,
                                         const QString& callText, FormulaServerValue& value, const QString& preset,
                                         IFormulaServer* overrideServer)
{
    if (m_host.RecordServerCalls() && !callText.isEmpty() && !callText.startsWith(u'('))
        m_host.AppendErrorLog(callText + kLineBreak);
    ConfirmNotStopped(callText);

    QString text = argumentText;
    text.replace(u'\'', u'"');
    IFormulaServer* server = overrideServer ? overrideServer : function.server;
    const std::optional<QVariant> result =
        server ? server->Call(text, preset.isEmpty() ? m_strCallPreset : preset) : std::nullopt;

    ConfirmNotStopped(callText);

    value = FormulaServerValue();
    if (!result) {
        Report(m_texts.callFailed, callText);
        return false;
    }
    if (!result->isValid() || result->isNull()) {
        Report(m_texts.badArguments, callText);
        return false;
    }
    if (result->typeId() == QMetaType::QString) {
        value.isText = true;
        value.text = result->toString();
    } else {
        value.number = result->toDouble();
    }
    return true;
}

void CFormulaServerManager::ConfirmNotStopped(const QString& callText)
{
    if (!callText.isEmpty() && m_host.TakeEscapeKey() && m_host.AskYesNo(m_texts.confirmStop))
        throw CAccountCallError(CAccountCallError::kStoppedByUser);
}

void CFormulaServerManager::Report(const QString& format, const QString& subject)
{
    const QString message = FormulaServerTexts::Format(format, {subject.left(kMessageSubjectLength)});
    m_host.ShowStatusText(message);
    m_host.AppendErrorLog(message + kLineBreak);
}

QString CFormulaServerManager::LowerCaseFormOf(const QString& name)
{
    QString form = GetFunctionForm(name).toLower();
    form.replace(u'，', u',');
    return form;
}

bool CFormulaServerManager::CheckAccountSetLogin(const FormulaServerCallArgs& function, const QString& argumentText)
{
    const QString form = LowerCaseFormOf(function.name);
    if (!form.contains(u'('))
        return true;
    const int accountOrdinal = ArgumentOrdinal(form, kAccountSetKeywords, std::size(kAccountSetKeywords));
    const int yearOrdinal = ArgumentOrdinal(form, kYearKeywords, std::size(kYearKeywords));
    QString accountSet = accountOrdinal < 0 ? QString() : ArgumentLine(argumentText, accountOrdinal + 1);
    QString year = yearOrdinal < 0 ? QString() : ArgumentLine(argumentText, yearOrdinal + 1);
    // Both reach the login request and the account identifier: nothing but digits is let through.
    if (!IsEmptyOrDigits(accountSet, 1, kMaxAccountSetDigits) || !IsEmptyOrDigits(year, kYearDigits, kYearDigits))
        return false;
    if (accountSet.isEmpty())
        accountSet = m_login.accountSetNumber;
    if (year.isEmpty())
        year = m_login.accountYear;
    if (m_login.isSupervisor && accountSet == m_login.accountSetNumber && year == m_login.accountYear)
        return true;

    const QString key = accountSet + year;
    const auto cached = m_loginCache.constFind(key);
    if (cached != m_loginCache.constEnd())
        return *cached;

    const auto service = m_functionServices.constFind(function.name);
    QString taskId;
    if (service == m_functionServices.constEnd() || !GetServiceTaskId(*service, taskId) || taskId.isEmpty())
        return true;

    AccountSetLoginRequest request;
    request.subsystemCode = u"DP"_qs;
    request.userId = m_login.userId;
    request.year = year;
    request.serverText = m_login.serverText;
    request.loginDate = m_login.loginDate.toString(u"yyyy-MM-dd"_qs);
    request.accountId = m_login.accountId.left(m_login.accountId.indexOf(u'@') + 1) + accountSet;
    request.taskId = taskId;
    const bool loggedIn = m_host.LoginToAccountSet(request);
    m_loginCache.insert(key, loggedIn);
    return loggedIn;
}

bool CFormulaServerManager::GetServiceTaskId(const QString& serviceName, QString& taskId) const
{
    // The position in the whole service list: a service that failed to load keeps its number.
    const qsizetype position = m_serviceNames.indexOf(serviceName);
    if (position < 0)
        return false;
    const qsizetype number = position + 1;
    taskId = (number < 10 ? u"MR000"_qs : u"MR00"_qs) + QString::number(number);
    return true;
}

void CFormulaServerManager::ExtractYearPeriodArguments(const QString& callText, QString& year, QString& period)
{
    const qsizetype open = callText.indexOf(u'(');
    const QString form = LowerCaseFormOf(open < 0 ? callText : callText.left(open));
    if (!form.contains(u'(') || open < 0)
        return;
    qsizetype close = callText.lastIndexOf(u')');
    if (close < open)
        close = callText.size();
    const QStringList arguments = callText.mid(open + 1, close - open - 1).split(u',');
    const int yearOrdinal = ArgumentOrdinal(form, kYearKeywords, std::size(kYearKeywords));
    const int periodOrdinal = ArgumentOrdinal(form, kPeriodKeywords, std::size(kPeriodKeywords));
    if (yearOrdinal >= 0)
        year = arguments.value(yearOrdinal);
    if (periodOrdinal >= 0)
        period = arguments.value(periodOrdinal);
}

#pragma once
// A scripted formula server and a recording host for the tests of the formula-server manager and of account
// calls.
#include "calc/FormulaServer.h"
#include "calc/FormulaServerHost.h"
#include "calc/FormulaServerTexts.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <map>

class CScriptedServer : public IFormulaServer
{
public:
    std::optional<QString> description = QStringLiteral("总账函数");
    QStringList forms;                             // srvItemForm answers by item index
    std::optional<bool> initializeAnswer = true;  // std::nullopt: the call fails
    std::map<QString, std::optional<qint32>> checkAnswers;   // by argument text; missing: 0
    std::map<QString, std::optional<QVariant>> callAnswers;  // by argument text; missing: null result

    QStringList journal;            // every call as "method:argument"
    QStringList* endLog = nullptr;  // receives the description when the server is ended

    std::optional<QString> Describe() override { return description; }
    std::optional<qint32> FunctionCount() override { return static_cast<qint32>(forms.size()); }
    std::optional<QString> ItemForm(qint32 item) override
    {
        if (item < 0 || item >= forms.size() || forms[item] == u"<fail>")
            return std::nullopt;
        return forms[item];
    }
    std::optional<QString> ItemDescription(qint32) override { return QString(); }
    std::optional<QString> ItemReference(qint32) override { return QString(); }
    std::optional<bool> Initialize(const QString& accountId, const QDateTime& loginDate,
                                   const QDateTime& currentTime) override
    {
        journal << QStringLiteral("init:%1|%2|%3")
                       .arg(accountId, loginDate.date().toString(Qt::ISODate), currentTime.date().toString(Qt::ISODate));
        return initializeAnswer;
    }
    std::optional<qint32> Check(const QString& argumentText) override
    {
        journal << u"check:"_qs + argumentText;
        const auto found = checkAnswers.find(argumentText);
        return found == checkAnswers.end() ? std::optional<qint32>(0) : found->second;
    }
    std::optional<QVariant> Call(const QString& argumentText, const QString& preset) override
    {
        journal << u"call:"_qs + argumentText;
        lastPreset = preset;
        if (onCall)
            onCall();
        const auto found = callAnswers.find(argumentText);
        return found == callAnswers.end() ? std::optional<QVariant>(QVariant()) : found->second;
    }
    void End() override
    {
        if (endLog)
            *endLog << description.value_or(QString());
    }

    QString lastPreset;
    std::function<void()> onCall;  // runs while a call is made
};

// Hands out prepared servers by service name; the manager takes ownership of each.
class CScriptedFactory : public IFormulaServerFactory
{
public:
    std::map<QString, std::unique_ptr<IFormulaServer>> servers;

    CScriptedServer* Add(const QString& serviceName)
    {
        auto server = std::make_unique<CScriptedServer>();
        CScriptedServer* raw = server.get();
        servers[serviceName] = std::move(server);
        return raw;
    }
    std::unique_ptr<IFormulaServer> CreateServer(const QString& serviceName) override
    {
        const auto found = servers.find(serviceName);
        if (found == servers.end())
            return nullptr;
        return std::move(found->second);
    }
};

class CRecordingHost : public IFormulaServerHost
{
public:
    QStringList messageBoxes;
    QStringList statusTexts;
    QStringList errorLog;
    QStringList questions;
    int pendingEscapes = 0;
    bool answerYes = true;
    bool recordCalls = true;
    bool loginSucceeds = true;
    std::vector<AccountSetLoginRequest> logins;

    void ShowMessageBox(const QString& text) override { messageBoxes << text; }
    void ShowStatusText(const QString& text) override { statusTexts << text; }
    void AppendErrorLog(const QString& text) override { errorLog << text; }
    bool TakeEscapeKey() override
    {
        if (pendingEscapes == 0)
            return false;
        --pendingEscapes;
        return true;
    }
    bool AskYesNo(const QString& question) override
    {
        questions << question;
        return answerYes;
    }
    bool RecordServerCalls() const override { return recordCalls; }
    bool LoginToAccountSet(const AccountSetLoginRequest& request) override
    {
        logins.push_back(request);
        return loginSucceeds;
    }
};

// The messages as the shipped string table words them, given here so that the tests do not read the table.
inline FormulaServerTexts TestServerTexts()
{
    const QMap<int, QString> texts = {
        {62198, u"不能初始化应用服务"_qs}, {62603, u"Tarvik账务"_qs},       {62604, u"确认是否终止当前计算？"_qs},
        {62605, u"%s函数调用失败！"_qs},   {62607, u"%s函数参数输入有误！"_qs}, {62608, u"%s检查失败！"_qs},
        {62941, u"函数定义错"_qs},         {62947, u"不提供此关键字定义"_qs},
    };
    return FormulaServerTexts::Load([texts](int id) { return texts.value(id); });
}

/*
 * Answers the wizard's calls from m_servers or with texts built from the function name. Each
 * answer goes through Maybe, which throws when the call is the one named in m_throwingCall. Server
 * finds a server by its position in the list, the other calls by the serverId of its record.
 */
#pragma once
// A function provider with scripted servers and functions, for the function wizard's tests and pictures. A
// call can be made to throw, as a failing server does.
#include "dialogs/forms/FunctionProvider.h"

#include <QMap>

#include <stdexcept>
#include <vector>

class CFakeFunctionProvider : public IFunctionProvider
{
public:
    struct ScriptedServer
    {
        FunctionServerRecord record;
        QStringList names;
        QStringList otherNames;
        QString description;
    };

    int ServerCount() override { return Maybe("ServerCount", int(m_servers.size())); }
    FunctionServerRecord Server(int index) override { return Maybe("Server", m_servers.at(index).record); }
    QStringList ListFunctionsOfServer(int serverId, bool names) override
    {
        const ScriptedServer& server = ById(serverId);
        return Maybe("ListFunctionsOfServer", names ? server.names : server.otherNames);
    }
    QString ServerDescription(int serverId) override { return Maybe("ServerDescription", ById(serverId).description); }
    AccountFunctionIdentity FindFunction(const QString& name) override
    {
        // Any name is found: SUM gives the identity SUM, sum, 7, 1.
        return Maybe("FindFunction", AccountFunctionIdentity{name, name.toLower(), 7, 1});
    }
    QString FunctionForm(const QString& name) override { return Maybe("FunctionForm", name + u"(科目,期间)"_qs); }
    QString FunctionDescription(const QString& name) override
    {
        return Maybe("FunctionDescription", name + u"的说明"_qs);
    }
    QString FunctionReference(const AccountFunctionIdentity& function) override
    {
        // Stored before Maybe can throw, so a test sees which function was asked for even when the
        // call fails.
        m_referenced = function;
        return Maybe("FunctionReference", u"1001,月"_qs);
    }

    std::vector<ScriptedServer> m_servers;
    // Must be spelled exactly like the method, for example ListFunctionsOfServer; one call at a
    // time can fail.
    QString m_throwingCall; // the call that throws
    AccountFunctionIdentity m_referenced;

private:
    // An unknown id throws out_of_range while the argument of Maybe is still being built, so it
    // comes before a scripted failure of the same call.
    const ScriptedServer& ById(int serverId) const
    {
        for (const ScriptedServer& server : m_servers)
            if (server.record.serverId == serverId)
                return server;
        throw std::out_of_range("no such server");
    }
    template <class T>
    T Maybe(const char* call, T value)
    {
        // The exception's text is the name of the call, so a test can tell which call failed.
        if (m_throwingCall == QLatin1String(call))
            throw std::runtime_error(call);
        return value;
    }
};

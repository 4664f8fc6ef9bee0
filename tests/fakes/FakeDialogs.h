#pragma once
// Scripted dialogs: every call of IDocDialogs or IAppDialogs is recorded with its request, and answered from
// the results scripted for its name (in order); a call without a scripted result answers Cancel.
//
//   CFakeDocDialogs dialogs;
//   dialogs.Script("AskFormatPassword", QStringLiteral("ab"));
//   ... the document asks ...
//   EXPECT_EQ(dialogs.Request<FormatPasswordRequest>(0).caption, ...);
#include "document/IDocDialogs.h"
#include "model/IAppDialogs.h"

#include <QString>
#include <QStringList>

#include <any>
#include <deque>
#include <map>
#include <string>
#include <vector>

template <class Seam>
class CFakeDialogsOf : public Seam
{
public:
    struct Call
    {
        std::string name;
        std::any request;
    };

    // The next call `name` answers `result`; std::nullopt scripts a Cancel.
    template <class T>
    void Script(const std::string& name, T result)
    {
        m_scripted[name].push_back(std::any(std::move(result)));
    }
    void ScriptCancel(const std::string& name) { m_scripted[name].push_back(std::any()); }

    const std::vector<Call>& Calls() const { return m_calls; }
    QStringList CallNames() const
    {
        QStringList names;
        for (const Call& call : m_calls)
            names << QString::fromStdString(call.name);
        return names;
    }
    // The request of call `index`, as the type the call takes.
    template <class Request>
    Request RequestOf(size_t index) const
    {
        return std::any_cast<Request>(m_calls.at(index).request);
    }

protected:
    std::optional<std::any> Answer(const char* call, const std::any& request) override
    {
        m_calls.push_back({call, request});
        auto scripted = m_scripted.find(call);
        if (scripted == m_scripted.end() || scripted->second.empty())
            return std::nullopt;
        std::any result = std::move(scripted->second.front());
        scripted->second.pop_front();
        if (!result.has_value())
            return std::nullopt;
        return result;
    }

private:
    std::vector<Call> m_calls;
    std::map<std::string, std::deque<std::any>> m_scripted;
};

using CFakeDocDialogs = CFakeDialogsOf<IDocDialogs>;
using CFakeAppDialogs = CFakeDialogsOf<IAppDialogs>;

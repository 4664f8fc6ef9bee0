#pragma once
// Login objects for the login service's tests: members answer from a table, every call is recorded.
#include "app/startup/LoginObject.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

class CFakeLoginObject : public ILoginObject
{
public:
    using Answer = std::function<LoginCall(QVariantList&)>;

    void Set(const QString& member, Answer answer) { m_members.insert(member, std::move(answer)); }
    void Value(const QString& member, QVariant value)
    {
        Set(member, [value](QVariantList&) { return LoginCall::Ok(value); });
    }
    void Remove(const QString& member) { m_members.remove(member); }

    bool HasMember(const QString& member) const override { return m_members.contains(member); }
    LoginCall Get(const QString& member) override
    {
        QVariantList none;
        return Invoke(member, none);
    }
    LoginCall Put(const QString& member, const QVariant& value) override
    {
        QVariantList arguments {value};
        return Invoke(member, arguments);
    }
    LoginCall Invoke(const QString& member, QVariantList& arguments) override
    {
        QStringList texts;
        for (const QVariant& argument : arguments)
            texts.append(argument.toString());
        calls->append(member + u'(' + texts.join(u',') + u')');
        const auto found = m_members.constFind(member);
        return found == m_members.cend() ? LoginCall::Missing() : (*found)(arguments);
    }

    std::shared_ptr<QStringList> calls = std::make_shared<QStringList>();

private:
    QHash<QString, Answer> m_members;
};

// Hands out the prepared objects once each; a programme id without one gives none.
class CFakeLoginFactory : public ILoginObjectFactory
{
public:
    std::unique_ptr<ILoginObject> Create(const QString& progId) override
    {
        auto found = m_objects.find(progId);
        if (found == m_objects.end())
            return nullptr;
        std::unique_ptr<ILoginObject> object = std::move(found->second);
        m_objects.erase(found);
        return object;
    }
    CFakeLoginObject& Prepare(const QString& progId)
    {
        auto object = std::make_unique<CFakeLoginObject>();
        CFakeLoginObject& kept = *object;
        m_objects[progId] = std::move(object);
        return kept;
    }

private:
    std::map<QString, std::unique_ptr<ILoginObject>> m_objects;
};

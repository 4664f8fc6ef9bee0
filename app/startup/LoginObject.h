#pragma once
// The suite's login objects as the login service drives them: late-bound, by member name. Each call answers
// ok (with its value), member missing, or failed (with the object's error text).
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

struct LoginCall
{
    enum class Status { Ok, MemberMissing, Failed };

    Status status = Status::MemberMissing;
    QVariant value;
    QString error;
    // An object the call hands back (the resource factory's local service).
    std::shared_ptr<class ILoginObject> object;

    static LoginCall Ok(QVariant value = {}) { return {Status::Ok, std::move(value), {}, {}}; }
    static LoginCall Missing() { return {}; }
    static LoginCall Failed(QString error) { return {Status::Failed, {}, std::move(error), {}}; }
    bool IsOk() const { return status == Status::Ok; }
    bool IsMissing() const { return status == Status::MemberMissing; }
};

class ILoginObject
{
public:
    virtual ~ILoginObject() = default;
    // Whether the object has the member: the name lookup before every call.
    virtual bool HasMember(const QString& member) const = 0;
    virtual LoginCall Get(const QString& member) = 0;
    virtual LoginCall Put(const QString& member, const QVariant& value) = 0;
    // `arguments` in the member's order; a by-reference argument comes back changed in place.
    virtual LoginCall Invoke(const QString& member, QVariantList& arguments) = 0;
};

// Makes the object of a programme id; none when there is no such object.
class ILoginObjectFactory
{
public:
    static const QString kFrameworkLogin;
    static const QString kAccountLogin;
    static const QString kResourceServiceFactory;

    virtual ~ILoginObjectFactory() = default;
    virtual std::unique_ptr<ILoginObject> Create(const QString& progId) = 0;
};

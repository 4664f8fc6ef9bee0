#pragma once
// One external formula server: a component of another product that computes its own formula functions.
// Every operation answers std::nullopt when the server could not be reached (the call itself failed).
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class IFormulaServer
{
public:
    virtual ~IFormulaServer() = default;

    virtual std::optional<QString> Describe() = 0;                // srvDescript
    virtual std::optional<qint32> FunctionCount() = 0;           // srvCount
    virtual std::optional<QString> ItemForm(qint32 item) = 0;    // srvItemForm: "NAME(arg,arg...)"
    virtual std::optional<QString> ItemDescription(qint32 item) = 0;  // srvItemDesc
    virtual std::optional<QString> ItemReference(qint32 item) = 0;    // srvConference
    // srvInitialize; the answer false means the server refused.
    virtual std::optional<bool> Initialize(const QString& accountId, const QDateTime& loginDate,
                                           const QDateTime& currentTime) = 0;
    // srvCheck: 0 when the call is valid.
    virtual std::optional<qint32> Check(const QString& argumentText) = 0;
    // srvCall: the result starts as `preset`; afterwards a null variant, a text or a number.
    virtual std::optional<QVariant> Call(const QString& argumentText, const QString& preset) = 0;
    virtual void End() = 0;  // srvEnd
};

// Creates the servers of the service list by their names.
class IFormulaServerFactory
{
public:
    virtual ~IFormulaServerFactory() = default;
    // The server of a listed service, or nullptr when it cannot be created.
    virtual std::unique_ptr<IFormulaServer> CreateServer(const QString& serviceName) = 0;
};

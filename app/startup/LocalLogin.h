#pragma once
// The suite's login objects as this computer provides them, over the local login store: the framework login
// checks the user's password and issues a random token; the account login is built from that token, logs in
// to an account set and year and answers rights by task id; the resource-service factory is a stand-in that
// always succeeds. A wrong user or password is "用户名或口令错误" whichever it was.
#include "app/startup/LocalLoginStore.h"
#include "app/startup/LoginObject.h"

#include <QHash>

class CLocalLogin : public ILoginObjectFactory
{
public:
    static const QString kWrongCredentials;

    // `store` is open and outlives the objects made here.
    explicit CLocalLogin(CLocalLoginStore& store) : m_store(store) {}

    std::unique_ptr<ILoginObject> Create(const QString& progId) override;

    CLocalLoginStore& Store() const { return m_store; }
    // A new random token for `user`.
    QString IssueToken(const CLocalLoginStore::User& user);
    std::optional<CLocalLoginStore::User> UserOfToken(const QString& token) const;
    void SetLanguage(const QString& code) { m_language = code; }
    const QString& Language() const { return m_language; }

private:
    CLocalLoginStore& m_store;
    QHash<QString, CLocalLoginStore::User> m_tokens;
    QString m_language = QStringLiteral("ZH-CN");
};

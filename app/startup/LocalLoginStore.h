#pragma once
// The login store of this computer: an SQLite file in the configuration folder (mode 0600) with the users
// (salted PBKDF2-SHA-256 password hashes, the supervisor flag), their rights by task id and the account sets
// with their years (`ua_period`, as the suite's system database names it) and names. Every statement binds
// its values.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CLocalLoginStore
{
public:
    static constexpr int kIterations = 100000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;
    // The account set of a store that lists none.
    static const QString kDefaultAccountSet;

    struct User
    {
        QString id;
        bool supervisor = false;
    };
    struct AccountSet
    {
        QString number;
        QString name;
        int year = 0;
    };

    explicit CLocalLoginStore(QString path);
    ~CLocalLoginStore();
    CLocalLoginStore(const CLocalLoginStore&) = delete;
    CLocalLoginStore& operator=(const CLocalLoginStore&) = delete;

    static QString PathIn(const QString& configDir);
    const QString& Path() const { return m_path; }
    // "Driver=QSQLITE;Database=<path>"
    QString ConnectionText() const;

    // Opens the store, making the file and its tables when missing. False with `error` set on failure.
    bool Open(QString* error);

    // Adds the user or gives an existing one the new password and flag; `rights` are added to its rights.
    bool AddUser(const QString& id, const QString& password, bool supervisor, const QStringList& rights,
                 QString* error);
    bool AddAccountSet(const QString& number, const QString& name, int year, QString* error);

    // The user when the password is right; none for an unknown user or a wrong password.
    std::optional<User> CheckPassword(const QString& id, const QString& password) const;
    bool HasRight(const QString& id, const QString& taskId) const;
    // The account set `number` in `year` (its latest year when `year` is 0); none when it is not listed.
    std::optional<AccountSet> FindAccountSet(const QString& number, int year) const;
    bool ListsAccountSets() const;
    // Every account set with its latest year, by number.
    QList<AccountSet> AccountSets() const;

private:
    bool Exec(const QString& statement, const QVariantList& values, QString* error) const;

    QString m_path;
    QString m_connectionName;
};

#include "app/startup/LocalLoginStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <array>

const QString CLocalLoginStore::kDefaultAccountSet = QStringLiteral("999");

namespace {

const char* const kSchema[] = {
    "create table if not exists zaq_user (user_id text primary key, salt blob not null, hash blob not null, "
    "iterations integer not null, is_admin integer not null default 0)",
    "create table if not exists zaq_right (user_id text not null, task_id text not null, "
    "primary key (user_id, task_id))",
    "create table if not exists ua_account (cacc_id text primary key, cacc_name text not null)",
    "create table if not exists ua_period (cacc_id text not null, iyear integer not null, "
    "bisDelete integer not null default 0, primary key (cacc_id, iyear))",
};

QByteArray Hash(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              CLocalLoginStore::kHashBytes);
}

bool SameBytes(const QByteArray& left, const QByteArray& right)
{
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left.at(i) ^ right.at(i));
    return difference == 0;
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

} // namespace

CLocalLoginStore::CLocalLoginStore(QString path)
    : m_path(std::move(path))
    , m_connectionName(QStringLiteral("zaq-login-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

CLocalLoginStore::~CLocalLoginStore()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QString CLocalLoginStore::PathIn(const QString& configDir)
{
    return QDir(configDir).filePath(QStringLiteral("login.db"));
}

QString CLocalLoginStore::ConnectionText() const
{
    return QStringLiteral("Driver=QSQLITE;Database=") + m_path;
}

bool CLocalLoginStore::Open(QString* error)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A new store is the user's own from its first byte.
    if (!QFile::exists(m_path)) {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            *error = file.errorString();
            return false;
        }
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(m_path);
    if (!database.open()) {
        *error = database.lastError().text();
        return false;
    }
    for (const char* statement : kSchema) {
        if (!Exec(QString::fromLatin1(statement), {}, error))
            return false;
    }
    return true;
}

bool CLocalLoginStore::Exec(const QString& statement, const QVariantList& values, QString* error) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

bool CLocalLoginStore::AddUser(const QString& id, const QString& password, bool supervisor,
                               const QStringList& rights, QString* error)
{
    const QByteArray salt = RandomBytes(kSaltBytes);
    if (!Exec(QStringLiteral("insert or replace into zaq_user (user_id, salt, hash, iterations, is_admin) "
                             "values (?, ?, ?, ?, ?)"),
              {id, salt, Hash(password, salt, kIterations), kIterations, supervisor ? 1 : 0}, error))
        return false;
    for (const QString& right : rights) {
        if (!Exec(QStringLiteral("insert or ignore into zaq_right (user_id, task_id) values (?, ?)"), {id, right}, error))
            return false;
    }
    return true;
}

bool CLocalLoginStore::AddAccountSet(const QString& number, const QString& name, int year, QString* error)
{
    return Exec(QStringLiteral("insert or replace into ua_account (cacc_id, cacc_name) values (?, ?)"), {number, name},
                error) &&
           Exec(QStringLiteral("insert or replace into ua_period (cacc_id, iyear, bisDelete) values (?, ?, 0)"),
                {number, year}, error);
}

std::optional<CLocalLoginStore::User> CLocalLoginStore::CheckPassword(const QString& id, const QString& password) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.prepare(QStringLiteral("select salt, hash, iterations, is_admin from zaq_user where user_id = ?"));
    query.addBindValue(id);
    // An unknown user costs the same hashing as a known one.
    QByteArray salt(kSaltBytes, '\0');
    QByteArray stored;
    int iterations = kIterations;
    bool supervisor = false;
    const bool known = query.exec() && query.next();
    if (known) {
        salt = query.value(0).toByteArray();
        stored = query.value(1).toByteArray();
        iterations = query.value(2).toInt();
        supervisor = query.value(3).toInt() != 0;
    }
    const bool matches = SameBytes(Hash(password, salt, iterations), stored);
    if (!known || !matches)
        return std::nullopt;
    return User {id, supervisor};
}

bool CLocalLoginStore::HasRight(const QString& id, const QString& taskId) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.prepare(QStringLiteral("select 1 from zaq_right where user_id = ? and task_id = ?"));
    query.addBindValue(id);
    query.addBindValue(taskId);
    return query.exec() && query.next();
}

std::optional<CLocalLoginStore::AccountSet> CLocalLoginStore::FindAccountSet(const QString& number, int year) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.prepare(QStringLiteral("select p.iyear, coalesce(a.cacc_name, '') from ua_period p left join ua_account a "
                                 "on a.cacc_id = p.cacc_id where p.cacc_id = ? and p.bisDelete <> 1 "
                                 "and (? = 0 or p.iyear = ?) order by p.iyear desc limit 1"));
    query.addBindValue(number);
    query.addBindValue(year);
    query.addBindValue(year);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return AccountSet {number, query.value(1).toString(), query.value(0).toInt()};
}

bool CLocalLoginStore::ListsAccountSets() const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    return query.exec(QStringLiteral("select 1 from ua_period where bisDelete <> 1 limit 1")) && query.next();
}

QList<CLocalLoginStore::AccountSet> CLocalLoginStore::AccountSets() const
{
    QList<AccountSet> sets;
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    if (!query.exec(QStringLiteral("select p.cacc_id, coalesce(a.cacc_name, ''), max(p.iyear) from ua_period p "
                                   "left join ua_account a on a.cacc_id = p.cacc_id where p.bisDelete <> 1 "
                                   "group by p.cacc_id order by p.cacc_id")))
        return sets;
    while (query.next())
        sets.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()});
    return sets;
}

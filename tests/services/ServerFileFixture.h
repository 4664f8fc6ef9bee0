#pragma once
// A login for the server file store of the tests, and the store's tables made in a test database.
#include "exchange/AdoCommand.h"
#include "exchange/AdoException.h"
#include "services/ServerFileLogin.h"
#include "services/ServerFileTable.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

// "<FileServer HostName=" is 21 characters: the name starts at position 22.
inline const QString kTestFileServerInfo = QStringLiteral("<FileServer HostName=\"fs01\" Port=\"8080\"/>");

class FakeServerFileLogin : public IServerFileLogin
{
public:
    QString connectionText;
    std::optional<QString> info = kTestFileServerInfo;
    QSet<QString> rights{QString::fromLatin1(kReadRight), QString::fromLatin1(kUploadRight),
                         QString::fromLatin1(kDeleteRight)};
    QString userId = QStringLiteral("u01");
    QString userName = QStringLiteral("张三");

    QString ConnectionText() override { return connectionText; }
    std::optional<QString> FileServerInfo() override { return info; }
    bool HasRight(const QString& taskId) override { return rights.contains(taskId); }
    QString UserId() override { return userId; }
    QString UserName() override { return userName; }
};

// Runs the store's schema script in the login's database.
inline void MakeServerFileStore(IServerFileLogin& login)
{
    CServerFileTable table(login);
    ASSERT_TRUE(table.IsOpen());
    // Run unprepared: PostgreSQL prepares no schema statements.
    for (const QString& statement : table.Sql().SchemaScript()) {
        QSqlQuery query(table.Connection().Database());
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString() << query.lastError().text().toStdString();
    }
}

#pragma once
// Test support for the account-function hook: program-wide services of their own (directories in a temporary
// folder, a login with a data source and a year), the account-set login over them, and report tables whose
// pages carry period keywords.
#include "calc/AccountFunctionHook.h"
#include "calc/AccountSetLogin.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "tests/calc/CompileTestEnvironment.h"
#include "tests/model/OpenedTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

// The program's own services object comes to life when a service of a test's own services object reports
// through it (a profile that is not there yet). It must not write into the user's folders at exit: it is shut
// down at the end of the test program with every folder in a temporary directory.
class AccountHookProgramServices : public ::testing::Environment
{
public:
    void TearDown() override
    {
        for (const char* name : {"ZAQ_INSTALL_DIR", "ZAQ_WORK_DIR", "ZAQ_CONFIG_DIR", "ZAQ_REGISTRY_FILE"})
            qputenv(name, m_folder.filePath(QString::fromLatin1(name)).toLocal8Bit());
        GlobalServices().Shutdown();
    }

private:
    QTemporaryDir m_folder;
};

inline ::testing::Environment* const g_accountHookProgramServices =
    ::testing::AddGlobalTestEnvironment(new AccountHookProgramServices);

class CFakeLoginService : public ILoginService
{
public:
    QHash<QString, QString> properties;

    int InitSession() override { return 1; }
    QString GetLoginProperty(const QString& name) override { return properties.value(name); }
};

// Hands the servers of a factory that the test keeps to the account-set login.
class ForwardingFactory : public IFormulaServerFactory
{
public:
    explicit ForwardingFactory(IFormulaServerFactory& factory) : m_factory(factory) {}
    std::unique_ptr<IFormulaServer> CreateServer(const QString& serviceName) override
    {
        return m_factory.CreateServer(serviceName);
    }

private:
    IFormulaServerFactory& m_factory;
};

// Program-wide services that touch nothing outside a temporary folder.
class AccountHookServices
{
public:
    QTemporaryDir folder;
    CGlobalServices services;
    CFakeLoginService* login = nullptr;  // owned by `services`

    AccountHookServices()
    {
        services.m_strInstallDir = folder.path();
        services.m_strConfigDir = folder.filePath(u"config"_qs);
        QDir().mkpath(services.m_strConfigDir);
        auto fakeLogin = std::make_unique<CFakeLoginService>();
        login = fakeLogin.get();
        login->properties = {{u"DataSource"_qs, u"dsn=erp;pwd=secret"_qs}, {u"CIYear"_qs, u"2007"_qs},
                             {u"CurDate"_qs, u"2007-03-15"_qs}};
        services.SetLoginService(std::move(fakeLogin));
    }
    // The service list, as if read from the settings.
    void ListServices(const QStringList& names)
    {
        services.m_saServiceProgIds = names;
        services.m_nServiceCount = static_cast<int>(names.size());
    }
};

// A report of `pages` pages, none current yet. Year, quarter, month and custom keyword are placed; page n holds
// the year 2007, quarter 1 and month n.
inline std::unique_ptr<CTable> MonthlyReport(const QString& path, quint32 pages)
{
    auto table = OpenedTable(path);
    EXPECT_EQ(table->File().SetPageCount(pages), 0);
    const int kinds[] = {2, 3, 4, 6};
    for (int column = 1; column <= 4; ++column) {
        int row = 1;
        int col = column;
        EXPECT_EQ(table->AccessKeywordCell(1, kinds[column - 1], row, col), 0);
    }
    for (quint32 page = 1; page <= pages; ++page) {
        EXPECT_EQ(table->SetPageKeyword(2, CellValue::OfNumber(2007), page, false), 0);
        EXPECT_EQ(table->SetPageKeyword(3, CellValue::OfNumber(1), page, false), 0);
        EXPECT_EQ(table->SetPageKeyword(4, CellValue::OfNumber(page), page, false), 0);
    }
    return table;
}

// The compiler with the account-function hook over the given formula servers and an interpreter whose current
// table a test sets.
class AccountHookCompiler : public CompilerFixture
{
public:
    CBasicShlInterpreter interpreter;
    std::unique_ptr<CAccountFunctionHook> hook;

    explicit AccountHookCompiler(CAccountSetLogin& accountSet)
        : hook(std::make_unique<CAccountFunctionHook>(accountSet, interpreter, environment))
    {
        environment.serverFunctions = hook.get();
        environment.mode = MODE_CALCULATE;
        environment.now = QDateTime(QDate(2024, 5, 20), QTime(9, 30));
    }
    std::string Items(const QString& text) { return DescribeItems(Expression(text)).toStdString(); }
    int Error(const QString& text)
    {
        return ErrorOf([&] { Expression(text); });
    }
};

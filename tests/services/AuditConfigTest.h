#pragma once
// The fixture of the audit-office settings tests: a configuration folder of their own, the messages of the
// interface seam kept, a report built by the test (finished at the end).
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/UiHost.h"
#include "tests/tools/TestReportBuilder.h"
#include "tests/model/ServiceScope.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class CMessageKeepingHost : public CHeadlessUiHost
{
public:
    void ShowMessage(const QString& text) override { messages.append(text); }
    QStringList messages;
};

class AuditConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHost = &m_services.UseUiHost(std::make_unique<CMessageKeepingHost>());
        m_services.UseTableServices();
        m_config = m_dir.filePath(QStringLiteral("config"));
        QDir().mkpath(m_config);
    }
    void TearDown() override
    {
        if (m_report)
            m_report->Finish();
    }
    QString ConfigFile(const QString& name) const { return QDir(m_config).filePath(name); }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ServiceScope m_services;
    QTemporaryDir m_dir;
    QString m_config;
    std::unique_ptr<CTestReportBuilder> m_report;
    CMessageKeepingHost* m_pHost = nullptr;
};

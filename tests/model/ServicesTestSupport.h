#pragma once
// Shared test support: every test of the services runs with its own directories (never the real home) and
// can watch what the core shows through the interface seam.
#include "model/UiHost.h"
#include "tests/model/ServiceScope.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class CRecordingUiHost : public IUiHost
{
public:
    bool HasMainWindow() const override { return m_bMainWindow; }
    QString GetStatusText() const override { return m_strStatus; }
    void SetStatusText(const QString& text) override
    {
        m_strStatus = text;
        m_statusTexts.append(text);
    }
    void ShowMessage(const QString& text) override { m_messages.append(text); }
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override
    {
        m_messages.append(text);
        return unattendedAnswer;
    }
    bool PollEscape() override { return false; }
    bool AppendCommandOutput(const QString& text) override
    {
        m_strCommandOutput += text;
        return true;
    }

    bool m_bMainWindow = true;
    QString m_strCommandOutput; // what reached the command window
    QString m_strStatus;
    QStringList m_statusTexts;
    QStringList m_messages;
};

// A fixture that points the install directory, the registry settings and the XDG folders at a fresh
// temporary directory, and records the program's interface seam.
class ServicesTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString TempPath(const QString& name) const { return m_dir.filePath(name); }
    void WriteRegistry(const QString& text) const;
    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);

    ServiceScope m_services; // gives back at the test's end what the test installed
    QTemporaryDir m_dir;
    CRecordingUiHost* m_pHost = nullptr; // owned by the program's services object
};

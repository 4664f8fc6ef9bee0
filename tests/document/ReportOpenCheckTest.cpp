/*
 * Checks that a report with a file password opens only after that password is typed. Each case
 * writes a real report into a temporary folder, gives the fake UI host an answer, and compares
 * both the verdict of ReportFilePasswordGiven and the number of prompts it caused. The host is
 * handed over to the service scope, and the fixture keeps a plain pointer through which a case
 * sets the answer and resets the counter.
 */
#include "document/ReportOpenCheck.h"
#include "model/GlobalServices.h"
#include "model/PasswordScrambler.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/UiHost.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/ServiceScope.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

// Types the given password into the file-password prompt, or cancels it; gives up after a wrong one.
class PasswordTypist : public CHeadlessUiHost
{
public:
    bool AskFilePassword(const QString&, QString& password, WindowHandle) override
    {
        // Counted before the cancel check, so a cancelled prompt still counts: the second case
        // expects a refusal with 1 prompt.
        ++prompts;
        if (!typed)
            return false;
        password = *typed;
        return true;
    }
    bool AskRetry(const QString&) override { return false; }
    void ShowMessage(const QString&) override {}

    std::optional<QString> typed;
    int prompts = 0;
};

class ReportOpenCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { m_pHost = &m_services.UseUiHost(std::make_unique<PasswordTypist>()); }

    QString Report(const QString& name, const QString& password)
    {
        const QString path = m_Dir.filePath(name);
        {
            // The inner block ends the table's life before the password is written to the same
            // path.
            const std::unique_ptr<CTable> table = OpenedTable(path);
            EXPECT_EQ(table->Flush(), TableStatus::kOk);
        }
        // With an empty password nothing is written after the flush, which gives the case that
        // must open with 0 prompts.
        if (!password.isEmpty()) {
            QString scrambled = password;
            CPasswordScrambler::ScrambleFilePassword(scrambled, 1);
            EXPECT_EQ(GlobalServices().m_fileService.WriteOthersStream(
                          path, CPasswordScrambler::FilePasswordField(scrambled)),
                      1);
        }
        return path;
    }

    ServiceScope m_services;
    QTemporaryDir m_Dir;
    PasswordTypist* m_pHost = nullptr;
};

TEST_F(ReportOpenCheckTest, AProtectedReportOpensOnlyWithItsPassword)
{
    struct Case
    {
        const char* password; // of the report; empty: none
        std::optional<QString> typed;
        bool opens;
        int prompts;
    };
    const Case cases[] = {
        {"", std::nullopt, true, 0},
        {"secret", std::nullopt, false, 1},
        {"secret", QStringLiteral("wrong"), false, 1},
        {"secret", QStringLiteral("secret"), true, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name per case, r1.rep to r4.rep, keeps a password from reaching the next case.
        const QString path = Report(QStringLiteral("r%1.rep").arg(++n), QString::fromUtf8(c.password));
        m_pHost->typed = c.typed;
        m_pHost->prompts = 0;
        EXPECT_EQ(ReportFilePasswordGiven(path), c.opens) << c.password;
        EXPECT_EQ(m_pHost->prompts, c.prompts) << c.password;
    }
    // Files the open imports carry no file password.
    m_pHost->prompts = 0;
    // No data.txt is created in this folder, so the answer has to come without a report behind the
    // path.
    EXPECT_TRUE(ReportFilePasswordGiven(m_Dir.filePath(QStringLiteral("data.txt"))));
    EXPECT_EQ(m_pHost->prompts, 0);
}

} // namespace

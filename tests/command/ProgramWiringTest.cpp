// The core as the wiring root puts it together: what the program's recalculations and tables get from it.
#include "calc/Recalc.h"
#include "document/DocumentEnvironment.h"
#include "model/PasswordScrambler.h"
#include "model/RecalcSwitches.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/model/OpenedTable.h"

namespace {

class ProgramWiringTest : public ProgramRoadTest
{
protected:
    void TearDown() override
    {
        CDocumentEnvironment::Instance().settings = {};
        ProgramRoadTest::TearDown();
    }
};

// A page recalculation asks first, unless the program runs a PDF batch, which nobody answers; the account-set
// option renews the ERP login before it calculates.
TEST_F(ProgramWiringTest, ThePageRecalculationFollowsTheDocumentSettings)
{
    struct Case
    {
        bool pdfBatch;
        bool askAccountSet;
        bool asked;
        int renewals;
    };
    const Case cases[] = {
        {false, false, true, 0},
        {true, false, false, 0},
        {true, true, false, 1},
    };
    const QString report = MakeReport(QStringLiteral("pages.rep"), 2, 2, 2, {{"B1", "A1 + 1"}}, {},
                                      [](CTable& table, quint32 page) {
                                          const CellValue value = CellValue::OfNumber(page);
                                          EXPECT_EQ(table.SetCellValue(value, 1, 1, 0, false), TableStatus::kOk);
                                      });
    const RecalcSwitchGuard autoCalc(RecalcSwitch::AutoCalc, true);
    const RecalcSwitchGuard notDeferred(RecalcSwitch::Deferred, false);
    m_pInterpreter->SwitchOff = 0;
    DocumentApplicationSettings& settings = CDocumentEnvironment::Instance().settings;
    int renewals = 0;
    settings.renewErpLogin = [&renewals] { ++renewals; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "PDF batch " << c.pdfBatch << ", ask the account set " << c.askAccountSet);
        settings.pdfBatchRun = c.pdfBatch;
        settings.askAccountSetOnCalc = c.askAccountSet;
        renewals = 0;
        m_pHost->m_messages.clear();
        const std::unique_ptr<CTable> table = OpenedTable(report);
        EXPECT_EQ(CRecalculation::RecalcPage(*table, 2), 0);
        EXPECT_EQ(WasShown(QStringLiteral("是否重算第2页？")), c.asked) << Shown().toStdString();
        EXPECT_EQ(renewals, c.renewals);
    }
}

// The tables' services of the program come in one install: numbers read round to their cells' decimals, and a
// written cell recalculates the stored formula that depends on it.
TEST_F(ProgramWiringTest, TheTablesRoundReadNumbersAndRecalculateWhatDependsOnAWrittenCell)
{
    const QString report = MakeReport(QStringLiteral("rounding.rep"), 2, 2, 1, {{"B1", "A1 * 2"}}, {},
                                      [](CTable& table, quint32) {
                                          const CellValue value = CellValue::OfNumber(1);
                                          EXPECT_EQ(table.SetCellValue(value, 1, 1, 0, false), TableStatus::kOk);
                                      });
    const std::unique_ptr<CTable> table = OpenedTable(report);
    ASSERT_EQ(table->SetCurrentPage(1), 0);
    m_pInterpreter->SwitchOff = 1;
    EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(0.123456), 1, 1, 0, true), 0);
    CellValue read;
    ASSERT_EQ(table->GetCellValue(read, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(read.number, 0.12) << "two decimals, the default of a cell";
    ASSERT_EQ(table->GetCellValue(read, 1, 2, 1), 0);
    EXPECT_DOUBLE_EQ(read.number, 0.24) << "recalculated from the written cell, which it reads at two decimals";
}

// The sort commands of a batch run exchange the pages with the table's own exchange: everything a page holds
// travels with its key.
TEST_F(ProgramWiringTest, ASortOfABatchRunMovesWholePages)
{
    const QString report = MakeReport(QStringLiteral("sorted.rep"), 2, 2, 3, {}, {}, [](CTable& table, quint32 page) {
        const double key = double(4 - page); // 3, 2, 1
        EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(key), 1, 1, 0, false), TableStatus::kOk);
        EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(10 * key), 1, 2, 0, false), TableStatus::kOk);
    });
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nsort on a1\nsave\n").arg(report)), 0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
    for (quint32 page = 1; page <= 3; ++page) {
        EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), page), page) << "page " << page;
        EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B1"), page), 10.0 * page) << "page " << page;
    }
}

// Types the given password into the file-password prompt, or cancels it; gives up after a wrong one.
class PasswordTypingHost : public CRecordingUiHost
{
public:
    bool AskFilePassword(const QString&, QString& password, WindowHandle) override
    {
        ++prompts;
        if (!typed)
            return false;
        password = *typed;
        return true;
    }
    bool AskRetry(const QString&) override { return false; }

    std::optional<QString> typed;
    int prompts = 0;
};

// A protected report that a command or a formula opens asks for its password, as a window's open does.
TEST_F(ProgramWiringTest, AProtectedReportOpensForTheRunOnlyWithItsPassword)
{
    PasswordTypingHost& typist = m_services.UseUiHost(std::make_unique<PasswordTypingHost>());
    m_pHost = &typist;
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
        SCOPED_TRACE(testing::Message() << "password \"" << c.password << "\"");
        const QString report = MakeReport(QStringLiteral("locked%1.rep").arg(++n), 2, 2, 1, {}, {}, {});
        if (*c.password) {
            QString scrambled = QString::fromUtf8(c.password);
            CPasswordScrambler::ScrambleFilePassword(scrambled, 1);
            ASSERT_EQ(GlobalServices().m_fileService.WriteOthersStream(report,
                                                                       CPasswordScrambler::FilePasswordField(scrambled)),
                      1);
        }
        typist.typed = c.typed;
        typist.prompts = 0;
        QString path = report;
        EXPECT_EQ(m_pContext->OpenCommandFile(path, CRunContext::kNoWindow) != nullptr, c.opens);
        EXPECT_EQ(typist.prompts, c.prompts);
        m_pContext->ReleaseCommandFiles();
    }
}

} // namespace

// The recalculation commands of the document beyond the calculation itself: the question and the ERP login,
// the page's not-calculated mark, the option, and the checks of the audit and rounding-balance formulas.
#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "model/CommandBuffer.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/TableStatus.h"
#include "tests/document/CalcCommandFixture.h"

namespace {

using Answer = IUiHost::Answer;

// The settings live in the environment singleton and outlast a test. They are copied in SetUp and
// put back in TearDown, because renewErpLogin captures this fixture and would otherwise be left
// pointing at a destroyed object.
class DocRecalcCommandsTest : public CalcCommandTest
{
protected:
    void SetUp() override
    {
        CalcCommandTest::SetUp();
        DocumentApplicationSettings& settings = CDocumentEnvironment::Instance().settings;
        m_keptSettings = settings;
        // Stands in for the real login and counts how often a calculation asks for it.
        settings.renewErpLogin = [this] { ++m_nRenewals; };
    }
    void TearDown() override
    {
        CDocumentEnvironment::Instance().settings = m_keptSettings;
        CalcCommandTest::TearDown();
    }
    // Gives the number in C1, or -1 if the cell has none. C1 holds A1 + B1 in the report from
    // MakeMonth, and 11 is its value once calculated.
    double C1(CZaqsDoc& document)
    {
        double value = 0;
        return document.GetNumericCellValue(0, 2, value) ? value : -1;
    }

    DocumentApplicationSettings m_keptSettings;
    int m_nRenewals = 0;
};

} // namespace

TEST_F(DocRecalcCommandsTest, NoToTheQuestionChangesNothingAndRenewsNoLogin)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Run(*document, CommandId::AskAccountSetOnCalc));
    EXPECT_TRUE(CDocumentEnvironment::Instance().settings.askAccountSetOnCalc);
    m_pAnswers->answers = {Answer::No};
    ASSERT_TRUE(Run(*document, CommandId::RecalcTable));
    EXPECT_EQ(CountShown(QStringLiteral("是否确定全表重算？")), 1);
    EXPECT_EQ(m_nRenewals, 0);
    // C1 must not be 11 yet, otherwise the same check after the Yes would prove nothing about the
    // calculation.
    EXPECT_NE(C1(*document), 11);
    EXPECT_FALSE(document->IsModified());

    m_pAnswers->answers = {Answer::Yes};
    ASSERT_TRUE(Run(*document, CommandId::RecalcTable));
    // With the option on, the login is renewed once, and only after the question was answered with
    // Yes.
    EXPECT_EQ(m_nRenewals, 1);
    EXPECT_EQ(C1(*document), 11);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(document->CanCloseFrame()); // the window is free again
}

TEST_F(DocRecalcCommandsTest, WithTheDialogSwitchOffNothingIsAsked)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    CDocumentEnvironment::Instance().settings.askAccountSetOnCalc = true;
    // A SwitchOff of 1 suppresses the question and with it the login renewal, although the option
    // is on; the calculation itself still runs and brings C1 to 11.
    m_pInterpreter->SwitchOff = 1;
    document->OnRecalcTable();
    m_pInterpreter->SwitchOff = 0;
    EXPECT_FALSE(WasShown(QStringLiteral("是否确定全表重算？")));
    EXPECT_EQ(m_nRenewals, 0);
    EXPECT_EQ(C1(*document), 11);
}

TEST_F(DocRecalcCommandsTest, ThePageMarkFollowsTheAnswers)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    auto checked = [document] {
        // A fresh CCmdUI is used for each look, so the check state comes from this one update call
        // and not from an earlier one.
        CCmdUI ui(CommandId::PageNoCalc);
        document->OnUpdatePageNoCalc(ui);
        return ui.Check();
    };
    ASSERT_TRUE(Run(*document, CommandId::PageNoCalc));
    EXPECT_FALSE(document->IsCurrentPageCalculated());
    EXPECT_EQ(checked(), 1);
    // The mark is kept by the document and by the table, and both have to agree.
    EXPECT_EQ(document->GetTable()->IsCurrentPageCalculated(), 0);

    // Cancel keeps the mark but marks the document modified.
    document->SetModifiedFlag(false);
    // An empty answer stands for Cancel.
    m_pAnswers->answers = {std::nullopt};
    ASSERT_TRUE(Run(*document, CommandId::PageNoCalc));
    EXPECT_FALSE(document->IsCurrentPageCalculated());
    EXPECT_TRUE(document->IsModified());

    // No clears the mark without calculating.
    m_pAnswers->answers = {Answer::No};
    ASSERT_TRUE(Run(*document, CommandId::PageNoCalc));
    EXPECT_TRUE(document->IsCurrentPageCalculated());
    EXPECT_EQ(checked(), 0);
    EXPECT_NE(C1(*document), 11);

    // Yes clears it and calculates the page.
    ASSERT_TRUE(Run(*document, CommandId::PageNoCalc));
    m_pAnswers->answers = {Answer::Yes};
    // The switch does not silence the question about the mark: the final count of 3 is made up of
    // the Cancel, the No and this Yes.
    m_pInterpreter->SwitchOff = 1;
    ASSERT_TRUE(Run(*document, CommandId::PageNoCalc));
    m_pInterpreter->SwitchOff = 0;
    EXPECT_TRUE(document->IsCurrentPageCalculated());
    EXPECT_EQ(C1(*document), 11);
    EXPECT_EQ(CountShown(QStringLiteral("此操作将取消当前表页的不计算标志，是否计算当前表页？")), 3);
}

TEST_F(DocRecalcCommandsTest, RoundingAfterAFailedSaveRunsNothing)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    // A marker text: if the rounding had started, it would have put its own command in the buffer.
    GlobalServices().GetCommandBuffer()->SetCommandText(QStringLiteral("before"));
    document->SetModifiedFlag(false);
    m_dialogs.ScriptCancel("AskSavePath"); // no name for the new report
    // The new report has no file name, so the save that precedes the rounding asks for one, and
    // the cancelled dialog makes it fail.
    document->OnRoundBalance();
    EXPECT_EQ(GlobalServices().GetCommandBuffer()->CommandText(), QStringLiteral("before"));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(DocRecalcCommandsTest, AFormatThatCannotBeWrittenStaysInDesignAndSaysSo)
{
    // Leaving format design writes the format and the pages; a report whose streams are gone (a lost file, a
    // full disk) cannot take them.
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    CTable& table = *document->GetTable();
    // The report must really be in format state, or the switch below would have no design to write
    // out.
    ASSERT_TRUE(table.IsInFormatState());
    table.CloseStreams();
    EXPECT_EQ(document->SwitchToDataState(false), 0);
    // The failure is told in the status line, and the state stays as it was, so the design is not
    // lost to a half-made switch.
    EXPECT_TRUE(m_pHost->m_statusTexts.contains(LoadResString(MessageId::kSaveFailed)));
    EXPECT_FALSE(document->IsDataState());
    // The table gets its streams back before the fixture tears the document down.
    ASSERT_EQ(table.ReopenStreams(), TableStatus::kOk);
}

TEST_F(DocRecalcCommandsTest, TheChecksKeepTheInterpretersMode)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    // The mask 0xFF covers all eight bits, so the whole mode is compared before and after, not a
    // single flag.
    const quint8 mode = m_pInterpreter->TestInterpreterMode(0xFF);
    document->OnRecheck();
    EXPECT_EQ(GlobalServices().GetCommandBuffer()->CommandText(), QStringLiteral("recheck"));
    EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), mode);
    EXPECT_TRUE(document->IsModified());
    // The recheck has left the document modified. It is saved first, because the rounding runs
    // nothing if its own save fails.
    ASSERT_TRUE(document->DoFileSave());
    document->OnRoundBalance();
    EXPECT_EQ(GlobalServices().GetCommandBuffer()->CommandText(), QStringLiteral("round"));
    EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), mode);
}

TEST_F(DocRecalcCommandsTest, TheFormulaDialogsShowAndStoreTheTexts)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    CTable& table = *document->GetTable();
    ASSERT_EQ(table.SetRoundingFormulas(QStringLiteral("report \"a.rep\"\r\nrange A1:C3\r\nwei 12\r\nformula A1=B1\r\n")), 0);
    document->SetModifiedFlag(false);
    m_dialogs.ScriptCancel("AskRoundingFormulas");
    ASSERT_TRUE(Run(*document, CommandId::EditRoundingFormulas));
    // The stored text says 12, but the dialog is offered no more than 8 digits. Cancelling writes
    // nothing back, so the document stays unmodified.
    EXPECT_EQ(m_dialogs.RequestOf<RoundingFormulaFields>(0).digits, 8);
    EXPECT_FALSE(document->IsModified());

    // Starting from the fields the dialog was given leaves the digits as the only difference, so
    // the stored text may change in its wei line alone.
    RoundingFormulaFields changed = m_dialogs.RequestOf<RoundingFormulaFields>(0);
    changed.digits = 2;
    m_dialogs.Script("AskRoundingFormulas", changed);
    ASSERT_TRUE(Run(*document, CommandId::EditRoundingFormulas));
    EXPECT_EQ(table.GetRoundingFormulas(), QStringLiteral("report \"a.rep\"\r\nrange A1:C3\r\nwei 2\r\nformula A1=B1\r\n"));
    EXPECT_TRUE(document->IsModified());

    m_dialogs.Script("AskAuditFormulas", AuditFormulaFields{QString(25000, u'x')});
    ASSERT_TRUE(Run(*document, CommandId::EditAuditFormulas));
    // The 25000 characters are cut to 20479 when they are stored; the longer text is not refused.
    EXPECT_EQ(table.GetAuditFormulas().size(), 20479);
}

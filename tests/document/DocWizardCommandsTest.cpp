// The commands that compose consolidation and pivot texts from their wizards, and the template command.
#include "document/CommandIds.h"
#include "model/CommandBuffer.h"
#include "tests/document/CalcCommandFixture.h"

namespace {

// Runs the consolidation, pivot and find commands on report documents, with a fake dialog layer
// that returns scripted answers and records each request. The outcome is read from the command
// buffer of the global services, which keeps the last composed text until another command replaces
// it. For this reason the text is checked right after each run, and a refused command shows up as
// the text of the run before it.
class DocWizardCommandsTest : public CalcCommandTest
{
protected:
    static QString CommandText() { return GlobalServices().GetCommandBuffer()->CommandText(); }
};

} // namespace

TEST_F(DocWizardCommandsTest, TheConsolidationsComposeTheirTextsAndKeepTheMode)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    // The mode is taken before the first command, since the later checks compare against this
    // value.
    const quint8 mode = m_pInterpreter->TestInterpreterMode(0xFF);
    ConsolidationWizardFields fields;
    fields.pageCondition = QStringLiteral("月>=2");
    m_dialogs.Script("AskTableConsolidation", fields);
    ASSERT_TRUE(Run(*document, CommandId::TableConsolidation));
    EXPECT_EQ(m_dialogs.RequestOf<ConsolidationWizardFields>(0).byPosition, 1);
    // Two blanks stand before FOR: TOTAL keeps its own trailing blank and the clause adds one in
    // front.
    EXPECT_EQ(CommandText(), QStringLiteral("TOTAL  FOR 月>=2"));
    EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), mode);
    EXPECT_TRUE(document->IsModified());

    fields = {};
    fields.destinationKind = 1;
    fields.newReportName = QStringLiteral("/t/s.rep");
    // With byPosition 0 the key goes into the text, as KEY V_A after the quoted file name.
    fields.byPosition = 0;
    fields.key = QStringLiteral("V_A");
    m_dialogs.Script("AskTableConsolidation", fields);
    ASSERT_TRUE(Run(*document, CommandId::TableConsolidation));
    EXPECT_EQ(CommandText(), QStringLiteral("TOTAL TO \"/t/s.rep\"  KEY V_A"));

    // A quote inside the name would end the quoted file name early, so nothing is composed and the
    // buffer still holds the previous text.
    fields.newReportName = QStringLiteral("/t/\"s.rep");
    m_dialogs.Script("AskTableConsolidation", fields);
    ASSERT_TRUE(Run(*document, CommandId::TableConsolidation));
    EXPECT_TRUE(WasShown(QStringLiteral("无效的路径或文件名!")));
    EXPECT_EQ(CommandText(), QStringLiteral("TOTAL TO \"/t/s.rep\"  KEY V_A"));

    // A report without formulas: no recalculation after the consolidation writes the command text again.
    CZaqsDoc* plain = NewReport(3, 3);
    ASSERT_NE(plain, nullptr);
    fields = {};
    fields.varAreaCondition = QStringLiteral("V_B>0");
    m_dialogs.Script("AskVarAreaConsolidation", fields);
    plain->OnVarAreaConsolidation();
    // The page condition is empty, so the semicolon follows FOR directly and keeps the area
    // condition in second place.
    EXPECT_EQ(CommandText(), QStringLiteral("GTOTAL FOR ; V_B>0"));
    EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), mode);
}

TEST_F(DocWizardCommandsTest, ThePivotOffersTheSelectedArea)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    // Selections count from 0, so (0,0) to (1,1) is offered as A1:B2.
    Select(*document, {0, 0}, {1, 1});
    m_dialogs.Script("AskMultiAreaPivot", MultiAreaPivotFields{QStringLiteral("A1:B2"), QStringLiteral("北京")});
    ASSERT_TRUE(Run(*document, CommandId::Pivot));
    EXPECT_EQ(m_dialogs.RequestOf<MultiAreaPivotFields>(0).areas, QStringLiteral("A1:B2"));
    EXPECT_EQ(CommandText(), QStringLiteral("BROWSE A1:B2/北京"));
}

TEST_F(DocWizardCommandsTest, TheWizardsGetThePagesKeywordValuesAndOnlyTheFindDialogItsEndEntry)
{
    const int years[] = {2008, 2007, 2008};
    const QString path = MakeReport(
        QStringLiteral("years.rep"), 4, 3, 3, {},
        [](CTable& table) {
            int row = 1, col = 1;
            EXPECT_EQ(table.AccessKeywordCell(1, 2, row, col), 0); // 年 in A1
        },
        [&years](CTable& table, quint32 page) {
            // Pages count from 1, hence the index page - 1.
            EXPECT_EQ(table.SetPageKeyword(2, CellValue::OfNumber(years[page - 1]), page, false), 0);
        });
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    Run(*document, CommandId::TableConsolidation); // cancelled
    // Requests are recorded even without an answer; the indices 0 and 1 below follow this order.
    Run(*document, CommandId::Find);
    const QStringList found{QStringLiteral("2008"), QStringLiteral("2007")};
    ASSERT_EQ(m_dialogs.CallNames(), (QStringList{QStringLiteral("AskTableConsolidation"), QStringLiteral("ShowFind")}));
    // Three pages give two entries: 2008 repeats on page 3 and keeps its first place.
    EXPECT_EQ(m_dialogs.RequestOf<ConsolidationWizardFields>(0).years, found);
    EXPECT_EQ(m_dialogs.RequestOf<FindFields>(1).keywords.years, found + QStringList{QStringLiteral("0")});
}

// The document's drill-down from the current cell to the ledger: when it is offered, and what reaches a ledger
// viewer (none is installed in the program, so nothing is shown there).
#include "calc/LedgerViewer.h"
#include "document/CommandIds.h"
#include "document/CommandRoute.h"
#include "model/IDataExchange.h"
#include "model/Table.h"
#include "tests/document/DocumentRoadFixture.h"

namespace {

// Takes every formula whose first call is QM for a ledger formula.
class LedgerExchange : public CBasicDataExchange
{
public:
    bool IsLedgerFormula(const QString& formula) override { return formula.startsWith(u"QM("_qs); }
};

class RecordingLedgerViewer : public ILedgerViewer
{
public:
    void ShowLedger(const LedgerQuery& query) override { queries.push_back(query); }
    std::vector<LedgerQuery> queries;
};

class LedgerDrillDocTest : public DocumentRoadTest
{
protected:
    void SetUp() override
    {
        DocumentRoadTest::SetUp();
        m_services.UseDataExchange(std::make_unique<LedgerExchange>());
    }
    void TearDown() override
    {
        SetProgramLedgerViewer(nullptr);
        DocumentRoadTest::TearDown();
    }

    // A1 holds a ledger formula (stored as checked: no formula server is loaded), B1 an ordinary one.
    CZaqsDoc* OpenLedgerReport()
    {
        const QString path = MakeReport(
            QStringLiteral("ledger.rep"), 2, 3, 1, {{"B1", "1 + 2"}},
            [](CTable& table) {
                EXPECT_EQ(table.StoreAreaFormula(Area(u"A1"_qs), u"qm(1001,月,2008)"_qs), FormulaStoreOutcome::Stored);
            },
            {});
        return m_pShell->OpenDocumentFile(path);
    }

    static bool IsEnabled(CZaqsDoc& document)
    {
        CCmdUI ui(CommandId::DrillToLedger);
        CCommandRoute({&document}).Update(ui);
        return ui.IsEnabled();
    }
    static void SelectCell(CZaqsDoc& document, qint16 row, qint16 col)
    {
        const CellPos cell{row, col};
        document.SetSelection(DocSelection{cell, cell, cell});
    }
};

} // namespace

TEST_F(LedgerDrillDocTest, OfferedOnALedgerFormulaInDataStateOnly)
{
    CZaqsDoc* document = OpenLedgerReport();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->IsDataState());
    SelectCell(*document, 0, 0);
    EXPECT_TRUE(IsEnabled(*document));
    SelectCell(*document, 0, 1);
    EXPECT_FALSE(IsEnabled(*document));
    SelectCell(*document, 1, 0);  // no formula
    EXPECT_FALSE(IsEnabled(*document));
}

TEST_F(LedgerDrillDocTest, TheViewerGetsTheQueryOfTheCellAndNothingIsShownWithoutOne)
{
    CZaqsDoc* document = OpenLedgerReport();
    ASSERT_NE(document, nullptr);
    SelectCell(*document, 0, 0);
    EXPECT_TRUE(CCommandRoute({document}).Execute(CommandId::DrillToLedger));  // no viewer: nothing happens

    RecordingLedgerViewer viewer;
    SetProgramLedgerViewer(&viewer);
    EXPECT_TRUE(CCommandRoute({document}).Execute(CommandId::DrillToLedger));
    ASSERT_EQ(viewer.queries.size(), 1u);
    EXPECT_EQ(viewer.queries[0].accountCodes, u"1001"_qs);
    // Without servers the call's arguments are not known: today's year and month.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(viewer.queries[0].year, today.year());
    EXPECT_EQ(viewer.queries[0].period, QString::number(today.month()));
}

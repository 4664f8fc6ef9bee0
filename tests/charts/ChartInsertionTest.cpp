// A chart made from the selected cells: the areas refused before the dialog, the dialog's defaults, the
// counter that names charts, and the item made in its frame.
#include "charts/ChartInsertion.h"
#include "charts/ChartPainter.h"
#include "document/DocumentEnvironment.h"
#include "document/GraphItem.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "tests/document/DocumentRoadFixture.h"

namespace {

class ChartInsertionTest : public DocumentRoadTest
{
protected:
    // ASSERT macros cannot be used in a function that returns a value, so a failure is recorded
    // with EXPECT and null is returned. The tests check the pointer before they use it.
    CZaqsDoc* DataReport(int rows, int cols)
    {
        CZaqsDoc* document = m_pShell->NewDocument();
        EXPECT_NE(document, nullptr);
        if (!document)
            return nullptr;
        EXPECT_EQ(document->CmdSetTableSize(rows, cols), 1);
        EXPECT_NE(document->SwitchToDataState(false), 0);
        return document;
    }
    // Both corners belong to the selection and count from zero: {0, 0} to {39, 24} is 40 rows by
    // 25 columns.
    static void Select(CZaqsDoc& document, CellPos from, CellPos to)
    {
        document.SetSelection(DocSelection{from, from, to});
    }
    // A chart over A1:D4 in the frame (50, 60, 300 x 200).
    static CGraphItem* ChartOverA1D4(CZaqsDoc& document)
    {
        ChartSettings settings;
        settings.SetArea(0, 0, 3, 3);
        return ChartInsertion::InsertChart(document, settings, QRect(50, 60, 300, 200));
    }
    // Plays a user who changes some fields and confirms. The name and the area stay as the dialog
    // was given them, so the test can follow both into the settings. The range of 1 comes back as
    // all pages and the keyword 4 as the page label kind.
    static AreaChartFields Confirmed(const AreaChartFields& asked)
    {
        AreaChartFields fields = asked;
        fields.chartType = 3;
        fields.dataGroup = 1;
        fields.range = 1;
        fields.keyword = 4;
        fields.title = QStringLiteral("收支");
        return fields;
    }

    // Handed to PrepareAreaChart directly, so these tests need no dialogs installed in the global
    // services.
    CFakeAppDialogs m_appDialogs;
};

} // namespace

TEST_F(ChartInsertionTest, AreasOfTheWrongShapeAreRefusedBeforeTheDialog)
{
    CZaqsDoc* document = DataReport(60, 40);
    ASSERT_NE(document, nullptr);
    struct Case
    {
        CellPos from;
        CellPos to;
        int message;
    };
    // A single column, a single row, and 39 x 26 = 1014 cells, which is over the limit of a
    // thousand. Each has a message of its own. The report is 60 x 40 so that the largest selection
    // fits in it.
    const Case cases[] = {
        {{0, 0}, {5, 0}, 63147},
        {{0, 0}, {0, 5}, 63148},
        {{0, 0}, {38, 25}, 63149},
    };
    for (const Case& c : cases) {
        Select(*document, c.from, c.to);
        // Cleared for each case, so the comparison below also proves that one refusal gives
        // exactly one message.
        m_pHost->m_messages.clear();
        EXPECT_FALSE(ChartInsertion::PrepareAreaChart(*document, m_appDialogs).has_value()) << c.message;
        EXPECT_EQ(m_pHost->m_messages, QStringList{LoadResString(c.message)});
    }
    EXPECT_TRUE(m_appDialogs.Calls().empty());
    // 40 x 25 cells are a thousand: the dialog opens.
    Select(*document, {0, 0}, {39, 24});
    // No answer is scripted and the result is ignored: what counts is that the dialog was asked at
    // all.
    ChartInsertion::PrepareAreaChart(*document, m_appDialogs);
    EXPECT_EQ(m_appDialogs.CallNames(), QStringList{"AskAreaChart"});
}

TEST_F(ChartInsertionTest, TheCounterNamesTheChartAndGrowsOnlyWhenConfirmed)
{
    CZaqsDoc* document = DataReport(10, 5);
    ASSERT_NE(document, nullptr);
    document->SetChartCounter(3);
    Select(*document, {1, 1}, {4, 3});
    // The cancelled round shows what the dialog is offered and that the number is not used up: the
    // name GRAPH_3 is offered again in the next round.
    m_appDialogs.ScriptCancel("AskAreaChart");
    EXPECT_FALSE(ChartInsertion::PrepareAreaChart(*document, m_appDialogs).has_value());
    EXPECT_EQ(document->ChartCounter(), 3);
    const AreaChartFields asked = m_appDialogs.RequestOf<AreaChartFields>(0);
    EXPECT_EQ(asked.name, QStringLiteral("GRAPH_3"));
    EXPECT_EQ(asked.title, LoadResString(63173));
    EXPECT_EQ(asked.xTitle, LoadResString(63174));
    EXPECT_EQ(asked.area.firstRow, 1);
    EXPECT_EQ(asked.area.lastCol, 3);

    m_appDialogs.Script("AskAreaChart", Confirmed(asked));
    // Confirming takes the counter from 3 to 4 while the settings keep the name made from 3, so
    // the dialog after it offers GRAPH_4.
    const std::optional<ChartSettings> settings = ChartInsertion::PrepareAreaChart(*document, m_appDialogs);
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(document->ChartCounter(), 4);
    EXPECT_EQ(settings->Text(ChartSettings::kName), QStringLiteral("GRAPH_3"));
    EXPECT_EQ(settings->ChartType(), 3);
    EXPECT_FALSE(settings->SeriesInRows());
    EXPECT_TRUE(settings->AllPages());
    EXPECT_EQ(settings->PageLabelKind(), 4);
    EXPECT_EQ(settings->DataGroup(), 1);
    EXPECT_EQ((QList<int>{settings->FirstRow(), settings->FirstCol(), settings->LastRow(), settings->LastCol()}),
              (QList<int>{1, 1, 4, 3}));
    EXPECT_EQ(settings->Font(ChartSettings::kTitleFont), ChartFont{});
    // The titles are the report's: the next dialog opens with them.
    EXPECT_EQ(document->GetTable()->GetIndexedString(0), QStringLiteral("收支"));
    m_appDialogs.ScriptCancel("AskAreaChart");
    ChartInsertion::PrepareAreaChart(*document, m_appDialogs);
    EXPECT_EQ(m_appDialogs.RequestOf<AreaChartFields>(2).title, QStringLiteral("收支"));
    EXPECT_EQ(m_appDialogs.RequestOf<AreaChartFields>(2).name, QStringLiteral("GRAPH_4"));
}

TEST_F(ChartInsertionTest, TheFrameIsCentredAndCutToTheVisibleArea)
{
    // In an area of 600 x 400 the frame has its full 300 x 200 and is centred: 40 + (600 - 300) /
    // 2 = 190 and 20 + (400 - 200) / 2 = 120.
    EXPECT_EQ(ChartInsertion::ChartFrame(QRect(40, 20, 600, 400)), QRect(190, 120, 300, 200));
    // An area smaller than that is filled except for one pixel on each side: 250 x 150 leaves 248
    // x 148, starting at (41, 21).
    EXPECT_EQ(ChartInsertion::ChartFrame(QRect(40, 20, 250, 150)), QRect(41, 21, 248, 148));
}

TEST_F(ChartInsertionTest, TheNewChartIsLaidOutForItsFrameOnTheCurrentPage)
{
    CZaqsDoc* document = DataReport(10, 5);
    ASSERT_NE(document, nullptr);
    CGraphItem* chart = ChartOverA1D4(*document);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetRect(), QRect(50, 60, 300, 200));
    EXPECT_EQ(chart->GetBaseExtent(), QSize(300, 200));
    EXPECT_EQ(chart->layoutSize, QSize(300, 200));
    // Three and thirteen sixteenths of the frame, cut to whole pixels: 56.25 gives 56, 37.5 gives
    // 37, 243.75 gives 243 and 162.5 gives 162. The expected rectangle is built from two corner
    // points because the stored right and bottom are the edges themselves, not a size added to the
    // left and top.
    EXPECT_EQ(chart->settings.Rect(ChartSettings::kChartRect), QRect(QPoint(56, 37), QPoint(243, 162)));
    EXPECT_EQ(chart->page, document->GetCurrentPage());
    EXPECT_EQ(chart->settings.Page(), document->GetCurrentPage());
    EXPECT_EQ(document->CountCharts(), 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ChartInsertionTest, TheViewGetsEachChartWithAFreshPicture)
{
    CZaqsDoc* document = DataReport(10, 5);
    ASSERT_NE(document, nullptr);
    CGraphItem* chart = ChartOverA1D4(*document);
    ASSERT_NE(chart, nullptr);
    // Without the chart subsystem installed a chart is only its place.
    QList<EmbeddedItemPlacement> placements = document->GetEmbeddedItems();
    ASSERT_EQ(placements.size(), 1);
    EXPECT_EQ(placements[0].rect, QRect(50, 60, 300, 200));
    EXPECT_TRUE(placements[0].picture.isEmpty());

    // The painter is installed in the environment shared by the whole process. The first half of
    // this test needs it absent, which is why it goes in here and is taken out again at the end.
    CChartPainter::Install();
    placements = document->GetEmbeddedItems();
    EXPECT_FALSE(placements[0].picture.isEmpty());
    EXPECT_FALSE(chart->needsRedraw);
    // A value in its area makes it stale; one outside does not.
    document->UpdateChartsForCell(8, 4);
    EXPECT_FALSE(chart->needsRedraw);
    document->UpdateChartsForCell(2, 2);
    EXPECT_TRUE(chart->needsRedraw);
    document->GetEmbeddedItems();
    EXPECT_FALSE(chart->needsRedraw);
    CDocumentEnvironment::Instance().SetChartPainter(nullptr);
}

// Charts through the clipboard: a copy changes nothing, a paste makes a renamed chart on the current page, and
// a block that is not a chart, or a paste in format state, leaves the report as it was.
#include "document/ChartClipboard.h"
#include "document/GraphItem.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "tests/document/DocumentRoadFixture.h"

namespace {

class ChartClipboardTest : public DocumentRoadTest
{
protected:
    // Returns null on failure, since ASSERT macros cannot be used in a function that returns a
    // value; callers check the pointer themselves.
    CZaqsDoc* NewReport(bool dataState)
    {
        CZaqsDoc* document = m_pShell->NewDocument();
        EXPECT_NE(document, nullptr);
        if (!document)
            return nullptr;
        // The size is set while the new document is still in format state, before the optional
        // switch to data state.
        EXPECT_EQ(document->CmdSetTableSize(10, 6), 1);
        if (dataState) {
            EXPECT_NE(document->SwitchToDataState(false), 0);
        }
        return document;
    }
    // Page 5, the position and the name are values a paste should replace, while extent and chart
    // type should survive. All differ from what the tests expect of the document, so a field left
    // over from the block shows up.
    static QByteArray ChartBlock()
    {
        CGraphItem chart;
        chart.page = 5;
        chart.position = QPoint(30, 40);
        chart.SetExtent(QSize(300, 200));
        chart.settings.SetArea(0, 0, 3, 3);
        chart.settings.SetChartType(8);
        chart.settings.SetText(ChartSettings::kName, QStringLiteral("原名"));
        return CChartClipboard::CopyChart(chart);
    }
};

} // namespace

TEST_F(ChartClipboardTest, APastedChartIsRenamedAndPlacedOnTheCurrentPage)
{
    CZaqsDoc* document = NewReport(true);
    ASSERT_NE(document, nullptr);
    // The counter gives the name and then moves on: 3 yields GRAPH_3 and leaves 4 for the next
    // chart.
    document->SetChartCounter(3);
    document->SetModifiedFlag(false);
    CGraphItem* pasted = CChartClipboard::PasteChart(*document, ChartBlock(), QPoint(70, 80));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->settings.Text(ChartSettings::kName), QStringLiteral("GRAPH_3"));
    EXPECT_EQ(document->ChartCounter(), 4);
    // The page is kept both in the item and in its chart settings, and the two must agree after a
    // paste.
    EXPECT_EQ(pasted->page, document->GetCurrentPage());
    EXPECT_EQ(pasted->settings.Page(), document->GetCurrentPage());
    EXPECT_EQ(pasted->position, QPoint(70, 80));
    EXPECT_EQ(pasted->GetExtent(), QSize(300, 200));
    EXPECT_EQ(pasted->settings.ChartType(), 8);
    EXPECT_TRUE(document->IsModified());
    // Copying it back changes nothing.
    document->SetModifiedFlag(false);
    EXPECT_EQ(CChartClipboard::CopyChart(*pasted).size(), CGraphItem::kStoredSize);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ChartClipboardTest, ABlockThatIsNotAChartLeavesTheListAsItWas)
{
    CZaqsDoc* document = NewReport(true);
    ASSERT_NE(document, nullptr);
    // A valid chart goes in first, so the loop can show that a refused block neither removes it
    // nor changes which chart is current.
    ASSERT_NE(CChartClipboard::PasteChart(*document, ChartBlock(), std::nullopt), nullptr);
    const int current = document->GetCurrentChart();
    document->SetModifiedFlag(false);
    // Four kinds of bad block: foreign bytes, a chart cut to 468 bytes, a chart with one byte too
    // many, and an empty block. The length has to match exactly, not just suffice.
    for (const QByteArray& block : {QByteArray(200, '\x11'), ChartBlock().left(468), ChartBlock() + "x", QByteArray()}) {
        // Cleared in each round, so every refusal must produce exactly one message of its own.
        m_pHost->m_messages.clear();
        EXPECT_EQ(CChartClipboard::PasteChart(*document, block, std::nullopt), nullptr) << block.size();
        EXPECT_EQ(m_pHost->m_messages, QStringList{LoadResString(62004)});
        EXPECT_EQ(document->Items().size(), 1u);
        EXPECT_EQ(document->GetCurrentChart(), current);
    }
    EXPECT_FALSE(document->IsModified());
    // Still 1 from the valid paste: refused blocks use up no chart number.
    EXPECT_EQ(document->ChartCounter(), 1);
}

TEST_F(ChartClipboardTest, NoChartIsPastedInFormatState)
{
    CZaqsDoc* document = NewReport(false);
    ASSERT_NE(document, nullptr);
    // The block itself is valid; the document's state alone causes the refusal, and it has a
    // different message from that for a bad block.
    EXPECT_EQ(CChartClipboard::PasteChart(*document, ChartBlock(), std::nullopt), nullptr);
    EXPECT_TRUE(document->Items().empty());
    EXPECT_EQ(m_pHost->m_messages, QStringList{LoadResString(62722)});
}

// The chart window's commands on the current chart: stepping through the charts (other objects skipped), the
// open-chart names, the type, the data groups and the titles.
#include "charts/ChartEditor.h"
#include "charts/ChartInsertion.h"
#include "document/GraphItem.h"
#include "model/Table.h"
#include "tests/document/DocumentRoadFixture.h"

namespace {

// Gives each test a new document with a table of 10 by 6, switched to the data state before any
// chart is inserted.
class ChartEditorTest : public DocumentRoadTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because m_pShell is used right after it. A failed ASSERT in
        // here keeps the test body from running.
        DocumentRoadTest::SetUp();
        m_pDocument = m_pShell->NewDocument();
        ASSERT_NE(m_pDocument, nullptr);
        ASSERT_EQ(m_pDocument->CmdSetTableSize(10, 6), 1);
        ASSERT_NE(m_pDocument->SwitchToDataState(false), 0);
    }
    // A chart over A1:D4 named `name`, made current.
    CGraphItem* AddChart(const QString& name)
    {
        ChartSettings settings;
        settings.SetArea(0, 0, 3, 3);
        settings.SetDataGroup(1);
        settings.SetSeriesInRows(true);
        CGraphItem::WriteName(settings, name, *m_pDocument->GetTable());
        return ChartInsertion::InsertChart(*m_pDocument, settings, QRect(10, 10, 300, 200));
    }
    // Reads the record stored in the document, not a copy, so a test sees what the editor really
    // wrote. A chart has to be current: the index is used unchecked, and the cast throws if the
    // item is not a CGraphItem.
    const ChartSettings& CurrentSettings() const
    {
        return dynamic_cast<const CGraphItem&>(*m_pDocument->Items()[size_t(m_pDocument->GetCurrentChart())]).settings;
    }

    CZaqsDoc* m_pDocument = nullptr;
};

} // namespace

TEST_F(ChartEditorTest, StepsGoThroughTheChartsOnly)
{
    CChartEditor editor(*m_pDocument);
    EXPECT_FALSE(editor.HasCharts());
    AddChart(QStringLiteral("一"));
    for (const auto step : {CChartEditor::Step::First, CChartEditor::Step::Previous, CChartEditor::Step::Next,
                            CChartEditor::Step::Last})
        EXPECT_FALSE(editor.CanStep(step));
    // Takes index 1 among the items, so the charts end up at 0, 2 and 3.
    m_pDocument->Items().push_back(std::make_unique<CComItem>(CComItem::OleObject));
    AddChart(QStringLiteral("二"));
    AddChart(QStringLiteral("三"));
    // Inserting makes the new chart current, here the last one, so there is no next.
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 3);
    EXPECT_FALSE(editor.CanStep(CChartEditor::Step::Next));
    ASSERT_TRUE(editor.StepTo(CChartEditor::Step::Previous));
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 2);
    // From 2 the step passes over the object at 1 and lands on 0.
    ASSERT_TRUE(editor.StepTo(CChartEditor::Step::Previous));
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 0);
    ASSERT_TRUE(editor.StepTo(CChartEditor::Step::Last));
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 3);
}

TEST_F(ChartEditorTest, TheOpenListNamesUnnamedChartsByTheirPlace)
{
    CChartEditor editor(*m_pDocument);
    AddChart(QStringLiteral("收入"));
    AddChart(QStringLiteral("一个相当长的图表名称超过二十个字符的名字"));
    AddChart(QString());
    const QStringList names = editor.ChartNames();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], QStringLiteral("收入"));
    EXPECT_EQ(names[1], QStringLiteral("一个相当长的图表名称超过二十个字符的名字").left(20));
    // The place counts from 0, so the third chart is GRA2.
    EXPECT_EQ(names[2], QStringLiteral("GRA2"));
    ASSERT_TRUE(editor.OpenChart(0));
    EXPECT_EQ(m_pDocument->GetCurrentChart(), 0);
    // With three charts the valid places are 0 to 2.
    EXPECT_FALSE(editor.OpenChart(3));
}

TEST_F(ChartEditorTest, TypeAndGroupsChangeTheStoredRecord)
{
    CChartEditor editor(*m_pDocument);
    AddChart(QStringLiteral("图"));
    // Cleared so that the check below sees the change of type and not the insertion of the chart.
    m_pDocument->SetModifiedFlag(false);
    ASSERT_TRUE(editor.SetChartType(4));
    EXPECT_EQ(CurrentSettings().ChartType(), 4);
    EXPECT_TRUE(m_pDocument->IsModified());
    EXPECT_FALSE(editor.SetChartType(10));
    // Three data rows: groups 1 to 3.
    EXPECT_FALSE(editor.CanStepGroup(-1));
    // AddChart starts at group 1, so two steps reach 3, the last one.
    ASSERT_TRUE(editor.StepGroup(+1));
    ASSERT_TRUE(editor.StepGroup(+1));
    EXPECT_EQ(CurrentSettings().DataGroup(), 3);
    EXPECT_FALSE(editor.CanStepGroup(+1));
    // The area is 4 by 4, so there are as many groups by column as by row and group 3 stays valid
    // after the swap.
    ASSERT_TRUE(editor.SwapRowsAndColumns());
    EXPECT_FALSE(CurrentSettings().SeriesInRows());
    EXPECT_EQ(CurrentSettings().DataGroup(), 3);
    // Grouped types draw every group: no stepping.
    ASSERT_TRUE(editor.SetChartType(3));
    // The stored group is still 3, so a step back is refused because of the type and not because
    // of the range.
    EXPECT_FALSE(editor.CanStepGroup(-1));
}

TEST_F(ChartEditorTest, ATitleIsTheReportsAndClearsTheOlderField)
{
    CChartEditor editor(*m_pDocument);
    CGraphItem* chart = AddChart(QStringLiteral("图"));
    // A copy: the old title reaches the chart only through UpdateChartSettings.
    ChartSettings old = chart->settings;
    old.SetText(ChartSettings::kOldXTitle, QStringLiteral("旧标题"));
    ASSERT_TRUE(m_pDocument->UpdateChartSettings(old));
    ASSERT_TRUE(editor.SetTitle(CChartEditor::Title::X, QStringLiteral("月份")));
    // The new title lives in the table's indexed strings, at index 1 for the X title, and the
    // chart's own older field is emptied.
    EXPECT_EQ(m_pDocument->GetTable()->GetIndexedString(1), QStringLiteral("月份"));
    EXPECT_EQ(editor.TitleText(CChartEditor::Title::X), QStringLiteral("月份"));
    EXPECT_TRUE(CurrentSettings().Text(ChartSettings::kOldXTitle).isEmpty());

    // Taken by value before the change, to show that setting the Y title's font leaves the X
    // title's alone.
    const ChartFont xFont = CurrentSettings().Font(ChartSettings::kXTitleFont);
    ChartFont bold;
    bold.bold = true;
    bold.height = 16;
    ASSERT_TRUE(editor.SetTitleFont(ChartElement::YTitle, bold));
    EXPECT_EQ(CurrentSettings().Font(ChartSettings::kYTitleFont), bold);
    EXPECT_EQ(CurrentSettings().Font(ChartSettings::kXTitleFont), xFont);
    EXPECT_EQ(editor.TitleFont(ChartElement::YTitle), bold);
}

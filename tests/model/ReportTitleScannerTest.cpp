#include "model/ReportTitleScanner.h"

#include "tests/tools/TestReportBuilder.h"
#include "tests/model/ServiceScope.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ReportTitleScannerTest : public ::testing::Test
{
protected:
    void SetUp() override { m_services.UseTableServices(); }
    void TearDown() override
    {
        if (m_builder)
            m_builder->Finish();
    }
    CTestReportBuilder& Report(int rows, int cols)
    {
        m_builder = std::make_unique<CTestReportBuilder>(m_dir.filePath(QStringLiteral("r.rep")), rows, cols);
        return *m_builder;
    }
    void Headings(int row, std::initializer_list<const char16_t*> texts)
    {
        int col = 1;
        for (const char16_t* text : texts)
            m_builder->Heading(row, col++, QString::fromUtf16(text));
    }

    ServiceScope m_services;
    QTemporaryDir m_dir;
    std::unique_ptr<CTestReportBuilder> m_builder;
};

TEST_F(ReportTitleScannerTest, ARepeatOfTheSecondHeadingStartsASecondArea)
{
    Report(20, 8);
    Headings(3, {u"资产", u"行次", u"年初数", u"期末数", u"负债", u"行次", u"年初数", u"期末数"});
    m_builder->Pages(1);
    CReportTitleScanner scanner(&m_builder->Table(), QStringLiteral("企业资产负债表"));
    EXPECT_EQ(scanner.HeadingLine(), 3);
    EXPECT_EQ(scanner.GetAreaCount(), 2);
    EXPECT_EQ(scanner.AreaStart(0), 1);
    EXPECT_EQ(scanner.AreaStart(1), 6);
    // A heading that names the column is taken; others take the next column.
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("年初数")), QStringLiteral("C4:C20"));
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("报表项数值")), QStringLiteral("D4:D20"));
    EXPECT_EQ(scanner.GetRange(1, QStringLiteral("年初数")), QStringLiteral("G4:G20"));
    EXPECT_EQ(scanner.GetRange(2, QStringLiteral("年初数")), QString()) << "no third area";
    EXPECT_EQ(scanner.GetRange(-1, QStringLiteral("报表编号")), QString());
}

TEST_F(ReportTitleScannerTest, TheFirstHeadingRepeatedGivesAnAreaPerRepeat)
{
    Report(10, 6);
    Headings(2, {u"项目", u"金额", u"项目", u"金额", u"项目", u"金额"});
    m_builder->Pages(1);
    CReportTitleScanner scanner(&m_builder->Table(), QStringLiteral("企业利润表"));
    EXPECT_EQ(scanner.GetAreaCount(), 3);
    EXPECT_EQ(scanner.AreaStart(1), 3);
    EXPECT_EQ(scanner.AreaStart(2), 5);
}

TEST_F(ReportTitleScannerTest, TitleCellsAndFixedWords)
{
    Report(10, 5);
    m_builder->Heading(1, 2, QStringLiteral("资产负债表")).Heading(1, 5, QStringLiteral("会 企 01 表"));
    m_builder->Heading(2, 1, QStringLiteral("编制单位")).Heading(2, 4, QStringLiteral("单位：元"));
    m_builder->Pages(1);
    CReportTitleScanner balance(&m_builder->Table(), QStringLiteral("事业单位资产负债表"));
    EXPECT_EQ(balance.GetAreaCount(), 1);
    EXPECT_EQ(balance.GetRange(0, QStringLiteral("报表编号")), QStringLiteral("E1"));
    EXPECT_EQ(balance.GetRange(0, QStringLiteral("货币单位")), QStringLiteral("D2"));
    EXPECT_EQ(balance.GetRange(0, QStringLiteral("报表名称")), QString());
    EXPECT_EQ(balance.GetRange(0, QStringLiteral("编制单位")), QStringLiteral("单位名称"));
    EXPECT_EQ(balance.GetRange(0, QStringLiteral("报表报告日")), QStringLiteral("年月日"));
    EXPECT_EQ(balance.GetRange(0, QStringLiteral("报表报告期")), QStringLiteral("年月日"));
    CReportTitleScanner profit(&m_builder->Table(), QStringLiteral("企业利润表"));
    EXPECT_EQ(profit.GetRange(0, QStringLiteral("报表报告期")), QStringLiteral("年月"));
}

TEST_F(ReportTitleScannerTest, TheTitleCellsFallBackToLooserTexts)
{
    Report(10, 5);
    m_builder->Heading(3, 3, QStringLiteral("02表")).Heading(4, 2, QStringLiteral("万元"));
    m_builder->Heading(5, 5, QStringLiteral("会计表")); // row 5 is past the title rows
    m_builder->Pages(1);
    CReportTitleScanner scanner(&m_builder->Table(), QStringLiteral("企业利润表"));
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("报表编号")), QStringLiteral("C3"));
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("货币单位")), QStringLiteral("B4"));
}

TEST_F(ReportTitleScannerTest, WithoutAHeadingRowTheItemColumnsTakeColumnOneTwoThree)
{
    Report(30, 4);
    m_builder->Type(2, 1, CTestReportBuilder::kCharacter);
    m_builder->Pages(1);
    CReportTitleScanner scanner(&m_builder->Table(), QStringLiteral("企业利润表"));
    EXPECT_EQ(scanner.HeadingLine(), 0);
    EXPECT_EQ(scanner.GetAreaCount(), 1);
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("报表项名称")), QStringLiteral("A1:A30"));
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("报表项编号")), QStringLiteral("B1:B30"));
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("报表项公式")), QStringLiteral("C1:C30"));
}

TEST_F(ReportTitleScannerTest, ARowWithARepeatedNeighbourOrAnEmptyCellIsNoHeadingRow)
{
    Report(10, 3);
    Headings(1, {u"甲", u"甲", u"乙"});
    Headings(2, {u"甲", u"乙"}); // column 3 empty
    m_builder->Pages(1);
    CReportTitleScanner scanner(&m_builder->Table(), QStringLiteral("企业利润表"));
    EXPECT_EQ(scanner.HeadingLine(), 0);
}

TEST_F(ReportTitleScannerTest, AReportWithoutPagesReadsEmpty)
{
    Report(10, 3);
    Headings(3, {u"甲", u"乙", u"丙"});
    m_builder->Heading(1, 1, QStringLiteral("会企01表"));
    m_builder->Pages(0);
    ASSERT_EQ(m_builder->Table().GetPageCount(), 0u);
    CReportTitleScanner scanner(&m_builder->Table(), QStringLiteral("企业利润表"));
    EXPECT_EQ(scanner.HeadingLine(), 0);
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("报表编号")), QString());
    CReportTitleScanner none(nullptr, QStringLiteral("企业利润表"));
    EXPECT_EQ(none.GetAreaCount(), 1);
    EXPECT_EQ(none.GetRange(0, QStringLiteral("报表项名称")), QString());
}

TEST_F(ReportTitleScannerTest, BothExpenditureDetailNamesTurnRowsAndColumnsRound)
{
    Report(6, 10);
    for (int row = 1; row <= 6; ++row)
        m_builder->Heading(row, 2, QStringLiteral("项%1").arg(row));
    m_builder->Pages(1);
    CReportTitleScanner scanner(&m_builder->Table(), QStringLiteral("事业单位经营支出明细表事业单位事业支出明细表"));
    EXPECT_TRUE(scanner.IsColumnsMode());
    EXPECT_EQ(scanner.HeadingLine(), 2);
    EXPECT_EQ(scanner.GetRange(0, QStringLiteral("项3")), QStringLiteral("C3:J3"));
    CReportTitleScanner rows(&m_builder->Table(), QStringLiteral("事业单位经营支出明细表"));
    EXPECT_FALSE(rows.IsColumnsMode());
}

} // namespace

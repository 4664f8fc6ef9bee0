/*
 * Checks how a column format and a number of areas become a list of elements, how an element gets
 * its cell range, and how the ranges go to an XML area file and back. The usual path is SetFormat,
 * ParseFormat, SetCellRange, SetConfigPath and SaveConfig; a second table then finds the same file
 * from the list name alone. BuildFromReport takes the ranges from a report's headings instead.
 * Messages go to the fixture's host, where the tests look at them.
 */
#include "model/AuditColumnFormat.h"
#include "model/AuditDefTable.h"
#include "model/AuditDefaults.h"
#include "model/AuditList.h"

#include "tests/model/ServicesTestSupport.h"
#include "tests/tools/TestReportBuilder.h"

#include <QDir>
#include <QFileInfo>

namespace {

class AuditDefTableTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        m_services.UseTableServices();
        m_config = TempPath(QStringLiteral("config"));
        QDir().mkpath(m_config);
    }
    QString ConfigFile(const QString& name) const { return QDir(m_config).filePath(name); }

    QString m_config;
};

TEST(AuditColumnFormatTest, LinesGiveNameTypeAndSize)
{
    const struct {
        const char16_t* line;
        const char16_t* name;
        const char16_t* type;
        const char16_t* size;
    } cases[] = {
        {u"报表编号,C..20", u"报表编号", u"C", u"20"}, {u"报表报告日,C8", u"报表报告日", u"C", u"8"},
        {u"报表项数值,D20.2", u"报表项数值", u"D", u"2"}, {u"报表项数值, D20.2", u"报表项数值", u"D", u"2"},
        {u" 名 称 ,C..5", u" 名 称 ", u"C", u"5"},       {u"x,12", u"x", u"C", u"12"},
        {u"x,D20", u"x", u"D", u"20"},
    };
    for (const auto& c : cases) {
        // The text after the comma gives type and size. The size is what follows the last dot, so
        // D20.2 gives 2 and C..20 gives 20; without a dot it is the whole number, as in C8. A
        // missing letter counts as C, and spaces are dropped after the comma but kept in the name.
        const AuditColumn column = AuditColumnFormat::ParseLine(QString::fromUtf16(c.line));
        EXPECT_EQ(column.name, QString::fromUtf16(c.name));
        EXPECT_EQ(column.type, QString::fromUtf16(c.type));
        EXPECT_EQ(column.size, QString::fromUtf16(c.size));
    }
    // Carriage returns, lines without a comma and a final line break are no columns.
    EXPECT_EQ(AuditColumnFormat::Parse(QStringLiteral("a,C..2\r\nno comma\r\nb,D20.2\r\n")).size(), 2u);
}

TEST_F(AuditDefTableTest, TheEnterpriseFormatForTwoAreasGivesTwentyElements)
{
    CAuditDefTable table(AuditFlavour::Program, m_config);
    table.SetFormat(AuditDefaults::EnterpriseFormat());
    // The ten columns of the format are repeated for each area, so 2 areas give 20 elements and
    // element 13 is column 3 of area 1. The ranges start empty.
    table.ParseFormat(2);
    const std::vector<AuditDefElement>& elements = table.Elements();
    ASSERT_EQ(elements.size(), 20u);
    EXPECT_EQ(table.GetAreaCount(), 2);
    EXPECT_EQ(elements[3].type, QStringLiteral("C"));
    EXPECT_EQ(elements[3].size, QStringLiteral("8"));
    EXPECT_EQ(elements[9].type, QStringLiteral("D"));
    EXPECT_EQ(elements[9].size, QStringLiteral("2"));
    for (size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].area, i < 10 ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(elements[i].name, elements[i % 10].name);
        EXPECT_TRUE(elements[i].range.isEmpty());
    }
    table.SetCellRange(1, QStringLiteral("报表项数值"), QStringLiteral("H5:H40"));
    table.SetCellRange(2, QStringLiteral("报表项数值"), QStringLiteral("X1")); // no such area: nothing
    EXPECT_EQ(table.GetCellRange(1, QStringLiteral("报表项数值")), QStringLiteral("H5:H40"));
    // Name and area together pick an element: the range set for area 1 does not show in area 0.
    EXPECT_EQ(table.GetCellRange(0, QStringLiteral("报表项数值")), QString());
    table.ParseFormat(0);
    EXPECT_TRUE(table.Elements().empty());
}

TEST_F(AuditDefTableTest, AnEnterpriseFileRoundTripsWithOneAreaElementPerArea)
{
    const QString list = QStringLiteral("企业资产负债表");
    CAuditDefTable written(AuditFlavour::Program, m_config);
    written.SetFormat(CAuditList(AuditFlavour::Program, m_config).FindFormat(list));
    written.ParseFormat(2);
    // SetCellRange fills elements that exist already, so it has to follow ParseFormat; with no
    // matching element the call does nothing.
    written.SetCellRange(0, QStringLiteral("报表编号"), QStringLiteral("N2"));
    written.SetCellRange(1, QStringLiteral("报表项数值"), QStringLiteral("H5:H40"));
    written.SetConfigPath(ConfigFile(QStringLiteral("q_zcfzb.config")));
    ASSERT_TRUE(written.SaveConfig());
    const QString xml = QString::fromUtf8(ReadFile(ConfigFile(QStringLiteral("q_zcfzb.config"))));
    EXPECT_EQ(xml.count(QStringLiteral("<Area>")), 2);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cell name=\"报表编号\">N2</Cell>")));
    // A cell without a range is still written, as an empty element, so its name keeps its place
    // among the others.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cell name=\"报表名称\"/>")));

    CAuditDefTable read(AuditFlavour::Program, m_config);
    EXPECT_TRUE(read.CheckConfig(list));
    // Only the list name is given. The list supplies the output file Q_ZCFZB.TXT, and its
    // lower-case name with .config is the area file, which is why the table above had to be saved
    // as q_zcfzb.config.
    EXPECT_EQ(read.LoadConfig(list), CAuditDefTable::LoadResult::Loaded);
    EXPECT_EQ(read.GetAreaCount(), 2);
    EXPECT_EQ(read.GetCellRange(0, QStringLiteral("报表编号")), QStringLiteral("N2"));
    EXPECT_EQ(read.GetCellRange(1, QStringLiteral("报表项数值")), QStringLiteral("H5:H40"));
    EXPECT_EQ(read.FileName(), QStringLiteral("Q_ZCFZB.TXT"));
    EXPECT_TRUE(m_pHost->m_messages.isEmpty());
}

TEST_F(AuditDefTableTest, ABudgetFileHoldsOneAreaAndReadsBackWithItsAreas)
{
    const QString list = AuditDefaults::kBudgetIndicatorList;
    CAuditDefTable written(AuditFlavour::Program, m_config);
    written.SetFormat(AuditDefaults::BudgetIndicatorFormat());
    written.ParseFormat(2);
    written.SetCellRange(0, QStringLiteral("会计年度"), QStringLiteral("年"));
    written.SetCellRange(1, QStringLiteral("合计"), QStringLiteral("O4:O50"));
    written.SetConfigPath(ConfigFile(QStringLiteral("s_bnyszb.config")));
    ASSERT_TRUE(written.SaveConfig());
    const QString xml = QString::fromUtf8(ReadFile(ConfigFile(QStringLiteral("s_bnyszb.config"))));
    // The 15 columns of both areas stand in one Area element, 15 * 2 = 30 cells. The reader still
    // finds two areas, so for this list the count cannot come from the number of Area elements.
    EXPECT_EQ(xml.count(QStringLiteral("<Area>")), 1);
    EXPECT_EQ(xml.count(QStringLiteral("<Cell ")), 30);

    CAuditDefTable read(AuditFlavour::Program, m_config);
    EXPECT_TRUE(read.CheckConfig(list));
    EXPECT_EQ(read.LoadConfig(list), CAuditDefTable::LoadResult::Loaded);
    EXPECT_EQ(read.GetAreaCount(), 2);
    EXPECT_EQ(read.Elements().size(), 30u);
    EXPECT_EQ(read.GetCellRange(0, QStringLiteral("会计年度")), QStringLiteral("年"));
    EXPECT_EQ(read.GetCellRange(1, QStringLiteral("合计")), QStringLiteral("O4:O50"));
    EXPECT_TRUE(m_pHost->m_messages.isEmpty()) << m_pHost->m_messages.join(u'|').toStdString();
}

TEST_F(AuditDefTableTest, ANameThatDiffersStopsTheReadingWithTheFlavoursMessage)
{
    const QString list = QStringLiteral("企业利润表");
    const QString path = ConfigFile(QStringLiteral("q_lrb.config"));
    WriteFile(path, QStringLiteral("<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData><Area>"
                                   "<Cell name=\"报表编号\">N2</Cell><Cell name=\"报表名称\">利润表</Cell>"
                                   "<Cell name=\"别的\">C3</Cell><Cell name=\"报表报告期\">年月</Cell>"
                                   "</Area></ReportData>")
                        .toUtf8());
    const struct {
        AuditFlavour flavour;
        const char16_t* message;
    } cases[] = {{AuditFlavour::Program, u"OpenDefInterfaceXML error"},
                 {AuditFlavour::Library, u"数据对应关系错误,请使用ZAQ重新设置."}};
    for (const auto& c : cases) {
        // Both passes share one host, so old messages are cleared. The check and the load together
        // must then show one message, in the wording of the flavour.
        m_pHost->m_messages.clear();
        CAuditDefTable table(c.flavour, m_config);
        EXPECT_FALSE(table.CheckConfig(list));
        EXPECT_EQ(table.LoadConfig(list), CAuditDefTable::LoadResult::Mismatch);
        EXPECT_EQ(m_pHost->m_messages, QStringList{QString::fromUtf16(c.message)});
        // What was read before the wrong third name stays in the table; the cell after it is not
        // reached, though the file has a value for it.
        EXPECT_EQ(table.GetCellRange(0, QStringLiteral("报表名称")), QStringLiteral("利润表"));
        EXPECT_EQ(table.GetCellRange(0, QStringLiteral("报表报告期")), QString());
    }
}

TEST_F(AuditDefTableTest, AnAreaFileThatIsNoXmlFailsTheCheckAndStays)
{
    const QString path = ConfigFile(QStringLiteral("q_lrb.config"));
    WriteFile(path, "<ReportData><Area><Cell name=");
    CAuditDefTable table(AuditFlavour::Program, m_config);
    EXPECT_FALSE(table.CheckConfig(QStringLiteral("企业利润表")));
    EXPECT_EQ(table.LoadConfig(QStringLiteral("企业利润表")), CAuditDefTable::LoadResult::Unreadable);
    EXPECT_EQ(m_pHost->m_messages.size(), 1);
    // Unlike a wrong name, broken XML leaves no elements behind, and the file keeps its bytes.
    EXPECT_TRUE(table.Elements().empty());
    EXPECT_EQ(ReadFile(path), QByteArray("<ReportData><Area><Cell name="));
    // A missing file agrees with any format; a list no list carries is left alone.
    EXPECT_TRUE(table.CheckConfig(QStringLiteral("企业资产负债表")));
    EXPECT_TRUE(table.CheckConfig(QStringLiteral("没有这个表")));
    EXPECT_EQ(table.LoadConfig(QStringLiteral("没有这个表")), CAuditDefTable::LoadResult::Loaded);
}

TEST_F(AuditDefTableTest, BuildingFromAReportWritesTheAreaFileAndTheListFile)
{
    const QString report = TempPath(QStringLiteral("balance.rep"));
    CTestReportBuilder builder(report, 12, 8);
    const char16_t* headings[] = {u"资产", u"行次", u"年初数", u"期末数", u"负债", u"行次", u"年初数", u"期末数"};
    // Columns count from 1 and the array from 0. The headings fill row 3, two halves of four
    // columns each, so the items begin in row 4 and run to the report's last row, 12.
    for (int col = 1; col <= 8; ++col)
        builder.Heading(3, col, QString::fromUtf16(headings[col - 1]));
    builder.Heading(1, 8, QStringLiteral("会企01表")).Heading(2, 8, QStringLiteral("单位：元"));
    builder.Pages(1);

    const QString list = QStringLiteral("企业资产负债表");
    const QString path = ConfigFile(QStringLiteral("q_zcfzb.config"));
    CAuditDefTable table(AuditFlavour::Program, m_config);
    ASSERT_TRUE(table.BuildFromReport(&builder.Table(), path, list));
    EXPECT_EQ(table.GetAreaCount(), 2);
    ASSERT_EQ(table.Elements().size(), 20u);
    // 会企01表 was put in row 1, column 8, which is H1, and 单位：元 one row lower, in H2. The report
    // number's cell is the same for both areas. The date and the company get fixed words, as no
    // heading here names a cell for them.
    EXPECT_EQ(table.GetCellRange(0, QStringLiteral("报表编号")), QStringLiteral("H1"));
    EXPECT_EQ(table.GetCellRange(1, QStringLiteral("报表编号")), QStringLiteral("H1"));
    EXPECT_EQ(table.GetCellRange(0, QStringLiteral("货币单位")), QStringLiteral("H2"));
    EXPECT_EQ(table.GetCellRange(0, QStringLiteral("报表报告期")), QStringLiteral("年月日"));
    EXPECT_EQ(table.GetCellRange(0, QStringLiteral("编制单位")), QStringLiteral("单位名称"));
    // The item columns take the report's columns one after the other, the second half after the first.
    EXPECT_EQ(table.GetCellRange(0, QStringLiteral("报表项名称")), QStringLiteral("A4:A12"));
    EXPECT_EQ(table.GetCellRange(0, QStringLiteral("报表项数值")), QStringLiteral("D4:D12"));
    EXPECT_EQ(table.GetCellRange(1, QStringLiteral("报表项名称")), QStringLiteral("E4:E12"));
    EXPECT_EQ(table.GetCellRange(1, QStringLiteral("报表项数值")), QStringLiteral("H4:H12"));
    EXPECT_TRUE(QFileInfo::exists(QDir(m_config).filePath(QStringLiteral("shenjishu.xml"))));

    CAuditDefTable read(AuditFlavour::Program, m_config);
    // BuildFromReport has saved the file itself, with no SaveConfig call, and under the name that
    // the list leads to, so a new table can load it.
    EXPECT_TRUE(read.CheckConfig(list));
    EXPECT_EQ(read.LoadConfig(list), CAuditDefTable::LoadResult::Loaded);
    EXPECT_EQ(read.GetCellRange(1, QStringLiteral("报表项数值")), QStringLiteral("H4:H12"));
    builder.Finish();
}

} // namespace

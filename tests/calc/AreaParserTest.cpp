/*
 * Checks how the text of an area reference becomes an AreaDescriptor, and which error code
 * malformed text gives. Where a test needs them, variables, the table's caption or the active
 * report path are set on the fixture's environment before parsing. Area parses one reference for
 * its fields to be compared, while ErrorOf runs a parse and gives its error code, 0 for none. The
 * last two tests go in through Expression and ParseAreaList, where references stand beside other
 * operands or in a comma-separated list.
 */
#include "CompileTestEnvironment.h"

#include "calc/AreaDescriptor.h"

#include <gtest/gtest.h>

namespace {

class AreaParserTest : public ::testing::Test, public CompilerFixture
{
protected:
    // "flags page rows columns" of a parsed reference, flags in hex.
    std::string Describe(const QString& text)
    {
        // Rows are printed ahead of columns and both count from 0, so B3 gives row 2 and column 1.
        // A single cell has -2 as its last row and column.
        const AreaDescriptor area = Area(text);
        return QStringLiteral("%1 %2 %3:%4 %5:%6")
            .arg(area.flags, 2, 16, QChar(u'0'))
            .arg(area.page)
            .arg(area.firstRow)
            .arg(area.lastRow)
            .arg(area.firstColumn)
            .arg(area.lastColumn)
            .toStdString();
    }
};

TEST_F(AreaParserTest, ReferenceForms)
{
    // Computed rows shift to a base of 0 but pages do not: with &r = 3, #(&r+1) means row 4 and is
    // stored as 3, while A1@(&p-&r) is page 7 - 3 = 4 and stays 4.
    environment.SetNumber(QStringLiteral("&r"), 3);
    environment.SetNumber(QStringLiteral("&p"), 7);
    environment.SetNumber(QStringLiteral("&current"), -1);
    // Bit 08 is set in the cases without an @ part and clear in those with one. C and C:C cover
    // the same column yet differ in flags, 08 against 28.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"B3", "28 0 2:-2 1:-2"},
        {u"!2#3", "28 0 2:-2 1:-2"},
        {u"A1:C5", "08 0 0:4 0:2"},
        {u"C", "08 0 0:-2 2:2"},
        {u"C:E", "08 0 0:-2 2:4"},
        {u"C:C", "28 0 0:-2 2:2"},
        {u"#5", "08 0 4:4 0:-2"},
        {u"#5:#8", "08 0 4:7 0:-2"},
        {u"##", "08 0 -2:-2 0:-2"},
        {u"#9999", "08 0 9998:9998 0:-2"},
        {u"!255", "08 0 0:-2 254:254"},
        {u"!!", "08 0 0:-2 -2:-2"},
        {u"IV1", "28 0 0:-2 255:-2"},
        {u"AA10", "28 0 9:-2 26:-2"},
        {u"V_5", "ca 0 4:4 0:-2"},
        {u"V_5:V_8", "ca 0 4:7 0:-2"},
        {u"V_C", "4a 0 0:-2 2:2"},
        {u"V_C:V_E", "4a 0 0:-2 2:4"},
        {u"V_C5", "68 0 4:-2 2:-2"},
        {u"V_A1:V_C5", "48 0 0:4 0:2"},
        {u"#(&r+1)", "08 0 3:3 0:-2"},
        {u"#&r", "08 0 2:2 0:-2"},
        {u"!(&r-1)", "08 0 0:-2 1:1"},
        {u"A1@2", "20 2 0:-2 0:-2"},
        {u"A1@@", "20 -2 0:-2 0:-2"},
        {u"A1@", "20 -1 0:-2 0:-2"},
        {u"A1@123456", "20 123456 0:-2 0:-2"},
        {u"A1@(&p+1)", "20 8 0:-2 0:-2"},
        {u"A1@(&p-&r)", "20 4 0:-2 0:-2"},
        {u"A1@&p", "20 7 0:-2 0:-2"},
        {u"A1@&current", "20 -1 0:-2 0:-2"}, // a variable holding -1 names the current page
        {u"A1@(&current)", "20 -1 0:-2 0:-2"},
        {u"年", "2b 0 0:-2 0:-2"},
        {u"Year", "2b 0 0:-2 0:-2"},
        {u"单位名称", "29 0 0:-2 0:-2"},
        {u"Entity No", "2a 0 0:-2 0:-2"},
        {u"單位編號", "2a 0 0:-2 0:-2"},
        {u"季", "2c 0 0:-2 0:-2"},
        {u"Month", "2d 0 0:-2 0:-2"},
        {u"日", "2e 0 0:-2 0:-2"},
    };
    for (const auto& [text, expected] : cases) {
        const QString source = QString::fromUtf16(text);
        EXPECT_EQ(ErrorOf([&] { Area(source); }), 0) << source.toStdString();
        // HasFailure looks at the whole test, so after one failed case the later ones are still
        // checked for errors but no longer described. Describe parses the text again, outside
        // ErrorOf.
        if (!HasFailure()) {
            EXPECT_EQ(Describe(source), expected) << source.toStdString();
        }
    }
}

TEST_F(AreaParserTest, CustomKeywordCaption)
{
    // The caption matches whatever its case: "region" finds "Region".
    environment.table = CurrentTableFacts{QStringLiteral("Region"), 1, 1};
    EXPECT_EQ(Describe(QStringLiteral("region")), "2f 0 0:-2 0:-2");
    environment.table = CurrentTableFacts{QStringLiteral("地区"), 1, 1};
    EXPECT_EQ(Describe(QStringLiteral("地区")), "2f 0 0:-2 0:-2");
    EXPECT_EQ(ErrorOf([&] { Area(QStringLiteral("部门")); }), ERR_BAD_AREA);
}

TEST_F(AreaParserTest, MalformedReferences)
{
    // &p sits at the edge: &p+1 is 100000 and refused as a computed page, though the literal
    // 123456 passes in ReferenceForms. Likewise &p-100000 gives -1 and is refused, while a
    // variable holding -1 is accepted.
    environment.SetNumber(QStringLiteral("&p"), 99999);
    environment.SetNumber(QStringLiteral("&neg"), 0);
    environment.SetNumber(QStringLiteral("&below"), -2);
    environment.SetText(QStringLiteral("&t"), QStringLiteral("x"));
    // Rows end at 9999 and columns at 255, both counted from 1 in the text. A V_ prefix has to
    // stand on both corners or on neither.
    const std::pair<const char16_t*, int> cases[] = {
        {u"#0", ERR_BAD_AREA},        {u"#10000", ERR_BAD_AREA},     {u"!256", ERR_BAD_AREA},
        {u"!0", ERR_BAD_AREA},        {u"A1@0", ERR_BAD_AREA},       {u"A1@(&p+1)", ERR_BAD_AREA},
        {u"V_A5:C8", ERR_BAD_AREA},   {u"A5:V_C8", ERR_BAD_AREA},    {u"#(&neg)", ERR_BAD_AREA},
        {u"#&t", ERR_BAD_AREA},       {u"#&missing", ERR_BAD_AREA},  {u"#5:6", ERR_MISSING_HASH},
        {u"+", ERR_BAD_AREA},         {u"部门", ERR_BAD_AREA},       {u"&p->A1", ERR_BAD_AREA},
        {u"A1@(&p-100000)", ERR_BAD_AREA}, {u"A1@&below", ERR_BAD_AREA},   {u"A1@(&neg)", ERR_BAD_AREA},
    };
    for (const auto& [text, code] : cases) {
        const QString source = QString::fromUtf16(text);
        EXPECT_EQ(ErrorOf([&] { Area(source); }), code) << source.toStdString();
    }
}

TEST_F(AreaParserTest, OtherReports)
{
    // A bare report name takes its folder from the active report and gets the .rep extension.
    environment.activeReportPath = QStringLiteral("/data/rep/2008/a.rep");
    const AreaDescriptor area = Area(QStringLiteral("\"other\"->A1:B2@3"));
    EXPECT_EQ(area.flags, AreaDescriptor::kOtherReport);
    EXPECT_EQ(area.reportPath, QStringLiteral("/data/rep/2008/other.rep"));
    EXPECT_EQ(area.page, 3);

    environment.SetText(QStringLiteral("&f"), QStringLiteral("sales"));
    EXPECT_EQ(Area(QStringLiteral("&f->B2")).reportPath, QStringLiteral("/data/rep/2008/sales.rep"));

    EXPECT_EQ(ErrorOf([&] { Area(QStringLiteral("\"x.xls\"->A1")); }), ERR_BAD_REPORT_NAME);
    EXPECT_EQ(ErrorOf([&] { Area(QStringLiteral("\"other\" A1")); }), ERR_MISSING_TOKEN);
}

TEST_F(AreaParserTest, OtherReportsInExpressions)
{
    environment.activeReportPath = QStringLiteral("/data/rep/a.rep");
    // A quoted string is a report name when -> follows it and a text operand otherwise. The three
    // items are the area, the text and the operator.
    const CompiledExpr expression = Expression(QStringLiteral("\"other\" -> A1 + \"t\""));
    ASSERT_EQ(expression.count, 3);
    EXPECT_EQ(expression.items[0].payload.area->reportPath, QStringLiteral("/data/rep/other.rep"));
    EXPECT_EQ(*expression.items[1].payload.text, QStringLiteral("t"));
}

TEST_F(AreaParserTest, AreaLists)
{
    Start(QStringLiteral("A1, B2:C3, #4"));
    const AreaList list = compiler.ParseAreaList();
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.areas[1].lastRow, 2);
    EXPECT_EQ(list.areas[2].firstRow, 3);
}

} // namespace

/*
 * Builds single export lines from column descriptions and cell values, without a report file. A
 * test describes columns with AreaColumn or FixedColumn, puts values into Cells and calls Line,
 * which hands the builder a reader function in place of a report. The builder returns the joined
 * fields and tells whether the line holds data. Further tests call the number cutting, the value
 * cleaning and the reading of area ranges directly. The finest distinctions are between an empty
 * field, a quoted empty text and a zero figure.
 */
#include "audit/AuditLineBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// An area column of rows 4 to 6 in one report column.
AuditLineColumn AreaColumn(const QString& name, int col, bool numeric = false, int decimals = 0)
{
    AuditLineColumn column;
    column.name = name;
    column.numeric = numeric;
    column.decimals = decimals;
    // Marks the column as read from cells. FixedColumn leaves this member at its default and sets
    // a text instead.
    column.fixed = false;
    column.firstRow = 4;
    column.lastRow = 6;
    // First and last column are equal, so the area is one column wide and its lines run down the
    // rows.
    column.firstCol = column.lastCol = col;
    return column;
}

AuditLineColumn FixedColumn(const QString& name, const QString& text, bool numeric = false, int decimals = 0)
{
    AuditLineColumn column;
    column.name = name;
    column.numeric = numeric;
    column.decimals = decimals;
    column.fixedText = text;
    return column;
}

// Cells of one line (row 4) by column; character cells marked.
struct Cells
{
    // A column without an entry reads as a default cell: empty and not marked as character.
    std::map<int, AuditLineCell> byColumn;
    CAuditLineBuilder::CellReader Reader() const
    {
        // The function keeps a pointer to this object, which must outlive it. The row is ignored,
        // so the same values answer for any line asked for.
        return [this](int, int col) {
            const auto found = byColumn.find(col);
            return found == byColumn.end() ? AuditLineCell{} : found->second;
        };
    }
};

QString Line(const std::vector<AuditLineColumn>& columns, const Cells& cells, bool* holdsData = nullptr)
{
    QString line;
    // The flag true makes a line a row of the report; row 4 is the first one of the areas built
    // above.
    const bool data = CAuditLineBuilder(columns, true).BuildLine(4, cells.Reader(), line);
    if (holdsData)
        *holdsData = data;
    return line;
}

// Digits are only cut: 0.999999 with two decimals gives 0.99, not 1.00. With no decimals the point
// goes too. Missing digits are not added, so 12 stays 12 and 1.5 stays 1.5 with three decimals.
TEST(AuditLineBuilderTest, CutsNumbersToTheirDecimalsWithoutRounding)
{
    const struct {
        const char* value;
        int decimals;
        const char* cut;
    } cases[] = {
        {"1234.500000", 2, "1234.50"}, {"1234.500000", 0, "1234"}, {"0.999999", 2, "0.99"},
        {"12", 2, "12"},               {"1.5", 3, "1.5"},          {"-3.141592", 4, "-3.1415"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAuditLineBuilder::CutDecimals(QString::fromUtf8(c.value), c.decimals), QString::fromUtf8(c.cut));
}

TEST(AuditLineBuilderTest, CleansCurrencyAndPreparerColumns)
{
    // The flag tells that the value is a quoted text, and the quotes then have to survive the
    // cleaning. A leading label goes, with a wide or a narrow colon. A currency unit that is just
    // 千 becomes 元. The report name loses its spaces but keeps its colon, since the label rule
    // belongs to other columns.
    const struct {
        const char16_t* column;
        const char16_t* value;
        bool text;
        const char16_t* cleaned;
    } cases[] = {
        {u"货币单位", u"\"单位：万元\"", true, u"\"万元\""},
        {u"货币单位", u"\"千\"", true, u"\"元\""},
        {u"货币单位", u"千", false, u"元"},
        {u"货币单位", u"单位: 元", false, u"元"},
        {u"编制单位", u"\"编制单位：日照市财政局\"", true, u"\"日照市财政局\""},
        {u"报表名称", u"\"资产 负债表：\"", true, u"\"资产负债表：\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAuditLineBuilder::CleanValue(QString::fromUtf16(c.column), QString::fromUtf16(c.value), c.text),
                  QString::fromUtf16(c.cleaned))
            << QString::fromUtf16(c.value).toStdString();
    }
}

TEST(AuditLineBuilderTest, EmptyFiguresReadAsZeroOnlyWithoutAnEmptyKeyBeforeThem)
{
    // No key column here, so the missing figure becomes 0.00, with the two decimals of its column.
    const std::vector<AuditLineColumn> plain = {AreaColumn(QStringLiteral("报表项名称"), 1),
                                                AreaColumn(QStringLiteral("报表项数值"), 2, true, 2)};
    Cells cells;
    cells.byColumn[1] = {QStringLiteral("现金"), true};
    EXPECT_EQ(Line(plain, cells), QStringLiteral("\"现金\"\t0.00"));

    // A key column ("行次") without a value: the figure stays empty; the key's empty value stays unquoted.
    const std::vector<AuditLineColumn> keyed = {AreaColumn(QStringLiteral("项目"), 1),
                                                AreaColumn(QStringLiteral("行次"), 2),
                                                AreaColumn(QStringLiteral("金额"), 3, true, 2)};
    // Two tabs with nothing between or after them: the key and the figure are both empty, but
    // their fields remain.
    EXPECT_EQ(Line(keyed, cells), QStringLiteral("\"现金\"\t\t"));
    cells.byColumn[2] = {QStringLiteral("1"), true};
    EXPECT_EQ(Line(keyed, cells), QStringLiteral("\"现金\"\t\"1\"\t0.00"));
    // The cell is not a character cell, so it is written without quotes and cut from 1234.500000
    // to 1234.50.
    cells.byColumn[3] = {QStringLiteral("1234.500000"), false};
    EXPECT_EQ(Line(keyed, cells), QStringLiteral("\"现金\"\t\"1\"\t1234.50"));
}

TEST(AuditLineBuilderTest, AnEmptyKeyBeforeATotalBecomesTwoQuotes)
{
    // The second column is the key and gets no cell at first. Whether the figure becomes 0.00 then
    // depends on the text after the key.
    const std::vector<AuditLineColumn> columns = {AreaColumn(QStringLiteral("科目名称"), 1),
                                                  AreaColumn(QStringLiteral("科目编号"), 2),
                                                  AreaColumn(QStringLiteral("项目"), 3),
                                                  AreaColumn(QStringLiteral("金额"), 4, true, 2)};
    Cells cells;
    cells.byColumn[1] = {QStringLiteral("资产"), true};
    cells.byColumn[3] = {QStringLiteral("合计"), true};
    // 合计 marks a total, which may lack a number: the key turns into two quotes and the figure into
    // 0.00. With 其他 in its place, both stay empty.
    EXPECT_EQ(Line(columns, cells), QStringLiteral("\"资产\"\t\"\"\t\"合计\"\t0.00"));
    cells.byColumn[3] = {QStringLiteral("其他"), true};
    EXPECT_EQ(Line(columns, cells), QStringLiteral("\"资产\"\t\t\"其他\"\t"));
    // The key read from a character cell is quoted even when empty, and marks a held text: figures are 0.
    cells.byColumn[2] = {QString(), true};
    EXPECT_EQ(Line(columns, cells), QStringLiteral("\"资产\"\t\"\"\t\"其他\"\t0.00"));
}

TEST(AuditLineBuilderTest, FixedColumnsAloneHoldNoDataAndEveryColumnGetsAField)
{
    std::vector<AuditLineColumn> columns = {FixedColumn(QStringLiteral("会计年度"), QStringLiteral("2024")),
                                            FixedColumn(QStringLiteral("数"), QStringLiteral("5.123456"), true, 2)};
    // Columns 1 to 10 are texts and 11 to 20 figures with two decimals. With the two fixed ones,
    // the line has 22 fields.
    for (int col = 1; col <= 20; ++col)
        columns.push_back(AreaColumn(QStringLiteral("列%1").arg(col), col, col > 10, 2));
    Cells cells;
    // Starts as true, so the false expected below must come from the builder.
    bool holdsData = true;
    Line(columns, cells, &holdsData);
    EXPECT_FALSE(holdsData);

    // One filled cell, in the very last column, is enough to make the line hold data.
    cells.byColumn[20] = {QStringLiteral("7.000000"), false};
    const QString line = Line(columns, cells, &holdsData);
    EXPECT_TRUE(holdsData);
    // 22 fields need 21 tabs, so a dropped empty field would show here.
    EXPECT_EQ(line.count(u'\t'), 21);
    // The fixed number is cut like a cell's, from 5.123456 to 5.12. The first area column is an
    // empty text and gives two quotes.
    EXPECT_TRUE(line.startsWith(QStringLiteral("\"2024\"\t5.12\t\"\"\t"))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("\t0.00\t7.00"))) << line.toStdString();
}

TEST(AuditLineBuilderTest, TheLastAreaRangeDecidesTheOrientation)
{
    auto element = [](const QString& name, const QString& range) {
        AuditDefElement e;
        e.name = name;
        e.type = QStringLiteral("C");
        e.size = QStringLiteral("20");
        e.range = range;
        e.area = QStringLiteral("0");
        return e;
    };
    // Puts the range in brackets, so the result shows which range was handed to this function for
    // a fixed column.
    const auto fixedText = [](const QString& range) { return AuditLineCell{QStringLiteral("<%1>").arg(range), false}; };
    // Passed in and changed by ColumnsOf, so its value before the call matters when no range
    // decides.
    bool rows = true;
    // A4:A9 stays in one column and asks for rows; C2:H2 comes later, and its answer wins. "B"
    // lacks a row and "A1:单位" lacks a second cell, so both become fixed columns.
    std::vector<AuditLineColumn> columns = CAuditLineBuilder::ColumnsOf(
        {element(QStringLiteral("a"), QStringLiteral("A4:A9")), element(QStringLiteral("b"), QStringLiteral("C2:H2")),
         element(QStringLiteral("c"), QStringLiteral("B")), element(QStringLiteral("d"), QStringLiteral("A1:单位"))},
        QStringLiteral("0"), fixedText, rows);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_FALSE(rows); // C2:H2 lies in one row: across the columns
    EXPECT_FALSE(columns[0].fixed);
    // Letters count from 1, so C is column 3 and H is column 8.
    EXPECT_EQ(columns[1].firstCol, 3);
    EXPECT_EQ(columns[1].lastCol, 8);
    EXPECT_TRUE(columns[2].fixed);
    EXPECT_EQ(columns[2].fixedText, QStringLiteral("<B>"));
    EXPECT_TRUE(columns[3].fixed);

    // An area without area ranges keeps the orientation before it.
    CAuditLineBuilder::ColumnsOf({element(QStringLiteral("x"), QStringLiteral("单位名称"))}, QStringLiteral("0"),
                                 fixedText, rows);
    EXPECT_FALSE(rows);

    // Across the columns, a line reads the area's first row at that column.
    Cells cells;
    cells.byColumn[5] = {QStringLiteral("v"), true};
    QString line;
    CAuditLineBuilder across({columns[1]}, false);
    EXPECT_TRUE(across.BuildLine(5, [&](int row, int col) { return row == 2 ? cells.Reader()(row, col) : AuditLineCell{}; },
                                 line));
    EXPECT_EQ(line, QStringLiteral("\"v\""));
    // Column 9 lies beyond H, the last of the area, and the line holds no data.
    EXPECT_FALSE(across.BuildLine(9, cells.Reader(), line));
}

} // namespace

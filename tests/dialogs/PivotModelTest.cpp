// The pivot grid without windows: pages, titles, keyword columns and the saved report.
#include "FakeDialogControls.h"

#include "dialogs/forms/PivotGridSaver.h"
#include "dialogs/forms/PivotModel.h"
#include "dialogs/forms/TablePivotSource.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "tests/model/OpenedTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CFakePivotSource : public IPivotSource
{
public:
    quint32 PageCount() const override { return m_nPages; }
    quint32 CurrentPage() const override { return m_nCurrent; }
    std::vector<int> KeywordKinds() const override { return m_kinds; }
    QString CustomKeywordName() const override { return QStringLiteral("部门"); }
    Cell ReadCell(int row, int column, quint32 page) const override
    {
        if (row == 0 && column == 0)
            return {QStringLiteral("0"), true};
        if (row == 0 && column == 1)
            return {QStringLiteral("名称%1").arg(page), false};
        return {QString::number(row * 10 + column + page), true};
    }
    Cell ReadKeyword(int kind, quint32 page) const override
    {
        return kind == 2 ? Cell{QString::number(2000 + page), true} : Cell{QStringLiteral("北京"), false};
    }

    quint32 m_nPages = 3;
    quint32 m_nCurrent = 1;
    std::vector<int> m_kinds;
};

} // namespace

TEST(PivotModel, PagesAreCutAtOneThousand)
{
    CFakePivotSource source;
    source.m_nPages = 1500;
    CPivotModel model;
    model.Build(source, {PivotArea{0, 0, 0, 0}}, {});
    EXPECT_EQ(model.rowCount(), 1001);
    EXPECT_EQ(model.Text(1, 0), QStringLiteral("第1页"));
    EXPECT_EQ(model.Text(1000, 0), QStringLiteral("第1000页 ......"));

    source.m_nCurrent = 1499;
    model.Build(source, {PivotArea{0, 0, 0, 0}}, {});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.Text(2, 0), QStringLiteral("第1500页"));
}

TEST(PivotModel, TitlesFollowTheAreasAndKeywordsComeLast)
{
    CFakePivotSource source;
    source.m_kinds = {0, 2, 6};
    CPivotModel model;
    model.Build(source, {PivotArea{0, 0, 1, 1}, std::nullopt, PivotArea{3, 3, 3, 3}}, {QStringLiteral("甲")});
    QStringList titles;
    for (int column = 1; column < model.columnCount(); ++column)
        titles << model.Text(0, column);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("甲"), QStringLiteral("B1"), QStringLiteral("A2"), QStringLiteral("B2"),
                                   QStringLiteral("D4"), QStringLiteral("单位名称"), QStringLiteral("年"), QStringLiteral("部门")}));
    EXPECT_EQ(model.Text(1, 2), QStringLiteral("名称1"));
    EXPECT_EQ(model.Text(2, 7), QStringLiteral("2002"));
    EXPECT_TRUE(model.IsNumber(1, 1));
    EXPECT_FALSE(model.IsNumber(1, 2));

    // Two areas of 2,000 cells: 3,000 data columns, the last title marked.
    model.Build(source, {PivotArea{0, 0, 99, 19}, PivotArea{100, 0, 199, 19}}, {});
    EXPECT_EQ(model.DataColumnCount(), 3000);
    EXPECT_TRUE(model.Text(0, 3000).endsWith(QStringLiteral(" ......")));
    EXPECT_EQ(model.columnCount(), 3000 + 3 + 1);
}

TEST(PivotGridSaver, TheSavedReportKeepsItsTypesAndFailuresKeepTheOldFile)
{
    QTemporaryDir dir;
    CFakePivotSource source;
    source.m_kinds = {2};
    CPivotModel model;
    model.Build(source, {PivotArea{0, 0, 0, 1}}, {});
    const QString path = dir.filePath(QStringLiteral("Browse.rep"));
    ASSERT_TRUE(PivotGridSaver::Save(model, path));
    {
        const std::unique_ptr<CTable> table = OpenedTable(path);
        ASSERT_EQ(table->GetPageCount(), 1u);
        CellValue zero, text, year;
        ASSERT_EQ(table->GetCellValue(zero, 2, 1, 1), 0);
        EXPECT_EQ(zero.type, CellValue::Number);
        EXPECT_EQ(zero.number, 0.0);
        ASSERT_EQ(table->GetCellValue(text, 2, 2, 1), 0);
        EXPECT_EQ(text.type, CellValue::Text);
        ASSERT_EQ(table->GetCellValue(year, 2, 3, 1), 0);
        EXPECT_EQ(year.type, CellValue::Text) << "a year stays character";
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_FALSE(PivotGridSaver::Save(model, dir.filePath(QStringLiteral("missing/Browse.rep"))));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

namespace {

// A report of three pages that holds what the in-memory source answers: A1 0, B1 "名称<page>", every other cell
// 10 x row + column + page (0-based), the keywords unit name and custom "北京" (a custom keyword of text type)
// and the year 2000 + page.
void WriteFakesAnswers(const QString& path)
{
    const std::unique_ptr<CTable> table = OpenedTable(path);
    ASSERT_EQ(table->EnterFormatState(), 0);
    quint16 rows = 5, columns = 4;
    ASSERT_EQ(table->AccessTableSize(1, rows, columns), 0);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            ASSERT_EQ(table->File().SetCellType(row, column, row == 1 && column == 2 ? CellValue::Text : CellValue::Number),
                      0);
    int noDecimals = 0;
    ASSERT_EQ(AreaPropertyOp(*table, 1, AreaProperty::kDecimals, noDecimals, CellRange{{0, 1, 1}, {0, 4, 4}}), 0);
    const int kinds[] = {ReportLayout::KeywordKind::kUnitName, ReportLayout::KeywordKind::kYear,
                         ReportLayout::KeywordKind::kCustom};
    for (int column = 1; column <= 3; ++column) {
        int row = 5, at = column;
        ASSERT_EQ(table->File().SetCellType(row, column, CellValue::Text), 0);
        ASSERT_EQ(table->AccessKeywordCell(1, kinds[column - 1], row, at), 0);
    }
    table->File().SetCustomKeywordName(QStringLiteral("部门"));
    table->File().SetCustomKeywordNumeric(false);
    ASSERT_EQ(table->LeaveFormatState(0), 0);
    ASSERT_EQ(table->File().SetPageCount(3), 0);
    for (quint32 page = 1; page <= 3; ++page) {
        ASSERT_EQ(table->SetCurrentPage(page), 0);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                const CellValue value = row == 0 && column == 1 ? CellValue::OfText(QStringLiteral("名称%1").arg(page))
                                        : row == 0 && column == 0 ? CellValue::OfNumber(0)
                                                                  : CellValue::OfNumber(row * 10 + column + page);
                ASSERT_EQ(table->SetCellValue(value, row + 1, column + 1, page, false), 0);
            }
        ASSERT_EQ(table->SetPageKeyword(ReportLayout::KeywordKind::kYear, CellValue::OfNumber(2000 + page), page, false),
                  0);
        for (int kind : {ReportLayout::KeywordKind::kUnitName, ReportLayout::KeywordKind::kCustom})
            ASSERT_EQ(table->SetPageKeyword(kind, CellValue::OfText(QStringLiteral("北京")), page, false), 0);
    }
    ASSERT_EQ(table->SetCurrentPage(1), 0);
    ASSERT_EQ(table->Flush(), 0);
}

} // namespace

TEST(TablePivotSource, ARealReportGivesTheGridTheInMemorySourceGives)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pivot.rep"));
    WriteFakesAnswers(path);
    const std::unique_ptr<CTable> table = OpenedTable(path);
    const CTablePivotSource real(*table);
    CFakePivotSource fake;
    fake.m_kinds = {0, 2, 6};
    EXPECT_EQ(real.PageCount(), fake.PageCount());
    EXPECT_EQ(real.KeywordKinds(), fake.KeywordKinds());
    EXPECT_EQ(real.CustomKeywordName(), fake.CustomKeywordName());

    const std::vector<std::optional<PivotArea>> areas{PivotArea{0, 0, 1, 1}, std::nullopt, PivotArea{3, 3, 3, 3}};
    CPivotModel overTable;
    overTable.Build(real, areas, {QStringLiteral("甲")});
    CPivotModel overFake;
    overFake.Build(fake, areas, {QStringLiteral("甲")});
    ASSERT_EQ(overTable.rowCount(), overFake.rowCount());
    ASSERT_EQ(overTable.columnCount(), overFake.columnCount());
    for (int row = 0; row < overFake.rowCount(); ++row)
        for (int column = 0; column < overFake.columnCount(); ++column) {
            EXPECT_EQ(overTable.Text(row, column), overFake.Text(row, column)) << row << "," << column;
            EXPECT_EQ(overTable.IsNumber(row, column), overFake.IsNumber(row, column)) << row << "," << column;
        }
}

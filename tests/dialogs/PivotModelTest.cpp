// The pivot grid without windows: pages, titles, keyword columns and the saved report.
#include "FakeDialogControls.h"

#include "dialogs/forms/PivotGridSaver.h"
#include "dialogs/forms/PivotModel.h"
#include "model/Table.h"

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
        CTable table(path);
        ASSERT_EQ(table.GetPageCount(), 1u);
        CellValue zero, text, year;
        ASSERT_EQ(table.GetCellValue(zero, 2, 1, 1), 0);
        EXPECT_EQ(zero.type, CellValue::Number);
        EXPECT_EQ(zero.number, 0.0);
        ASSERT_EQ(table.GetCellValue(text, 2, 2, 1), 0);
        EXPECT_EQ(text.type, CellValue::Text);
        ASSERT_EQ(table.GetCellValue(year, 2, 3, 1), 0);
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

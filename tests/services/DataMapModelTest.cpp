/*
 * Drives CDataMapModel against a generated report and the config folder m_config, then reads the
 * result back through separate CAuditList and CAuditDefTable objects, so the stored files are
 * checked and not the model's memory. Report() comes first in each test because the model is built
 * on its table. ChooseList then loads or builds the list's definition, and edits are made on a
 * copy of RowRanges() that reaches the model only when passed to NextGroup, PreviousGroup or Ok.
 */
#include "services/DataMapModel.h"

#include "model/AuditColumnFormat.h"
#include "model/AuditDefaults.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "tests/services/AuditConfigTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kProfitList = QStringLiteral("企业利润表");
const QString kBalanceList = QStringLiteral("企业资产负债表");
const QString kCashFlowList = QStringLiteral("企业现金流量表");

class DataMapModelTest : public AuditConfigTest
{
protected:
    // A report whose heading row repeats its four headings `areas` times side by side.
    CTable& Report(int areas)
    {
        m_reportPath = m_dir.filePath(QStringLiteral("report.rep"));
        // Each area takes four columns, so Report(2) makes a table 8 columns wide. A second call
        // in one test replaces the builder the earlier reference came from, so that reference must
        // not be used afterwards.
        m_report = std::make_unique<CTestReportBuilder>(m_reportPath, 20, 4 * areas);
        const QString headings[] = {QStringLiteral("项目"), QStringLiteral("行次"), QStringLiteral("本年数"),
                                    QStringLiteral("上年数")};
        // Heading() gets column numbers that start at 1: area 1 with col 0 gives 4 * 1 + 0 + 1 =
        // 5, so the second area fills columns 5 to 8 of row 3.
        for (int area = 0; area < areas; ++area) {
            for (int col = 0; col < 4; ++col)
                m_report->Heading(3, 4 * area + col + 1, headings[col]);
        }
        m_report->Pages(1);
        return m_report->Table();
    }
    int IndexOf(const QString& listName) const
    {
        // A fresh CAuditList for each lookup keeps the answer independent of any list object the
        // model holds.
        return CAuditList(AuditFlavour::Program, m_config).FindList(listName);
    }
    QString ReportPathOf(const QString& listName) const
    {
        return CAuditList(AuditFlavour::Program, m_config).FindFilePath(listName);
    }

    // Empty until Report() sets it. Tests pass it to Ok and compare it with the path stored for a
    // list.
    QString m_reportPath;
};

TEST_F(DataMapModelTest, AReportNoListNamesChoosesNothingAndOkAsksForAList)
{
    CTable& table = Report(1);
    CDataMapModel model(&table, m_config);
    EXPECT_EQ(model.ListNames().size(), AuditDefaults::kDefaultListCount);
    EXPECT_EQ(model.ListOfReport(), -1);
    // Hands the -1 on unchanged: choosing no list must leave zero rows but still one group, so
    // there is nowhere to go back or forward to.
    model.ChooseList(model.ListOfReport());
    EXPECT_TRUE(model.RowNames().isEmpty());
    EXPECT_EQ(model.GroupCount(), 1);
    EXPECT_FALSE(model.CanGoBack());
    EXPECT_FALSE(model.CanGoForward());
    EXPECT_EQ(model.Ok(m_reportPath, {}), CDataMapModel::OkResult::NoList);
    // The refused Ok must not have left a definition file behind either.
    EXPECT_TRUE(QDir(m_config).entryList({QStringLiteral("*.config")}, QDir::Files).isEmpty());
}

TEST_F(DataMapModelTest, OkMakesTheReportTheListsOwnAndCancelOfABuiltFileLeavesNoTrace)
{
    CTable& table = Report(1);
    const QString profitFile = ConfigFile(QStringLiteral("q_lrb.config"));
    // Registers the report under another list first, so the Ok below has to move the path and not
    // merely add it.
    ASSERT_TRUE(CAuditList::Update(AuditFlavour::Program, m_config,
                                   [&](CAuditList& list) { list.SetFilePath(kBalanceList, m_reportPath); }));
    {
        CDataMapModel model(&table, m_config);
        ASSERT_EQ(model.ListOfReport(), IndexOf(kBalanceList));
        model.ChooseList(IndexOf(kProfitList));
        ASSERT_TRUE(model.Correspondence().IsBuilt());
        QStringList ranges = model.RowRanges();
        // Entry 0 is the row stored as 报表编号, which is how the saved file is queried after the
        // block.
        ranges[0] = QStringLiteral("B2");
        EXPECT_EQ(model.Ok(m_reportPath, ranges), CDataMapModel::OkResult::Saved);
    }
    EXPECT_EQ(ReportPathOf(kProfitList), m_reportPath);
    EXPECT_EQ(ReportPathOf(kBalanceList), QString()) << "one report feeds one list";
    CAuditDefTable stored(AuditFlavour::Program, m_config);
    ASSERT_EQ(stored.LoadConfig(kProfitList), CAuditDefTable::LoadResult::Loaded);
    EXPECT_EQ(stored.GetCellRange(0, QStringLiteral("报表编号")), QStringLiteral("B2"));

    // A list whose file the dialog builds for display, then Cancel: neither the file nor a report path stays.
    {
        CDataMapModel model(&table, m_config);
        EXPECT_EQ(model.ListOfReport(), IndexOf(kProfitList));
        model.ChooseList(IndexOf(kCashFlowList));
        ASSERT_TRUE(model.Correspondence().IsBuilt());
        // Proves the file was really there before Cancel; without this the check for its absence
        // would pass even if nothing had been built.
        ASSERT_TRUE(QFileInfo::exists(ConfigFile(QStringLiteral("q_xjllb.config"))));
        model.Cancel();
    }
    EXPECT_FALSE(QFileInfo::exists(ConfigFile(QStringLiteral("q_xjllb.config"))));
    EXPECT_EQ(ReportPathOf(kCashFlowList), QString());
    EXPECT_TRUE(QFileInfo::exists(profitFile)) << "a confirmed file stays";
    EXPECT_EQ(ReportPathOf(kProfitList), m_reportPath);
}

TEST_F(DataMapModelTest, ColumnsBeyondTheFifteenthKeepTheirRanges)
{
    CTable& table = Report(1);
    // This list has 22 columns, more than the kMaxRows rows the model offers for editing, so some
    // columns can't be seen in RowRanges().
    const QString list = AuditDefaults::kBudgetExpenditureList;
    CDataMapModel model(&table, m_config);
    model.ChooseList(IndexOf(list));
    // Names come from the definition's own format in format order, so index n here matches row n
    // of the model for the visible part.
    const QStringList columns = [&] {
        QStringList names;
        for (const AuditColumn& column : AuditColumnFormat::Parse(model.Correspondence().Definition().Format()))
            names.append(column.name);
        return names;
    }();
    ASSERT_EQ(columns.size(), 22);
    ASSERT_EQ(model.RowNames(), columns.mid(0, CDataMapModel::kMaxRows));
    // Taken before Ok, as the saved file is later compared with these values.
    QStringList hiddenBefore;
    for (qsizetype column = CDataMapModel::kMaxRows; column < columns.size(); ++column)
        hiddenBefore.append(model.Correspondence().Definition().GetCellRange(0, columns[column]));

    QStringList ranges = model.RowRanges();
    // Edits the last visible row, index kMaxRows - 1, right beside the first hidden column, where
    // an offset mistake would show.
    ranges.last() = QStringLiteral("P4:P60");
    ASSERT_EQ(model.Ok(m_reportPath, ranges), CDataMapModel::OkResult::Saved);

    CAuditDefTable stored(AuditFlavour::Program, m_config);
    ASSERT_EQ(stored.LoadConfig(list), CAuditDefTable::LoadResult::Loaded);
    EXPECT_EQ(stored.GetCellRange(0, columns[CDataMapModel::kMaxRows - 1]), QStringLiteral("P4:P60"));
    // Subtracting kMaxRows turns a column index into an index of hiddenBefore, which starts at 0
    // for the first hidden column.
    for (qsizetype column = CDataMapModel::kMaxRows; column < columns.size(); ++column)
        EXPECT_EQ(stored.GetCellRange(0, columns[column]), hiddenBefore[column - CDataMapModel::kMaxRows])
            << columns[column].toStdString();
    EXPECT_TRUE(m_pHost->messages.isEmpty()) << m_pHost->messages.join(u'|').toStdString();
}

TEST_F(DataMapModelTest, TwoAreasAreWalkedGroupByGroupAndKeepWhatWasTyped)
{
    CTable& table = Report(2);
    CDataMapModel model(&table, m_config);
    model.ChooseList(IndexOf(kProfitList));
    ASSERT_EQ(model.GroupCount(), 2);
    EXPECT_EQ(model.GroupTitle(), QStringLiteral("第1组数据位置对照"));
    EXPECT_FALSE(model.CanGoBack());
    EXPECT_TRUE(model.CanGoForward());

    QStringList first = model.RowRanges();
    // Row 1 is edited in both groups with different values, so ranges stored under the wrong group
    // would be noticed. A4:A9 lies in the first area, E4:E9 in the second, as E is column 5.
    first[1] = QStringLiteral("A4:A9");
    model.NextGroup(first);
    EXPECT_EQ(model.CurrentGroup(), 1);
    EXPECT_EQ(model.GroupTitle(), QStringLiteral("第2组数据位置对照"));
    EXPECT_TRUE(model.CanGoBack());
    EXPECT_FALSE(model.CanGoForward());
    QStringList second = model.RowRanges();
    second[1] = QStringLiteral("E4:E9");
    model.NextGroup(second); // stays in the last group
    EXPECT_EQ(model.CurrentGroup(), 1);
    // The group did not change, yet the ranges passed in were still taken over.
    EXPECT_EQ(model.RowRanges()[1], QStringLiteral("E4:E9"));

    // Passes the current ranges back unchanged, because the argument is what gets kept for the
    // group being left.
    model.PreviousGroup(model.RowRanges());
    EXPECT_EQ(model.RowRanges()[1], QStringLiteral("A4:A9"));
    // Ok is given only the first group's ranges, but the file must hold both areas. Areas count
    // from 0 here while group titles count from 1.
    ASSERT_EQ(model.Ok(m_reportPath, model.RowRanges()), CDataMapModel::OkResult::Saved);
    CAuditDefTable stored(AuditFlavour::Program, m_config);
    ASSERT_EQ(stored.LoadConfig(kProfitList), CAuditDefTable::LoadResult::Loaded);
    EXPECT_EQ(stored.GetAreaCount(), 2);
    EXPECT_EQ(stored.GetCellRange(0, model.RowNames()[1]), QStringLiteral("A4:A9"));
    EXPECT_EQ(stored.GetCellRange(1, model.RowNames()[1]), QStringLiteral("E4:E9"));
}

TEST_F(DataMapModelTest, AFileOfAnotherAreaCountIsBuiltAnewAndTheOldOneKept)
{
    CTable& table = Report(2);
    const QString path = ConfigFile(QStringLiteral("q_lrb.config"));
    {
        CAuditDefTable oneArea(AuditFlavour::Program, m_config);
        oneArea.SetFormat(CAuditList(AuditFlavour::Program, m_config).FindFormat(kProfitList));
        // The area count goes in here: this file describes one area while the report has two, and
        // that mismatch is what the model must detect.
        oneArea.ParseFormat(1);
        // Z9 is a marker that shows at the end whether anything of the old file was carried over.
        oneArea.SetCellRange(0, QStringLiteral("报表编号"), QStringLiteral("Z9"));
        oneArea.SetConfigPath(path);
        ASSERT_TRUE(oneArea.SaveConfig());
    }
    // Must be read before ChooseList, which replaces the file at this path without waiting for Ok.
    const QByteArray before = Read(path);
    CDataMapModel model(&table, m_config);
    model.ChooseList(IndexOf(kProfitList));
    EXPECT_EQ(model.GroupCount(), 2);
    // The backup has to match the old file byte for byte.
    EXPECT_EQ(Read(path + QStringLiteral(".bak")), before);
    EXPECT_NE(model.RowRanges()[0], QStringLiteral("Z9"));
}

} // namespace

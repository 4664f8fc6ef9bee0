// The data-correspondence dialog off screen: the list chosen in its combo box, the groups walked with their
// buttons, the typed ranges kept across groups and written on OK, a file built for display gone on Cancel.
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/services/DataMapDlg.h"
#include "model/AuditDefTable.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "tests/tools/TestReportBuilder.h"
#include "tests/model/ServiceScope.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both tests choose this list. The file built for it is q_lrb.config.
const QString kProfitList = QStringLiteral("企业利润表");

template <class Widget>
Widget* Control(QWidget& dialog, int id)
{
    // Controls are found by object name, "ctl" and the id. The id must belong to a control of the
    // type asked for: a miss is recorded as a failure, but the null pointer is still returned.
    auto* widget = dialog.findChild<Widget*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(widget, nullptr) << "ctl" << id;
    return widget;
}

class DataMapDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        m_services.UseUiHost(std::make_unique<CHeadlessUiHost>());
        m_services.UseTableServices();
        // The configuration lives in the temporary directory, so the files a dialog builds or
        // removes there touch nothing else.
        m_config = m_dir.filePath(QStringLiteral("config"));
        QDir().mkpath(m_config);
        // Two areas side by side under the same four headings.
        m_report = std::make_unique<CTestReportBuilder>(m_dir.filePath(QStringLiteral("report.rep")), 20, 8);
        const QString headings[] = {QStringLiteral("项目"), QStringLiteral("行次"), QStringLiteral("本年数"),
                                    QStringLiteral("上年数")};
        // The four headings repeat through col % 4: col 4 gives 4 % 4 = 0, so 项目 stands in column
        // 5 (E) as it does in column 1 (A). This repetition gives the list its two groups. The
        // headings are in row 3, which is why the typed ranges start at row 4.
        for (int col = 0; col < 8; ++col)
            m_report->Heading(3, col + 1, headings[col % 4]);
        m_report->Pages(1);
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the services and the directory still
        // exist while the report is finished.
        m_report->Finish();
    }
    void ChooseList(CDataMapDlg& dialog, const QString& name)
    {
        auto* lists = Control<QComboBox>(dialog, CDataMapForm::kListId);
        // As the user picks it: the form listens to the combo box's activation.
        const int index = lists->findText(name);
        // Setting the index from code does not emit activated, hence the explicit signal. For a
        // name not in the list, findText gives -1, which means no choice.
        lists->setCurrentIndex(index);
        Q_EMIT lists->activated(index);
    }
    // The range edits have consecutive ids, so row 1 is kFirstRangeId + 1.
    QLineEdit* Range(CDataMapDlg& dialog, int row) { return Control<QLineEdit>(dialog, CDataMapForm::kFirstRangeId + row); }
    void Click(CDataMapDlg& dialog, int id) { QTest::mouseClick(Control<QPushButton>(dialog, id), Qt::LeftButton); }
    QString GroupTitle(CDataMapDlg& dialog) { return Control<QGroupBox>(dialog, CDataMapForm::kGroupBoxId)->title(); }

    // Members are destroyed in reverse order, so the services outlive the report and the directory
    // outlives the files in it.
    ServiceScope m_services;
    QTemporaryDir m_dir;
    QString m_config;
    std::unique_ptr<CTestReportBuilder> m_report;
    CScriptedMessages m_messages;
};

TEST_F(DataMapDlgTest, TypedRangesStayAcrossGroupsAndAreWrittenOnOk)
{
    CDataMapDlg dialog(&m_report->Table(), m_messages, nullptr, m_config);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据对应"));
    EXPECT_EQ(Control<QComboBox>(dialog, CDataMapForm::kListId)->currentIndex(), -1);
    EXPECT_FALSE(Range(dialog, 0)->isVisible()) << "no list, no rows";

    ChooseList(dialog, kProfitList);
    EXPECT_TRUE(Range(dialog, 0)->isVisible());
    EXPECT_EQ(GroupTitle(dialog), QStringLiteral("第1组数据位置对照"));
    // The first of two groups has nothing before it and one after it. In the second group the two
    // buttons swap states.
    EXPECT_FALSE(Control<QPushButton>(dialog, CDataMapForm::kPreviousGroupId)->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(dialog, CDataMapForm::kNextGroupId)->isEnabled());
    // The label beside range row 1 names the column. The stored ranges are looked up by that name
    // below.
    const QString secondColumn = Control<QLabel>(dialog, CDataMapForm::kFirstNameId + 1)->text();

    Range(dialog, 1)->setText(QStringLiteral("A4:A9"));
    Click(dialog, CDataMapForm::kNextGroupId);
    EXPECT_EQ(GroupTitle(dialog), QStringLiteral("第2组数据位置对照"));
    EXPECT_TRUE(Control<QPushButton>(dialog, CDataMapForm::kPreviousGroupId)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(dialog, CDataMapForm::kNextGroupId)->isEnabled());
    Range(dialog, 1)->setText(QStringLiteral("E4:E9"));

    // Both groups share the same edits. Each change of group has to keep the typed texts and put
    // back those of the group now shown.
    Click(dialog, CDataMapForm::kPreviousGroupId);
    EXPECT_EQ(Range(dialog, 1)->text(), QStringLiteral("A4:A9"));
    Click(dialog, CDataMapForm::kNextGroupId);
    EXPECT_EQ(Range(dialog, 1)->text(), QStringLiteral("E4:E9"));

    Click(dialog, 1);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Last().toStdString();
    // A fresh table loaded from the configuration folder shows what was really written. Its groups
    // count from 0, so group 0 is the one titled 第1组.
    CAuditDefTable stored(AuditFlavour::Program, m_config);
    ASSERT_EQ(stored.LoadConfig(kProfitList), CAuditDefTable::LoadResult::Loaded);
    EXPECT_EQ(stored.GetCellRange(0, secondColumn), QStringLiteral("A4:A9"));
    EXPECT_EQ(stored.GetCellRange(1, secondColumn), QStringLiteral("E4:E9"));
    // OK also records which report the list belongs to.
    EXPECT_EQ(CAuditList(AuditFlavour::Program, m_config).FindFilePath(kProfitList), m_report->Table().GetPathName());
}

TEST_F(DataMapDlgTest, OkWithoutAListStaysOpenAndCancelTakesTheBuiltFileAway)
{
    CDataMapDlg dialog(&m_report->Table(), m_messages, nullptr, m_config);
    dialog.show();
    Click(dialog, 1);
    EXPECT_EQ(m_messages.Last(), QStringLiteral("请选择一个文件!"));
    EXPECT_TRUE(dialog.isVisible());

    ChooseList(dialog, kProfitList);
    const QString built = QDir(m_config).filePath(QStringLiteral("q_lrb.config"));
    // Choosing the list already builds its file, before any OK.
    ASSERT_TRUE(QFileInfo::exists(built));
    // Escape acts as Cancel: the result is 2, the file just built is removed, and no report is
    // recorded for the list.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_FALSE(QFileInfo::exists(built));
    EXPECT_EQ(CAuditList(AuditFlavour::Program, m_config).FindFilePath(kProfitList), QString());
}

} // namespace

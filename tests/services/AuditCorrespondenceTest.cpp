/*
 * Checks how choosing an audit list for a report finds, builds, keeps or replaces that list's area
 * file in the configuration folder. The fixture supplies a temporary folder and a small report,
 * whose column heads and size decide the ranges of a file that is built. A test calls Load with a
 * list name and then compares the path, the built flag and the cell ranges with the files on disk.
 * Some tests read the folder again through a separate definition table, so they see what was
 * really stored. Within one test the folder carries over from one Load to the next, which makes
 * the order of the calls part of what is tested.
 */
#include "services/AuditCorrespondence.h"

#include "model/AuditDefaults.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "services/AuditDefaultAreaFiles.h"
#include "tests/services/AuditConfigTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds the report to the base fixture, which also finishes it in its TearDown. The tests therefore
// never finish the report themselves.
class AuditCorrespondenceTest : public AuditConfigTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it installs the table services and creates the
        // configuration folder, both needed before a report is built.
        AuditConfigTest::SetUp();
        m_report = std::make_unique<CTestReportBuilder>(m_dir.filePath(QStringLiteral("report.rep")), 20, 4);
        // The heads stand in row 3 of 20, so the data runs from row 4 to row 20. That is where a
        // built range such as A4:A20 comes from.
        m_report->Heading(3, 1, QStringLiteral("项目")).Heading(3, 2, QStringLiteral("行次"));
        m_report->Heading(3, 3, QStringLiteral("本年数")).Heading(3, 4, QStringLiteral("上年数"));
        m_report->Pages(1);
    }
    // Opening for writing empties an existing file, so a loop can call this again with new
    // content. A failed assertion leaves only this helper; the calling test goes on.
    void Write(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(AuditCorrespondenceTest, TheBudgetIncomeListGetsItsFixedDefaultFile)
{
    CAuditCorrespondence correspondence(&m_report->Table(), m_config);
    correspondence.Load(AuditDefaults::kBudgetIncomeList);
    const QString path = ConfigFile(QStringLiteral("s_yssrb.config"));
    ASSERT_EQ(correspondence.ConfigPath(), path);
    const QString xml = QString::fromUtf8(Read(path));
    EXPECT_EQ(xml.count(QStringLiteral("<Area>")), 1);
    EXPECT_EQ(xml.count(QStringLiteral("<Cell ")), 13);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cell name=\"会计年度\">年</Cell>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cell name=\"会计期间号\">月</Cell>")));
    // The range ends at row 50 although the report has 20 rows, which shows that it comes from the
    // fixed default and not from the report.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cell name=\"累计收入金额\">K4:K50</Cell>")));
    EXPECT_FALSE(correspondence.IsBuilt()) << "a fixed default is kept";
    const CAuditDefTable& definition = correspondence.Definition();
    EXPECT_EQ(definition.GetCellRange(0, QStringLiteral("会计年度")), QStringLiteral("年"));
    // The definition in memory must agree with the file just read, so Load has to fill both.
    EXPECT_EQ(definition.GetCellRange(0, QStringLiteral("收入分类代码")), QStringLiteral("A4:A50"));
    EXPECT_TRUE(m_pHost->messages.isEmpty());
}

TEST_F(AuditCorrespondenceTest, EveryFixedDefaultAgreesWithItsListsFormat)
{
    const CAuditList list(AuditFlavour::Program, m_config);
    const QString fixedLists[] = {AuditDefaults::kBudgetIncomeList, AuditDefaults::kBudgetExpenditureList,
                                  AuditDefaults::kBudgetIndicatorList,
                                  AuditDefaults::OwnersEquityListName(AuditFlavour::Program)};
    // The numbers stand in the order of `fixedLists`; a list added there needs its cell count here
    // and a larger loop limit.
    const size_t cells[] = {13, 22, 15, 10};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(AuditDefaultAreaFiles::FixedDefault(fixedLists[i]).size(), cells[i]);
        const QString path = list.AreaFilePath(fixedLists[i]);
        // The default is written to the path the list itself names, because CheckConfig looks it
        // up by the list's name and receives no path.
        ASSERT_TRUE(AuditDefaultAreaFiles::WriteFixedDefault(fixedLists[i], path));
        CAuditDefTable definition(AuditFlavour::Program, m_config);
        EXPECT_TRUE(definition.CheckConfig(fixedLists[i])) << fixedLists[i].toStdString();
    }
    // An ordinary list has no fixed default; its file is built from the report instead.
    EXPECT_FALSE(AuditDefaultAreaFiles::HasFixedDefault(QStringLiteral("企业利润表")));
    CAuditDefTable owners(AuditFlavour::Program, m_config);
    owners.LoadConfig(fixedLists[3]);
    // This value joins two ranges with a dash, one down column A and one across row 5, and must
    // come back from the file unchanged.
    EXPECT_EQ(owners.GetCellRange(0, QStringLiteral("报表项名称")), QStringLiteral("A7:A32-C5:G5"));
    EXPECT_EQ(owners.GetCellRange(0, QStringLiteral("报表名称")), QStringLiteral("所有者权益变动表"));
}

TEST_F(AuditCorrespondenceTest, AFileBuiltForDisplayGoesWhenTheNextListIsChosen)
{
    const QString listA = QStringLiteral("企业利润表");
    const QString listB = QStringLiteral("企业资产负债表");
    const QString fileA = ConfigFile(QStringLiteral("q_lrb.config"));
    const QString fileB = ConfigFile(QStringLiteral("q_zcfzb.config"));
    {
        // Stores a file for list B before anything is loaded. D1 serves as a mark: finding it
        // after Load proves that the stored file was read and not built again.
        CAuditDefTable stored(AuditFlavour::Program, m_config);
        stored.SetFormat(CAuditList(AuditFlavour::Program, m_config).FindFormat(listB));
        stored.ParseFormat(1);
        stored.SetCellRange(0, QStringLiteral("报表编号"), QStringLiteral("D1"));
        stored.SetConfigPath(fileB);
        ASSERT_TRUE(stored.SaveConfig());
    }
    CAuditCorrespondence correspondence(&m_report->Table(), m_config);
    correspondence.Load(listA);
    EXPECT_TRUE(correspondence.IsBuilt());
    EXPECT_TRUE(QFileInfo::exists(fileA));
    EXPECT_EQ(correspondence.Definition().GetCellRange(0, QStringLiteral("报表项名称")), QStringLiteral("A4:A20"));

    // Choosing the next list removes the file that was built only for showing list A. List B has a
    // stored file, so nothing is built this time.
    correspondence.Load(listB);
    EXPECT_FALSE(QFileInfo::exists(fileA)) << "the file built for display is gone";
    EXPECT_FALSE(correspondence.IsBuilt());
    EXPECT_EQ(correspondence.Definition().GetCellRange(0, QStringLiteral("报表编号")), QStringLiteral("D1"));

    correspondence.Load(QStringLiteral("企业现金流量表"));
    EXPECT_TRUE(QFileInfo::exists(fileB)) << "a stored file stays";
    EXPECT_TRUE(correspondence.IsBuilt());
    // The last built file has no following Load to remove it, so it is discarded by an explicit
    // call.
    correspondence.DiscardBuiltFile();
    EXPECT_FALSE(QFileInfo::exists(ConfigFile(QStringLiteral("q_xjllb.config"))));
}

TEST_F(AuditCorrespondenceTest, AFileThatNoLongerAgreesIsKeptAndBuiltAnew)
{
    const QString path = ConfigFile(QStringLiteral("q_lrb.config"));
    // The first case is well-formed but names a column the list does not have; the second breaks
    // off before its end. Both must lead to the same rebuild.
    const QByteArray cases[] = {
        "<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData><Area><Cell name=\"旧列\">A1</Cell></Area></ReportData>",
        "<ReportData><Area>", // no XML document
    };
    for (const QByteArray& stale : cases) {
        Write(path, stale);
        CAuditCorrespondence correspondence(&m_report->Table(), m_config);
        correspondence.Load(QStringLiteral("企业利润表"));
        EXPECT_FALSE(correspondence.IsBuilt()) << "the rebuilt file replaces a stored one and stays";
        // The second round finds the backup of the first already there, so this also shows that an
        // older backup is replaced.
        EXPECT_EQ(Read(path + QStringLiteral(".bak")), stale);
        CAuditDefTable reread(AuditFlavour::Program, m_config);
        EXPECT_TRUE(reread.CheckConfig(QStringLiteral("企业利润表")));
    }
    EXPECT_TRUE(m_pHost->messages.isEmpty()) << m_pHost->messages.join(u'|').toStdString();
}

TEST_F(AuditCorrespondenceTest, BadOutputFileNamesTouchNothingOutsideTheConfigurationFolder)
{
    const QString listFile = ConfigFile(QStringLiteral("shenjishu.xml"));
    // The names try a step to the parent folder, an absolute path, a subfolder and a foreign
    // suffix, among others.
    const char* badNames[] = {"../escape.txt", "/tmp/escape.txt", "sub/escape.txt", "escape.doc", ""};
    for (const char* bad : badNames) {
        Write(listFile, QByteArray("<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData version=\"0.9\">"
                                   "<List listname=\"坏\" filename=\"") +
                            bad + "\" filepath=\"\" unittype=\"1\"><Format>报表编号,C..20\n报表项名称,C..60</Format>"
                                  "</List></ReportData>");
        // Both listings are taken after the list file is written and before Load, so any
        // difference found later comes from loading.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList configBefore = QDir(m_config).entryList(QDir::Files);
        CAuditCorrespondence correspondence(&m_report->Table(), m_config);
        correspondence.Load(QStringLiteral("坏"));
        EXPECT_EQ(correspondence.ConfigPath(), QString()) << bad;
        // The two lines of the format still give two elements: a refused file name costs the list
        // its file, not its definition.
        EXPECT_EQ(correspondence.Definition().Elements().size(), 2u);
        CAuditDefTable definition(AuditFlavour::Program, m_config);
        EXPECT_TRUE(definition.CheckConfig(QStringLiteral("坏")));
        EXPECT_EQ(definition.LoadConfig(QStringLiteral("坏")), CAuditDefTable::LoadResult::Loaded);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before) << bad;
        EXPECT_EQ(QDir(m_config).entryList(QDir::Files), configBefore) << bad;
        // Both suffixes are looked for, because the list names a .txt file while the area files
        // end in .config.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/escape.txt")));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/escape.config")));
    }
}

} // namespace

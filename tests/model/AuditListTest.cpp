/*
 * Checks the lists of reports kept in shenjishu.xml: their defaults, their reading and
 * replacement, and changes made through Update. Building a CAuditList on a folder reads the file
 * and, when it is missing or unusable, writes nineteen default lists in its place. Update runs a
 * callback on the lists and stores the result. The output file name of a list also gives the name
 * of its area file. Steps within a test share the one list file, so some delete or rewrite it for
 * a fresh start.
 */
#include "model/AuditList.h"

#include "tests/model/ServicesTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class AuditListTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        m_config = TempPath(QStringLiteral("config"));
        QDir().mkpath(m_config);
    }
    QString ListPath() const { return QDir(m_config).filePath(QStringLiteral("shenjishu.xml")); }
    QString ListXml() const { return QString::fromUtf8(ReadFile(ListPath())); }
    void WriteList(const QString& xml) const { WriteFile(ListPath(), xml.toUtf8()); }

    QString m_config;
};

TEST_F(AuditListTest, AFreshFolderGetsTheNineteenDefaultListsInTheirAttributeOrder)
{
    for (const AuditFlavour flavour : {AuditFlavour::Program, AuditFlavour::Library}) {
        // Without this the Library pass would read the file that the Program pass left, and its
        // own defaults would not be tested.
        QFile::remove(ListPath());
        const CAuditList list(flavour, m_config);
        EXPECT_EQ(list.GetCount(0), 19);
        // 0 asks for all lists, 1 and 2 for one unit type: 11 + 8 = 19. The index counts within
        // the chosen type, so type 2 runs from 0 to 7 and index 8 gives an empty name, as -1 does.
        EXPECT_EQ(list.GetCount(1), 11);
        EXPECT_EQ(list.GetCount(2), 8);
        EXPECT_EQ(list.GetCount(3), 0);
        EXPECT_EQ(list.GetListName(0, 2), QStringLiteral("事业单位资产负债表"));
        EXPECT_EQ(list.GetListName(3, 0), QStringLiteral("企业资产减值准备明细表"));
        EXPECT_EQ(list.GetListName(8, 2), QString());
        EXPECT_EQ(list.GetListName(-1, 0), QString());

        const QString xml = ListXml();
        EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version='1.0' encoding='utf-8'?>")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<ReportData version=\"0.9\">")));
        static const QRegularExpression listElement(
            QStringLiteral("<List listname=\"[^\"]+\" filename=\"[^\"]+\" filepath=\"\" unittype=\"[12]\">"));
        // The pattern fixes the order of the attributes and an empty filepath, so 19 matches mean
        // that each default list is written that way.
        EXPECT_EQ(xml.count(listElement), 19);
        EXPECT_TRUE(xml.contains(QStringLiteral("<List listname=\"企业资产负债表\" filename=\"Q_ZCFZB.TXT\" filepath=\"\" "
                                                "unittype=\"1\">")));
        EXPECT_FALSE(QFileInfo::exists(ListPath() + QStringLiteral(".bak"))) << "nothing was there to keep";

        // The file reads back as written.
        const CAuditList again(flavour, m_config);
        EXPECT_EQ(again.Lists().size(), list.Lists().size());
        for (int i = 0; i < again.GetCount(); ++i) {
            EXPECT_EQ(again.GetFormat(i), list.GetFormat(i));
            EXPECT_EQ(again.GetFileName(i), list.GetFileName(i));
        }
    }
}

TEST_F(AuditListTest, TheFlavoursHaveTheirOwnFormats)
{
    const CAuditList program(AuditFlavour::Program, m_config);
    // The file goes, but program keeps its lists in memory; its formats can still be compared
    // after library has written other defaults to the same path.
    QFile::remove(ListPath());
    const CAuditList library(AuditFlavour::Library, m_config);
    // The program's enterprise format names the item before its number; the library's the other way round.
    EXPECT_TRUE(program.GetFormat(0).contains(QStringLiteral("报表报告日,C8\n")));
    EXPECT_TRUE(program.GetFormat(0).contains(QStringLiteral("报表项名称,C..60\n报表项编号,C..60")));
    EXPECT_TRUE(library.GetFormat(0).contains(QStringLiteral("报表报告日,C..8\n")));
    EXPECT_TRUE(library.GetFormat(0).contains(QStringLiteral("报表项编号,C..60\n报表项名称,C..60")));
    EXPECT_TRUE(program.GetFormat(1).endsWith(QStringLiteral("报表项数值, D20.2")));
    EXPECT_TRUE(program.GetFormat(6).endsWith(QStringLiteral("本年数,D20.2\n上年数,D20.2")));
    EXPECT_EQ(library.GetFormat(10).split(u'\n').size(), 9);
    EXPECT_TRUE(library.GetFormat(10).contains(QStringLiteral("报表项编号,C..30")));
    EXPECT_TRUE(library.GetFormat(11).contains(QStringLiteral("报表项公式,C..512\n报表项名称,C..60")));
    EXPECT_EQ(program.GetFormat(17).split(u'\n').size(), 22);
    EXPECT_EQ(program.GetFormat(17), library.GetFormat(17));
}

TEST_F(AuditListTest, AListOfAnotherVersionOrUnreadableIsKeptBeforeTheDefaultsReplaceIt)
{
    const QByteArray cases[] = {
        "<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData version=\"0.8\">\r\n\t<List listname=\"old\"/>\r\n"
        "</ReportData>",
        "<ReportData version=\"0.9\"><List listname=", // damaged
        "<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData version=\"0.9\"/>",  // no list
    };
    for (const QByteArray& bytes : cases) {
        // Each pass overwrites the list of the pass before, and .bak must hold the bytes of this
        // pass, so an older backup is replaced as well.
        WriteFile(ListPath(), bytes);
        const CAuditList list(AuditFlavour::Program, m_config);
        EXPECT_EQ(list.GetCount(), 19) << bytes.constData();
        EXPECT_EQ(ReadFile(ListPath() + QStringLiteral(".bak")), bytes);
        EXPECT_TRUE(ListXml().contains(QStringLiteral("version=\"0.9\"")));
    }
}

TEST_F(AuditListTest, AnyElementOfTheRootIsAListAndMissingAttributesReadEmpty)
{
    WriteList(QStringLiteral("<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData version=\"0.9\">"
                             "<List listname=\"甲\" filename=\"A.TXT\" filepath=\"/r/a.rep\" unittype=\"1\">"
                             "<Format>a,C..2\nb,D20.2</Format></List>"
                             "<!-- note --><Other listname=\"乙\" unittype=\"2\"/>"
                             "</ReportData>"));
    // A readable file of version 0.9 with at least one list is taken as it is, so two lists are
    // found and not nineteen. The comment node does not count, but the element named Other does.
    const CAuditList list(AuditFlavour::Library, m_config);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetFormat(0), QStringLiteral("a,C..2\nb,D20.2"));
    EXPECT_EQ(list.FindFilePath(QStringLiteral("甲")), QStringLiteral("/r/a.rep"));
    EXPECT_EQ(list.GetListName(0, 2), QStringLiteral("乙"));
    EXPECT_EQ(list.GetFileName(1), QString());
    EXPECT_EQ(list.GetFormat(1), QString());
    EXPECT_EQ(list.FindList(QStringLiteral("甲 ")), -1) << "names compare exactly";
    EXPECT_FALSE(list.HasList(QStringLiteral("丙")));
    EXPECT_FALSE(QFileInfo::exists(ListPath() + QStringLiteral(".bak")));
}

TEST_F(AuditListTest, OneReportFeedsOneListInTheProgramButTheLibrarySetsTheNamedListOnly)
{
    const QString report = QStringLiteral("/reports/2024.rep");
    ASSERT_TRUE(CAuditList::Update(AuditFlavour::Program, m_config, [&](CAuditList& list) {
        list.SetFilePath(QStringLiteral("企业利润表"), report);
    }));
    // This Update starts from what the first one stored. The Program flavour lets a report belong
    // to one list, so giving it to 企业资产负债表 takes it from 企业利润表. The unknown name is passed over,
    // and Update still succeeds.
    ASSERT_TRUE(CAuditList::Update(AuditFlavour::Program, m_config, [&](CAuditList& list) {
        list.SetFilePath(QStringLiteral("企业资产负债表"), report);
        list.SetFilePath(QStringLiteral("没有这个表"), QStringLiteral("/x.rep"));
    }));
    const CAuditList program(AuditFlavour::Program, m_config);
    EXPECT_EQ(program.FindFilePath(QStringLiteral("企业资产负债表")), report);
    EXPECT_EQ(program.FindFilePath(QStringLiteral("企业利润表")), QString());
    EXPECT_EQ(program.GetFilePath(0, 1), report);

    // The Library flavour leaves 企业资产负债表 as it was, so the two lists end up with the same report.
    ASSERT_TRUE(CAuditList::Update(AuditFlavour::Library, m_config, [&](CAuditList& list) {
        list.SetFilePath(QStringLiteral("企业利润表"), report);
    }));
    const CAuditList library(AuditFlavour::Library, m_config);
    EXPECT_EQ(library.FindFilePath(QStringLiteral("企业资产负债表")), report);
    EXPECT_EQ(library.FindFilePath(QStringLiteral("企业利润表")), report);
    EXPECT_FALSE(QFileInfo::exists(ListPath() + QStringLiteral(".lock"))) << "the lock is let go";
}

TEST_F(AuditListTest, ListsWithOneOutputFileShareOneAreaFile)
{
    const CAuditList list(AuditFlavour::Program, m_config);
    const QString expected = QDir(m_config).filePath(QStringLiteral("q_xjllb.config"));
    // The area file is named after the output file and not after the list, so ranges saved for one
    // of these lists are also the other's.
    EXPECT_EQ(list.AreaFilePath(QStringLiteral("企业现金流量表")), expected);
    EXPECT_EQ(list.AreaFilePath(QStringLiteral("小企业现金流量表")), expected);
    EXPECT_EQ(list.AreaFilePath(QStringLiteral("没有这个表")), QString()) << "never the folder itself";
}

TEST_F(AuditListTest, OnlyAPlainTxtNameGivesAnAreaFile)
{
    const struct {
        const char16_t* fileName;
        const char16_t* areaFile;
    } cases[] = {
        {u"Q_ZCFZB.TXT", u"q_zcfzb.config"}, {u"b.txt", u"b.config"}, {u"报表.Txt", u"报表.config"},
        {u"a.b.TXT", u"a.b.config"},         {u"../x.TXT", u""},      {u"/etc/cron.txt", u""},
        {u"a\\b.txt", u""},                  {u".txt", u""},          {u"x.doc", u""},
        {u"x.txt.bak", u""},                 {u"a\u0001.txt", u""},   {u"a\n.txt", u""},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString fileName = QString::fromUtf16(c.fileName);
        // The name must end in .txt, whatever the case of its letters, and the result is in lower
        // case: a.b.TXT gives a.b.config. Slashes, backslashes, control characters and an empty
        // stem give an empty text.
        EXPECT_EQ(CAuditList::AreaFileNameOf(fileName), QString::fromUtf16(c.areaFile)) << fileName.toStdString();
        // The first character tells whether a name is expected at all, so one column of the table
        // serves both checks.
        EXPECT_EQ(CAuditList::IsValidOutputFileName(fileName), *c.areaFile != 0) << fileName.toStdString();
    }
}

} // namespace

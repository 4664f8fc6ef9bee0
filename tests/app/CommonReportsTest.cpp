// Common reports: the catalogue section that equals the account set's name, the templates it lists resolved
// into the catalogue's folder, and a new report made from each template; nothing found gives one message.
#include "app/CommonReports.h"
#include "dialogs/forms/TemplateCatalogue.h"
#include "tests/document/EditCommandFixture.h"

#include <QDir>

namespace {

// Tests check both that this text appears and that it stays away, so it must match the message of
// CCommonReports::Open() exactly.
const QString kNothingFound = QStringLiteral("满足条件的记录未找到！模版");

class CommonReportsTest : public EditCommandTest
{
protected:
    // Writes the records as zaqmodel.cfg into a folder under the test's own directory and returns
    // the full path, ready to pass to TemplatePaths(). A failed save is reported, but the path is
    // returned all the same.
    QString Catalogue(const QString& folder, const std::vector<CIndustryRecord>& records)
    {
        const QString path = QDir(PathOf(folder)).filePath(QStringLiteral("zaqmodel.cfg"));
        EXPECT_TRUE(SaveCatalogueFile(path, records));
        return path;
    }
    // Gives Open() its source of new reports. The count goes up before the document is made, so it
    // tells how often Open() asked, not how many templates were loaded. The lambda holds this and
    // must not outlive the fixture.
    CCommonReports::NewReport Shell()
    {
        return [this] {
            ++m_nNewReports;
            return m_pShell->NewDocument();
        };
    }
    // Joins rows and columns into one text such as "5x4", so that a failed comparison shows both
    // numbers at once.
    static QString Size(CZaqsDoc& document)
    {
        int rows = 0, cols = 0;
        document.GetTableSize(rows, cols);
        return QStringLiteral("%1x%2").arg(rows).arg(cols);
    }
    // The sizes come in the order of the template's document list, so tests can tell which report
    // came from which file. Each document must be a CZaqsDoc, since the result of the cast is
    // dereferenced unchecked.
    std::vector<QString> OpenSizes() const
    {
        std::vector<QString> sizes;
        for (CDocumentBase* document : m_pShell->Template().Documents())
            sizes.push_back(Size(*dynamic_cast<CZaqsDoc*>(document)));
        return sizes;
    }

    int m_nNewReports = 0;
};

} // namespace

// The name has to match a whole section name exactly: "工业公司" does not find "工业", and "商业" does not
// find the section that ends in a blank. An empty result means that no section fits.
TEST_F(CommonReportsTest, TheIndustryIsTheSectionThatEqualsTheAccountSetsName)
{
    const QStringList industries = {QStringLiteral("工业"), QStringLiteral("Retail"), QStringLiteral("商业 ")};
    const struct
    {
        const char* accountSet;
        const char* industry;
    } cases[] = {
        {"工业", "工业"},   {"Retail", "Retail"}, {"retail", ""}, // case counts
        {"商业", ""},       {"商业 ", "商业 "},   {" 工业", ""},  // blanks count
        {"", ""},           {"工业公司", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCommonReports::IndustryOf(industries, QString::fromUtf8(c.accountSet)), QString::fromUtf8(c.industry))
            << c.accountSet;
}

TEST_F(CommonReportsTest, TheChineseCatalogueComesFirstInAnyCaseElseTheWorkDirectorysOwn)
{
    const QString work = PathOf(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(work));
    // Neither a language folder nor a catalogue exists yet, and the path is still returned:
    // CataloguePath() names the place without promising a file there.
    EXPECT_EQ(CCommonReports::CataloguePath(work), QDir(work).filePath(QStringLiteral("zaqmodel.cfg")));
    // A language folder without a catalogue leaves the work directory's.
    ASSERT_TRUE(QDir().mkpath(QDir(work).filePath(QStringLiteral("zh-cn"))));
    EXPECT_EQ(CCommonReports::CataloguePath(work), QDir(work).filePath(QStringLiteral("zaqmodel.cfg")));
    // The folder is spelled zh-cn here and zh-CN in the tests below, which covers the part about
    // any case.
    const QString chinese = Catalogue(QStringLiteral("work/zh-cn"), {{QStringLiteral("工业"), {}, {}}});
    EXPECT_EQ(CCommonReports::CataloguePath(work), chinese);
}

TEST_F(CommonReportsTest, TemplatePathsAreResolvedIntoTheCataloguesFolder)
{
    // An absolute path outside the catalogue's folder must come back unchanged, while "a.rep" and
    // "sub/b.rep" are joined to that folder. The result keeps the order of the section.
    const QString absolute = PathOf(QStringLiteral("elsewhere/c.rep"));
    const QString catalogue =
        Catalogue(QStringLiteral("work/zh-CN"),
                  {{QStringLiteral("工业"),
                    {QStringLiteral("资产负债表"), QStringLiteral("利润表"), QStringLiteral("现金流量表")},
                    {QStringLiteral("a.rep"), QStringLiteral("sub/b.rep"), absolute}},
                   {QStringLiteral("商业"), {}, {}}});
    const QDir folder(PathOf(QStringLiteral("work/zh-CN")));
    EXPECT_EQ(CCommonReports::TemplatePaths(catalogue, QStringLiteral("工业")),
              (QStringList{folder.filePath(QStringLiteral("a.rep")), folder.filePath(QStringLiteral("sub/b.rep")),
                           absolute}));
    EXPECT_TRUE(CCommonReports::TemplatePaths(catalogue, QStringLiteral("商业")).isEmpty()) << "only default=";
    EXPECT_TRUE(CCommonReports::TemplatePaths(catalogue, QStringLiteral("农业")).isEmpty());
    // A catalogue file that does not exist gives an empty list, the same as an unknown section, so
    // callers meet a single case for nothing found.
    EXPECT_TRUE(CCommonReports::TemplatePaths(PathOf(QStringLiteral("none.cfg")), QStringLiteral("工业")).isEmpty());
}

TEST_F(CommonReportsTest, EachTemplateBecomesANewReportInItsFormat)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("work/zh-CN"))));
    // The two templates differ in size, so "5x4" followed by "2x3" proves both that each report
    // took its own file and that they opened in list order.
    MakeReport(QStringLiteral("work/zh-CN/balance.rep"), 5, 4, 1, {{"D5", "A1+1"}}, {}, {});
    MakeReport(QStringLiteral("work/zh-CN/profit.rep"), 2, 3, 2, {}, {}, {});
    const QString catalogue = Catalogue(
        QStringLiteral("work/zh-CN"),
        {{QStringLiteral("工业"), {QStringLiteral("资产负债表"), QStringLiteral("利润表")},
          {QStringLiteral("balance.rep"), QStringLiteral("profit.rep")}}});

    const QStringList templates = CCommonReports::TemplatePaths(catalogue, QStringLiteral("工业"));
    // The return value counts the templates opened and m_nNewReports the documents asked for; they
    // agree here because both files exist.
    EXPECT_EQ(CCommonReports::Open(templates, Shell(), *m_pHost), 2);
    EXPECT_EQ(m_nNewReports, 2);
    EXPECT_EQ(OpenSizes(), (std::vector<QString>{QStringLiteral("5x4"), QStringLiteral("2x3")}));
    for (CDocumentBase* document : m_pShell->Template().Documents()) {
        auto* report = dynamic_cast<CZaqsDoc*>(document);
        EXPECT_FALSE(report->IsDataState());
        EXPECT_EQ(report->GetTable()->GetPageCount(), 1u) << "a template gives its format, one page";
    }
    EXPECT_FALSE(WasShown(kNothingFound));
}

TEST_F(CommonReportsTest, NoTemplatesGiveTheMessageAndNoReport)
{
    // With an empty list the message is shown and the factory is not called at all, so no blank
    // report is left open.
    EXPECT_EQ(CCommonReports::Open({}, Shell(), *m_pHost), 0);
    EXPECT_TRUE(WasShown(kNothingFound));
    EXPECT_EQ(m_nNewReports, 0);
    EXPECT_TRUE(m_pShell->Template().Documents().empty());
}

TEST_F(CommonReportsTest, AMissingTemplateIsToldAndTheNextOneStillOpens)
{
    const QString missing = PathOf(QStringLiteral("gone.rep"));
    const QString present = MakeReport(QStringLiteral("present.rep"), 3, 2, 1, {}, {}, {});
    // The missing file comes first to show that the loop goes on after a failure. Open() returns 1
    // for the one template loaded, yet two reports were requested and both stay open: the new
    // report is made even for the template that is missing. The loaded one is therefore the last
    // in the list.
    EXPECT_EQ(CCommonReports::Open({missing, present}, Shell(), *m_pHost), 1);
    EXPECT_TRUE(WasShown(missing + QStringLiteral("模板文件不存在！")));
    EXPECT_EQ(m_nNewReports, 2);
    ASSERT_EQ(OpenSizes().size(), 2u);
    EXPECT_EQ(OpenSizes().back(), QStringLiteral("3x2"));
}

TEST_F(CommonReportsTest, NoNewReportStopsTheLoop)
{
    const QString present = MakeReport(QStringLiteral("present.rep"), 3, 2, 1, {}, {}, {});
    int asked = 0;
    const auto none = [&asked]() -> CZaqsDoc* {
        ++asked;
        return nullptr;
    };
    // Both paths name an existing file, so only the null report can end the loop. The factory is
    // asked once, not twice, and the result is 0.
    EXPECT_EQ(CCommonReports::Open({present, present}, none, *m_pHost), 0);
    EXPECT_EQ(asked, 1);
}

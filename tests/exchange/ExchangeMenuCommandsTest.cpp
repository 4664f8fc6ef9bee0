// The exchange commands of the menus with scripted answers: XML and XML Spreadsheet imports into new reports,
// HTML conversion of chosen reports, and a report exported to a financial software's set and imported again.
#include "exchange/ExchangeMenuCommands.h"
#include "exchange/XmlExchange.h"
#include "model/TableStatus.h"
#include "tests/exchange/ExchangeTestSupport.h"

#include <QDir>
#include <QFile>

namespace {

class ExchangeMenuCommandsTest : public ExchangeTest
{
protected:
    // A new report document as the main frame makes it: its table, counted refreshes.
    ExchangeMenuCommands::NewReport NewDocument()
    {
        return {[this]() -> CTable* {
                    m_documents.push_back(NewReport(QStringLiteral("new%1.rep").arg(m_documents.size() + 1), 1, 1, 1));
                    return m_documents.back().get();
                },
                [this] { ++m_nRefreshes; }};
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(TempPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    std::vector<std::unique_ptr<CTable>> m_documents;
    int m_nRefreshes = 0;
};

TEST_F(ExchangeMenuCommandsTest, XmlImportsCheckTheFileBeforeANewReportIsMade)
{
    const QString other = Write(QStringLiteral("other.xml"), "<Workbook/>");
    EXPECT_EQ(ExchangeMenuCommands::ImportXmlFile(other, NewDocument()), 0);
    EXPECT_EQ(ExchangeMenuCommands::ImportXmlFile(Write(QStringLiteral("bad.xml"), "<izaq_export"), NewDocument()), 0);
    EXPECT_EQ(Messages().last(), QStringLiteral("不支持该格式的XML文件"));
    EXPECT_TRUE(m_documents.empty());

    std::unique_ptr<CTable> source = NewReport(QStringLiteral("source.rep"), 2, 2, 2);
    SetNumber(*source, 1, 1, 2, 8.5);
    XmlExchange::ExportSettings settings;
    settings.allPages = true;
    const QString xml = TempPath(QStringLiteral("report.xml"));
    ASSERT_EQ(XmlExchange::WriteReport(*source, source->GetPathName(), settings, xml), 1);
    ASSERT_EQ(ExchangeMenuCommands::ImportXmlFile(xml, NewDocument()), 1);
    ASSERT_EQ(m_documents.size(), 1u);
    EXPECT_DOUBLE_EQ(Cell(*m_documents[0], 1, 1, 2).number, 8.5);

    ASSERT_EQ(ExchangeMenuCommands::ImportXmlSpreadsheetFile(other, NewDocument()), 1);
    EXPECT_EQ(m_documents.size(), 2u);
    EXPECT_EQ(m_nRefreshes, 2);
}

TEST_F(ExchangeMenuCommandsTest, ChosenReportsBecomeHtmlPagesBesideThem)
{
    std::unique_ptr<CTable> report = NewReport(QStringLiteral("bs.rep"), 2, 2, 2);
    ASSERT_EQ(report->Flush(), TableStatus::kOk);
    report.reset();
    ASSERT_EQ(ExchangeMenuCommands::ConvertReportsToHtml({TempPath(QStringLiteral("bs.rep"))}), 1);
    EXPECT_TRUE(QFileInfo::exists(TempPath(QStringLiteral("html/bs_1.html"))));
    EXPECT_TRUE(QFileInfo::exists(TempPath(QStringLiteral("html/bs_2.html"))));
    EXPECT_EQ(Messages().last(), QStringLiteral("文件转换完成"));
}

TEST_F(ExchangeMenuCommandsTest, AReportGoesToASetAndComesBackIntoANewReport)
{
    std::unique_ptr<CTable> report = NewReport(QStringLiteral("assets.rep"), 2, 2, 2, 2);
    SetNumber(*report, 1, 1, 2, 12.25);
    SetText(*report, 2, 2, 1, QStringLiteral("现金"));
    const QString index = TempPath(QStringLiteral("set.ini"));
    ASSERT_EQ(ExchangeMenuCommands::ExportToSet(*report, index, QStringLiteral("资产表")), 1);
    EXPECT_TRUE(QFileInfo::exists(TempPath(QStringLiteral("资产表.txt"))));

    EXPECT_EQ(ExchangeMenuCommands::ImportSet(index, [](const QStringList&, const QStringList&) { return -1; },
                                              NewDocument()),
              0); // cancelled
    QStringList offered;
    ASSERT_EQ(ExchangeMenuCommands::ImportSet(index,
                                              [&](const QStringList& names, const QStringList&) {
                                                  offered = names;
                                                  return 0;
                                              },
                                              NewDocument()),
              1);
    EXPECT_EQ(offered, QStringList{QStringLiteral("资产表")});
    ASSERT_EQ(m_documents.size(), 1u);
    EXPECT_EQ(m_documents[0]->GetPageCount(), 2u);
    EXPECT_DOUBLE_EQ(Cell(*m_documents[0], 1, 1, 2).number, 12.25);
    EXPECT_EQ(Cell(*m_documents[0], 2, 2, 1).text, QStringLiteral("现金"));

    QFile::remove(TempPath(QStringLiteral("资产表.txt")));
    EXPECT_EQ(ExchangeMenuCommands::ImportSet(index, [](const QStringList&, const QStringList&) { return 0; },
                                              NewDocument()),
              0);
    EXPECT_EQ(Messages().last(), QStringLiteral("找不到导入文件"));
    const QString empty = Write(QStringLiteral("empty.ini"), "\xFF\xFE");
    EXPECT_EQ(ExchangeMenuCommands::ImportSet(empty, {}, NewDocument()), 0);
    EXPECT_EQ(Messages().last(), QStringLiteral("无可导入报表"));
}

} // namespace

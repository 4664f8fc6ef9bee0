// The exchange commands of the menus with scripted answers: XML and XML Spreadsheet imports into new reports,
// HTML conversion of chosen reports, and a report exported to a financial software's set and imported again;
// the same imports asking their files and reports in the program's dialogs.
#include "exchange/ExchangeMenuCommands.h"
#include "exchange/XmlExchange.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/TableStatus.h"
#include "tests/exchange/ExchangeTestSupport.h"

#include <QDir>
#include <QFile>

namespace {

// Answers the file dialog and the import dialog from scripted results (none: Cancel) and keeps the requests.
class CScriptedDialogs : public IAppDialogs
{
public:
    // The request is kept before the answer is taken, so a cancelled dialog is counted as well.
    std::optional<QString> ChooseFile(const FileDialogRequest& request) override
    {
        fileRequests.push_back(request);
        return Next(files);
    }
    std::optional<int> AskImportFromSet(const ImportSetRequest& request) override
    {
        setRequests.push_back(request);
        return Next(choices);
    }

    // Answers are used up from the front, one for each dialog shown; an entry of nullopt stands
    // for Cancel at that place in the sequence.
    std::vector<std::optional<QString>> files;
    std::vector<std::optional<int>> choices;
    // These two lists are not emptied between the steps of a test, so an index into them counts
    // from the start of the test.
    std::vector<FileDialogRequest> fileRequests;
    std::vector<ImportSetRequest> setRequests;

private:
    // An exhausted script answers like Cancel, so an unexpected extra dialog ends the command and
    // does not block the test.
    template <class T>
    static std::optional<T> Next(std::vector<std::optional<T>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        // Copied and not held by reference, because the erase below destroys the front element.
        const std::optional<T> answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// The commands get their new report through callbacks, while the fixture owns the tables. A test
// can therefore count the reports that were made and look into them after the command has
// returned.
class ExchangeMenuCommandsTest : public ExchangeTest
{
protected:
    // A new report document as the main frame makes it: its table, counted refreshes.
    ExchangeMenuCommands::NewReport NewDocument()
    {
        // The report is made when the command calls this function, not when NewDocument is called,
        // so an empty m_documents shows that the command stopped earlier. The names count up:
        // new1.rep, then new2.rep. Each report starts with one cell and one page, so a larger one
        // got its size from the import.
        return {[this]() -> CTable* {
                    m_documents.push_back(NewReport(QStringLiteral("new%1.rep").arg(m_documents.size() + 1), 1, 1, 1));
                    return m_documents.back().get();
                },
                [this] { ++m_nRefreshes; }};
    }
    // The bytes are written unchanged, which lets a test give a byte order mark itself. The file
    // is closed when the function returns, before a command reads it.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(TempPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Keeps the tables alive, as the commands receive bare pointers to them.
    std::vector<std::unique_ptr<CTable>> m_documents;
    int m_nRefreshes = 0;
};

// other.xml is well-formed with a foreign root element, bad.xml breaks off inside its first tag.
// Both must be refused before the callback for a new report is called.
TEST_F(ExchangeMenuCommandsTest, XmlImportsCheckTheFileBeforeANewReportIsMade)
{
    const QString other = Write(QStringLiteral("other.xml"), "<Workbook/>");
    EXPECT_EQ(ExchangeMenuCommands::ImportXmlFile(other, NewDocument()), 0);
    EXPECT_EQ(ExchangeMenuCommands::ImportXmlFile(Write(QStringLiteral("bad.xml"), "<izaq_export"), NewDocument()), 0);
    EXPECT_EQ(Messages().last(), QStringLiteral("不支持该格式的XML文件"));
    EXPECT_TRUE(m_documents.empty());

    std::unique_ptr<CTable> source = NewReport(QStringLiteral("source.rep"), 2, 2, 2);
    // The number is on page 2, so the check after the import also covers the pages beyond the
    // first, for which allPages is set.
    SetNumber(*source, 1, 1, 2, 8.5);
    XmlExchange::ExportSettings settings;
    settings.allPages = true;
    const QString xml = TempPath(QStringLiteral("report.xml"));
    ASSERT_EQ(XmlExchange::WriteReport(*source, source->GetPathName(), settings, xml), 1);
    ASSERT_EQ(ExchangeMenuCommands::ImportXmlFile(xml, NewDocument()), 1);
    ASSERT_EQ(m_documents.size(), 1u);
    EXPECT_DOUBLE_EQ(Cell(*m_documents[0], 1, 1, 2).number, 8.5);

    // The file that the report import refused above is accepted here: an empty Workbook element is
    // enough for an XML Spreadsheet and gives a second report.
    ASSERT_EQ(ExchangeMenuCommands::ImportXmlSpreadsheetFile(other, NewDocument()), 1);
    EXPECT_EQ(m_documents.size(), 2u);
    // One refresh for each of the two successful imports and none for the two refused files.
    EXPECT_EQ(m_nRefreshes, 2);
}

TEST_F(ExchangeMenuCommandsTest, ChosenReportsBecomeHtmlPagesBesideThem)
{
    std::unique_ptr<CTable> report = NewReport(QStringLiteral("bs.rep"), 2, 2, 2);
    // The conversion is given a path and not a table, so the report is written out and closed
    // first.
    ASSERT_EQ(report->Flush(), TableStatus::kOk);
    report.reset();
    ASSERT_EQ(ExchangeMenuCommands::ConvertReportsToHtml({TempPath(QStringLiteral("bs.rep"))}), 1);
    // Each page becomes a file of its own, numbered from 1, in the folder html beside the report.
    EXPECT_TRUE(QFileInfo::exists(TempPath(QStringLiteral("html/bs_1.html"))));
    EXPECT_TRUE(QFileInfo::exists(TempPath(QStringLiteral("html/bs_2.html"))));
    EXPECT_EQ(Messages().last(), QStringLiteral("文件转换完成"));
}

// Column 2 is made of character cells so that it can hold the text. The number on page 2 and the
// text on page 1 together show that both pages survive the round trip.
TEST_F(ExchangeMenuCommandsTest, AReportGoesToASetAndComesBackIntoANewReport)
{
    std::unique_ptr<CTable> report = NewReport(QStringLiteral("assets.rep"), 2, 2, 2, 2);
    SetNumber(*report, 1, 1, 2, 12.25);
    SetText(*report, 2, 2, 1, QStringLiteral("现金"));
    const QString index = TempPath(QStringLiteral("set.ini"));
    ASSERT_EQ(ExchangeMenuCommands::ExportToSet(*report, index, QStringLiteral("资产表")), 1);
    EXPECT_TRUE(QFileInfo::exists(TempPath(QStringLiteral("资产表.txt"))));

    // A chooser that returns -1 cancels. The later count of one document confirms that no report
    // was made here.
    EXPECT_EQ(ExchangeMenuCommands::ImportSet(index, [](const QStringList&, const QStringList&) { return -1; },
                                              NewDocument()),
              0); // cancelled
    QStringList offered;
    ASSERT_EQ(ExchangeMenuCommands::ImportSet(index,
                                              [&](const QStringList& names, const QStringList&) {
                                                  offered = names;
                                                  // The position in the offered list, from 0, of the
                                                  // report to import.
                                                  return 0;
                                              },
                                              NewDocument()),
              1);
    EXPECT_EQ(offered, QStringList{QStringLiteral("资产表")});
    ASSERT_EQ(m_documents.size(), 1u);
    EXPECT_EQ(m_documents[0]->GetPageCount(), 2u);
    EXPECT_DOUBLE_EQ(Cell(*m_documents[0], 1, 1, 2).number, 12.25);
    EXPECT_EQ(Cell(*m_documents[0], 2, 2, 1).text, QStringLiteral("现金"));

    // The index still lists the report while its data file is gone, so the import gets past the
    // choice and fails at the file.
    QFile::remove(TempPath(QStringLiteral("资产表.txt")));
    EXPECT_EQ(ExchangeMenuCommands::ImportSet(index, [](const QStringList&, const QStringList&) { return 0; },
                                              NewDocument()),
              0);
    EXPECT_EQ(Messages().last(), QStringLiteral("找不到导入文件"));
    // Nothing but the byte order mark of UTF-16: a readable index without entries. There is
    // nothing to choose from, so the chooser can be left empty.
    const QString empty = Write(QStringLiteral("empty.ini"), "\xFF\xFE");
    EXPECT_EQ(ExchangeMenuCommands::ImportSet(empty, {}, NewDocument()), 0);
    EXPECT_EQ(Messages().last(), QStringLiteral("无可导入报表"));
}

TEST_F(ExchangeMenuCommandsTest, TheImportsAskTheirFilesAndReportsInTheProgramsDialogs)
{
    auto owned = std::make_unique<CScriptedDialogs>();
    // Taken before the ownership moves to the services, so that the test can go on filling the
    // script and reading the requests.
    CScriptedDialogs& dialogs = *owned;
    GlobalServices().SetAppDialogs(std::move(owned));

    std::unique_ptr<CTable> report = NewReport(QStringLiteral("assets.rep"), 2, 2, 1);
    SetNumber(*report, 2, 1, 1, 7.5);
    const QString index = TempPath(QStringLiteral("set.ini"));
    // The name is given with its extension here, yet the import dialog is later offered the name
    // without it.
    ASSERT_EQ(ExchangeMenuCommands::ExportToSet(*report, index, QStringLiteral("资产表.txt")), 1);
    XmlExchange::ExportSettings settings;
    settings.allPages = true;
    const QString xml = TempPath(QStringLiteral("report.xml"));
    ASSERT_EQ(XmlExchange::WriteReport(*report, report->GetPathName(), settings, xml), 1);

    // Cancel in the file dialog or in the import dialog makes no report.
    dialogs.files = {std::nullopt, std::nullopt, std::nullopt, index};
    // The first three calls are cancelled in the file dialog, one for each command. The fourth
    // gets the index path and so goes on to the import dialog, where this entry cancels it.
    dialogs.choices = {std::nullopt};
    EXPECT_EQ(ExchangeMenuCommands::AskAndImportXmlFile(NewDocument()), 0);
    EXPECT_EQ(ExchangeMenuCommands::AskAndImportXmlSpreadsheetFile(NewDocument()), 0);
    EXPECT_EQ(ExchangeMenuCommands::AskAndImportSet(NewDocument()), 0);
    EXPECT_EQ(ExchangeMenuCommands::AskAndImportSet(NewDocument()), 0);
    EXPECT_TRUE(m_documents.empty());
    ASSERT_EQ(dialogs.fileRequests.size(), 4u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("(*.xml)|*.xml||"));
    EXPECT_EQ(dialogs.fileRequests[0].defaultExtension, QStringLiteral("*.XML"));
    EXPECT_EQ(dialogs.fileRequests[2].title, QStringLiteral("报表导入"));
    EXPECT_EQ(dialogs.fileRequests[2].filter, QStringLiteral("初始化文件 (*.ini)|*.ini||"));
    // Just the fourth call reached the import dialog.
    ASSERT_EQ(dialogs.setRequests.size(), 1u);
    EXPECT_EQ(dialogs.setRequests[0].indexPath, index);
    EXPECT_EQ(dialogs.setRequests[0].names, QStringList{QStringLiteral("资产表")});
    ASSERT_EQ(dialogs.setRequests[0].paths.size(), 1);
    EXPECT_TRUE(dialogs.setRequests[0].paths[0].endsWith(QStringLiteral("资产表.txt")));

    // The first script is used up, so both lists are filled again. The single choice is left for
    // the set, because the XML import takes a file and asks for no report.
    dialogs.files = {xml, index};
    dialogs.choices = {0};
    ASSERT_EQ(ExchangeMenuCommands::AskAndImportXmlFile(NewDocument()), 1);
    ASSERT_EQ(ExchangeMenuCommands::AskAndImportSet(NewDocument()), 1);
    ASSERT_EQ(m_documents.size(), 2u);
    for (const auto& imported : m_documents)
        EXPECT_DOUBLE_EQ(Cell(*imported, 2, 1, 1).number, 7.5);

    // The scripted dialogs are withdrawn from the services; `dialogs` must not be used after this.
    GlobalServices().SetAppDialogs(nullptr);
}

} // namespace

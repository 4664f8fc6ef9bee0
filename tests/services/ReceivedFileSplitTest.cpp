// A report received under "<report>#<anything>.xls" (or ".xml") is split beside it: one report a page, each
// holding only its page, and a workbook with a sheet a page. Names come from the received file's base name
// only; a file that is no report writes nothing.
#include "services/ReceivedFileSplit.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsxReader.h"
#include "model/PrivateTempFolder.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QDir>
#include <QFile>

namespace {

// The sample is made as sent.rep beside the recv folder and copied into it under the name a test
// needs. The split then works in recv alone, and anything written outside shows up in a listing of
// the parent folder.
class ReceivedFileSplitTest : public ExchangeFixture
{
protected:
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running without its folder.
        ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("recv"))));
    }
    // The sample report (3 pages; B3 holds page * 1000 + 3.75) received under `name`.
    QString ReceiveSample(const QString& name)
    {
        // Only the file is needed, so the returned table is released before the file is copied.
        SampleReport(QStringLiteral("sent.rep")).reset();
        const QString received = QDir(PathOf(QStringLiteral("recv"))).filePath(name);
        EXPECT_TRUE(QFile::copy(PathOf(QStringLiteral("sent.rep")), received));
        return received;
    }
    QStringList Received() const
    {
        // Sorted by name, so that tests can compare the whole list with a literal one.
        return QDir(PathOf(QStringLiteral("recv"))).entryList(QDir::Files, QDir::Name);
    }
    QString Recv(const QString& name) const { return QDir(PathOf(QStringLiteral("recv"))).filePath(name); }
    QString WriteRecv(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Recv(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // The split's own files in the private folder: none once it ended.
    static QStringList ScratchLeft()
    {
        return QDir(PrivateTempFolder::Path()).entryList({QStringLiteral("$rv*")}, QDir::Files);
    }

    // Records the messages the split shows, so a test can check both their text and that there
    // were none.
    CRecordingUiHost m_ui;
};

} // namespace

TEST_F(ReceivedFileSplitTest, TheReportIsNamedBeforeTheHashOfANameEndingInXlsOrXml)
{
    // The name ends at the first hash, so A#B#C.XML gives A, and the case of the ending does not
    // matter. In /r/../#1.xls nothing stands before the hash, so there is no report name.
    const struct
    {
        const char* received;
        const char* report; // empty: not a file to split
    } cases[] = {
        {"/r/月报#001.xls", "月报"},
        {"/r/A#B#C.XML", "A"},
        {"/r/a#1.Xls", "a"},
        {"/r/sub/b#x.xml", "b"},
        {"/r/..\\..\\evil#1.xls", "evil"}, // a backslash path in the name keeps only its base name
        {"/r/../#1.xls", ""},
        {"/r/plain.xls", ""},
        {"/r/a#1.rep", ""},
        {"/r/a#1.xlsx", ""},
        {"/r/a#1.xls/", ""},
    };
    for (const auto& c : cases) {
        // No value and an empty name both become an empty string here, which is how the table
        // writes a refusal.
        const std::optional<QString> report = CReceivedFileSplit::ReportNameOf(QString::fromUtf8(c.received));
        EXPECT_EQ(report.value_or(QString()), QString::fromUtf8(c.report)) << c.received;
    }
    EXPECT_EQ(CReceivedFileSplit::CopyName(QStringLiteral("月报"), 12), QStringLiteral("月报_12.rep"));
    EXPECT_EQ(CReceivedFileSplit::WorkbookName(QStringLiteral("月报")), QStringLiteral("月报.xlsx"));
}

TEST_F(ReceivedFileSplitTest, EachPageGetsAReportOfItsOwnAndASheetOfTheWorkbook)
{
    // The content is a report although the name ends in .xls; the ending only marks the file for
    // splitting.
    const QString received = ReceiveSample(QStringLiteral("月报#001.xls"));
    const QStringList written = CReceivedFileSplit(m_ui).Split(received);
    // The order counts: the reports by page, then the workbook.
    EXPECT_EQ(written, (QStringList{Recv(QStringLiteral("月报_1.rep")), Recv(QStringLiteral("月报_2.rep")),
                                    Recv(QStringLiteral("月报_3.rep")), Recv(QStringLiteral("月报.xlsx"))}));
    EXPECT_TRUE(m_ui.m_messages.isEmpty()) << m_ui.m_messages.join(u'\n').toStdString();
    EXPECT_TRUE(ScratchLeft().isEmpty());

    for (int page = 1; page <= 3; ++page) {
        const std::unique_ptr<CTable> copy = OpenedTable(Recv(CReceivedFileSplit::CopyName(QStringLiteral("月报"), page)));
        EXPECT_EQ(copy->GetPageCount(), 1u) << page;
        // Page 2 of the sample holds 2003.75 in B3, and the second copy must show it on its own
        // page 1. Such values are exact in binary, so comparing with EXPECT_EQ is sound.
        EXPECT_EQ(ValueAt(*copy, 3, 2, 1).number, page * 1000.0 + 3.75) << page;
        EXPECT_EQ(ValueAt(*copy, 2, 1, 1).text, QStringLiteral("项目")) << "the format comes along";
    }
    CWorkbookModel book;
    ASSERT_EQ(CXlsxReader::Read(Recv(QStringLiteral("月报.xlsx")), book), CXlsxReader::Result::Ok);
    ASSERT_EQ(book.SheetCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(book.Sheet(page).Name(), QStringLiteral("第%1页").arg(page));
        // The workbook carries the same values, here in row 3, column 2 of the sheet that matches
        // the page.
        EXPECT_EQ(book.Sheet(page).Cell(3, 2).number, page * 1000.0 + 3.75) << page;
    }
    // The received report itself stays as it came.
    const std::unique_ptr<CTable> kept = OpenedTable(PathOf(QStringLiteral("sent.rep")));
    EXPECT_EQ(kept->GetPageCount(), 3u);
}

TEST_F(ReceivedFileSplitTest, ANameCarryingAPathStillWritesIntoTheReceiveFolder)
{
    // On Linux a backslash is an ordinary character in a file name, so this is a single file
    // inside recv. Only the split treats the backslashes as separators.
    const QString received = ReceiveSample(QStringLiteral("..\\..\\evil#1.xml"));
    // Taken after the sample was made, so sent.rep is in both listings and only the split can make
    // them differ.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    const QStringList written = CReceivedFileSplit(m_ui).Split(received);
    // Three page reports and one workbook.
    ASSERT_EQ(written.size(), 4);
    for (const QString& path : written)
        EXPECT_EQ(QFileInfo(path).absolutePath(), PathOf(QStringLiteral("recv"))) << path.toStdString();
    EXPECT_TRUE(Received().contains(QStringLiteral("evil_3.rep")));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), before) << "nothing beside the receive folder";
}

TEST_F(ReceivedFileSplitTest, AFileThatIsNoReportWritesNothingAndSaysSo)
{
    // The name fits the pattern, so the split goes on to the content, and that is where it must
    // fail.
    const QString received = WriteRecv(QStringLiteral("book#1.xls"), "a workbook, not a report");
    // An older file of the workbook's name stays untouched.
    const QString older = WriteRecv(QStringLiteral("book.xlsx"), "older");

    EXPECT_TRUE(CReceivedFileSplit(m_ui).Split(received).isEmpty());
    // Comparing the whole list also shows that the message came once.
    EXPECT_EQ(m_ui.m_messages, QStringList{QStringLiteral("文件转换错误!")});
    EXPECT_TRUE(ScratchLeft().isEmpty());
    // Neither page reports nor a new workbook. The hash sorts before the dot, so book#1.xls comes
    // first.
    EXPECT_EQ(Received(), (QStringList{QStringLiteral("book#1.xls"), QStringLiteral("book.xlsx")}));
    QFile kept(older);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The listing alone would not show an overwritten book.xlsx, so its bytes are compared too.
    EXPECT_EQ(kept.readAll(), QByteArray("older"));
}

TEST_F(ReceivedFileSplitTest, OtherReceivedFilesAreLeftAlone)
{
    // A genuine report, but without a hash and ending in .rep. The name alone rules it out, so
    // unlike a broken file it brings no message.
    const QString received = ReceiveSample(QStringLiteral("月报.rep"));
    EXPECT_TRUE(CReceivedFileSplit(m_ui).Split(received).isEmpty());
    EXPECT_TRUE(m_ui.m_messages.isEmpty());
    EXPECT_EQ(Received(), QStringList{QStringLiteral("月报.rep")});
}

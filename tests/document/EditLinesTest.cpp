// The document's sorts, line commands, row and column deletion, line sizes, page setup and locate through its
// command table, on real tables, with scripted dialogs and answered questions.
#include "document/CommandIds.h"
#include "model/Table.h"
#include "tests/document/EditCommandFixture.h"
#include "tests/model/ServicesTestSupport.h"

#include <deque>

namespace {

// Answers the questions in the order scripted; unscripted ones get the unattended answer.
class CAnsweringUiHost : public CRecordingUiHost
{
public:
    // The base class is called first so that the question is recorded and WasShown can find its
    // text; the answer it returns is ignored in favour of the scripted one.
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override
    {
        CRecordingUiHost::AskYesNo(text, unattendedAnswer);
        if (answers.empty())
            return unattendedAnswer;
        // Each scripted answer serves one question. Once the queue is empty, the caller's
        // unattended answer applies again.
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Tests assign the whole queue before a command, which also drops answers left over from an
    // earlier one.
    std::deque<Answer> answers;
};

// Five pages whose year keyword (placed in A1) reads 2008, 2007, 2008, 2006, 2005 and whose B1 reads 1 to 5.
const int kYears[] = {2008, 2007, 2008, 2006, 2005};

class EditLinesTest : public EditCommandTest
{
protected:
    // The base set-up has to run first because it prepares the fixture that the new host is put
    // into. m_services takes ownership of the host, and m_pHost is redirected to it so that the
    // inherited checks read this host's records.
    void SetUp() override
    {
        EditCommandTest::SetUp();
        m_pAnswers = &m_services.UseUiHost(std::make_unique<CAnsweringUiHost>());
        m_pHost = m_pAnswers;
    }

    CZaqsDoc* OpenFivePages()
    {
        const QString path = MakeReport(
            QStringLiteral("pages.rep"), 4, 3, 5, {},
            [](CTable& table) {
                // Keyword kind 2 is the year; row and column count from 1, so it stands in A1.
                int row = 1, col = 1;
                EXPECT_EQ(table.AccessKeywordCell(1, 2, row, col), 0);
            },
            [](CTable& table, quint32 page) {
                // Pages count from 1 and the array from 0, hence page - 1. B1 holds the original
                // page number, so reading B1 over all pages after a sort shows where each page
                // went.
                EXPECT_EQ(table.SetPageKeyword(2, CellValue::OfNumber(kYears[page - 1]), page, false), 0);
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(page), 1, 2, page, false), TableStatus::kOk);
            });
        CZaqsDoc* document = m_pShell->OpenDocumentFile(path);
        EXPECT_NE(document, nullptr);
        return document;
    }
    // Collects row 1 of the given column, counted from 1, over all pages in their present order.
    static std::vector<int> Column(CZaqsDoc& document, int col)
    {
        std::vector<int> values;
        CTable& table = *document.GetTable();
        for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
            CellValue value;
            EXPECT_EQ(table.GetCellValue(value, 1, col, page), TableStatus::kOk);
            values.push_back(int(value.number));
        }
        return values;
    }
    static int Rows(CZaqsDoc& document)
    {
        int rows = 0, cols = 0;
        document.GetTableSize(rows, cols);
        return rows;
    }
    // A key is direction, keyword, row, column. Keyword -1 marks a cell key, whose row and column
    // count from 1; a keyword key leaves both at 0. Direction 0 is ascending, 1 descending.
    static PageSortFields::Key CellKey(int row, int col, int direction = 0) { return {direction, -1, row, col}; }
    static PageSortFields::Key KeywordKey(int keyword, int direction = 0) { return {direction, keyword, 0, 0}; }
    // The dialog has three key slots, and direction -1 marks an unused one. With one argument, the
    // second and third slots are both unused.
    static PageSortFields Keys(PageSortFields::Key first, PageSortFields::Key second = {-1, -1, 0, 0})
    {
        PageSortFields fields;
        fields.keys = {first, second, PageSortFields::Key{-1, -1, 0, 0}};
        return fields;
    }

    // Not owned; the object belongs to m_services and is set in SetUp.
    CAnsweringUiHost* m_pAnswers = nullptr;
};

using Answer = IUiHost::Answer;

} // namespace

TEST_F(EditLinesTest, DeletingRowsAsksFirstAndKeepsOneRowOfTheFormat)
{
    CZaqsDoc* document = NewReport(10, 3);
    ASSERT_NE(document, nullptr);
    // The selection covers rows 0 to 9, all ten of them. The refusal comes without a scripted
    // answer, and the row count must not change.
    Select(*document, {0, 0}, {9, 0});
    ASSERT_TRUE(Run(*document, CommandId::DeleteRows));
    EXPECT_TRUE(WasShown(QStringLiteral("不能删除全部行！")));
    EXPECT_EQ(Rows(*document), 10);

    // Cancel to the question deletes nothing.
    Select(*document, {3, 1}, {2, 2});
    // The selection was made from its lower cell to its upper one, 3 to 2. The question must still
    // name the rows in rising order and count them from 1, so it reads 3-4.
    m_pAnswers->answers = {Answer::No};
    ASSERT_TRUE(Run(*document, CommandId::DeleteRows));
    EXPECT_TRUE(WasShown(QStringLiteral("是否要将 3-4 行删除？")));
    EXPECT_EQ(Rows(*document), 10);

    m_pAnswers->answers = {Answer::Yes};
    ASSERT_TRUE(Run(*document, CommandId::DeleteRows));
    EXPECT_EQ(Rows(*document), 8);
    // The current cell goes to the line before the deleted ones, the selection shrinks to it.
    EXPECT_EQ(document->GetSelection(), DocSelection::AtCell(1, 1));

    // One column, named by its letter.
    Select(*document, {0, 1}, {0, 1});
    // Column index 1 is shown as B, and deleting it takes the table from three columns to two.
    m_pAnswers->answers = {Answer::Yes};
    ASSERT_TRUE(Run(*document, CommandId::DeleteColumns));
    EXPECT_TRUE(WasShown(QStringLiteral("是否要将第 B 列删除？")));
    int rows = 0, cols = 0;
    document->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 2);
}

TEST_F(EditLinesTest, TheLastUsedLineOfTheVariableAreaAsksASecondTime)
{
    const QString path = MakeReport(
        QStringLiteral("var.rep"), 8, 3, 1, {},
        [](CTable& table) {
            // A row area (kind 1) that starts at row 5 with three lines. No used count is set, so
            // one line counts as used, and usedMinusOne is 0.
            int kind = 1, start = 5, count = 3;
            EXPECT_EQ(table.AccessVarArea(1, kind, start, count), 0);
        },
        {});
    CZaqsDoc* document = m_pShell->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->IsDataState());
    ASSERT_EQ(document->GetVarAreaInfo().usedMinusOne, 0);
    Select(*document, {4, 0}, {4, 0});
    // Row index 4 is row 5, the area's single used line. Yes accepts the usual deletion question
    // and No declines the second one about clearing the line's data, after which the document must
    // be unmodified.
    m_pAnswers->answers = {Answer::Yes, Answer::No};
    ASSERT_TRUE(Run(*document, CommandId::DeleteRows));
    EXPECT_TRUE(WasShown(QStringLiteral("该行是可变区的最后一行不能被删除,如果要删除可变区,\n"
                                        "请在格式状态下选择格式-可变区-取消菜单\n"
                                        "如果想要删除本行数据内容,请选择确定.")));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(EditLinesTest, PagesSortByTheirKeysAndBadKeysAreRefusedFirst)
{
    struct Case
    {
        const char* name;
        PageSortFields fields;
        const char* refusal;
    };
    // The table has four rows, so row 5 does not exist. Two keys on the same cell are refused even
    // when their directions differ, and keyword 4 has no cell in this report.
    const Case refused[] = {
        {"a cell outside the table", Keys(CellKey(5, 1)), "存在非法单元！不能进行排序！"},
        {"the same cell twice", Keys(CellKey(1, 2), CellKey(1, 2, 1)), "存在非法单元！不能进行排序！"},
        {"a keyword not placed", Keys(KeywordKey(4)), "关键字不存在！不能进行排序！"},
    };
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    for (const Case& c : refused) {
        // The first two cases expect the same text; without clearing, the message of the first
        // would let the second pass.
        m_pHost->m_messages.clear();
        m_dialogs.Script("AskPageSort", c.fields);
        ASSERT_TRUE(Run(*document, CommandId::SortPages));
        EXPECT_TRUE(WasShown(QString::fromUtf8(c.refusal))) << c.name;
        EXPECT_EQ(Column(*document, 2), (std::vector<int>{1, 2, 3, 4, 5})) << c.name;
    }

    // The year descending, then B1 descending; the keyword's own cell A1 is no clash with a keyword key.
    m_dialogs.Script("AskPageSort", Keys(KeywordKey(2, 1), CellKey(1, 2, 1)));
    ASSERT_TRUE(Run(*document, CommandId::SortPages));
    // The two pages of 2008 come first, page 3 before page 1 because B1 descends, followed by
    // 2007, 2006 and 2005, which are pages 2, 4 and 5.
    EXPECT_EQ(Column(*document, 2), (std::vector<int>{3, 1, 2, 4, 5}));
    // The three refused sorts used up requests 0 to 2, so this sort's request has index 3.
    EXPECT_EQ(m_dialogs.RequestOf<PageSortFields>(3).pageSort, 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(EditLinesTest, ManyRowsAreNotHiddenAtOnceAndAnUnchangedSizeKeepsItsPoints)
{
    CZaqsDoc* document = NewReport(200, 2);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->SetRowHeight(0, 20), 1);
    LineSizeFields zero;
    zero.millimetres = 0;
    zero.millimetresChanged = true;

    // Rows 0 to 149 are 150 rows at once, which is refused and leaves row 0 at 20 points. Rows 0
    // to 98 below are 99 rows and are accepted; row 99 lies just past them and must keep its
    // height.
    Select(*document, {0, 0}, {149, 0});
    m_dialogs.Script("AskRowHeight", zero);
    ASSERT_TRUE(Run(*document, CommandId::RowHeight));
    EXPECT_TRUE(WasShown(QStringLiteral("不能同时将太多的行高设为0！")));
    EXPECT_EQ(document->GetRowHeight(0), 20);

    Select(*document, {0, 0}, {98, 0});
    m_dialogs.Script("AskRowHeight", zero);
    ASSERT_TRUE(Run(*document, CommandId::RowHeight));
    EXPECT_EQ(document->GetRowHeight(0), 0);
    EXPECT_EQ(document->GetRowHeight(98), 0);
    EXPECT_NE(document->GetRowHeight(99), 0);

    // 20 points show as 7 mm; 7 mm confirmed keeps 20 points, 10 mm make 28.
    ASSERT_EQ(document->SetRowHeight(0, 20), 1);
    Select(*document, {0, 0}, {0, 0});
    // millimetresChanged keeps its default here, and that is what preserves the height: 7 mm are
    // about 19.8 points, so the 20 points must not depend on converting the shown value back.
    LineSizeFields same;
    same.millimetres = 7;
    m_dialogs.Script("AskRowHeight", same);
    ASSERT_TRUE(Run(*document, CommandId::RowHeight));
    EXPECT_EQ(m_dialogs.RequestOf<LineSizeFields>(2).millimetres, 7);
    EXPECT_EQ(document->GetRowHeight(0), 20);
    LineSizeFields larger;
    larger.millimetres = 10;
    // 10 mm are about 28.3 points, stored as 28.
    larger.millimetresChanged = true;
    m_dialogs.Script("AskRowHeight", larger);
    ASSERT_TRUE(Run(*document, CommandId::RowHeight));
    EXPECT_EQ(document->GetRowHeight(0), 28);
}

TEST_F(EditLinesTest, PageSetupConfirmedUnchangedKeepsItsMargins)
{
    CZaqsDoc* document = NewReport(5, 5);
    ASSERT_NE(document, nullptr);
    PrintSettings start;
    document->GetTable()->SetPageSetup(start.ToTableRecord()); // margins 25, 30, 25, 30 points
    m_dialogs.Script("AskPageSetup", [&] {
        PageSetupFields shown;
        shown.settings = start;
        // The margins appear in whole millimetres: 25 points are about 8.8 mm and show as 9, 30
        // points are about 10.6 mm and show as 11. The answer repeats these for left, top and
        // right and changes just the bottom from 11 to 20.
        shown.settings.marginLeft = 9;
        shown.settings.marginTop = 11;
        shown.settings.marginRight = 9;
        shown.settings.marginBottom = 20; // changed
        return shown;
    }());
    ASSERT_TRUE(Run(*document, CommandId::FilePageSetup));
    const PageSetupFields asked = m_dialogs.RequestOf<PageSetupFields>(0);
    EXPECT_EQ((std::array{asked.settings.marginLeft, asked.settings.marginTop, asked.settings.marginRight,
                          asked.settings.marginBottom}),
              (std::array<qint32, 4>{9, 11, 9, 11}));
    // The last row is given as an index from 0, so five rows end at 4.
    EXPECT_EQ(asked.lastRow, 4);
    std::array<qint32, 12> record{};
    document->GetTable()->GetPageSetup(record);
    // Entries 7 to 10 are left, top, right and bottom in points. The three unchanged margins keep
    // their exact points; converting the shown 11 mm back would give about 31 instead of 30. The
    // changed 20 mm become 57.
    EXPECT_EQ((std::array{record[7], record[8], record[9], record[10]}), (std::array<qint32, 4>{25, 30, 25, 57}));
    // The document's own print settings must follow the table's record, or the two would disagree
    // about the same page.
    EXPECT_EQ(document->GetPrintSettings().marginBottom, 57);
}

TEST_F(EditLinesTest, LocateMovesToAPageAndCellInsideTheReport)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    document->SetCurrentPage(1);
    Select(*document, {1, 1}, {1, 1});
    // The fields are page, row and column, counted from 1. Each target breaks one limit of the
    // report's 5 pages, 4 rows and 3 columns, and neither the page nor the selection may move.
    for (const LocateFields& wrong : {LocateFields{6, 1, 1}, LocateFields{2, 5, 1}, LocateFields{2, 1, 4}}) {
        m_dialogs.Script("AskLocate", wrong);
        ASSERT_TRUE(Run(*document, CommandId::Locate));
        EXPECT_EQ(document->GetSelection(), DocSelection::AtCell(1, 1));
        EXPECT_EQ(document->GetCurrentPage(), 1);
    }
    EXPECT_TRUE(WasShown(QStringLiteral("定位目标错误！")));

    m_dialogs.Script("AskLocate", LocateFields{4, 3, 2});
    ASSERT_TRUE(Run(*document, CommandId::Locate));
    EXPECT_EQ(document->GetCurrentPage(), 4);
    // Row 3, column 2 of the dialog is index 2, 1 in the selection.
    EXPECT_EQ(document->GetSelection(), DocSelection::AtCell(2, 1));
}

TEST_F(EditLinesTest, TickLinesAreSetAndRemovedOnTheCurrentPage)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    Select(*document, {0, 0}, {2, 1});
    ASSERT_TRUE(Run(*document, CommandId::DrawTickLines));
    CellRect ticks;
    ASSERT_TRUE(document->GetPageTickLines(ticks));
    // The rectangle equals the selection: rows 0 to 2 and columns 0 to 1, both ends included.
    EXPECT_EQ(ticks, (CellRect{0, 0, 2, 1}));
    ASSERT_TRUE(Run(*document, CommandId::DeleteTickLines));
    EXPECT_FALSE(document->GetPageTickLines(ticks));
}

TEST_F(EditLinesTest, ProtectLocksAndUnlocksTheFormatThroughTheDocument)
{
    const QString path = MakeReport(QStringLiteral("lock.rep"), 3, 3, 1, {}, {}, {});
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    // Put in front of every batch so that protect has a report to act on. The path is that of the
    // document already open, and the checks go on reading the result through the same pointer.
    const QString open = QStringLiteral("open \"%1\"\n").arg(path);

    // Without an answer the dialog is a Cancel, and nothing changes.
    RunBatch(open + QStringLiteral("protect\n"));
    EXPECT_TRUE(document->GetTable()->GetPassword(0).isEmpty());
    EXPECT_FALSE(document->IsModified());

    m_dialogs.Script("AskFormatLock", QStringLiteral("Key1"));
    RunBatch(open + QStringLiteral("protect -s\n"));
    EXPECT_EQ(document->GetTable()->GetPassword(0), QStringLiteral("Key1"));
    // With -s the lock is set, but the message of success does not appear.
    EXPECT_FALSE(WasShown(QStringLiteral("设置格式口令成功！")));

    // No dialog answer is needed here: a report that is already locked gets a message and keeps
    // its password.
    RunBatch(open + QStringLiteral("protect\n"));
    EXPECT_TRUE(WasShown(QStringLiteral("格式状态已加锁!")));

    // Differs from the stored password just in the case of its first letter, which is enough to
    // refuse the unlock and keep the lock.
    m_dialogs.Script("AskFormatPassword", QStringLiteral("key1"));
    RunBatch(open + QStringLiteral("protect -u\n"));
    EXPECT_TRUE(WasShown(QStringLiteral("输入口令错误！不能解锁！")));
    EXPECT_EQ(document->GetTable()->GetPassword(0), QStringLiteral("Key1"));

    m_dialogs.Script("AskFormatPassword", QStringLiteral("Key1"));
    RunBatch(open + QStringLiteral("protect -u\n"));
    EXPECT_TRUE(document->GetTable()->GetPassword(0).isEmpty());
    EXPECT_TRUE(document->IsModified());

    RunBatch(open + QStringLiteral("protect -u\n"));
    EXPECT_TRUE(WasShown(QStringLiteral("格式状态未加锁!")));
    // Any other option is an error of the statement.
    m_pHost->m_statusTexts.clear();
    m_pHost->m_messages.clear();
    RunBatch(open + QStringLiteral("protect -x\n"));
    EXPECT_TRUE(WasShown(QStringLiteral("无效命令或错误参数！请查阅帮助。")));
}

TEST_F(EditLinesTest, CollectingAnotherFormatAppendsOnlyAfterOk)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    // Two rows and two columns against the open report's four and three, so the formats differ and
    // the command has to ask before it appends.
    const QString other = MakeReport(QStringLiteral("other.rep"), 2, 2, 2, {}, {},
                                     [](CTable& table, quint32 page) {
                                         const CellValue value = CellValue::OfNumber(10 * page);
                                         EXPECT_EQ(table.SetCellValue(value, 1, 1, page, false), TableStatus::kOk);
                                     });
    auto owned = std::make_unique<CFakeAppDialogs>();
    // Ownership moves to the global services, so this raw pointer is kept for scripting and for
    // reading requests. It may be used until SetAppDialogs replaces the object at the end of the
    // test.
    CFakeAppDialogs* appDialogs = owned.get();
    GlobalServices().SetAppDialogs(std::move(owned));

    // Cuts the four characters of ".rep"; the command must find the report all the same, which the
    // question about its format proves.
    appDialogs->Script("ChooseFile", other.left(other.size() - 4)); // the name without its extension
    m_pAnswers->answers = {Answer::No};
    ASSERT_TRUE(Run(*document, CommandId::DataCollection));
    EXPECT_TRUE(WasShown(QStringLiteral("报表格式不同！是否要强行追加？")));
    EXPECT_EQ(document->GetTable()->GetPageCount(), 5u);
    EXPECT_EQ(appDialogs->RequestOf<FileDialogRequest>(0).mode, int(FileDialogRequest::DataCollection));

    appDialogs->Script("ChooseFile", other);
    m_pAnswers->answers = {Answer::Yes};
    ASSERT_TRUE(Run(*document, CommandId::DataCollection));
    EXPECT_EQ(document->GetTable()->GetPageCount(), 7u);
    // The table had 5 pages and gains 2. The document's own page count is checked too, as it has
    // to follow the table's.
    EXPECT_EQ(document->GetPageCount(), 7);
    EXPECT_TRUE(document->IsModified());

    // A text table cannot be converted without the data exchange; nothing is appended and no "zaq" file stays.
    appDialogs->Script("ChooseFile", PathOf(QStringLiteral("rows.txt")));
    ASSERT_TRUE(Run(*document, CommandId::DataCollection));
    EXPECT_TRUE(WasShown(QStringLiteral("转换为报表格式失败！")));
    EXPECT_EQ(document->GetTable()->GetPageCount(), 7u);
    EXPECT_TRUE(QDir(PrivateTempFolder::Path()).entryList({QStringLiteral("zaq*")}, QDir::Files).isEmpty());
    GlobalServices().SetAppDialogs(nullptr);
}

TEST_F(EditLinesTest, TheVariableAreaSortsItsUsedLinesByDistinctKeysInsideTheTable)
{
    // Rows 5 to 7 are the used lines of a row area; column B holds 2, 9, 4.
    const QString path = MakeReport(
        QStringLiteral("sorted.rep"), 8, 3, 1, {},
        [](CTable& table) {
            int kind = 1, start = 5, count = 5;
            EXPECT_EQ(table.AccessVarArea(1, kind, start, count), 0);
        },
        [](CTable& table, quint32 page) {
            // The number of used lines is set apart from the size of the area and for each page.
            // The sort must move these three lines alone.
            int used = 3;
            EXPECT_EQ(table.AccessVarAreaUsed(1, used), 0);
            const int values[] = {2, 9, 4};
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(values[i]), 5 + i, 2, page, false), TableStatus::kOk);
        });
    CZaqsDoc* document = m_pShell->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    auto columnB = [document] {
        std::vector<int> values;
        for (int row = 5; row <= 7; ++row) {
            CellValue value;
            EXPECT_EQ(document->GetTable()->GetCellValue(value, row, 2, 1), TableStatus::kOk);
            values.push_back(int(value.number));
        }
        return values;
    };
    // Builds keys for sorting lines instead of pages: pageSort is 0, the row stays 0 and the
    // column counts from 1. The first key is descending; a second column of 0 leaves the second
    // slot unused with direction -1.
    auto lineKeys = [](int first, int second) {
        PageSortFields fields;
        fields.pageSort = 0;
        fields.keys = {PageSortFields::Key{1, -1, 0, first}, PageSortFields::Key{second ? 0 : -1, -1, 0, second},
                       PageSortFields::Key{-1, -1, 0, 0}};
        return fields;
    };
    // Column 2 used twice, and column 12 in a table of three columns. Neither may change the order
    // of the lines.
    for (const PageSortFields& wrong : {lineKeys(2, 2), lineKeys(12, 0)}) {
        m_dialogs.Script("AskPageSort", wrong);
        ASSERT_TRUE(Run(*document, CommandId::SortVarArea));
        EXPECT_EQ(columnB(), (std::vector<int>{2, 9, 4}));
    }
    EXPECT_TRUE(WasShown(QStringLiteral("存在非法列号！不能进行排序！")));

    m_dialogs.Script("AskPageSort", lineKeys(2, 0)); // column B descending
    ASSERT_TRUE(Run(*document, CommandId::SortVarArea));
    EXPECT_EQ(columnB(), (std::vector<int>{9, 4, 2}));
    // The request says that the area consists of rows, which matches the kind 1 it was created
    // with.
    EXPECT_EQ(m_dialogs.RequestOf<PageSortFields>(0).rowVariable, 1);
}

TEST_F(EditLinesTest, AProtectedReportIsNotCollectedWithoutItsPassword)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    const QString other = MakeReport(QStringLiteral("locked.rep"), 2, 2, 2, {}, {}, {});
    CZaqsDoc* locked = Open(other);
    ASSERT_NE(locked, nullptr);
    m_dialogs.Script("AskSetFilePassword", QStringLiteral("pw"));
    ASSERT_TRUE(Run(*locked, CommandId::FilePassword));
    ASSERT_TRUE(locked->DoFileSave());
    // Saved and closed first, so that the collection has to read the report from its file, where
    // the password now protects it.
    ASSERT_TRUE(m_pShell->Template().CloseDocumentAsked(locked, IUiHost::Answer::No));
    // The program's own table services, which ask the other report's password.
    ServiceScope program;
    program.UseTableServices(GlobalServices().ProgramTableServices());
    auto owned = std::make_unique<CFakeAppDialogs>();
    owned->Script("ChooseFile", other);
    GlobalServices().SetAppDialogs(std::move(owned));
    // Runs when the scope ends, also after an ASSERT has left the test early, so the fake dialogs
    // do not stay in the global services for the next test.
    program.AtEnd([] { GlobalServices().SetAppDialogs(nullptr); });
    // A Yes stands ready, so a forced append would go through if it were offered. The unchanged
    // five pages therefore show that the command stopped at the password.
    m_pAnswers->answers = {Answer::Yes};
    ASSERT_TRUE(Run(*document, CommandId::DataCollection));
    // Nobody gave the password: neither the forced append is offered nor a page appended.
    EXPECT_FALSE(WasShown(QStringLiteral("报表格式不同！是否要强行追加？")));
    EXPECT_EQ(document->GetTable()->GetPageCount(), 5u);
}

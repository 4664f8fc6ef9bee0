// The document's editing commands (structure and format) through its command table, on real tables, with scripted dialogs.
#include "document/CommandIds.h"
#include "model/AreaPropertyOp.h"
#include "model/Table.h"
#include "tests/document/EditCommandFixture.h"

namespace {

// Runs structure, format and page commands by their ids and checks the table, the selection, the
// page breaks and the messages they leave. Dialog answers are scripted before the command that
// asks for them. Run gives true even for a cancelled or refused command, so the outcome has to be
// read from the table or the shown message. Selections count rows and columns from 0 while table
// calls count from 1. The first tests start from a new report in format state; the page and fill
// tests open saved reports in data state.
class EditCommandsTest : public EditCommandTest
{
protected:
    static int Type(CZaqsDoc& document, int row, int col)
    {
        // Operation 0 writes the property into this variable; starting at -1 keeps a read that
        // delivers nothing from looking like a real type.
        int type = -1;
        AreaPropertyOp(*document.GetTable(), 0, AreaProperty::kDataType, type,
                       CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}});
        return type;
    }
    static void SetType(CZaqsDoc& document, int row, int col, int type)
    {
        // Operation 1 sets the property. A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        ASSERT_EQ(AreaPropertyOp(*document.GetTable(), 1, AreaProperty::kDataType, type,
                                 CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}}),
                  0);
    }
};

} // namespace

TEST_F(EditCommandsTest, InsertedRowsStopAtTheRowLimitAndMoveTheSelectionByTheCountUsed)
{
    CZaqsDoc* document = NewReport(9990, 3);
    ASSERT_NE(document, nullptr);
    // Index 9989 is row 9990, the last one.
    Select(*document, {9989, 0}, {9989, 1});
    m_dialogs.Script("AskCount", CountFields{20, CountFields::InsertRows});
    ASSERT_TRUE(Run(*document, CommandId::InsertRows));
    EXPECT_EQ(m_dialogs.RequestOf<CountFields>(0).kind, CountFields::InsertRows);
    int rows = 0, cols = 0;
    document->GetTableSize(rows, cols);
    // Of the 20 rows asked for only 9 fit below the limit of 9999, and the selection moves by
    // those 9, from 9989 to 9998.
    EXPECT_EQ(rows, 9999);
    EXPECT_EQ(document->GetSelection().active, (CellPos{9998, 0}));
    EXPECT_EQ(document->GetSelection().end, (CellPos{9998, 1}));
    EXPECT_TRUE(document->IsModified());

    // Cancel changes nothing.
    m_dialogs.ScriptCancel("AskCount");
    // This command asks for its count through the same dialog, so the scripted cancel reaches it.
    ASSERT_TRUE(Run(*document, CommandId::InsertColumns));
    document->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 3);
}

TEST_F(EditCommandsTest, AnExchangeStopsAtTheFirstPairItCannotMake)
{
    CZaqsDoc* document = NewReport(10, 2);
    ASSERT_NE(document, nullptr);
    // Different data types mark the two rows, so the exchange can be seen without any cell values.
    SetType(*document, 3, 1, 2);
    SetType(*document, 5, 1, 1);
    // The lists are paired by place: 3 goes with 5, and 8 has no partner. The first exchange is
    // made and stays made when the second pair is reported.
    m_dialogs.Script("AskSwap", SwapFields{QStringLiteral("3,8"), QStringLiteral("5"), 0});
    ASSERT_TRUE(Run(*document, CommandId::SwapRows));
    // The command itself sets the kind in the request, 1 for rows; the 0 in the scripted answer
    // plays no part here.
    EXPECT_EQ(m_dialogs.RequestOf<SwapFields>(0).kind, 1);
    EXPECT_EQ(Type(*document, 3, 1), 1);
    EXPECT_EQ(Type(*document, 5, 1), 2);
    EXPECT_TRUE(WasShown(QStringLiteral("行号错误！")));

    // A1 names a cell and not a column, so this pair is refused.
    m_dialogs.Script("AskSwap", SwapFields{QStringLiteral("B"), QStringLiteral("A1"), 0});
    ASSERT_TRUE(Run(*document, CommandId::SwapColumns));
    EXPECT_TRUE(WasShown(QStringLiteral("列号错误！")));
}

TEST_F(EditCommandsTest, CombiningByColumnsMakesOneCellPerColumn)
{
    CZaqsDoc* document = NewReport(6, 6);
    ASSERT_NE(document, nullptr);
    Select(*document, {1, 1}, {3, 4}); // 3 rows by 4 columns
    m_dialogs.Script("AskCombineCells", int(CombineCellsRequest::CombineByColumns));
    ASSERT_TRUE(Run(*document, CommandId::CombineCells));
    // The selection covers rows 2 to 4 and columns 2 to 5. Asking at the middle row 3 must give
    // the whole combined area, three rows high and one column wide.
    for (int col = 2; col <= 5; ++col) {
        CellRange combined;
        ASSERT_EQ(document->GetTable()->GetCombinedArea(CellRange{{0, 3, qint16(col)}, {0, 3, qint16(col)}}, combined),
                  1)
            << col;
        EXPECT_EQ(combined.first.row, 2);
        EXPECT_EQ(combined.last.row, 4);
        EXPECT_EQ(combined.first.col, col);
        EXPECT_EQ(combined.last.col, col);
    }

    // Uncombining the selection removes them all.
    m_dialogs.Script("AskCombineCells", int(CombineCellsRequest::Uncombine));
    ASSERT_TRUE(Run(*document, CommandId::CombineCells));
    CellRange combined;
    EXPECT_EQ(document->GetTable()->GetCombinedArea(CellRange{{0, 3, 2}, {0, 3, 2}}, combined), 0);

    // A single cell asks nothing.
    Select(*document, {1, 1}, {1, 1});
    // No answer is scripted here, because the command stops with its message before the dialog.
    ASSERT_TRUE(Run(*document, CommandId::CombineCells));
    EXPECT_TRUE(WasShown(QStringLiteral("当前区域只有一个单元！请重新选择区域！")));
}

TEST_F(EditCommandsTest, ANewVariableAreaDropsTheForcedBreaksOfItsLines)
{
    CZaqsDoc* document = NewReport(20, 3);
    ASSERT_NE(document, nullptr);
    // This is a reference to the document's own breaks, so the loop after the command reads what
    // the command left there.
    auto& breaks = document->ForcedPageBreaks();
    for (int i = 0; i < 6; ++i)
        breaks[size_t(i)] = ForcedPageBreak{1, qint16(8 + i), -1}; // rows 8 to 13
    Select(*document, {9, 0}, {9, 0});                             // row 10
    m_dialogs.Script("AskVarArea", VarAreaFields{5, 1});
    ASSERT_TRUE(Run(*document, CommandId::SetVarArea));
    EXPECT_EQ(document->GetVarAreaInfo().kind, VarAreaInfo::Rows);
    EXPECT_EQ(document->GetVarAreaInfo().firstLine, 9);
    // Breaks at 9 to 12 are cleared to -1 in their own slots, while those at 8 and 13 keep both
    // value and place; the remaining entries do not move up.
    const std::vector<int> expected = {8, -1, -1, -1, -1, 13};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(breaks[size_t(i)].row, expected[size_t(i)]) << i;

    // A second area is refused without a dialog; cancelling removes it.
    ASSERT_TRUE(Run(*document, CommandId::SetVarArea));
    EXPECT_TRUE(WasShown(QStringLiteral("已经存在可变区！不能重复设置！")));
    // Only the first run has asked; the refused one adds no call.
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
    ASSERT_TRUE(Run(*document, CommandId::CancelVarArea));
    EXPECT_EQ(document->GetVarAreaInfo().kind, VarAreaInfo::None);
}

TEST_F(EditCommandsTest, TogglesSetTheWholeSelectionOrClearItWhereAllAgree)
{
    CZaqsDoc* document = NewReport(4, 4);
    ASSERT_NE(document, nullptr);
    CTable& table = *document->GetTable();
    auto property = [&table](quint32 code, int row, int col) {
        int value = -1;
        AreaPropertyOp(table, 0, code, value, CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}});
        return value;
    };
    auto set = [&table](quint32 code, int row, int col, int value) {
        AreaPropertyOp(table, 1, code, value, CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}});
    };
    // A partly centred selection: centring centres all, a second centring sets 0 on all.
    set(AreaProperty::kHAlign, 1, 1, 2);
    Select(*document, {0, 0}, {0, 1});
    // The second cell is not centred yet, so the selection does not agree and both cells are set
    // to 2. The next run finds them equal and clears both.
    ASSERT_TRUE(Run(*document, CommandId::AlignCenter));
    EXPECT_EQ(property(AreaProperty::kHAlign, 1, 1), 2);
    EXPECT_EQ(property(AreaProperty::kHAlign, 1, 2), 2);
    ASSERT_TRUE(Run(*document, CommandId::AlignCenter));
    EXPECT_EQ(property(AreaProperty::kHAlign, 1, 1), 0);
    EXPECT_EQ(property(AreaProperty::kHAlign, 1, 2), 0);

    // Bold-italic and regular: bold gives 4 and 1, a second bold 2 and 0.
    set(AreaProperty::kFontStyle, 1, 1, 4);
    set(AreaProperty::kFontStyle, 1, 2, 0);
    // Style numbers are codes and not bit flags: bold-italic is 4, and bold alone is 1. The first
    // cell is bold already and keeps its 4, while the regular one goes from 0 to 1.
    ASSERT_TRUE(Run(*document, CommandId::Bold));
    EXPECT_EQ(property(AreaProperty::kFontStyle, 1, 1), 4);
    EXPECT_EQ(property(AreaProperty::kFontStyle, 1, 2), 1);
    // Both cells are bold now, so bold is taken off both: 4 leaves italic, 2, and 1 leaves
    // regular, 0.
    ASSERT_TRUE(Run(*document, CommandId::Bold));
    EXPECT_EQ(property(AreaProperty::kFontStyle, 1, 1), 2);
    EXPECT_EQ(property(AreaProperty::kFontStyle, 1, 2), 0);

    // Underline on a cell of all three attributes.
    set(AreaProperty::kFontStyle, 3, 3, 7);
    Select(*document, {2, 2}, {2, 2});
    // Code 7 without its underline is bold-italic, 4.
    ASSERT_TRUE(Run(*document, CommandId::Underline));
    EXPECT_EQ(property(AreaProperty::kFontStyle, 3, 3), 4);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(EditCommandsTest, UnlockingWantsThePasswordInItsOwnCase)
{
    CZaqsDoc* document = NewReport(4, 4);
    ASSERT_NE(document, nullptr);
    m_dialogs.Script("AskFormatLock", QStringLiteral("Secret"));
    ASSERT_TRUE(Run(*document, CommandId::FormatLock));
    EXPECT_TRUE(WasShown(QStringLiteral("设置格式口令成功！")));
    EXPECT_EQ(document->GetTable()->GetPassword(0), QStringLiteral("Secret"));

    // The password differs in case alone, so this fails if the comparison ever ignores case; the
    // lock must stay as it was.
    m_dialogs.Script("AskFormatPassword", QStringLiteral("SECRET"));
    ASSERT_TRUE(Run(*document, CommandId::FormatUnlock));
    EXPECT_TRUE(WasShown(QStringLiteral("输入口令错误！不能解锁！")));
    EXPECT_EQ(document->GetTable()->GetPassword(0), QStringLiteral("Secret"));

    m_dialogs.Script("AskFormatPassword", QStringLiteral("Secret"));
    ASSERT_TRUE(Run(*document, CommandId::FormatUnlock));
    EXPECT_TRUE(WasShown(QStringLiteral("解锁格式口令成功！")));
    EXPECT_TRUE(document->GetTable()->GetPassword(0).isEmpty());

    // An empty password or Cancel changes nothing.
    m_dialogs.Script("AskFormatLock", QString());
    // The unlocking above has cleared the password, so any lock set by the empty answer would show
    // here.
    ASSERT_TRUE(Run(*document, CommandId::FormatLock));
    EXPECT_TRUE(document->GetTable()->GetPassword(0).isEmpty());
}

namespace {

// Five pages whose year keyword (placed in A1) reads 2008, 2007, 2008, 2006, 2005.
const int kYears[] = {2008, 2007, 2008, 2006, 2005};

} // namespace

// Adds a report whose pages are told apart by their year, so a test can see which pages went and
// in what order the others stand. The year 2008 is on pages 1 and 3, which lets a condition match
// a page that the list does not name.
class EditPagesTest : public EditCommandsTest
{
protected:
    // Places the year keyword, fills it page by page and opens the saved file. A failed opening is
    // recorded here but null is still returned, so callers must assert the result before using it.
    CZaqsDoc* OpenFivePages()
    {
        const QString path = MakeReport(
            QStringLiteral("pages.rep"), 4, 3, 5, {},
            [](CTable& table) {
                int row = 1, col = 1;
                EXPECT_EQ(table.AccessKeywordCell(1, 2, row, col), 0);
            },
            [](CTable& table, quint32 page) {
                EXPECT_EQ(table.SetPageKeyword(2, CellValue::OfNumber(kYears[page - 1]), page, false), 0);
            });
        CZaqsDoc* document = m_pShell->OpenDocumentFile(path);
        EXPECT_NE(document, nullptr);
        if (document) {
            EXPECT_TRUE(document->IsDataState());
        }
        return document;
    }
    // Reads the years in page order, so one comparison covers both the number of pages and their
    // sequence.
    static std::vector<int> Years(CZaqsDoc& document)
    {
        std::vector<int> years;
        CTable& table = *document.GetTable();
        for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
            CellValue value;
            EXPECT_EQ(table.GetPageKeyword(2, value, page), TableStatus::kOk);
            years.push_back(int(value.number));
        }
        return years;
    }
};

TEST_F(EditPagesTest, PageListsAreDeletedFromTheHighestAndCheckedFirst)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    // Page 9 does not exist among five pages. The whole list is checked before any deletion, so
    // page 2 stays as well.
    m_dialogs.Script("AskDelete", DeleteFields{QStringLiteral("2,9"), QString(), 3, {}});
    ASSERT_TRUE(Run(*document, CommandId::DeletePages));
    EXPECT_TRUE(WasShown(QStringLiteral("表页号大于总表页数！")));
    EXPECT_EQ(Years(*document), (std::vector<int>{2008, 2007, 2008, 2006, 2005}));

    // The repeated 3 counts once. Going from the highest down keeps the lower numbers valid: were
    // page 1 deleted first, number 3 would mean the page of 2006.
    m_dialogs.Script("AskDelete", DeleteFields{QStringLiteral("3,1,3"), QString(), 3, {}});
    ASSERT_TRUE(Run(*document, CommandId::DeletePages));
    EXPECT_EQ(Years(*document), (std::vector<int>{2007, 2006, 2005}));
    EXPECT_EQ(document->GetPageCount(), 3);
}

TEST_F(EditPagesTest, AConditionDeletesOnlyTheListedPagesThatMeetIt)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    // A condition that would close the command's parentheses is refused before anything runs.
    m_dialogs.Script("AskDelete", DeleteFields{QStringLiteral("1,2"), QStringLiteral("1=1) OR (1=1"), 3, {}});
    ASSERT_TRUE(Run(*document, CommandId::DeletePages));
    // The parentheses balance in number, but the first one closes before any has opened, so
    // comparing the counts alone would let this text through.
    EXPECT_EQ(Years(*document).size(), 5u);

    // The condition holds on pages 1 and 3 and the list names 1 and 2, so only page 1 meets both;
    // the 2008 of page 3 survives.
    m_dialogs.Script("AskDelete", DeleteFields{QStringLiteral("1,2"), QStringLiteral("年=2008"), 3, {}});
    ASSERT_TRUE(Run(*document, CommandId::DeletePages));
    EXPECT_EQ(Years(*document), (std::vector<int>{2007, 2008, 2006, 2005}));
    EXPECT_EQ(document->GetPageCount(), 4);
}

TEST_F(EditPagesTest, InsertedPagesGoBeforeTheCurrentPage)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    document->SetCurrentPage(2);
    m_dialogs.Script("AskCount", CountFields{2, CountFields::InsertPages});
    ASSERT_TRUE(Run(*document, CommandId::InsertPages));
    EXPECT_EQ(document->GetPageCount(), 7);
    // Two pages go in before page 2, so the page that was current becomes page 4 and stays
    // current; its year 2007 is at index 3.
    EXPECT_EQ(document->GetCurrentPage(), 4); // the page that was current
    EXPECT_EQ(Years(*document)[3], 2007);

    m_dialogs.Script("AskCount", CountFields{1, CountFields::AppendPages});
    ASSERT_TRUE(Run(*document, CommandId::AppendPages));
    EXPECT_EQ(document->GetPageCount(), 8);
}

TEST_F(EditPagesTest, AutoFillContinuesEachColumnsSeries)
{
    // Column A: 1 and 3 over numeric cells; column B: 1.25 above a character cell.
    const QString path = MakeReport(
        QStringLiteral("fill.rep"), 6, 3, 1, {},
        [](CTable& table) {
            int numeric = 1, character = 2;
            // The order matters: the whole block is made numeric first, then B2 alone is turned
            // into a character cell.
            AreaPropertyOp(table, 1, AreaProperty::kDataType, numeric, CellRange{{0, 1, 1}, {0, 5, 2}});
            AreaPropertyOp(table, 1, AreaProperty::kDataType, character, CellRange{{0, 2, 2}, {0, 2, 2}});
        },
        [](CTable& table, quint32 page) {
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(1), 1, 1, page, false), TableStatus::kOk);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(3), 2, 1, page, false), TableStatus::kOk);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(1.25), 1, 2, page, false), TableStatus::kOk);
        });
    CZaqsDoc* document = m_pShell->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->IsDataState());
    Select(*document, {0, 0}, {4, 1});
    ASSERT_TRUE(Run(*document, CommandId::AutoFillDown));
    auto number = [document](int row, int col) {
        CellValue value;
        EXPECT_EQ(document->GetTable()->GetCellValue(value, row, col, 1), TableStatus::kOk);
        return value.number;
    };
    // The first two values of column A give a step of 2, so 1 and 3 go on with 5, 7 and 9.
    EXPECT_DOUBLE_EQ(number(3, 1), 5);
    EXPECT_DOUBLE_EQ(number(4, 1), 7);
    EXPECT_DOUBLE_EQ(number(5, 1), 9);
    // Column B has a single number to start from and rises by 0.01. The character cell in row 2
    // uses up no step, so row 3 gets 1.26. The tolerance is needed because 0.01 has no exact
    // binary form.
    EXPECT_NEAR(number(3, 2), 1.26, 1e-9);
    EXPECT_NEAR(number(4, 2), 1.27, 1e-9);
    EXPECT_NEAR(number(5, 2), 1.28, 1e-9);

    // The area fill copies the top row; a one-row selection is refused.
    ASSERT_TRUE(Run(*document, CommandId::FillDown));
    // The copy of row 1 replaces the series, so the 9 from the fill before becomes 1.
    EXPECT_DOUBLE_EQ(number(5, 1), 1);
    Select(*document, {0, 0}, {0, 1});
    // With one row selected there is no row beneath the source to fill, so the command answers
    // with its message.
    ASSERT_TRUE(Run(*document, CommandId::FillDown));
    EXPECT_TRUE(WasShown(QStringLiteral("起始行与末行相同，不能向下填充！")));
}

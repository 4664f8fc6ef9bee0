// The document's work behind the format commands and the cell queries the view reads, on real tables: the
// selection moving with inserted lines, the variable-area messages, cell types, drawing flags and typed texts.
#include "model/AreaPropertyOp.h"
#include "model/TableStructure.h"
#include "tests/document/DocumentRoadFixture.h"

using ZaqsDocCommandsTest = DocumentRoadTest;

namespace {

// Builds a range from 1-based corners, as the commands take them, while SetSelection and
// GetCellType count from 0.
CellRange Cells(int firstRow, int firstCol, int lastRow, int lastCol)
{
    return CellRange{{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
}

} // namespace

TEST_F(ZaqsDocCommandsTest, InsertedRowsMoveTheSelectionAndStayOutOfTheVariableAreaRepeats)
{
    CZaqsDoc* document = m_pShell->NewDocument();
    ASSERT_NE(document, nullptr);
    int notices = 0;
    // The lambda holds a reference to the local counter, so the counter has to be declared before
    // the connection and live as long as signals may arrive.
    QObject::connect(document, &CZaqsDoc::serverItemsNotified, [&notices](int) { ++notices; });
    ASSERT_EQ(document->CmdSetTableSize(10, 4), 1);
    EXPECT_EQ(notices, 1); // the server items hear of every change
    ASSERT_EQ(document->CmdSetVarArea(1, 3, 3), 1); // rows 3 to 5 repeat
    DocSelection selection;
    selection.active = {1, 1};
    selection.start = {1, 0};
    selection.end = {2, 2};
    document->SetSelection(selection);
    // Inside the repeats the rows go in before the area; the selection moves by the count wherever they went.
    ASSERT_EQ(document->CmdInsert(4, 2, TableStructure::kRows), 1);
    int kind = 0, start = 0, repeats = 0;
    // The first argument 0 reads the area back into the three variables. Row 4 lay inside rows 3
    // to 5, so the two new rows went in front and the start moved from 3 to 3 + 2 = 5.
    EXPECT_EQ(document->GetTable()->AccessVarArea(0, kind, start, repeats), TableStatus::kOk);
    EXPECT_EQ(start, 5);
    // Only the rows move, by 2: {1, 1} becomes {3, 1}, although the selection began above the row
    // named in the command.
    EXPECT_EQ(document->GetSelection().active, (CellPos{3, 1}));
    EXPECT_EQ(document->GetSelection().start, (CellPos{3, 0}));
    EXPECT_EQ(document->GetSelection().end, (CellPos{4, 2}));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ZaqsDocCommandsTest, VariableAreaCommandsSayWhatIsMissingOrThereAlready)
{
    CZaqsDoc* document = m_pShell->NewDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->CmdSetTableSize(6, 4), 1);
    // A new table has no variable area, so there is nothing to resize; the command returns 0 and
    // shows the message.
    EXPECT_EQ(document->CmdResizeVarArea(2), 0);
    EXPECT_TRUE(WasShown(QStringLiteral("不存在可变区！请调用VAREA命令！")));
    // Kind 0 asks for the area to be removed, which fails the same way while there is none.
    EXPECT_EQ(document->CmdSetVarArea(0, 0, 0), 0);
    EXPECT_TRUE(WasShown(QStringLiteral("不存在可变区！")));
    ASSERT_EQ(document->CmdSetVarArea(2, 2, 2), 1);
    EXPECT_EQ(document->GetVarAreaInfo().kind, VarAreaInfo::Columns);
    // A table holds one area at a time: the rows are refused while the area of columns stands, and
    // the later call with kind 0 still finds that area to remove.
    EXPECT_EQ(document->CmdSetVarArea(1, 3, 2), 0);
    EXPECT_TRUE(WasShown(QStringLiteral("已经存在可变区！请调用VARSIZE命令！")));
    EXPECT_EQ(document->CmdSetVarArea(0, 0, 0), 1);
    EXPECT_EQ(document->GetVarAreaInfo().kind, VarAreaInfo::None);
}

TEST_F(ZaqsDocCommandsTest, TypeLeavesNumericCellsAndStoresTheRequestedType)
{
    CZaqsDoc* document = m_pShell->NewDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->CmdSetTableSize(3, 3), 1);
    ASSERT_EQ(document->CmdSetCellType(2, Cells(1, 1, 1, 3)), 1); // character cells A1:C1
    // This range covers A1 and B1 only, so C1 keeps its 2. The two changed cells report 0
    // afterwards, not the 1 that was passed.
    ASSERT_EQ(document->CmdSetCellType(1, Cells(1, 1, 1, 2)), 1);
    EXPECT_EQ(document->GetCellType(0, 0), 0);
    EXPECT_EQ(document->GetCellType(0, 1), 0);
    EXPECT_EQ(document->GetCellType(0, 2), 2);
}

TEST_F(ZaqsDocCommandsTest, DrawingFlagsFollowAlignmentTypeAndWrap)
{
    CZaqsDoc* document = m_pShell->NewDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->CmdSetTableSize(2, 3), 1);
    CTable& table = *document->GetTable();
    ASSERT_EQ(document->CmdSetCellType(2, Cells(1, 2, 1, 3)), 1);
    // An ASSERT inside the lambda leaves only the lambda: after a failed call the test goes on to
    // the checks below.
    auto set = [&table](quint32 property, int value, int col) {
        ASSERT_EQ(AreaPropertyOp(table, 1, property, value, Cells(1, col, 1, col)), 0);
    };
    set(AreaProperty::kHAlign, 2, 3); // centred
    set(AreaProperty::kVAlign, 2, 3);
    set(AreaProperty::kWrap, 1, 3);
    set(AreaProperty::kWrap, 1, 1); // ignored on a numeric cell
    // Wrap was set on this cell as well, yet 0x10 is missing here and appears only for the text
    // cell C1.
    EXPECT_EQ(document->GetCellDrawFormat(0, 0), 2 | 0x28); // general numeric: right, bottom
    EXPECT_EQ(document->GetCellDrawFormat(0, 1), 0 | 0x28); // general text: left
    EXPECT_EQ(document->GetCellDrawFormat(0, 2), 1 | 0x24 | 0x10);
}

TEST_F(ZaqsDocCommandsTest, LongTypedTextsGoToTheLongStringStore)
{
    const QString path = MakeReport(QStringLiteral("month.rep"), 3, 3, 1, {}, [](CTable& table) {
        int character = 2;
        // The range is 1-based, so (2, 1) is the cell A2 that the selection below names as (1, 0).
        ASSERT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDataType, character, Cells(2, 1, 2, 1)), 0);
    }, {});
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->IsDataState());
    document->SetSelection(DocSelection::AtCell(1, 0)); // A2
    const QString thirtyTwo(32, u'字');
    ASSERT_EQ(document->SetCurrentCellValue(thirtyTwo, 2), 1);
    QString text;
    // The text is checked twice: here in the open document, and again after saving, closing and
    // reopening, which shows that it reached the file whole.
    ASSERT_TRUE(document->GetCharCellText(1, 0, text));
    EXPECT_EQ(text, thirtyTwo);
    ASSERT_TRUE(document->DoFileSave());
    m_pShell->Template().CloseDocument(document);
    // The pointer is assigned anew because the closed document must not be used any more.
    document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->GetCharCellText(1, 0, text));
    EXPECT_EQ(text, thirtyTwo);
}

TEST_F(ZaqsDocCommandsTest, WholeReportRecalculationHonoursTheSkipAndAsksFirst)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    double c1 = 0;
    // The skip counts for one recalculation: the first call sets it back to 0 and does nothing
    // else, so the second one asks and calculates.
    m_pInterpreter->SkipNextTableRecalc = 1;
    document->OnRecalcTable();
    EXPECT_EQ(m_pInterpreter->SkipNextTableRecalc, 0);
    EXPECT_FALSE(WasShown(QStringLiteral("是否确定全表重算？")));
    // Holds both when C1 has no number yet and when it has one other than 11, the result of the
    // recalculation.
    EXPECT_FALSE(document->GetNumericCellValue(0, 2, c1) && c1 == 11);
    EXPECT_FALSE(document->IsModified());

    document->OnRecalcTable();
    EXPECT_TRUE(WasShown(QStringLiteral("是否确定全表重算？")));
    ASSERT_TRUE(document->GetNumericCellValue(0, 2, c1));
    EXPECT_EQ(c1, 11);
    EXPECT_TRUE(WasShown(QStringLiteral("计算完毕！")));
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(document->IsDataState());
}

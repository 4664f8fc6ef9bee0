// The document side of copy and paste: the native records and the text, and pastes that treat the data as
// outside input.
#include "document/ClipboardFormats.h"
#include "document/NativeCellRecord.h"
#include "model/AreaPropertyOp.h"
#include "tests/document/CalcCommandFixture.h"

#include <QMimeData>

namespace {

class DocClipboardTest : public CalcCommandTest
{
protected:
    // QMimeData names its formats with QString while ClipboardFormat::kNative is Latin-1 character
    // data, so the name is converted once for the hasFormat, data and setData calls of the tests.
    static const QString kNative;
};

const QString DocClipboardTest::kNative = QString::fromLatin1(ClipboardFormat::kNative);

} // namespace

TEST_F(DocClipboardTest, ADataStateCopyOffersTextOnly)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    // Type 1 lets A1 take a number and type 2 lets B1 take a text; both are set while the new
    // report is still in format state.
    SetProperty(*document, "A1", AreaProperty::kDataType, 1);
    SetProperty(*document, "B1", AreaProperty::kDataType, 2);
    ASSERT_EQ(document->SwitchToDataState(false), 1);
    CTable& table = *document->GetTable();
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(3.125), 1, 1, table.GetCurrentPage()), TableStatus::kOk);
    EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("收入")), 1, 2, table.GetCurrentPage()),
              TableStatus::kOk);
    Select(*document, {0, 0}, {1, 2});
    const std::unique_ptr<QMimeData> data = document->CopySelection();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->hasFormat(kNative));
    // The selection is A1:C2. 3.125 is copied as shown, rounded to two decimals. Tabs stand
    // between cells and a row end between rows, with none after the last, so the empty C1 and the
    // empty second row leave only their separators.
    EXPECT_EQ(data->text(), QStringLiteral("3.13\t收入\t\r\n\t\t"));
}

TEST_F(DocClipboardTest, AFormatStateCopyPastesPropertiesAndAFormulaElsewhere)
{
    CZaqsDoc* document = NewReport(6, 6);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1", AreaProperty::kDataType, 1);
    // AreaPropertyOp takes the value by reference, because the same call also reads properties, so
    // a variable is needed here. Operation 1 writes.
    int decimals = 5;
    ASSERT_EQ(AreaPropertyOp(*document->GetTable(), 1, AreaProperty::kDecimals, decimals, Area(QStringLiteral("A1"))), 0);
    ASSERT_EQ(document->SetFormulaOnArea(Area(QStringLiteral("B1")), QStringLiteral("?A1*2")), 0);
    Select(*document, {0, 0}, {0, 1});
    const std::unique_ptr<QMimeData> data = document->CopySelection();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasFormat(kNative));
    // There is one record for each copied cell. The text side carries formulas in format state, so
    // A1, which has none, gives an empty first field.
    EXPECT_EQ(data->data(kNative).size(), 2 * NativeCellRecord::kSize);
    EXPECT_EQ(data->text(), QStringLiteral("\t?A1*2"));

    Select(*document, {3, 2}, {3, 2});
    // One selected cell is enough as the target: the two copied cells spread from C4 to D4. The
    // block moves three rows down and two columns right, so A1 in the formula becomes C4.
    document->PasteFromData(*data);
    EXPECT_EQ(PropertyOf(*document, "C4", AreaProperty::kDecimals), 5);
    EXPECT_EQ(Formula(*document, "D4"), QStringLiteral("?C4*2"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocClipboardTest, ShortOrOutOfRangeNativeDataPastesWithoutHarm)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1", AreaProperty::kDataType, 3);
    QMimeData shortData;
    shortData.setData(kNative, QByteArray(40, '\x7f'));
    shortData.setText(QStringLiteral("标题"));
    Select(*document, {0, 0}, {0, 0});
    document->PasteFromData(shortData);
    // The native bytes leave no trace: the type stays 3, and the plain text arrives as the cell's
    // table style text.
    EXPECT_EQ(PropertyOf(*document, "A1", AreaProperty::kDataType), 3);
    QString text;
    EXPECT_TRUE(document->GetStyleCellText(0, 0, text));
    EXPECT_EQ(text, QStringLiteral("标题"));

    NativeCellRecord record;
    record.properties[NativeCellRecord::Type] = 1;
    record.properties[NativeCellRecord::Decimals] = 4;
    QByteArray bytes;
    record.AppendTo(bytes);
    // Each property takes four bytes from the start of the record, so this index reaches the
    // decimals field after the record was written out with a valid 4.
    bytes[NativeCellRecord::Decimals * 4] = char(9); // past what the cell holds
    QMimeData outOfRange;
    outOfRange.setData(kNative, bytes);
    outOfRange.setText(QStringLiteral("x"));
    Select(*document, {1, 1}, {1, 1});
    document->PasteFromData(outOfRange);
    // The record is dropped as a whole: its valid type 1 is not applied either, and B2 keeps type
    // 0.
    EXPECT_EQ(PropertyOf(*document, "B2", AreaProperty::kDecimals), 2);
    EXPECT_EQ(PropertyOf(*document, "B2", AreaProperty::kDataType), 0);
}

TEST_F(DocClipboardTest, AFormulaAreaLeavingThePastedBlockIsRefused)
{
    CZaqsDoc* document = NewReport(6, 6);
    ASSERT_NE(document, nullptr);
    NativeCellRecord record;
    record.hasFormula = true;
    record.formulaArea = CellRange{{0, 1, 1}, {0, 3, 1}}; // three rows, the block has one
    QByteArray bytes;
    record.AppendTo(bytes);
    QMimeData data;
    data.setData(kNative, bytes);
    data.setText(QStringLiteral("1+1"));
    Select(*document, {0, 0}, {0, 0});
    document->PasteFromData(data);
    // The record claims A1:A3 for its formula. The paste reports the failure and sets nothing,
    // rather than trimming the area to A1.
    EXPECT_TRUE(WasShown(QStringLiteral("粘贴公式失败")));
    EXPECT_TRUE(Formula(*document, "A1").isEmpty());
}

TEST_F(DocClipboardTest, DataStatePastesFollowTheCellTypesAndTheTableEdge)
{
    CZaqsDoc* document = NewReport(2, 2);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1:B2", AreaProperty::kDataType, 1);
    ASSERT_EQ(document->SwitchToDataState(false), 1);
    CTable& table = *document->GetTable();
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(4), 1, 1, table.GetCurrentPage()), TableStatus::kOk);
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(5), 1, 2, table.GetCurrentPage()), TableStatus::kOk);
    ASSERT_EQ(NumberAt(*document, 0, 0), 4);
    QMimeData data;
    data.setText(QStringLiteral("abc\t\t9\n7\n")); // one final row end; the third cell is off the table
    Select(*document, {0, 0}, {0, 0});
    // From A1 on, the first row offers abc to A1, an empty text to B1 and 9 to a third column that
    // a 2 by 2 table lacks; the second row offers 7 to A2. A bare line feed ends a row here as
    // well.
    document->PasteFromData(data);
    EXPECT_EQ(NumberAt(*document, 0, 0), 4); // not a number: left as it was
    EXPECT_EQ(NumberAt(*document, 0, 1), -1); // an empty text clears
    EXPECT_EQ(NumberAt(*document, 1, 0), 7);
}

namespace {

// A main frame whose command window's edit box has the focus.
class CCommandEditFrame : public IMainFrameHost
{
public:
    bool CommandEditHasFocus() const override { return focused; }
    void ForwardEditCommand(int id) override { forwarded.push_back(id); }
    bool focused = true;
    std::vector<int> forwarded;
};

} // namespace

TEST_F(DocClipboardTest, WithTheFocusInTheCommandEditTheEditCommandsGoThere)
{
    CZaqsDoc* document = NewReport(2, 2);
    ASSERT_NE(document, nullptr);
    CCommandEditFrame frame;
    // The environment keeps a pointer to this local frame, so it must be set back to null before
    // the test returns. The checks in between are EXPECT, which cannot leave the function early
    // and skip that.
    CDocumentEnvironment::Instance().SetMainFrame(&frame);
    EXPECT_TRUE(document->ForwardToCommandEdit(57634));
    frame.focused = false;
    EXPECT_FALSE(document->ForwardToCommandEdit(57637));
    CDocumentEnvironment::Instance().SetMainFrame(nullptr);
    EXPECT_EQ(frame.forwarded, std::vector<int>{57634});
}

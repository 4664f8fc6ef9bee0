// Lotus worksheets: a WK1 written byte by byte reads into a workbook and a report, and our WK1 reads back
// through wks2csv, ssconvert and our own reader.
#include "ExchangeFixture.h"

#include "exchange/ExcelPageSaves.h"
#include "exchange/ExcelTransfer.h"
#include "exchange/LotusReader.h"
#include "exchange/Wk1Writer.h"
#include "exchange/WorkbookModel.h"
#include "model/CodePageConverter.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

// A WK1 record: type, body length, body.
QByteArray Record(quint16 type, const QByteArray& body)
{
    // The header is four bytes, both numbers little-endian on any host. Type 0x0000 with the
    // two-byte body 0x0406 comes out as 00 00 02 00 06 04.
    QByteArray bytes(4, '\0');
    qToLittleEndian(type, bytes.data());
    qToLittleEndian(quint16(body.size()), bytes.data() + 2);
    return bytes + body;
}

QByteArray U16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// One leading byte, then the column before the row, both counted from zero. A2 is column 0, row 1,
// the reverse of the row-first, one-based Cell(2, 1) used in the tests.
QByteArray CellHead(int col, int row)
{
    return QByteArray(1, char(0x7F)) + U16(quint16(col)) + U16(quint16(row));
}

// A1 "资产表" (code page 936), B1 right-aligned "abc,d", A2 the integer 42, C3 the number -1234.5678.
QByteArray HandMadeWk1()
{
    // The double goes through an integer of the same size so that its eight bytes can be put in
    // little-endian order. memcpy copies the bits without breaking the aliasing rules.
    double number = -1234.5678;
    quint64 bits = 0;
    std::memcpy(&bits, &number, 8);
    QByteArray raw(8, '\0');
    qToLittleEndian(bits, raw.data());
    // The order matters: the start record comes first, then the used range from A1 to C3, the
    // cells, and the end record. A label opens with its alignment mark, ' for left and " for
    // right, and closes with a zero byte that counts towards the record length.
    return Record(0x0000, U16(0x0406)) + Record(0x0006, U16(0) + U16(0) + U16(2) + U16(2)) +
           Record(0x000F, CellHead(0, 0) + '\'' + CCodePageConverter::WideToAnsi(QStringLiteral("资产表")) + '\0') +
           Record(0x000F, CellHead(1, 0) + "\"abc,d" + '\0') + Record(0x000D, CellHead(0, 1) + U16(42)) +
           Record(0x000E, CellHead(2, 2) + raw) + Record(0x0001, {});
}

class LotusTest : public ExchangeFixture
{
protected:
    // The file is closed when the local QFile goes out of scope, so the bytes are on disk by the
    // time a caller passes the returned path to a reader.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(LotusTest, AHandMadeWk1ReadsWithItsCellTypes)
{
    const QString path = Write(QStringLiteral("hand.wk1"), HandMadeWk1());
    CWorkbookModel book;
    ASSERT_EQ(CLotusReader::Read(path, book), CLotusReader::Result::Ok);
    ASSERT_EQ(book.SheetCount(), 1);
    const CWorksheetModel& sheet = book.Sheet(1);
    EXPECT_EQ(sheet.Cell(1, 1).kind, WorkbookCell::Text);
    EXPECT_EQ(sheet.Cell(1, 1).text, QStringLiteral("资产表"));
    // The leading quote is an alignment mark and not text: it is dropped here and turns up as the
    // right alignment on the next line.
    EXPECT_EQ(sheet.Cell(1, 2).text, QStringLiteral("abc,d"));
    EXPECT_EQ(sheet.StyleOf(1, 2).horizontalAlignment, Excel::kRight);
    EXPECT_EQ(sheet.Cell(2, 1).kind, WorkbookCell::Number);
    // The integer record and the floating-point record both end up as Number cells, so nothing in
    // the model tells them apart.
    EXPECT_EQ(sheet.Cell(2, 1).number, 42);
    EXPECT_DOUBLE_EQ(sheet.Cell(3, 3).number, -1234.5678);
    EXPECT_EQ(sheet.Cell(2, 2).kind, WorkbookCell::Empty);
}

// The bytes are those of the WK1 test, stored under a .wk4 name, and this time they go on through
// the import into a report page.
TEST_F(LotusTest, AWk4OpensAsAReport)
{
    const QString path = Write(QStringLiteral("hand.wk4"), HandMadeWk1());
    auto table = OpenTable(QStringLiteral("lotus.rep"));
    // The chooser stands in for a question to the user and is shared by the whole class, so it is
    // cleared again after the import. Returning true accepts the choice.
    CExcelTransfer::SetSheetChooser([](int, CExcelTransfer::SheetChoice& choice) {
        choice = {1, 1};
        return true;
    });
    ASSERT_TRUE(ExcelPageSaves::ImportWorkbook(path, *table));
    CExcelTransfer::SetSheetChooser({});
    EXPECT_EQ(ValueAt(*table, 1, 1, 1).text, QStringLiteral("资产表"));
    EXPECT_EQ(ValueAt(*table, 2, 1, 1).number, 42);
    EXPECT_DOUBLE_EQ(ValueAt(*table, 3, 3, 1).number, -1234.5678);
}

TEST_F(LotusTest, OurWk1ReadsBackThroughWks2csvSsconvertAndOurReader)
{
    CWorkbookModel book;
    CWorksheetModel& sheet = book.AddSheet(QStringLiteral("第1页"), true);
    sheet.SetText(1, 1, QStringLiteral("item"));
    sheet.SetText(1, 2, QStringLiteral("金额合计"));
    sheet.SetNumber(2, 1, 7);
    sheet.SetNumber(2, 2, 1234.25);
    sheet.SetNumber(3, 2, -100000);
    // 300 characters are more than a label may hold. The text is cut and counted in textsCut, but
    // its cell is still written, so it does not count in cellsLeftOut.
    sheet.SetText(3, 3, QString(300, u'x'));
    sheet.SetNumber(9000, 1, 1); // beyond the 8192 rows of a WK1
    const QString path = PathOf(QStringLiteral("ours.wk4"));
    const CWk1Writer::Result result = CWk1Writer::Write(sheet, path);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.cellsLeftOut, 1);
    EXPECT_EQ(result.textsCut, 1);
    // Measure reports the same losses without writing a file, which is why written is false
    // although the counts match those of Write.
    const CWk1Writer::Result measured = CWk1Writer::Measure(sheet);
    EXPECT_FALSE(measured.written);
    EXPECT_EQ(measured.cellsLeftOut, 1);
    EXPECT_EQ(measured.textsCut, 1);

    const QString csv = Run(QStringLiteral("wks2csv"), {path});
    // wks2csv quotes numbers as well as texts, while the ssconvert output further down leaves both
    // bare. The expected strings differ for that reason alone.
    EXPECT_TRUE(csv.contains(QStringLiteral("\"item\""))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\"7\",\"1234.25\""))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\"-100000\""))) << csv.toStdString();

    const QString converted = PathOf(QStringLiteral("ours.csv"));
    Run(QStringLiteral("ssconvert"), {QStringLiteral("--import-type=Gnumeric_lotus:lotus"), path, converted});
    QFile file(converted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString read = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(read.startsWith(QStringLiteral("item,"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("7,1234.25"))) << read.toStdString();
    // A3 is empty and C3 holds the long text, so the number in B3 has a comma on both sides.
    EXPECT_TRUE(read.contains(QStringLiteral(",-100000,"))) << read.toStdString();

    CWorkbookModel back;
    ASSERT_EQ(CLotusReader::Read(path, back), CLotusReader::Result::Ok);
    EXPECT_EQ(back.Sheet(1).Cell(1, 2).text, QStringLiteral("金额合计"));
    EXPECT_EQ(back.Sheet(1).Cell(2, 2).number, 1234.25);
    // The limit is in bytes, but x takes one byte in the code page, so the number of characters
    // equals it.
    EXPECT_EQ(back.Sheet(1).Cell(3, 3).text.size(), CWk1Writer::kMaxTextBytes);
}

TEST_F(LotusTest, WhatIsNoWorksheetIsRefused)
{
    CWorkbookModel book;
    EXPECT_EQ(CLotusReader::Read(Write(QStringLiteral("text.wk4"), "plain text, not a sheet"), book),
              CLotusReader::Result::NotAWorksheet);
    // A file that does not exist gives the same result as one with foreign content; callers cannot
    // tell the two apart by it.
    EXPECT_EQ(CLotusReader::Read(PathOf(QStringLiteral("missing.wk4")), book), CLotusReader::Result::NotAWorksheet);
}

} // namespace

// indb on a Lotus worksheet written byte by byte and on an .xlsx workbook, on the program's road.
#include "exchange/DataImportService.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsxWriter.h"
#include "model/AreaPropertyOp.h"
#include "model/CodePageConverter.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/model/OpenedTable.h"

#include <QtEndian>

#include <cstring>

namespace {

// A record is a four-byte header followed by its body: the type and then the body's length, both
// 16-bit little-endian. A type of 0x0006 with an 8-byte body starts with the bytes 06 00 08 00.
// The length is cast to 16 bits, so a body must stay below 65536 bytes.
QByteArray Record(quint16 type, const QByteArray& body)
{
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

// The column comes before the row and both count from 0, so Label(1, 0, ...) is cell B1. The text
// is converted to code page bytes and ends with a zero byte, which the record's length includes.
QByteArray Label(int col, int row, const QString& text)
{
    return Record(0x000F, QByteArray(1, char(0x7F)) + U16(quint16(col)) + U16(quint16(row)) + '\'' +
                              CCodePageConverter::WideToAnsi(text) + '\0');
}

QByteArray Number(int col, int row, double value)
{
    // The double's bits are copied into an integer so that they can be stored little-endian on a
    // host of either byte order.
    quint64 bits = 0;
    std::memcpy(&bits, &value, 8);
    QByteArray raw(8, '\0');
    qToLittleEndian(bits, raw.data());
    return Record(0x000E, QByteArray(1, char(0x7F)) + U16(quint16(col)) + U16(quint16(row)) + raw);
}

// Row 1 names the fields 名称 and 金额; two records below.
QByteArray LotusTable()
{
    // The four numbers of the second record span columns 0 to 1 and rows 0 to 2, which is the
    // block filled by the labels and numbers after it. A cell added outside that block needs these
    // numbers changed too.
    return Record(0x0000, U16(0x0406)) + Record(0x0006, U16(0) + U16(0) + U16(1) + U16(2)) +
           Label(0, 0, QStringLiteral("名称")) + Label(1, 0, QStringLiteral("金额")) + Label(0, 1, QStringLiteral("现金")) +
           Number(1, 1, 100.5) + Label(0, 2, QStringLiteral("银行存款")) + Number(1, 2, -0.25) + Record(0x0001, {});
}

class WorkbookIndbTest : public ProgramRoadTest
{
protected:
    void SetUp() override
    {
        ProgramRoadTest::SetUp();
        m_services.UseImportService(std::make_unique<CDataImportService>());
    }
    // A report of 1 x 2 cells: A numeric, B character; A1 and B1 read by the two calls.
    QString Read(const QString& number, const QString& text)
    {
        const QString report = MakeReport(QStringLiteral("values.rep"), 1, 2, 1, {},
                                          [](CTable& table) {
                                              // The area is the single cell B1; A1 keeps the type
                                              // it was made with. The value is passed by
                                              // reference, hence the variable, and the 1 before
                                              // the property asks for writing.
                                              int type = 2;
                                              const CellRange area{{0, 1, 2}, {0, 1, 2}};
                                              EXPECT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDataType, type, area), 0);
                                          },
                                          nullptr);
        // The three texts are filled in by one arg() call, which doesn't look for place markers
        // inside the text it has just inserted. The batch has to end with the save, because the
        // tests read the values from the report file.
        EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nlet A1 = %2\nlet B1 = %3\nsave\n")
                               .arg(report, number, text)),
                  0)
            << Shown().toStdString();
        EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
        return report;
    }
    // Reads B1 of page 1 from the saved file, without the version marker that the stored text may
    // carry.
    QString SavedText(const QString& report) const
    {
        const std::unique_ptr<CTable> table = OpenedTable(report);
        CellValue value;
        EXPECT_EQ(table->GetCellValue(value, 1, 2, 1), TableStatus::kOk);
        return table->StripVersionMarker(value.text);
    }

};

TEST_F(WorkbookIndbTest, ALotusWorksheetMadeByteByByte)
{
    QFile file(PathOf(QStringLiteral("table.wk4")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LotusTable());
    // Closing flushes the buffered bytes; indb opens the file by its path later.
    file.close();
    const QString path = file.fileName();
    // Each condition matches one record. The name 银行存款 picks the second, with -0.25, and an amount
    // above 100 picks the first, with 100.5 and the name 现金. The conditions test a different field
    // from the one returned.
    const QString report = Read(QStringLiteral("indb(\"%1\", \"Sheet1\", \"金额\", 1, 名称 = '银行存款')").arg(path),
                                QStringLiteral("indb(\"%1\", \"Sheet1\", \"名称\", 1, 金额 > 100)").arg(path));
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), 1), -0.25);
    EXPECT_EQ(SavedText(report), QStringLiteral("现金"));
}

TEST_F(WorkbookIndbTest, AnXlsxWorkbook)
{
    CWorkbookModel book;
    CWorksheetModel& sheet = book.AppendSheet(QStringLiteral("账户"));
    sheet.SetText(1, 1, QStringLiteral("名称"));
    sheet.SetText(1, 2, QStringLiteral("金额"));
    sheet.SetText(2, 1, QStringLiteral("现金"));
    sheet.SetNumber(2, 2, 7.5);
    const QString path = PathOf(QStringLiteral("book.xlsx"));
    ASSERT_TRUE(CXlsxWriter::Write(book, path));
    // The sheet is found by its name with and without the closing dollar sign. The first call
    // leaves its condition empty and gets the amount of the one record.
    const QString report = Read(QStringLiteral("indb(\"%1\", \"账户$\", \"金额\", 1, )").arg(path),
                                QStringLiteral("indb(\"%1\", \"账户\", \"名称\", 1, 金额 = 7.5)").arg(path));
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), 1), 7.5);
    EXPECT_EQ(SavedText(report), QStringLiteral("现金"));
}

} // namespace

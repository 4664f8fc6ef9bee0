/*
 * Builds small reports, reads and writes their cells, runs outside programs and lays out dBASE
 * tables in memory for the exchange tests. NewReport sets size and column types in format state,
 * leaves that state and then adds pages, so the cell helpers work on a table in data state. A
 * table call that fails in them is recorded as a test failure and the helper goes on. Running a
 * program hands its failure back to the caller instead, who decides what it means.
 */
#include "tests/exchange/ExchangeTestSupport.h"

#include "model/AreaPropertyOp.h"
#include "model/TableStatus.h"
#include "tests/model/OpenedTable.h"

#include <QFile>

std::unique_ptr<CTable> ExchangeTest::NewReport(const QString& name, int rows, int columns, int pages, int textColumn)
{
    auto table = OpenedTable(TempPath(name));
    // A table may already be in format state after opening, so the state is entered just when
    // needed.
    if (!table->IsInFormatState()) {
        EXPECT_EQ(table->EnterFormatState(), TableStatus::kOk);
    }
    quint16 rowCount = quint16(rows);
    quint16 columnCount = quint16(columns);
    EXPECT_EQ(table->AccessTableSize(1, rowCount, columnCount), TableStatus::kOk);
    for (int column = 1; column <= columns; ++column) {
        // Declared anew for each column, since AreaPropertyOp takes the value by reference and can
        // also return one through it.
        int type = column == textColumn ? 2 : 1;
        const CellRange area{{0, 1, qint16(column)}, {0, qint16(rows), qint16(column)}};
        EXPECT_EQ(AreaPropertyOp(*table, 1, AreaProperty::kDataType, type, area), TableStatus::kOk);
    }
    EXPECT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    // Pages are added up to the wanted number and not removed: with 1 page present and 3 wanted, 2
    // are appended.
    if (table->GetPageCount() < quint32(pages)) {
        EXPECT_EQ(table->AppendRowsColsPages(pages - int(table->GetPageCount()), 2), TableStatus::kOk);
    }
    return table;
}

void ExchangeTest::SetNumber(CTable& table, int row, int column, quint32 page, double number)
{
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(number), row, column, page, false), TableStatus::kOk);
}

void ExchangeTest::SetText(CTable& table, int row, int column, quint32 page, const QString& text)
{
    EXPECT_EQ(table.SetCellValue(CellValue::OfText(text), row, column, page, false), TableStatus::kOk);
}

CellValue ExchangeTest::Cell(CTable& table, int row, int column, quint32 page)
{
    CellValue value;
    EXPECT_EQ(table.GetCellValue(value, row, column, page), TableStatus::kOk);
    value.text = table.StripVersionMarker(value.text);
    return value;
}

std::optional<QByteArray> ExchangeTest::RunProgram(const QString& program, const QStringList& arguments,
                                                   const QByteArray& input)
{
    // QFileInfo does not search PATH, so the program has to be given with its full path.
    if (!QFileInfo(program).isExecutable())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    process.write(input);
    // Signals the end of the input; a program that reads until then would otherwise wait until the
    // timeout.
    process.closeWriteChannel();
    // The exit code has a meaning only after a normal exit, so a crash is tested first.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

bool ExchangeTest::MakeXlsWithSsconvert(const QString& csvText, const QString& xlsPath)
{
    const QString csv = TempPath(QStringLiteral("ssconvert-input.csv"));
    WriteFile(csv, csvText.toUtf8());
    return RunProgram(QStringLiteral("/usr/bin/ssconvert"), {csv, xlsPath}).has_value() && QFileInfo::exists(xlsPath);
}

QByteArray MakeDbfBytes(const QList<DbfFieldSpec>& fields, const QList<QList<QByteArray>>& records,
                        const QList<bool>& deleted)
{
    auto putLittleEndian = [](QByteArray& bytes, int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    // Starts at 1 for the deletion flag before the fields: widths 10 and 8 give a record of 19
    // bytes.
    int recordLength = 1;
    for (const DbfFieldSpec& field : fields)
        recordLength += field.width;
    // 32 fixed bytes, 32 for each field and the closing carriage return: two fields give 97.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray bytes(32, '\0');
    bytes[0] = 0x03;
    bytes[1] = char(124);
    bytes[2] = 12;
    bytes[3] = 31;
    putLittleEndian(bytes, 4, quint32(records.size()), 4);
    putLittleEndian(bytes, 8, quint32(headerLength), 2);
    putLittleEndian(bytes, 10, quint32(recordLength), 2);
    bytes[29] = 0x4D;
    for (const DbfFieldSpec& field : fields) {
        // Zero-filled, so a name of up to 10 bytes ends in a zero before the type at offset 11.
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, field.name.size(), field.name);
        descriptor[11] = field.type;
        descriptor[16] = char(field.width);
        descriptor[17] = char(field.decimals);
        bytes += descriptor;
    }
    bytes += '\r';
    for (qsizetype r = 0; r < records.size(); ++r) {
        // `deleted` may be shorter than the records; the rest count as live.
        bytes += r < deleted.size() && deleted[r] ? '*' : ' ';
        for (qsizetype f = 0; f < fields.size(); ++f) {
            // A missing value becomes blanks. Both branches cut at the width, so every record
            // keeps the length given in the header.
            QByteArray value = f < records[r].size() ? records[r][f] : QByteArray();
            if (fields[f].type == 'N')
                value = value.rightJustified(fields[f].width, ' ', true);
            else
                value = value.leftJustified(fields[f].width, ' ', true);
            bytes += value;
        }
    }
    bytes += '\x1A';
    return bytes;
}

#include "exchange/Wk1Writer.h"

#include "exchange/WorkbookModel.h"
#include "model/CodePageConverter.h"

#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Record types of the WK1 file and the layout of their bodies (all numbers little-endian):
//   BOF      0x0000  +0 u16 file version (0x0406: release 2)
//   EOF      0x0001  (no body)
//   RANGE    0x0006  +0 u16 first column, +2 u16 first row, +4 u16 last column, +6 u16 last row (0-based)
//   COLW1    0x0008  +0 u16 column, +2 u8 width in characters
//   INTEGER  0x000D  +0 u8 format, +1 u16 column, +3 u16 row, +5 s16 value
//   NUMBER   0x000E  +0 u8 format, +1 u16 column, +3 u16 row, +5 f64 value
//   LABEL    0x000F  +0 u8 format, +1 u16 column, +3 u16 row, +5 prefix character, the text, a zero byte
// Every record starts with u16 type and u16 body length.
constexpr quint16 kBof = 0x0000;
constexpr quint16 kEof = 0x0001;
constexpr quint16 kRange = 0x0006;
constexpr quint16 kColumnWidth = 0x0008;
constexpr quint16 kInteger = 0x000D;
constexpr quint16 kNumber = 0x000E;
constexpr quint16 kLabel = 0x000F;
constexpr quint16 kRelease2 = 0x0406;
// Cell format byte: unprotected (bit 7 clear), special format 7, code 15 "default".
constexpr quint8 kDefaultFormat = 0x7F;

class RecordStream
{
public:
    void Record(quint16 type, const QByteArray& body)
    {
        U16(m_bytes, type);
        U16(m_bytes, quint16(body.size()));
        m_bytes += body;
    }
    const QByteArray& Bytes() const { return m_bytes; }

    static void U16(QByteArray& bytes, quint16 value)
    {
        char raw[2];
        qToLittleEndian(value, raw);
        bytes.append(raw, 2);
    }

private:
    QByteArray m_bytes;
};

QByteArray CellHeader(int row, int col)
{
    QByteArray body;
    body.append(char(kDefaultFormat));
    RecordStream::U16(body, quint16(col - 1));
    RecordStream::U16(body, quint16(row - 1));
    return body;
}

char LabelPrefix(int horizontalAlignment)
{
    switch (horizontalAlignment) {
    case Excel::kRight: return '"';
    case Excel::kCenter: return '^';
    default: return '\'';
    }
}

// Cuts code page 936 text to `limit` bytes without splitting a double-byte character.
QByteArray CutToBytes(const QByteArray& text, int limit)
{
    if (text.size() <= limit)
        return text;
    int end = 0;
    while (end < limit) {
        const int step = (quint8(text[end]) >= 0x81 && end + 1 < text.size()) ? 2 : 1;
        if (end + step > limit)
            break;
        end += step;
    }
    return text.left(end);
}

void WriteCell(RecordStream& stream, int row, int col, const WorkbookCell& cell, const WorkbookStyle& style)
{
    QByteArray body = CellHeader(row, col);
    if (cell.kind == WorkbookCell::Text) {
        body.append(LabelPrefix(style.horizontalAlignment));
        body.append(CutToBytes(CCodePageConverter::WideToAnsi(cell.text), CWk1Writer::kMaxTextBytes));
        body.append('\0');
        stream.Record(kLabel, body);
        return;
    }
    const double value = cell.kind == WorkbookCell::Boolean ? (cell.number != 0 ? 1 : 0) : cell.number;
    if (value == std::trunc(value) && std::abs(value) <= 32767) {
        char raw[2];
        qToLittleEndian(qint16(value), raw);
        body.append(raw, 2);
        stream.Record(kInteger, body);
        return;
    }
    char raw[8];
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, raw);
    body.append(raw, 8);
    stream.Record(kNumber, body);
}

// A cell the worksheet keeps: (column, row) and the cell.
using PlacedCell = std::pair<std::pair<int, int>, const WorkbookCell*>;

// The cells a WK1 keeps, column by column as Lotus keeps them; what it leaves out or cuts is counted in `result`.
std::vector<PlacedCell> KeptCells(const CWorksheetModel& sheet, CWk1Writer::Result& result)
{
    std::vector<PlacedCell> cells;
    for (const auto& [at, cell] : sheet.Cells()) {
        if (cell.kind == WorkbookCell::Empty || cell.kind == WorkbookCell::Error)
            continue;
        if (at.first > CWk1Writer::kMaxRows || at.second > CWk1Writer::kMaxColumns) {
            ++result.cellsLeftOut;
            continue;
        }
        if (cell.kind == WorkbookCell::Text &&
            CCodePageConverter::WideToAnsi(cell.text).size() > CWk1Writer::kMaxTextBytes)
            ++result.textsCut;
        cells.push_back({{at.second, at.first}, &cell});
    }
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return cells;
}

} // namespace

CWk1Writer::Result CWk1Writer::Measure(const CWorksheetModel& sheet)
{
    Result result;
    KeptCells(sheet, result);
    return result;
}

CWk1Writer::Result CWk1Writer::Write(const CWorksheetModel& sheet, const QString& path)
{
    Result result;
    RecordStream stream;
    QByteArray version;
    RecordStream::U16(version, kRelease2);
    stream.Record(kBof, version);

    const WorkbookArea used = sheet.UsedRange();
    QByteArray range;
    for (int value : {0, 0, std::min(used.lastCol, kMaxColumns) - 1, std::min(used.lastRow, kMaxRows) - 1})
        RecordStream::U16(range, quint16(value));
    stream.Record(kRange, range);

    for (const auto& [col, width] : sheet.ColumnWidths()) {
        if (col > kMaxColumns)
            continue;
        QByteArray body;
        RecordStream::U16(body, quint16(col - 1));
        body.append(char(std::clamp(int(std::lround(width)), 1, 240)));
        stream.Record(kColumnWidth, body);
    }
    const std::vector<PlacedCell> cells = KeptCells(sheet, result);
    for (const auto& [at, cell] : cells)
        WriteCell(stream, at.second, at.first, *cell, sheet.StyleOf(at.second, at.first));
    stream.Record(kEof, {});

    QSaveFile file(path);
    result.written = file.open(QIODevice::WriteOnly) && file.write(stream.Bytes()) == stream.Bytes().size() &&
                     file.commit();
    return result;
}

#include "tests/model/OldReportFixture.h"

#include "model/CellRecord.h"
#include "model/CodePageConverter.h"
#include "model/LittleEndian.h"
#include "model/PasswordScrambler.h"
#include "model/ReportFileLayout.h"

#include <QFile>

#include <cstring>

namespace Header = ReportLayout::Header;
namespace Format = ReportLayout::Format;
namespace Cells = ReportLayout::CellFields;
namespace PageHeader = ReportLayout::PageHeader;
using namespace ReportLayout;

namespace {

constexpr double kMarker = 3.1425927;

QByteArray Ansi(const QString& text)
{
    return CCodePageConverter::WideToAnsi(text);
}

void PutAnsi(QByteArray& bytes, qsizetype offset, qsizetype size, const QString& text)
{
    const QByteArray ansi = Ansi(text).left(size - 1);
    std::memcpy(bytes.data() + offset, ansi.constData(), size_t(ansi.size()));
}

int StoredTextWidth(const OldReportDefinition& definition, int col)
{
    const auto found = definition.textWidths.find(col);
    return found == definition.textWidths.end() ? ColumnFields::kDefaultTextWidth : found->second;
}

// Bytes of a character cell: a stored width above 32 counts bytes, else characters.
int CharacterCellBytes(const OldReportDefinition& definition, int col)
{
    const int width = StoredTextWidth(definition, col);
    return width > ColumnFields::kDefaultTextWidth ? (width / 2) * 2 : 2 * width;
}

const OldReportCell* CellAt(const OldReportDefinition& definition, int row, int col)
{
    const auto found = definition.cells.find({row, col});
    return found == definition.cells.end() ? nullptr : &found->second;
}

int CellBytes(const OldReportDefinition& definition, int row, int col)
{
    const OldReportCell* cell = CellAt(definition, row, col);
    const int type = cell ? cell->type : Cells::kTypeEmpty;
    if (type == Cells::kTypeTableStyle)
        return 0;
    return type == Cells::kTypeCharacter ? CharacterCellBytes(definition, col) : PageSlot::kNumericValueSize;
}

QByteArray OldSlot(const QString& password)
{
    const PasswordKeys& keys = CPasswordScrambler::Keys();
    QByteArray slot(Header::kPasswordSlotSize, '\x5c');
    const QByteArray text = Ansi(password).leftJustified(PasswordKeys::kOldSlotBytes, '\0', true);
    for (int i = 0; i < PasswordKeys::kOldSlotBytes; ++i)
        slot[keys.oldSlotPositions[size_t(i)]] = char(text[i] ^ keys.oldSlotKey[i]);
    return slot;
}

struct Blocks
{
    QByteArray tableStyle;
    QByteArray formulas;
    QByteArray audit;
};

// Every cell with a text or formula gets its own key, which its cell record carries.
Blocks BuildBlocks(const OldReportDefinition& definition, std::map<std::pair<int, int>, quint32>& keys)
{
    Blocks blocks;
    quint32 next = 1;
    for (const auto& [at, cell] : definition.cells)
    {
        if (cell.type == Cells::kTypeTableStyle)
        {
            QByteArray entry(Format::kTableStyleEntrySize, '\0');
            LittleEndian::Put<quint32>(entry.data(), TableStyleFields::kKey, next);
            PutAnsi(entry, TableStyleFields::kText, 2 * TableStyleFields::kTextUnits, cell.tableStyleText);
            blocks.tableStyle += entry;
            keys[at] = next++;
        }
        else if (!cell.formula.isEmpty())
        {
            const QByteArray text = Ansi(cell.formula);
            QByteArray record(Format::kFormulaRecordFixedSize, '\0');
            LittleEndian::Put<quint32>(record.data(), FormulaFields::kKey, next);
            for (const int corner : {0, CellRangeFields::kCornerSize})
            {
                LittleEndian::Put<qint16>(record.data(), FormulaFields::kArea + corner + CellRangeFields::kRow, qint16(at.first));
                LittleEndian::Put<qint16>(record.data(), FormulaFields::kArea + corner + CellRangeFields::kColumn, qint16(at.second));
            }
            LittleEndian::Put<qint32>(record.data(), FormulaFields::kFlags, 1);
            LittleEndian::Put<quint16>(record.data(), FormulaFields::kLength, quint16(text.size()));
            blocks.formulas += record + text;
            keys[at] = next++;
        }
    }
    if (!definition.auditFormulas.isEmpty())
        blocks.audit = Ansi(definition.auditFormulas) + '\0';
    return blocks;
}

qint32 RowBytes(const OldReportDefinition& definition, int row)
{
    qint32 bytes = 0;
    for (int col = 1; col <= definition.columns; ++col)
        bytes += CellBytes(definition, row, col);
    return bytes;
}

// The values of one row: numbers unset, texts in the code page.
QByteArray RowData(const OldReportDefinition& definition, int row, const std::map<int, QString>& texts)
{
    QByteArray data(RowBytes(definition, row), char(PageSlot::kUnsetByte));
    qsizetype at = 0;
    for (int col = 1; col <= definition.columns; ++col)
    {
        const int size = CellBytes(definition, row, col);
        if (const auto text = texts.find(col); text != texts.end())
        {
            std::memset(data.data() + at, 0, size_t(size));
            PutAnsi(data, at, size, text->second);
        }
        at += size;
    }
    return data;
}

QByteArray BuildPage(const OldReportDefinition& definition, const OldReportPage& page, quint32 stride)
{
    QByteArray slot(qsizetype(stride), static_cast<char>(PageSlot::kUnsetByte));
    std::memset(slot.data(), 0, PageSlot::kHeaderSize);
    PutAnsi(slot, PageHeader::kUnitNumber, 10, page.unitNumber);
    PutAnsi(slot, PageHeader::kUnitName, 28, page.unitName);
    LittleEndian::Put<qint16>(slot.data(), PageHeader::kYear, page.year);
    LittleEndian::Put<qint16>(slot.data(), PageHeader::kMonth, page.month);
    LittleEndian::Put<quint32>(slot.data(), PageHeader::kDataSize, stride - PageSlot::kHeaderSize);
    if (definition.varAreaRow != 0)
    {
        LittleEndian::Put<quint16>(slot.data(), PageHeader::kUsedVarLines, quint16(page.usedVarLines));
        LittleEndian::Put<quint32>(slot.data(), PageHeader::kVarPartSize,
                                   quint32(page.usedVarLines * RowBytes(definition, definition.varAreaRow) + PageSlot::kSpareSize));
    }
    qsizetype at = PageSlot::kHeaderSize;
    for (int row = 1; row <= definition.rows; ++row)
    {
        for (int col = 1; col <= definition.columns; ++col)
        {
            const int size = CellBytes(definition, row, col);
            if (const auto number = page.numbers.find({row, col}); number != page.numbers.end())
                LittleEndian::Put<double>(slot.data(), at, number->second);
            if (const auto text = page.texts.find({row, col}); text != page.texts.end())
            {
                std::memset(slot.data() + at, 0, size_t(size));
                PutAnsi(slot, at, size, text->second);
            }
            at += size;
        }
    }
    return slot;
}

} // namespace

QByteArray BuildOldReport(const OldReportDefinition& definition)
{
    std::map<std::pair<int, int>, quint32> keys;
    const Blocks blocks = BuildBlocks(definition, keys);

    QByteArray format;
    qint32 dataOffset = 0;
    for (int row = 1; row <= definition.rows; ++row)
    {
        qint32 rowBytes = 0;
        for (int col = 1; col <= definition.columns; ++col)
            rowBytes += CellBytes(definition, row, col);
        QByteArray record(Format::kRowRecordSize, '\0');
        LittleEndian::Put<qint32>(record.data(), RowFields::kHeight, 15);
        LittleEndian::Put<qint32>(record.data(), RowFields::kDataOffset, dataOffset);
        LittleEndian::Put<qint32>(record.data(), RowFields::kDataSize, rowBytes);
        format += record;
        dataOffset += rowBytes;
    }
    for (int col = 1; col <= definition.columns; ++col)
    {
        QByteArray record(Format::kColumnRecordSize, '\0');
        LittleEndian::Put<qint32>(record.data(), ColumnFields::kWidth, 72);
        record[ColumnFields::kTextWidth] = char(StoredTextWidth(definition, col));
        format += record;
    }
    for (int row = 1; row <= definition.rows; ++row)
    {
        for (int col = 1; col <= definition.columns; ++col)
        {
            CellRecord cell;
            cell.Set(Cells::kDecimals, Cells::kDefaultDecimals);
            cell.Set(Cells::kBackColor, Cells::kDefaultBackColor);
            cell.Set(Cells::kFontSize, Cells::kDefaultFontSize);
            if (const OldReportCell* described = CellAt(definition, row, col))
                cell.Set(Cells::kType, described->type);
            if (const auto key = keys.find({row, col}); key != keys.end())
                cell.SetId(key->second);
            format.append(reinterpret_cast<const char*>(cell.bytes.data()), Format::kCellRecordSize);
        }
    }
    format += QByteArray(Format::kChartSlots * Format::kChartRecordSize, '\0');
    format += blocks.tableStyle + blocks.formulas + blocks.audit;

    const quint32 stride = quint32(dataOffset) + PageSlot::kStrideOverhead;
    const quint32 pageDataStart = quint32(Header::kSize + format.size() + Format::kPageDataReserve);

    QByteArray header(Header::kSize, '\0');
    std::memcpy(header.data() + Header::kVersion, definition.version.constData(), size_t(definition.version.size()));
    LittleEndian::Put<quint32>(header.data(), Header::kPageCount, quint32(definition.pages.size()));
    LittleEndian::Put<quint32>(header.data(), Header::kPageDataStart, pageDataStart);
    PutAnsi(header, Header::kOldCustomKeywordName, Header::kOldCustomKeywordNameSize, definition.customKeywordName);
    const int slotFields[2][2] = {{Header::kPasswordPresent0, Header::kPasswordSlot0},
                                  {Header::kPasswordPresent1, Header::kPasswordSlot1}};
    for (int slot = 0; slot < 2; ++slot)
    {
        if (!definition.oldSlotPassword[slot])
            continue;
        header[slotFields[slot][0]] = 1;
        const QByteArray bytes = OldSlot(*definition.oldSlotPassword[slot]);
        std::memcpy(header.data() + slotFields[slot][1], bytes.constData(), size_t(bytes.size()));
    }
    for (const auto& [kind, cell] : definition.keywordCells)
    {
        LittleEndian::Put<qint16>(header.data(), Header::kKeywordRows + 2 * kind, qint16(cell.first));
        LittleEndian::Put<qint16>(header.data(), Header::kKeywordCols + 2 * kind, qint16(cell.second));
    }
    if (definition.varAreaRow != 0)
    {
        LittleEndian::Put<qint32>(header.data(), Header::kVarAreaKind, VarArea::kRows);
        LittleEndian::Put<qint32>(header.data(), Header::kVarLineSize, RowBytes(definition, definition.varAreaRow));
        LittleEndian::Put<qint16>(header.data(), Header::kVarAreaStart, qint16(definition.varAreaRow));
        LittleEndian::Put<qint16>(header.data(), Header::kVarAreaCapacity, qint16(definition.varAreaCapacity));
    }
    LittleEndian::Put<qint16>(header.data(), Header::kRowCount, qint16(definition.rows));
    LittleEndian::Put<qint16>(header.data(), Header::kColumnCount, qint16(definition.columns));
    LittleEndian::Put<quint32>(header.data(), Header::kTextBlock3Length, quint32(blocks.audit.size()));
    LittleEndian::Put<quint32>(header.data(), Header::kFormulaBlockLength, quint32(blocks.formulas.size()));
    LittleEndian::Put<quint32>(header.data(), Header::kTableStyleLength, quint32(blocks.tableStyle.size()));
    LittleEndian::Put<quint32>(header.data(), Header::kPageStride, stride);
    LittleEndian::Put<float>(header.data(), Header::kPrintScale, 1.0f);
    LittleEndian::Put<float>(header.data(), Header::kZoom, 1.4f);
    LittleEndian::Put<double>(header.data(), Header::kMarker, kMarker);

    QByteArray file = header + format;
    file = file.leftJustified(pageDataStart, '\0');
    for (const OldReportPage& page : definition.pages)
        file += BuildPage(definition, page, stride);
    return file.leftJustified(kMinimumRepStreamSize, '\0');
}

QByteArray BuildOldVep(const OldReportDefinition& definition)
{
    if (definition.varAreaRow == 0)
        return QByteArray(4, '\0');
    const qint64 capacity = definition.varAreaCapacity;
    const qint64 pages = qint64(definition.pages.size());
    QByteArray vep(VepStream::kDirectory + VepStream::kEntrySize * capacity * pages, '\0');
    LittleEndian::Put<quint32>(vep.data(), VepStream::kCount, quint32(pages));
    for (qint64 page = 0; page < pages; ++page)
    {
        const OldReportPage& described = definition.pages[size_t(page)];
        for (int line = 1; line <= described.usedVarLines; ++line)
        {
            std::map<int, QString> texts;
            for (const auto& [at, text] : described.varTexts)
                if (at.first == line)
                    texts[at.second] = text;
            const qint64 entry = VepStream::kDirectory + VepStream::kEntrySize * (capacity * page + line - 1);
            LittleEndian::Put<quint32>(vep.data(), entry, quint32(vep.size()));
            vep += RowData(definition, definition.varAreaRow, texts);
        }
    }
    return vep;
}

void WriteFlatReport(const QString& path, const OldReportDefinition& definition, bool withVep)
{
    QFile rep(path);
    if (rep.open(QIODevice::WriteOnly))
        rep.write(BuildOldReport(definition));
    if (!withVep)
        return;
    QString vepPath = path;
    vepPath.replace(vepPath.lastIndexOf(QLatin1Char('.')), 4, QStringLiteral(".vep"));
    QFile vep(vepPath);
    if (vep.open(QIODevice::WriteOnly))
        vep.write(BuildOldVep(definition));
}

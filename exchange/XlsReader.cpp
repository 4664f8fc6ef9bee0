/*
 * Reads the "Workbook" stream of a compound file into memory and walks it as a chain of BIFF8
 * records. GlobalsReader takes the first substream, which holds the sheet list, fonts, formats,
 * colors and shared strings; SheetReader then takes the substream of one worksheet at a time,
 * found by its offset in the sheet list. The cells name their style and text by number, so the
 * globals have to be complete and the styles interned in the book before the first sheet is read.
 * Unusable data raises a Failure at the place where it is noticed, and CXlsReader::Read turns that
 * into its result.
 */
#include "exchange/XlsReader.h"

#include "exchange/ExcelTables.h"
#include "exchange/WorkbookModel.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// Record ids of the binary workbook format (BIFF8).
namespace Record {
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kPalette = 0x0092;
constexpr quint16 kSst = 0x00FC;
// The body length of a record is a 16-bit number, so longer data goes on in records of this id,
// which mean nothing by themselves.
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kRow = 0x0208;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kBlank = 0x0201;
constexpr quint16 kMulBlank = 0x00BE;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kString = 0x0207;
constexpr quint16 kMergedCells = 0x00E5;
} // namespace Record

// Field offsets of the records read here.
namespace Font {
constexpr int kHeight = 0;    // twips
constexpr int kFlags = 2;     // bit 1 italic
constexpr int kColor = 4;     // palette index
constexpr int kWeight = 6;    // 700 bold
constexpr int kUnderline = 10;
constexpr int kName = 14;     // short string
} // namespace Font
namespace Xf {
constexpr int kFont = 0;
constexpr int kFormat = 2;
constexpr int kAlignment = 6; // bits 0-2 horizontal, 3 wrap, 4-6 vertical
constexpr int kBorders = 10;  // 4 bits each: left, right, top, bottom
constexpr int kSize = 20;
} // namespace Xf

// Thrown from any depth of the parsing and caught only in CXlsReader::Read, so that the reading
// functions can return plain values.
struct Failure
{
    CXlsReader::Result result;
};

// The libgsf objects are GObjects with a reference count: the pointer gives back its one reference
// when it goes out of scope, also when a Failure passes through.
struct GsfUnref
{
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GsfPtr = std::unique_ptr<T, GsfUnref>;

// Not inlined: the compiler would take an empty array for a one-byte one and warn of reads past it.
[[gnu::noinline]] quint16 U16(const QByteArray& data, qsizetype at)
{
    if (at + 2 > data.size())
        throw Failure{CXlsReader::Result::Damaged};
    quint16 value = 0;
    std::memcpy(&value, data.constData() + at, 2);
    return qFromLittleEndian(value);
}

// Put together from two 16-bit halves, the low one first, so both the bounds check and the byte
// order are those of U16.
quint32 U32(const QByteArray& data, qsizetype at)
{
    return quint32(U16(data, at)) | (quint32(U16(data, at + 2)) << 16);
}

[[gnu::noinline]] quint8 U8(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at >= data.size())
        throw Failure{CXlsReader::Result::Damaged};
    return quint8(data.constData()[at]);
}

[[gnu::noinline]] double F64(const QByteArray& data, qsizetype at)
{
    if (at + 8 > data.size())
        throw Failure{CXlsReader::Result::Damaged};
    double value = 0;
    std::memcpy(&value, data.constData() + at, 8);
    return value;
}

// An RK number packs a value into 32 bits. Bit 1 says that the upper 30 bits are a signed integer,
// otherwise they are the top bits of a double whose other bits are 0; bit 0 says that the value
// was multiplied by 100. So 0x3FF00000 is 1.0, and 49383 (12345 * 4 + 3) is the integer 12345
// divided by 100, 123.45.
double RkValue(quint32 rk)
{
    double value = 0;
    if (rk & 2) {
        // The shift is done on the signed type, so that negative integers keep their sign.
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, 8);
    }
    return (rk & 1) ? value / 100 : value;
}

// Characters of a string body: `count` characters, 8-bit (compressed) or UTF-16LE.
QString Characters(const QByteArray& data, qsizetype& at, int count, bool wide)
{
    // The count is of characters, not of bytes: 5 wide characters take 10 bytes. It is widened
    // before the multiplication and checked before any text is allocated.
    const qsizetype bytes = qsizetype(count) * (wide ? 2 : 1);
    if (at + bytes > data.size())
        throw Failure{CXlsReader::Result::Damaged};
    QString text;
    if (wide) {
        text.resize(count);
        for (int i = 0; i < count; ++i)
            text[i] = QChar(U16(data, at + 2 * i));
    } else {
        text = QString::fromLatin1(data.constData() + at, count);
    }
    // The position is moved for the caller, who goes on reading behind the characters.
    at += bytes;
    return text;
}

// A string with a 16-bit (long) or 8-bit (short) length, a flags byte and its characters.
QString UnicodeString(const QByteArray& data, qsizetype at, bool shortLength)
{
    const int count = shortLength ? U8(data, at) : U16(data, at);
    at += shortLength ? 1 : 2;
    const quint8 flags = U8(data, at++);
    // Only bit 0, the width, is looked at here. Formatting runs would stand before the characters,
    // so strings with runs need ReadSharedStrings.
    return Characters(data, at, count, flags & 1);
}

struct RecordView
{
    quint16 id = 0;
    QByteArray data;
    qsizetype offset = 0; // of the header in the stream
};

// Walks the records one after the other: a 2-byte id, a 2-byte length, then the body. It keeps a
// reference to the stream, which must therefore outlive it. The position always stands on a record
// header, which Seek has to respect.
class RecordStream
{
public:
    explicit RecordStream(const QByteArray& stream) : m_stream(stream) {}

    bool Next(RecordView& record)
    {
        // Fewer than 4 bytes left is a normal end; a header whose body runs past the end is
        // damage.
        if (m_at + 4 > m_stream.size())
            return false;
        record.offset = m_at;
        record.id = U16(m_stream, m_at);
        const quint16 length = U16(m_stream, m_at + 2);
        if (m_at + 4 + length > m_stream.size())
            throw Failure{CXlsReader::Result::Damaged};
        record.data = m_stream.mid(m_at + 4, length);
        m_at += 4 + length;
        return true;
    }
    // The record bodies of the CONTINUE records that follow.
    std::vector<QByteArray> Continuations()
    {
        std::vector<QByteArray> parts;
        // Looks at the next id without consuming it, so the first record that is no CONTINUE is
        // still there for the following Next.
        while (m_at + 4 <= m_stream.size() && U16(m_stream, m_at) == Record::kContinue) {
            RecordView next;
            Next(next);
            parts.push_back(next.data);
        }
        return parts;
    }
    void Seek(qsizetype at) { m_at = at; }

private:
    const QByteArray& m_stream;
    qsizetype m_at = 0;
};

// The shared strings: the SST record and its CONTINUE records. A string's characters may go on in the next
// record, which then starts with a new flags byte for the rest of them.
QStringList ReadSharedStrings(const QByteArray& first, const std::vector<QByteArray>& more)
{
    std::vector<const QByteArray*> parts = {&first};
    for (const QByteArray& part : more)
        parts.push_back(&part);
    size_t part = 0;
    // The first 8 bytes are two counts: all uses of strings in the workbook, and the different
    // strings that follow. Only the second is needed.
    qsizetype at = 8;
    // Makes sure that a field lies whole in the current part, stepping to the next part when this
    // one is used up. Only characters, runs and extensions may be split between records; a smaller
    // field cut in two counts as damage.
    auto ensure = [&](qsizetype bytes) {
        while (at >= parts[part]->size() && part + 1 < parts.size()) {
            ++part;
            at = 0;
        }
        if (at + bytes > parts[part]->size())
            throw Failure{CXlsReader::Result::Damaged};
    };
    // Unlike ensure, this may cross as many record borders as needed, as the bytes passed over
    // have no flags byte at the start of a part.
    auto skip = [&](qsizetype bytes) {
        while (bytes > 0) {
            ensure(1);
            const qsizetype here = std::min(bytes, parts[part]->size() - at);
            at += here;
            bytes -= here;
        }
    };
    const quint32 unique = U32(first, 4);
    QStringList strings;
    for (quint32 n = 0; n < unique && n < 16u * 1024 * 1024; ++n) {
        // Every string starts with its length (2 bytes) and flags (1 byte). Bit 3 announces a
        // count of formatting runs and bit 2 the size of an extension; both counts stand before
        // the characters, the data itself after them.
        ensure(3);
        int count = U16(*parts[part], at);
        quint8 flags = quint8(parts[part]->at(at + 2));
        at += 3;
        quint16 runs = 0;
        quint32 extension = 0;
        if (flags & 8) {
            ensure(2);
            runs = U16(*parts[part], at);
            at += 2;
        }
        if (flags & 4) {
            ensure(4);
            extension = U32(*parts[part], at);
            at += 4;
        }
        QString text;
        while (count > 0) {
            // The width may change here: a string of 10 characters can have 6 of 8 bits at the end
            // of one record and 4 of 16 bits in the next.
            if (at >= parts[part]->size()) {
                ensure(1);
                flags = quint8(parts[part]->at(at++)); // a continued string restates its width
            }
            const bool wide = flags & 1;
            const int fits = int((parts[part]->size() - at) / (wide ? 2 : 1));
            const int take = std::min(count, fits);
            // Nothing fits although characters are due, as with one odd byte left for a wide
            // character. Without this the loop would never end.
            if (take == 0)
                throw Failure{CXlsReader::Result::Damaged};
            text += Characters(*parts[part], at, take, wide);
            count -= take;
        }
        // Each run takes 4 bytes. They are passed over, as the model takes one font for a whole
        // cell, but they must be consumed or the next string would start in the wrong place.
        skip(qsizetype(runs) * 4 + extension);
        strings.append(text);
    }
    return strings;
}

// The table is indexed by the line style number of the file, so its order is fixed: 1 is a thin
// and 2 a medium continuous line, 6 the double line. A number past 13 gives the default border.
WorkbookBorder BorderOfStyle(int style)
{
    using namespace Excel;
    static const std::array<WorkbookBorder, 14> kBorders = {{
        {kLineStyleNone, kThin}, {kContinuous, kThin}, {kContinuous, kMedium}, {kDash, kThin},
        {kDot, kThin}, {kContinuous, kThick}, {kDouble, kThick}, {kContinuous, kHairline},
        {kDash, kMedium}, {kDashDot, kThin}, {kDashDot, kMedium}, {kDashDotDot, kThin},
        {kDashDotDot, kMedium}, {kSlantDashDot, kMedium},
    }};
    return style >= 0 && style < int(kBorders.size()) ? kBorders[size_t(style)] : WorkbookBorder{};
}

int HorizontalOf(int code)
{
    switch (code) {
    case 1: return Excel::kLeft;
    case 2: return Excel::kCenter;
    case 3: return Excel::kRight;
    case 5: return Excel::kJustify;
    default: return Excel::kGeneral;
    }
}

// 2 is the bottom alignment and falls under the default together with the codes not known here.
int VerticalOf(int code)
{
    switch (code) {
    case 0: return Excel::kTop;
    case 1: return Excel::kCenter;
    case 3: return Excel::kJustify;
    default: return Excel::kBottom;
    }
}

struct FontRecord
{
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    int underline = Excel::kUnderlineNone;
    int colorIndex = 0x7FFF;
};

// Collects the tables of the globals substream in file order, as the file refers to them by
// position. Fonts and colors are put together only in StyleOf, after the whole substream is read,
// so a palette that stands behind the fonts still counts.
class GlobalsReader
{
public:
    struct Sheet
    {
        QString name;
        quint32 offset = 0;
    };

    void Read(RecordStream& records)
    {
        RecordView record;
        // Stops at the EOF of the globals, so the records of the sheets behind it are not taken
        // for workbook data.
        while (records.Next(record) && record.id != Record::kEof) {
            switch (record.id) {
            case Record::kBoundSheet:
                // Byte 5 is the kind of sheet: charts and macro sheets are left out. The name
                // starts at byte 6, after the stream offset (bytes 0 to 3) and the visibility,
                // which is not looked at, so hidden sheets are read too.
                if (U8(record.data, 5) == 0) // worksheets only
                    m_sheets.push_back({UnicodeString(record.data, 6, true), U32(record.data, 0)});
                break;
            case Record::kFont:
                ReadFont(record.data);
                break;
            case Record::kFormat:
                m_formats.insert(U16(record.data, 0), UnicodeString(record.data, 2, false));
                break;
            case Record::kXf:
                if (record.data.size() >= Xf::kSize)
                    m_xfs.push_back(record.data);
                break;
            case Record::kPalette:
                ReadPalette(record.data);
                break;
            case Record::kSst:
                // Continuations moves the stream past the CONTINUE records, so the loop goes on
                // with the record after them.
                m_strings = ReadSharedStrings(record.data, records.Continuations());
                break;
            default:
                break;
            }
        }
    }

    // The result translates numbers: entry i is the book's index of the style that the cells of
    // the file call i. SheetReader depends on that order.
    std::vector<int> InternStyles(CWorkbookModel& book) const
    {
        std::vector<int> styles;
        for (const QByteArray& xf : m_xfs)
            styles.push_back(book.InternStyle(StyleOf(xf)));
        return styles;
    }

    const std::vector<Sheet>& Sheets() const { return m_sheets; }
    const QStringList& Strings() const { return m_strings; }

private:
    void ReadFont(const QByteArray& data)
    {
        FontRecord font;
        // Twips are twentieths of a point: 220 is a size of 11.
        font.size = U16(data, Font::kHeight) / 20.0;
        font.italic = U16(data, Font::kFlags) & 2;
        font.colorIndex = U16(data, Font::kColor);
        font.bold = U16(data, Font::kWeight) >= 700;
        const quint8 underline = U8(data, Font::kUnderline);
        font.underline = underline == 0 ? Excel::kUnderlineNone : underline == 2 ? Excel::kDouble : Excel::kUnderlineSingle;
        font.name = UnicodeString(data, Font::kName, true);
        m_fonts.push_back(font);
        // The font is put in twice, so that the fifth font of the file lands at index 5, where the
        // cell formats look for it.
        if (m_fonts.size() == 4)
            m_fonts.push_back(font); // index 4 is never used: the numbering skips it
    }

    void ReadPalette(const QByteArray& data)
    {
        const int count = U16(data, 0);
        // Each color takes 4 bytes, red, green, blue and an unused one. The loop also ends with
        // the data when the count promises more.
        for (int i = 0; i < count && 2 + 4 * i + 3 <= data.size(); ++i) {
            const quint32 rgb = quint8(data.at(2 + 4 * i)) | (quint8(data.at(3 + 4 * i)) << 8) |
                                (quint8(data.at(4 + 4 * i)) << 16);
            // The palette replaces the colors from index 8 on; the first eight are fixed.
            m_palette.insert(8 + i, rgb);
        }
    }

    quint32 ColorOfIndex(int index) const
    {
        // The workbook's own palette goes before the standard colors.
        return m_palette.contains(index) ? m_palette.value(index) : ExcelTables::IndexedColor(index);
    }

    WorkbookStyle StyleOf(const QByteArray& xf) const
    {
        WorkbookStyle style;
        const size_t fontIndex = U16(xf, Xf::kFont);
        if (fontIndex < m_fonts.size()) {
            const FontRecord& font = m_fonts[fontIndex];
            style.fontName = font.name;
            style.fontSize = font.size;
            style.bold = font.bold;
            style.italic = font.italic;
            style.underline = font.underline;
            style.fontColor = ColorOfIndex(font.colorIndex);
        }
        const int format = U16(xf, Xf::kFormat);
        // Formats written in the file win over the built-in ones of the same number, which need no
        // record.
        style.numberFormat = m_formats.value(format, ExcelTables::BuiltInNumberFormat(format));
        const quint8 alignment = quint8(xf.at(Xf::kAlignment));
        style.horizontalAlignment = HorizontalOf(alignment & 7);
        style.wrapText = alignment & 8;
        style.verticalAlignment = VerticalOf((alignment >> 4) & 7);
        const quint32 borders = U32(xf, Xf::kBorders);
        style.Border(Excel::kEdgeLeft) = BorderOfStyle(int(borders & 0xF));
        style.Border(Excel::kEdgeRight) = BorderOfStyle(int((borders >> 4) & 0xF));
        style.Border(Excel::kEdgeTop) = BorderOfStyle(int((borders >> 8) & 0xF));
        style.Border(Excel::kEdgeBottom) = BorderOfStyle(int((borders >> 12) & 0xF));
        return style;
    }

    std::vector<Sheet> m_sheets;
    std::vector<FontRecord> m_fonts;
    QHash<int, QString> m_formats;
    std::vector<QByteArray> m_xfs;
    QHash<int, quint32> m_palette;
    QStringList m_strings;
};

// Puts the cells, merges, widths and heights of one substream into the sheet model. Rows and
// columns count from 0 in the file and from 1 in the model, so every index gains 1 on the way.
class SheetReader
{
public:
    SheetReader(CWorksheetModel& sheet, const QStringList& strings, const std::vector<int>& styles)
        : m_sheet(sheet), m_strings(strings), m_styles(styles)
    {
    }

    void Read(RecordStream& records)
    {
        RecordView record;
        // The offset from the sheet list must lead to a BOF record; anything else means that the
        // position is wrong.
        if (!records.Next(record) || record.id != Record::kBof)
            throw Failure{CXlsReader::Result::Damaged};
        while (records.Next(record) && record.id != Record::kEof)
            ReadRecord(record);
    }

private:
    // Cell records for a single cell start alike: row, column and format number, 2 bytes each.
    // Their value follows at byte 6.
    WorkbookCell& CellOf(const QByteArray& data, qsizetype at = 0)
    {
        return Place(U16(data, at), U16(data, at + 2), U16(data, at + 4));
    }

    WorkbookCell& Place(int row0, int col0, int xf)
    {
        WorkbookCell& cell = m_sheet.CellAt(row0 + 1, col0 + 1);
        // A format number without an entry leaves the cell the style it has.
        if (size_t(xf) < m_styles.size())
            cell.style = m_styles[size_t(xf)];
        return cell;
    }

    void SetNumber(WorkbookCell& cell, double value)
    {
        cell.kind = WorkbookCell::Number;
        cell.number = value;
    }

    void SetText(WorkbookCell& cell, const QString& text)
    {
        cell.kind = WorkbookCell::Text;
        cell.text = text;
    }

    void ReadRecord(const RecordView& record)
    {
        const QByteArray& data = record.data;
        switch (record.id) {
        case Record::kNumber:
            SetNumber(CellOf(data), F64(data, 6));
            break;
        case Record::kRk:
            SetNumber(CellOf(data), RkValue(U32(data, 6)));
            break;
        case Record::kMulRk: {
            const int row = U16(data, 0);
            const int first = U16(data, 2);
            // Row, first column and last column take 6 bytes, each cell 6 more (format number and
            // RK value). A body of 24 bytes holds 3 cells.
            const int count = int((data.size() - 6) / 6);
            for (int i = 0; i < count; ++i)
                SetNumber(Place(row, first + i, U16(data, 4 + 6 * i)), RkValue(U32(data, 6 + 6 * i)));
            break;
        }
        case Record::kLabelSst: {
            const qsizetype index = U32(data, 6);
            // A string number past the table gives an empty text cell and does not stop the
            // import.
            SetText(CellOf(data), index < m_strings.size() ? m_strings[index] : QString());
            break;
        }
        case Record::kLabel:
            SetText(CellOf(data), UnicodeString(data, 6, false));
            break;
        case Record::kBlank:
            // The call is made for its effect: the cell comes into being and takes its style, so
            // borders of empty cells are kept.
            CellOf(data);
            break;
        case Record::kMulBlank: {
            const int row = U16(data, 0);
            const int first = U16(data, 2);
            // As with MULRK, but a cell is only its 2-byte format number.
            const int count = int((data.size() - 6) / 2);
            for (int i = 0; i < count; ++i)
                Place(row, first + i, U16(data, 4 + 2 * i));
            break;
        }
        case Record::kBoolErr: {
            WorkbookCell& cell = CellOf(data);
            // Byte 7 tells an error code from a truth value; the code or value itself is byte 6 in
            // both cases.
            cell.kind = U8(data, 7) ? WorkbookCell::Error : WorkbookCell::Boolean;
            cell.number = U8(data, 6);
            break;
        }
        case Record::kFormula: {
            WorkbookCell& cell = CellOf(data);
            m_pStringResult = nullptr;
            // The 8 bytes from 6 on are the last calculated result. If their upper two bytes are
            // 0xFFFF they are no number, and byte 6 gives the kind: 0 text, 1 truth value. With
            // other kinds the cell's kind is not changed.
            if (U16(data, 12) != 0xFFFF) {
                SetNumber(cell, F64(data, 6));
            } else if (U8(data, 6) == 0) {
                m_pStringResult = &cell; // the text follows in a STRING record
            } else if (U8(data, 6) == 1) {
                cell.kind = WorkbookCell::Boolean;
                cell.number = U8(data, 8);
            }
            break;
        }
        case Record::kString:
            if (m_pStringResult)
                SetText(*m_pStringResult, UnicodeString(data, 0, false));
            m_pStringResult = nullptr;
            break;
        case Record::kMergedCells: {
            const int count = U16(data, 0);
            for (int i = 0; i < count; ++i) {
                const qsizetype at = 2 + 8 * i;
                // The file has first row, last row, first column, last column; the area takes
                // first row, first column, last row, last column, hence the order 0, 4, 2, 6.
                m_sheet.Merge({U16(data, at) + 1, U16(data, at + 4) + 1, U16(data, at + 2) + 1, U16(data, at + 6) + 1});
            }
            break;
        }
        case Record::kColInfo: {
            const int first = U16(data, 0);
            // The range may name a column past the last one, so it is cut at index 255.
            const int last = std::min<int>(U16(data, 2), 255);
            // The width is given in 1/256 of a character: 2560 is 10 characters, which is then
            // converted to the model's unit.
            const double width = ExcelTables::ColumnWidthOfFileWidth(U16(data, 4) / 256.0);
            for (int col = first; col <= last; ++col)
                m_sheet.SetColumnWidth(col + 1, width);
            break;
        }
        case Record::kRow: {
            const quint16 height = U16(data, 6);
            // The top bit marks a default height, which is not stored. Other heights are twips:
            // 300 gives 15 points.
            if (!(height & 0x8000))
                m_sheet.SetRowHeight(U16(data, 0) + 1, height / 20.0);
            break;
        }
        default:
            break;
        }
    }

    CWorksheetModel& m_sheet;
    const QStringList& m_strings;
    const std::vector<int>& m_styles;
    // The formula cell whose text is still to come, null when none is. It points into the sheet
    // model and is cleared by the STRING record or the next formula.
    WorkbookCell* m_pStringResult = nullptr;
};

// Gives the whole stream as one array, since the sheets are reached by absolute offsets in it.
QByteArray ReadWorkbookStream(const QString& path)
{
    GError* error = nullptr;
    GsfPtr<GsfInput> input(gsf_input_stdio_new(QFile::encodeName(path).constData(), &error));
    // libgsf hands over the error object, which has to be freed here; the null pointer alone tells
    // the failure.
    if (error)
        g_error_free(error);
    if (!input)
        throw Failure{CXlsReader::Result::NotAWorkbook};
    error = nullptr;
    GsfPtr<GsfInfile> infile(gsf_infile_msole_new(input.get(), &error));
    if (error)
        g_error_free(error);
    if (!infile)
        throw Failure{CXlsReader::Result::NotAWorkbook};
    GsfPtr<GsfInput> stream(gsf_infile_child_by_name(infile.get(), "Workbook"));
    if (!stream)
        throw Failure{CXlsReader::Result::NotAWorkbook}; // older formats ("Book") are not read
    const gsf_off_t size = gsf_input_size(stream.get());
    // Checked before the buffer is allocated, as the size comes from the file.
    if (size > CXlsReader::kMaxStreamBytes)
        throw Failure{CXlsReader::Result::TooLarge};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (size > 0 && !gsf_input_read(stream.get(), size_t(size), reinterpret_cast<guint8*>(bytes.data())))
        throw Failure{CXlsReader::Result::Damaged};
    return bytes;
}

} // namespace

// The book is filled while reading: when the result is not Ok, styles and sheets added before the
// failure are still in it.
CXlsReader::Result CXlsReader::Read(const QString& path, CWorkbookModel& book)
{
    try {
        const QByteArray stream = ReadWorkbookStream(path);
        RecordStream records(stream);
        RecordView first;
        // 0x0600 is the version number of BIFF8. Older streams differ in their records and
        // strings, so they are turned away before anything is parsed.
        if (!records.Next(first) || first.id != Record::kBof || U16(first.data, 0) != 0x0600)
            return Result::NotAWorkbook;
        GlobalsReader globals;
        globals.Read(records);
        const std::vector<int> styles = globals.InternStyles(book);
        for (const GlobalsReader::Sheet& entry : globals.Sheets()) {
            // An offset past the end would look like a normal end of the records, so it is told
            // apart here.
            if (qsizetype(entry.offset) >= stream.size())
                return Result::Damaged;
            CWorksheetModel& sheet = book.AppendSheet(entry.name);
            // The sheet list gives the order of the sheets; their substreams may stand elsewhere
            // in the stream, so each one is reached by its offset.
            records.Seek(qsizetype(entry.offset));
            SheetReader(sheet, globals.Strings(), styles).Read(records);
        }
    } catch (const Failure& failure) {
        return failure.result;
    }
    return Result::Ok;
}

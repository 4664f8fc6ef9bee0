// A new report as the project writes it, read back by a reader of its own whose offsets are
// written out here from the file's description (not taken from the project's layout tables).
#include "tests/model/TableFileFixture.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

// The test's own reader of "ZAQ~REP".
struct RepReader
{
    QByteArray bytes;

    quint8 U8(qint64 at) const { return quint8(bytes.at(at)); }
    qint16 I16(qint64 at) const { return qFromLittleEndian<qint16>(bytes.constData() + at); }
    qint32 I32(qint64 at) const { return qFromLittleEndian<qint32>(bytes.constData() + at); }
    quint32 U32(qint64 at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    float F32(qint64 at) const
    {
        float value;
        std::memcpy(&value, bytes.constData() + at, 4);
        return value;
    }
    double F64(qint64 at) const
    {
        double value;
        std::memcpy(&value, bytes.constData() + at, 8);
        return value;
    }
    QByteArray Raw(qint64 at, qint64 size) const { return bytes.mid(at, size); }
    // mid() gives fewer bytes past the end, so a range that is cut short does not count as zero.
    bool AllZero(qint64 at, qint64 size) const { return Raw(at, size) == QByteArray(size, '\0'); }
};

// Size of the fixed header. In a new report the tables follow it without gaps: 16 bytes a row, 12
// a column, 12 a cell, then the chart slots of 360 bytes. That puts the columns at 2616, the cells
// at 2700 and the charts at 6900.
constexpr qint64 kHeader = 1816;

class TableFileLayoutTest : public TableFileFixture
{
};

TEST_F(TableFileLayoutTest, NewReportHasTheDefaultHeaderAndFormat)
{
    const QString path = PathOf(QStringLiteral("new.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    StoreAndClose();

    const RepReader rep{StreamBytes(path, QStringLiteral("ZAQ~REP"))};
    // 6136 is the header's 1816 and twelve chart slots of 360; 4284 is 12 bytes for each of 7
    // columns and 350 cells. The format thus ends at 11220.
    const qint64 formatSize = 6136 + 800 + 4284; // header and chart slots, 50 rows, 7 x 51 columns and cells
    // 12000 bytes lie between the format and the pages, room for further format blocks; the pages
    // start at 23220.
    const qint64 pageDataStart = formatSize + 12000;
    // Has to stop the test on failure: the fixed offsets read below must lie inside the bytes.
    ASSERT_EQ(rep.bytes.size(), pageDataStart);

    EXPECT_EQ(rep.U8(0), 0);                                           // in-use byte
    EXPECT_EQ(rep.Raw(1, 10), QByteArray("ZAQ8.61\0\0\0", 10));        // version text
    EXPECT_EQ(rep.U8(40), 0);
    EXPECT_EQ(rep.U32(44), 0u);                                        // page count
    EXPECT_EQ(rep.U32(48), quint32(pageDataStart));
    EXPECT_TRUE(rep.AllZero(52, 64));
    EXPECT_TRUE(rep.AllZero(116, 60));                                 // custom keyword name
    EXPECT_EQ(rep.I16(176), 0);                                        // charts
    EXPECT_EQ(rep.U8(178), 0);
    EXPECT_EQ(rep.U8(289), 0);
    EXPECT_TRUE(rep.AllZero(410, 42));                                 // keyword tables
    EXPECT_EQ(rep.I16(452), 50);
    EXPECT_EQ(rep.I16(454), 7);
    EXPECT_EQ(rep.U32(464), 0u);
    EXPECT_EQ(rep.U32(472), 0u);
    EXPECT_EQ(rep.U32(480), 0u);
    EXPECT_EQ(rep.U32(488), 0u);                                       // formula block
    EXPECT_EQ(rep.I32(496), 0);                                        // no variable area
    EXPECT_EQ(rep.I32(500), 0);
    EXPECT_EQ(rep.U32(508), 0u);
    EXPECT_EQ(rep.I32(512), 0);
    // What one page takes: 180 bytes and the 2800 of its cells, 2980 together.
    EXPECT_EQ(rep.U32(516), 180u + 50 * 7 * 8);                        // stride
    EXPECT_TRUE(rep.AllZero(520, 28));                                 // page setup values
    EXPECT_EQ(rep.I32(548), 25);
    EXPECT_EQ(rep.I32(552), 30);
    EXPECT_EQ(rep.I32(556), 25);
    EXPECT_EQ(rep.I32(560), 30);
    EXPECT_EQ(rep.F32(564), 1.0f);
    EXPECT_EQ(rep.I16(1608), 21);                                      // 15 x 1.4
    EXPECT_EQ(rep.I16(1610), 42);                                      // 30 x 1.4
    EXPECT_EQ(rep.U32(1612), 0xC0C0C0u);
    EXPECT_EQ(rep.U8(1616), 0);
    EXPECT_EQ(rep.F32(1620), 1.4f);
    EXPECT_TRUE(rep.AllZero(1624, 1802 - 1624));
    // This marker goes with all twelve chart slots being written, used or not; 3.1425926 goes with
    // counted records, as in the last test.
    EXPECT_EQ(rep.F64(1808), 3.1425927);

    for (int row = 0; row < 50; ++row) {
        const qint64 at = kHeader + 16 * row;
        ASSERT_EQ(rep.I32(at), 15) << row;                              // height: the row unit
        ASSERT_EQ(rep.U8(at + 4), 0) << row;
        // The sum of the widths of the rows before it: the third row starts at 112.
        ASSERT_EQ(rep.I32(at + 8), row * 56) << row;                   // offset in the page data
        ASSERT_EQ(rep.I32(at + 12), 56) << row;                        // 7 cells of 8 bytes
    }
    const qint64 columns = kHeader + 16 * 50;
    for (int col = 0; col < 7; ++col) {
        const qint64 at = columns + 12 * col;
        ASSERT_EQ(rep.I32(at), 72) << col;                             // 30 x 2.4
        ASSERT_EQ(rep.U8(at + 4), 32) << col;
        ASSERT_EQ(rep.I32(at + 8), 0) << col;
    }
    const qint64 cells = columns + 12 * 7;
    // The length is given because the zeros would otherwise end the text at once.
    const QByteArray defaultCell("\0\0\0\0\x00\x02\x10\x30\0\0\0\0", 12);
    for (int i = 0; i < 50 * 7; ++i)
        ASSERT_EQ(rep.Raw(cells + 12 * i, 12), defaultCell) << i;
    const qint64 charts = cells + 12 * 50 * 7;
    EXPECT_TRUE(rep.AllZero(charts, 12 * 360));
    EXPECT_EQ(charts + 12 * 360, formatSize);

    EXPECT_EQ(StreamBytes(path, QStringLiteral("ZAQ~VEP")).size(), 0);
    EXPECT_EQ(StreamBytes(path, QStringLiteral("PAGEEX")).size(), 0);
}

TEST_F(TableFileLayoutTest, GrownPagesLieInTheirSlots)
{
    const QString path = PathOf(QStringLiteral("pages.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    ASSERT_EQ(m_File->SetPageCount(3), TableStatus::kOk);
    StoreAndClose();

    const RepReader rep{StreamBytes(path, QStringLiteral("ZAQ~REP"))};
    const quint32 start = rep.U32(48);
    const quint32 stride = rep.U32(516);
    EXPECT_EQ(rep.U32(44), 3u);
    ASSERT_EQ(rep.bytes.size(), qint64(start) + 3 * stride);
    for (int page = 1; page <= 3; ++page) {
        // Pages count from 1. With the default stride of 2980 the slots start at 23220, 26200 and
        // 29180, and the stream ends at 32160.
        const qint64 slot = start + qint64(stride) * (page - 1);
        EXPECT_TRUE(rep.AllZero(slot, 78)) << page;                    // keyword values
        EXPECT_EQ(qFromLittleEndian<quint16>(rep.bytes.constData() + slot + 78), 0) << page;
        // The first 116 bytes of a slot come before its cell data; what is left, 2864 bytes here,
        // is the size stored.
        EXPECT_EQ(rep.U32(slot + 92), stride - 116) << page;
        EXPECT_EQ(rep.U32(slot + 100), 0u) << page;
        // Cell data of a new page is filled with 0x75 and not with zeros.
        EXPECT_EQ(rep.Raw(slot + 116, stride - 116), QByteArray(stride - 116, '\x75')) << page;
    }
    EXPECT_EQ(StreamBytes(path, QStringLiteral("PAGEEX")), QByteArray(3 * 2048, '\0'));
    EXPECT_EQ(StreamBytes(path, QStringLiteral("ZAQ~VEP")), QByteArray(4, '\0'));
}

TEST_F(TableFileLayoutTest, FormatBlocksAreWrittenInTheirOrder)
{
    const QString path = PathOf(QStringLiteral("blocks.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_EQ(m_File->SetCellType(2, 3, 3), TableStatus::kOk);
    m_File->SetTableStyleText(2, 3, QStringLiteral("合计"));
    EXPECT_EQ(m_File->SetCellType(1, 1, 2), TableStatus::kOk);
    m_File->SetDiagonalLine(CellRange{{0, 1, 1}, {0, 2, 2}}, 3, 1);
    CellFormulaRecord formula{CellRange{{0, 4, 2}, {0, 4, 2}}, 1, QStringLiteral("A1+B1")};
    m_File->Formulas().Set(16, formula);
    m_File->SetTextBlock(1, QStringLiteral("R"));
    m_File->SetTextBlock(3, QStringLiteral("AU"));
    m_File->SetCustomKeywordName(QStringLiteral("周"));
    m_File->SetCustomKeywordNumeric(false);
    m_File->RecomputeLayout();
    StoreAndClose();

    const RepReader rep{StreamBytes(path, QStringLiteral("ZAQ~REP"))};
    // Row 1 holds a character cell of 32 units and six numbers; row 2 a table-style cell.
    EXPECT_EQ(rep.I32(kHeader + 12), 64 + 6 * 8);
    // Row 2 starts where row 1 ends, at 112. Its own width is 48, as the table-style cell keeps
    // its text in the format and takes no room in the pages.
    EXPECT_EQ(rep.I32(kHeader + 16 + 8), 64 + 6 * 8);
    EXPECT_EQ(rep.I32(kHeader + 16 + 12), 6 * 8);
    // 180 bytes, then 112 for row 1, 48 for row 2 and 56 for each of the other 48 rows: 3028.
    EXPECT_EQ(rep.U32(516), 180u + 112 + 48 + 48 * 56);
    EXPECT_EQ(qFromLittleEndian<quint16>(rep.bytes.constData() + 116), u'周');
    EXPECT_EQ(qFromLittleEndian<quint16>(rep.bytes.constData() + 118), u'$');
    EXPECT_EQ(qFromLittleEndian<quint16>(rep.bytes.constData() + 120), 0);
    EXPECT_EQ(rep.I32(512), 1);
    EXPECT_EQ(rep.U32(508), 76u);
    EXPECT_EQ(rep.U32(488), 22u + 10);
    // Lengths of the three text blocks in 16-bit units with the closing zero: "R" takes 2, "AU"
    // takes 3, and the second block, which was not set, has 0 and no bytes.
    EXPECT_EQ(rep.U32(464), 2u);
    EXPECT_EQ(rep.U32(472), 0u);
    EXPECT_EQ(rep.U32(480), 3u);

    const qint64 cells = kHeader + 16 * 50 + 12 * 7;
    // Cells lie row by row, so row 2, column 3 is the tenth: 7 x 1 + 2 = 9 cells of 12 bytes come
    // before it.
    const qint64 styleCell = cells + 12 * (7 * 1 + 2);
    EXPECT_EQ(rep.U32(styleCell), 1u);                                  // key of its text
    EXPECT_EQ(rep.U8(styleCell + 4) & 3, 3);
    // The blocks behind the twelve chart slots have a fixed order: diagonal lines, table-style
    // texts, formulas, text blocks. Each offset below builds on the size of the block before it,
    // so one wrong size shifts the checks that follow.
    const qint64 diagonal = cells + 12 * 50 * 7 + 12 * 360;
    EXPECT_EQ(rep.I16(diagonal + 2), 1);
    EXPECT_EQ(rep.I16(diagonal + 4), 1);
    EXPECT_EQ(rep.I16(diagonal + 8), 2);
    EXPECT_EQ(rep.I16(diagonal + 10), 2);
    EXPECT_EQ(rep.I32(diagonal + 12), 3);
    EXPECT_EQ(rep.I32(diagonal + 16), 1);
    const qint64 style = diagonal + 20;
    EXPECT_EQ(rep.U32(style), 1u);
    EXPECT_EQ(qFromLittleEndian<quint16>(rep.bytes.constData() + style + 4), u'合');
    EXPECT_EQ(qFromLittleEndian<quint16>(rep.bytes.constData() + style + 6), u'计');
    // A style record here has 76 bytes: 4 for the key and 72 for the text, of which two characters
    // use 4.
    EXPECT_TRUE(rep.AllZero(style + 8, 68));
    const qint64 formulas = style + 76;
    // The key, the area, a number and the character count take 22 bytes; 5 characters of 2 bytes
    // follow, which makes the 32 stored in the header.
    EXPECT_EQ(rep.U32(formulas), 16u);
    EXPECT_EQ(rep.I16(formulas + 4 + 2), 4);
    EXPECT_EQ(rep.I16(formulas + 4 + 4), 2);
    EXPECT_EQ(rep.I32(formulas + 16), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(rep.bytes.constData() + formulas + 20), 5);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(rep.bytes.constData() + formulas + 22), 5),
              QStringLiteral("A1+B1"));
    const qint64 texts = formulas + 32;
    EXPECT_EQ(rep.Raw(texts, 4), QByteArray("R\0\0\0", 4));
    EXPECT_EQ(rep.Raw(texts + 4, 6), QByteArray("A\0U\0\0\0", 6));
    // The format still ends before the pages, whose start never moves down.
    const qint64 formatEnd = texts + 10;
    // 11220 + 20 + 76 + 32 + 10 = 11358, so the blocks fit in the room before the pages.
    EXPECT_LT(formatEnd, 23220);
    EXPECT_EQ(rep.U32(48), 23220u);
}

TEST_F(TableFileLayoutTest, CountedChartMarkerKeepsOnlyTheCountedRecords)
{
    const QString path = PathOf(QStringLiteral("charts.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    StoreAndClose();
    // Two charts and the counted marker, written into the file by hand.
    QByteArray rep = StreamBytes(path, QStringLiteral("ZAQ~REP"));
    const qint64 charts = kHeader + 16 * 50 + 12 * 7 + 12 * 50 * 7;
    qToLittleEndian<qint16>(2, rep.data() + 176);
    // Differs from a new report's marker in the last digit and makes the loader take just the two
    // counted records.
    const double counted = 3.1425926;
    std::memcpy(rep.data() + 1808, &counted, 8);
    // Each replacement is as long as what it covers, so nothing behind it moves and the stored
    // page start stays right.
    rep.replace(charts, 360, QByteArray(360, 'a'));
    rep.replace(charts + 360, 360, QByteArray(360, 'b'));
    // A diagonal line right after the two records.
    qToLittleEndian<qint32>(1, rep.data() + 512);
    // One line record from (3, 3) to (3, 4) with style 2, in the 20-byte form checked in the test
    // above.
    QByteArray line(20, '\0');
    qToLittleEndian<qint16>(3, line.data() + 2);
    qToLittleEndian<qint16>(3, line.data() + 4);
    qToLittleEndian<qint16>(3, line.data() + 8);
    qToLittleEndian<qint16>(4, line.data() + 10);
    qToLittleEndian<qint32>(2, line.data() + 12);
    // 720 bytes in, where the third slot would begin under the other marker; the loader must look
    // for the line here.
    rep.replace(charts + 720, 20, line);
    ReplaceStream(path, QStringLiteral("ZAQ~REP"), rep);

    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    ASSERT_EQ(m_File->Charts().size(), 2u);
    EXPECT_EQ(m_File->Charts()[1], QByteArray(360, 'b'));
    CellRange found;
    ASSERT_TRUE(m_File->GetDiagonalLine(found, 1));
    EXPECT_EQ(found.last.col, 4);
    EXPECT_EQ(found.first.flags, 2); // the style
    m_File->MarkHeader();
    StoreAndClose();
    const QByteArray written = StreamBytes(path, QStringLiteral("ZAQ~REP"));
    // The line has to stay right behind the two records; with twelve slots written it would have
    // moved to 4320 bytes behind the chart start.
    EXPECT_EQ(written.mid(charts + 720, 20), line);
}

} // namespace

// Charts and other programs' objects in the document's stream: the chart's record and the common item part at
// their offsets, bytes this program does not use kept, the list after an object it cannot read kept as it was.
#include "document/DocumentArchive.h"
#include "document/ForeignItem.h"
#include "document/GraphItem.h"
#include "model/LittleEndian.h"
#include "model/Table.h"
#include "tests/document/ItemBlockBytes.h"
#include "tests/model/OpenedTable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ItemBlockBytes::ForeignObject;
using ItemBlockBytes::Frame;

// Builds a chart on `page` with the given type and a fixed area, so that charts made here differ
// only in what a test passes. The tests store such a chart through an archive, or wrap its bytes
// in a frame by hand.
std::unique_ptr<CGraphItem> Chart(int page, int type)
{
    auto chart = std::make_unique<CGraphItem>();
    chart->page = page;
    chart->settings.SetChartType(type);
    chart->settings.SetArea(0, 0, 3, 3);
    return chart;
}

// Gives the offset of the first object's frame, 130 with the sizes below. The version text counts
// as four bytes plus two for each of its three characters, so the sum holds only for a
// three-character version. The object count is the last field summed, which is why it can be read
// at ItemsStart - 4.
qsizetype ItemsStart(const QByteArray& stream)
{
    // Magic, version, page, two areas, time, version text "001", name block, count.
    return 4 + 4 + 4 + 16 + 16 + 8 + 4 + 2 * 3 + 64 + 4;
}

} // namespace

// Stores a chart with nothing set but its page, so the other numbers are the defaults a new chart
// writes. The settings record comes first and the common part begins at ChartSettings::kSize, so
// the CComItem offsets are relative to that point and not to the start of the bytes.
TEST(ChartItemStorageTest, ChartStoresItsRecordThenTheCommonPart)
{
    CGraphItem chart;
    chart.page = 2;
    const QByteArray bytes = chart.Store();
    ASSERT_EQ(bytes.size(), 469);
    const char* common = bytes.constData() + ChartSettings::kSize;
    EXPECT_EQ(LittleEndian::Get<qint32>(common, CComItem::kPage), 2);
    EXPECT_EQ(LittleEndian::Get<qint32>(common, CComItem::kPositionX), 100);
    EXPECT_EQ(LittleEndian::Get<qint32>(common, CComItem::kPositionY), 50);
    // Steps through the 32-bit fields from the icon extent up to, but not including, the flags; a
    // new chart leaves them zero.
    for (int offset = CComItem::kIconExtent; offset < CComItem::kFlags; offset += 4)
        EXPECT_EQ(LittleEndian::Get<qint32>(common, offset), 0) << offset;
    EXPECT_EQ(LittleEndian::Get<quint16>(common, CComItem::kFlags), 0x0001);
    // mid() without a length runs to the end of the bytes, so this also shows that the 63-byte
    // name is the last field of the object.
    EXPECT_EQ(bytes.mid(ChartSettings::kSize + CComItem::kName), QByteArray(63, '\0'));
}

// Puts non-zero values into bytes no setter writes, then checks that a store, a load and a second
// store give the same stream. A writer that rebuilt the record from known fields alone would lose
// them.
TEST(ChartItemStorageTest, UnusedBytesAndOddNameBytesComeBack)
{
    auto chart = Chart(1, 3);
    QByteArray record = chart->settings.Bytes();
    record[97] = '\x11';         // reserved before the area
    record[152] = '\x7F';        // the 21st byte of the name field
    record[230] = '\x22';        // reserved block
    record[88] = '\x33';         // spare rectangle
    chart->settings = ChartSettings::FromBytes(record);
    // Set after FromBytes so that the setter works on a record that already holds odd bytes. The
    // name's ten units take 20 bytes from offset 132 to 151; byte 152 lies just behind them and
    // must survive the write.
    chart->settings.SetText(ChartSettings::kName, QStringLiteral("图表一"));
    // The name is kept as raw bytes because 0xFF never occurs in UTF-8 and the 0x02 padding leaves
    // no terminating null; a trip through a text type could change it.
    chart->nameBytes = QByteArray("\xFF\x01odd", 5).leftJustified(63, '\x02');
    chart->transparent = true;

    DocumentArchive archive;
    archive.items.push_back(std::move(chart));
    const QByteArray stream = CDocumentArchive::Serialize(archive);
    DocumentArchive read;
    ASSERT_TRUE(CDocumentArchive::Parse(stream, read));
    const auto* loaded = dynamic_cast<const CGraphItem*>(read.items.at(0).get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->settings.Bytes()[152], '\x7F');
    EXPECT_EQ(loaded->settings.Text(ChartSettings::kName), QStringLiteral("图表一"));
    EXPECT_EQ(loaded->nameBytes[0], '\xFF');
    EXPECT_TRUE(loaded->transparent);
    // Comparing the whole stream also covers bytes 88, 97 and 230, which are not looked at one by
    // one.
    EXPECT_EQ(CDocumentArchive::Serialize(read), stream);
}

// Writes through the setters and reads back at literal offsets, not through the getters, so a
// setter and getter that are wrong in the same way cannot hide a moved field.
TEST(ChartItemStorageTest, SettingsFieldsSitAtTheirOffsets)
{
    ChartSettings settings;
    settings.SetRect(ChartSettings::kLegendRect, QRect(QPoint(1, 2), QPoint(3, 4)));
    settings.SetArea(5, 6, 7, 8);
    settings.SetDataGroup(2);
    settings.SetPageLabelKind(4);
    settings.SetText(ChartSettings::kOldXTitle, QStringLiteral("ABCDEFGHIJKLMN"));
    ChartFont font;
    font.face = QStringLiteral("黑体");
    font.height = 14;
    font.bold = true;
    font.strikeout = true;
    settings.SetFont(ChartSettings::kTitleFont, font);

    const char* raw = settings.Bytes().constData();
    // The third number of the rectangle, its right edge 3.
    EXPECT_EQ(LittleEndian::Get<qint32>(raw, 24), 3);
    // The first and last area numbers sit eight bytes apart, where four packed 16-bit values would
    // put them only six apart.
    EXPECT_EQ(LittleEndian::Get<qint16>(raw, 98), 5);
    EXPECT_EQ(LittleEndian::Get<qint16>(raw, 106), 8);
    EXPECT_EQ(LittleEndian::Get<qint16>(raw, 116), 2);
    EXPECT_EQ(LittleEndian::Get<qint32>(raw, 128), 4);
    // The text begins at an odd offset and holds ten units.
    EXPECT_EQ(LittleEndian::Get<quint16>(raw, 174), u'A');
    // Fourteen characters were given and the field holds ten, so K to N are dropped.
    EXPECT_EQ(settings.Text(ChartSettings::kOldXTitle), QStringLiteral("ABCDEFGHIJ"));
    // Ten units of two bytes from 174 end at 193, so the cut text does not run on into byte 194.
    EXPECT_EQ(raw[194], '\0');
    EXPECT_EQ(LittleEndian::Get<qint32>(raw, 320 + 32), 14);
    // Four one-byte flags follow the height, with the second and fourth set for bold and
    // strikeout. The explicit length is needed because the expected bytes begin with a null, which
    // would otherwise end the string at once.
    EXPECT_EQ(QByteArray(raw + 320 + 36, 4), QByteArray("\x00\x01\x00\x01", 4));
    EXPECT_EQ(settings.Font(ChartSettings::kTitleFont), font);
}

// A width of 2000 or 1600 comes back as 1500, through SetExtent as well as SetRect. A height below
// the limit and the position stay as given.
TEST(ChartItemStorageTest, ExtentIsCappedAt1500)
{
    CGraphItem chart;
    chart.SetExtent(QSize(2000, 800));
    EXPECT_EQ(chart.GetExtent(), QSize(1500, 800));
    chart.SetRect(QRect(30, 40, 1600, 100));
    EXPECT_EQ(chart.GetRect(), QRect(30, 40, 1500, 100));
}

// Once an object cannot be read, the parser stops making items and keeps the rest of the list as
// raw bytes, even where a readable chart follows. The block must still count as the number of
// objects it holds, or the stored count would change.
TEST(ChartItemStorageTest, ListAfterAnUnknownObjectIsKeptAsOneBlock)
{
    // [chart, foreign object, chart] as another copy of the program wrote it.
    DocumentArchive written;
    written.items.push_back(Chart(1, 0));
    const QByteArray object = ForeignObject(1, QPoint(20, 30), QSize(80, 40));
    const QByteArray secondChart = Frame(CComItem::Chart, Chart(1, 7)->Store());
    written.items.push_back(std::make_unique<CForeignItem>(object + secondChart, 2));
    const QByteArray stream = CDocumentArchive::Serialize(written);
    // Two items are in the archive but three objects in the stream: one for the chart and two for
    // the block.
    EXPECT_EQ(LittleEndian::Get<qint32>(stream.constData(), ItemsStart(stream) - 4), 3);

    DocumentArchive read;
    ASSERT_TRUE(CDocumentArchive::Parse(stream, read));
    ASSERT_EQ(read.items.size(), 2u);
    auto* first = dynamic_cast<CGraphItem*>(read.items[0].get());
    ASSERT_NE(first, nullptr);
    const auto* block = dynamic_cast<const CForeignItem*>(read.items[1].get());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->ObjectCount(), 2);
    // A block of several objects has no single position, unlike the lone object in the next test.
    EXPECT_FALSE(block->IsPlaced());
    EXPECT_EQ(CDocumentArchive::Serialize(read), stream);

    // Editing the first chart changes only bytes of its record.
    first->settings.SetChartType(5);
    first->settings.SetRect(ChartSettings::kChartRect, QRect(QPoint(9, 9), QPoint(99, 99)));
    const QByteArray edited = CDocumentArchive::Serialize(read);
    ASSERT_EQ(edited.size(), stream.size());
    // Eight bytes of frame come before the chart's record, so the record starts at 130 + 8 = 138.
    const qsizetype recordStart = ItemsStart(stream) + 8;
    // The equal sizes asserted above keep both indexes in range. Any difference outside the first
    // chart's settings record fails, which covers the header, the frame, the common part and the
    // kept block.
    for (qsizetype i = 0; i < stream.size(); ++i) {
        if (edited[i] != stream[i]) {
            EXPECT_TRUE(i >= recordStart && i < recordStart + ChartSettings::kSize) << i;
        }
    }
}

// With just one object in the block, its page, position and size can be taken from the object's
// own bytes, so it can be placed though its content stays unread.
TEST(ChartItemStorageTest, SingleUnknownObjectIsPlacedByItsLastBytes)
{
    DocumentArchive written;
    written.items.push_back(std::make_unique<CForeignItem>(ForeignObject(3, QPoint(20, 30), QSize(80, 40)), 1));
    DocumentArchive read;
    ASSERT_TRUE(CDocumentArchive::Parse(CDocumentArchive::Serialize(written), read));
    const auto* block = dynamic_cast<const CForeignItem*>(read.items.at(0).get());
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->IsPlaced());
    EXPECT_EQ(block->page, 3);
    EXPECT_EQ(block->GetRect(), QRect(20, 30, 80, 40));
}

// ObjectPages walks the frames of a block and gives one page for each object, in stream order. The
// answer is all or nothing: if one frame cannot supply a page, no partial list comes back.
TEST(ChartItemStorageTest, PagesOfTheKeptObjectsAreReadFromTheirFrames)
{
    const QByteArray onPage3 = ForeignObject(3, QPoint(20, 30), QSize(80, 40));
    const QByteArray chartOnPage5 = Frame(CComItem::Chart, Chart(5, 1)->Store());
    const QByteArray tooShort = Frame(CComItem::OleObject, QByteArray(60, '\x01'));
    struct Case
    {
        const char* name;
        QByteArray block;
        int objects;
        // std::nullopt means the pages could not be found out, which is different from an empty
        // list.
        std::optional<std::vector<int>> pages;
    };
    const Case cases[] = {
        {"one object", onPage3, 1, std::vector<int>{3}},
        {"an object and a chart", onPage3 + chartOnPage5, 2, std::vector<int>{3, 5}},
        {"a frame too short for a common part", onPage3 + tooShort, 2, std::nullopt},
        {"fewer frames than objects", onPage3, 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CForeignItem(c.block, c.objects).ObjectPages(), c.pages) << c.name;
}

// The Chart tag alone does not make a chart: a payload of 200 bytes instead of 469 is kept as a
// foreign item and written back unchanged. Parsing still succeeds, so one odd object does not cost
// the user the document.
TEST(ChartItemStorageTest, ChartOfTheWrongLengthIsKeptAsItWas)
{
    DocumentArchive written;
    const QByteArray shortChart = Frame(CComItem::Chart, QByteArray(200, '\x01'));
    written.items.push_back(std::make_unique<CForeignItem>(shortChart, 1));
    const QByteArray stream = CDocumentArchive::Serialize(written);
    DocumentArchive read;
    ASSERT_TRUE(CDocumentArchive::Parse(stream, read));
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_NE(dynamic_cast<const CForeignItem*>(read.items[0].get()), nullptr);
    EXPECT_EQ(CDocumentArchive::Serialize(read), stream);
}

// A name of up to nine characters goes into the settings record itself; a longer one goes into the
// table, and the record holds a reference to it. ResolveText hides the difference, so a reader
// must use it with the same table and not the stored text.
TEST(ChartItemStorageTest, NamesInlineOrAsLongTextReferences)
{
    QTemporaryDir folder;
    const std::unique_ptr<CTable> table = OpenedTable(folder.filePath(QStringLiteral("names.rep")));
    struct Case
    {
        QString name;
        QString inlineExpected; // empty: a reference
    };
    // GRAPH_123 has nine characters and stays inline, while GRAPH_1234 with ten is the shortest
    // that becomes a reference.
    const Case cases[] = {
        {QStringLiteral("GRAPH_123"), QStringLiteral("GRAPH_123")},
        {QStringLiteral("GRAPH_1234"), QString()},
        {QString(300, u'图'), QString()},
    };
    for (const Case& c : cases) {
        ChartSettings settings;
        CGraphItem::WriteName(settings, c.name, *table);
        const QString stored = settings.Text(ChartSettings::kName);
        if (c.inlineExpected.isEmpty())
            EXPECT_TRUE(stored.startsWith(QStringLiteral("#ZAQver#"))) << stored.toStdString();
        else
            EXPECT_EQ(stored, c.inlineExpected);
        // The 300-character name comes back as its first 255 characters; left(255) leaves the
        // shorter names whole.
        EXPECT_EQ(CGraphItem::ResolveText(settings, ChartSettings::kName, *table), c.name.left(255));
    }
    // A reference of more than ten units does not fit: the name is cut to nine characters.
    for (int i = 0; i < 120; ++i) {
        // The marker's prefix takes eight of the field's ten units, which leaves two for the rest.
        // These 120 stored texts bring the next reference past that room.
        QString cell;
        table->InsertVersionMarker(QStringLiteral("long text number %1 to fill").arg(i), cell);
    }
    ChartSettings settings;
    CGraphItem::WriteName(settings, QStringLiteral("ABCDEFGHIJKL"), *table);
    EXPECT_EQ(settings.Text(ChartSettings::kName), QStringLiteral("ABCDEFGHI"));
}

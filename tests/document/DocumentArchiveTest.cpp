// The document's own stream: every field and item comes back as written, items of unknown kinds are kept as
// their bytes, and damaged bytes end the reading without reading past them.
#include "document/DocumentArchive.h"
#include "document/ForeignItem.h"
#include "document/GraphItem.h"
#include "model/LittleEndian.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

DocumentArchive SampleArchive()
{
    DocumentArchive archive;
    archive.embeddingPage = 0;
    archive.embeddedArea = {1, 2, 3, 4};
    archive.embeddedViewArea = {0, 0, 5, 6};
    archive.creationTime = QDateTime::fromMSecsSinceEpoch(1700000000123, QTimeZone::utc());
    archive.embeddingVersion = QStringLiteral("002");
    archive.nameBlock[0] = 'N';
    auto chart = std::make_unique<CGraphItem>();
    chart->page = 2;
    chart->SetRect(QRect(10, 20, 21, 21));
    chart->border = true;
    chart->settings.SetArea(1, 1, 4, 2);
    chart->settings.SetAllPages(true);
    chart->settings.SetText(ChartSettings::kName, QStringLiteral("GRAPH1"));
    archive.items.push_back(std::move(chart));
    // Another program's object: a frame of kind 7 and three bytes.
    QByteArray frame(8, '\0');
    LittleEndian::Put<qint32>(frame.data(), 0, 7);
    LittleEndian::Put<qint32>(frame.data(), 4, 3);
    archive.items.push_back(std::make_unique<CForeignItem>(frame + QByteArray("\x01\x02\x03", 3), 1));
    return archive;
}

} // namespace

TEST(DocumentArchiveTest, FieldsAndItemsComeBackAsWritten)
{
    const QByteArray bytes = CDocumentArchive::Serialize(SampleArchive());
    DocumentArchive read;
    ASSERT_TRUE(CDocumentArchive::Parse(bytes, read));
    EXPECT_EQ(read.embeddingPage, 0);
    EXPECT_EQ(read.embeddedArea.lastCol, 4);
    EXPECT_EQ(read.embeddedViewArea.lastCol, 6);
    EXPECT_EQ(read.creationTime.toMSecsSinceEpoch(), 1700000000123);
    EXPECT_EQ(read.embeddingVersion, QStringLiteral("002"));
    EXPECT_EQ(read.nameBlock.size(), 64);
    EXPECT_EQ(read.nameBlock[0], 'N');
    ASSERT_EQ(read.items.size(), 2u);
    const auto* chart = dynamic_cast<const CGraphItem*>(read.items[0].get());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->page, 2);
    EXPECT_EQ(chart->GetRect(), QRect(10, 20, 21, 21));
    EXPECT_TRUE(chart->border);
    EXPECT_TRUE(chart->settings.AllPages());
    EXPECT_EQ(chart->settings.LastRow(), 4);
    EXPECT_EQ(chart->settings.Text(ChartSettings::kName), QStringLiteral("GRAPH1"));
    const auto* foreign = dynamic_cast<const CForeignItem*>(read.items[1].get());
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->ObjectCount(), 1);
    EXPECT_FALSE(foreign->IsPlaced());
    // Written again, the archive is the same bytes: nothing of the unknown item is lost.
    EXPECT_EQ(CDocumentArchive::Serialize(read), bytes);
}

TEST(DocumentArchiveTest, DamagedBytesEndTheReading)
{
    const QByteArray bytes = CDocumentArchive::Serialize(SampleArchive());
    for (qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(40), bytes.size() - 1}) {
        DocumentArchive read;
        EXPECT_FALSE(CDocumentArchive::Parse(bytes.left(cut), read)) << cut;
    }
    // An item count far beyond the stream.
    QByteArray huge = bytes;
    const qsizetype countAt = 4 + 4 + 4 + 16 + 16 + 8 + 4 + 2 * 3 + 64;
    LittleEndian::Put<qint32>(huge.data(), countAt, 0x7fffffff);
    DocumentArchive read;
    EXPECT_FALSE(CDocumentArchive::Parse(huge, read));
    EXPECT_LE(read.items.size(), 2u);
}

#include "model/LongStrings.h"

#include "platform/CompoundStorage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

namespace {

const QString kLongA = QString(40, u'甲');
const QString kLongB = QStringLiteral("a text of more than thirty-two characters, B");
const QString kLongC = QStringLiteral("a text of more than thirty-two characters, C");

class LongStringsTest : public ::testing::Test
{
protected:
    std::unique_ptr<CCompoundStorage> NewFile()
    {
        return CCompoundStorage::CreateFile(m_Dir.filePath(QStringLiteral("r%1.rep").arg(m_nFiles++)));
    }

    // Writes a hand-made "STRINGEX" image into a new file and loads it.
    CLongStrings LoadImage(const QByteArray& image)
    {
        auto storage = NewFile();
        auto stream = storage->CreateStream(QStringLiteral("STRINGEX"));
        EXPECT_TRUE(stream->WriteAt(0, image.constData(), image.size()));
        stream.reset();
        CLongStrings strings;
        strings.Load(*storage);
        return strings;
    }

    QTemporaryDir m_Dir;
    int m_nFiles = 0;
};

QByteArray U32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray Utf16(const QString& text)
{
    QByteArray bytes = U32(static_cast<quint32>(text.size()));
    for (QChar unit : text)
    {
        char b[2];
        qToLittleEndian(unit.unicode(), b);
        bytes.append(b, 2);
    }
    return bytes;
}

TEST_F(LongStringsTest, FirstLongTextCreatesTheReservedEntryAndEntryOne)
{
    auto storage = NewFile();
    CLongStrings strings;
    strings.Load(*storage); // no "STRINGEX" yet
    EXPECT_EQ(strings.Count(), 0);

    QString cell;
    strings.InsertVersionMarker(kLongA, cell, 3);
    EXPECT_EQ(cell, QStringLiteral("#ZAQver#1"));
    EXPECT_EQ(strings.Count(), 2);
    EXPECT_EQ(strings.Text(0), QString());
    EXPECT_EQ(strings.OwnerPage(0), 0);
    EXPECT_EQ(strings.OwnerPage(1), 3);
    EXPECT_EQ(strings.StripVersionMarker(cell), kLongA);
    EXPECT_TRUE(strings.IsChanged());
}

TEST_F(LongStringsTest, AnExistingReferenceIsOverwrittenInPlace)
{
    CLongStrings strings;
    QString first, second;
    strings.InsertVersionMarker(kLongA, first, 1);
    strings.InsertVersionMarker(kLongB, second, 1);
    strings.InsertVersionMarker(kLongC, first, 2);
    EXPECT_EQ(first, QStringLiteral("#ZAQver#1"));
    EXPECT_EQ(strings.Text(1), kLongC);
    EXPECT_EQ(strings.OwnerPage(1), 2);
    EXPECT_EQ(strings.Count(), 3);
}

TEST_F(LongStringsTest, FreedSlotsAreReusedLowestFirst)
{
    CLongStrings strings;
    QString a, b, c;
    strings.InsertVersionMarker(kLongA, a, 1);
    strings.InsertVersionMarker(kLongB, b, 2);
    strings.InsertVersionMarker(kLongC, c, 1);
    EXPECT_TRUE(strings.HasLongString(1));

    strings.ReassignPages(1, CLongStrings::kFreeOwner);
    EXPECT_FALSE(strings.HasLongString(1));
    EXPECT_EQ(strings.Text(1), QString());
    EXPECT_EQ(strings.OwnerPage(3), CLongStrings::kFreeOwner);
    EXPECT_EQ(strings.Text(2), kLongB);

    QString d;
    strings.InsertVersionMarker(kLongC, d, 4);
    EXPECT_EQ(d, QStringLiteral("#ZAQver#1"));

    strings.ReassignPages(2, 5);
    EXPECT_EQ(strings.OwnerPage(2), 5);
    EXPECT_EQ(strings.Text(2), kLongB);
}

TEST_F(LongStringsTest, MarkersThatNameNoUsableEntry)
{
    CLongStrings strings;
    QString a;
    strings.InsertVersionMarker(kLongA, a, 1);
    struct Case
    {
        QString cell;
        QString resolved;
    } cases[] = {
        {QStringLiteral("#ZAQver#1"), kLongA},
        {QStringLiteral("#ZAQver#7"), QString()},   // past the list
        {QStringLiteral("#ZAQver#-2"), QString()},  // negative
        {QStringLiteral("#ZAQver#0"), QString()},   // the reserved entry
        {QStringLiteral("#ZAQver#x"), QString()},   // no number
        {QStringLiteral("plain text"), QStringLiteral("plain text")},
        {QStringLiteral("x#ZAQver#1"), QStringLiteral("x#ZAQver#1")}, // a marker only counts in front
    };
    for (const Case& c : cases)
        EXPECT_EQ(strings.StripVersionMarker(c.cell), c.resolved) << c.cell.toStdString();

    // Storing through a marker of the reserved entry takes a slot of its own.
    QString reserved = QStringLiteral("#ZAQver#0");
    strings.InsertVersionMarker(kLongB, reserved, 1);
    EXPECT_EQ(reserved, QStringLiteral("#ZAQver#2"));
    EXPECT_EQ(strings.Text(0), QString());
}

TEST_F(LongStringsTest, AnEmptyTextWithoutReferenceChangesNothing)
{
    CLongStrings strings;
    QString cell = QStringLiteral("short");
    strings.InsertVersionMarker(QString(), cell, 1);
    EXPECT_EQ(cell, QStringLiteral("short"));
    EXPECT_FALSE(strings.IsChanged());
}

TEST_F(LongStringsTest, SavedListsReadBackIdentically)
{
    auto storage = NewFile();
    CLongStrings strings;
    QString a, b;
    strings.InsertVersionMarker(kLongA, a, 1);
    strings.InsertVersionMarker(kLongB, b, 2);
    strings.SetIndexedString(QStringLiteral("图表标题"), 0);
    strings.SetIndexedString(QStringLiteral("Y"), 2);
    ASSERT_TRUE(strings.Save(*storage));
    EXPECT_FALSE(strings.IsChanged());

    CLongStrings again;
    again.Load(*storage);
    ASSERT_EQ(again.Count(), 3);
    EXPECT_EQ(again.Text(1), kLongA);
    EXPECT_EQ(again.Text(2), kLongB);
    EXPECT_EQ(again.OwnerPage(2), 2);
    EXPECT_EQ(again.GetIndexedString(0), QStringLiteral("图表标题"));
    EXPECT_EQ(again.GetIndexedString(1), QString());
    EXPECT_EQ(again.GetIndexedString(2), QStringLiteral("Y"));
    EXPECT_EQ(again.GetIndexedString(3), QString());
    EXPECT_EQ(again.GetIndexedString(-1), QString());
}

TEST_F(LongStringsTest, SecondListIsReadOnlyWithAPlausibleCount)
{
    const QByteArray firstList = U32(2) + U32(0) + Utf16(QString()) + U32(1) + Utf16(kLongA);
    struct Case
    {
        const char* name;
        QByteArray tail;
        int indexedCount;
    } cases[] = {
        {"stream ends after the first list", QByteArray(), 0},
        {"count 0", U32(0), 0},
        {"count 20000", U32(20000) + Utf16(QStringLiteral("t")), 0},
        {"count 1", U32(1) + Utf16(QStringLiteral("t")), 1},
    };
    for (const Case& c : cases)
    {
        CLongStrings strings = LoadImage(firstList + c.tail);
        EXPECT_EQ(strings.Text(1), kLongA) << c.name;
        EXPECT_EQ(strings.GetIndexedString(0).isEmpty(), c.indexedCount == 0) << c.name;
    }
}

TEST_F(LongStringsTest, DamagedStreamKeepsTheEntriesReadInFull)
{
    // Count 3, but the third entry claims more text than the stream holds.
    const QByteArray image = U32(3) + U32(0) + Utf16(QString()) + U32(1) + Utf16(kLongA) + U32(1) + U32(0x7fffffff);
    CLongStrings strings = LoadImage(image);
    EXPECT_EQ(strings.Count(), 2);
    EXPECT_EQ(strings.Text(1), kLongA);

    // A huge count over a short stream reads what is there and no more.
    CLongStrings huge = LoadImage(U32(0xffffffff) + U32(0) + Utf16(QString()));
    EXPECT_EQ(huge.Count(), 1);
}

} // namespace

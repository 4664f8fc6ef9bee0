#include "model/PasswordScrambler.h"

#include "model/ReadOnlyOperations.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace {

TEST(PasswordScramblerTest, FilePasswordRoundTripsThroughTheStoredField)
{
    const QString cases[] = {
        QStringLiteral("abc"),
        QStringLiteral("口令"),               // first character outside ASCII
        QStringLiteral("一"),                 // U+4E00: low byte 0
        QStringLiteral("Pass word 123!~"),
        QString(49, QLatin1Char('x')),       // fills the field with its end marker
        QString(50, QLatin1Char('y')),       // fills the field: the end marker does not fit
    };
    for (const QString& password : cases)
    {
        QString scrambled = password;
        CPasswordScrambler::ScrambleFilePassword(scrambled, 1);
        EXPECT_NE(scrambled, password);
        EXPECT_LE(scrambled.size(), CPasswordScrambler::kFilePasswordUnits);

        const QByteArray field = CPasswordScrambler::FilePasswordField(scrambled);
        ASSERT_EQ(field.size(), 100);
        QString readBack = CPasswordScrambler::ScrambledFromField(field, false);
        EXPECT_EQ(readBack, scrambled);
        CPasswordScrambler::ScrambleFilePassword(readBack, 0);
        EXPECT_EQ(readBack, password) << password.toStdString();
    }
}

TEST(PasswordScramblerTest, ScrambledBytesAreNeverNul)
{
    QByteArray all;
    for (int value = 1; value < 256; ++value)
        all.append(char(value));
    QByteArray scrambled = all;
    CPasswordScrambler::ScrambleText(scrambled, 1);
    EXPECT_EQ(scrambled.size(), all.size() + 1);
    EXPECT_EQ(scrambled.indexOf('\0'), -1);
    CPasswordScrambler::ScrambleText(scrambled, 0);
    EXPECT_EQ(scrambled, all);
}

TEST(PasswordScramblerTest, OldFilesHoldTheScrambledBytesThemselves)
{
    QByteArray bytes = QByteArrayLiteral("secret");
    CPasswordScrambler::ScrambleText(bytes, 1);
    QByteArray field(100, '\0');
    std::copy(bytes.begin(), bytes.end(), field.begin());
    QString scrambled = CPasswordScrambler::ScrambledFromField(field, true);
    CPasswordScrambler::ScrambleFilePassword(scrambled, 0);
    EXPECT_EQ(scrambled, QStringLiteral("secret"));
}

TEST(PasswordScramblerTest, SlotsKeepTenCharactersInFreshFiller)
{
    const QString twelve = QStringLiteral("abcdefghijkl");
    const QByteArray first = CPasswordScrambler::EncodeSlot(twelve);
    const QByteArray second = CPasswordScrambler::EncodeSlot(twelve);
    ASSERT_EQ(first.size(), 110);
    EXPECT_NE(first, second);
    EXPECT_EQ(CPasswordScrambler::DecodeSlot(first), QStringLiteral("abcdefghij"));
    EXPECT_EQ(CPasswordScrambler::DecodeSlot(second), QStringLiteral("abcdefghij"));
    EXPECT_EQ(CPasswordScrambler::DecodeSlot(CPasswordScrambler::EncodeSlot(QStringLiteral("一二"))),
              QStringLiteral("一二"));
}

TEST(PasswordScramblerTest, InvalidKeysAreRefused)
{
    PasswordKeys keys = PasswordKeys::Defaults();
    ASSERT_TRUE(keys.IsValid());
    PasswordKeys repeated = keys;
    repeated.slotPositions[1] = repeated.slotPositions[0];
    PasswordKeys outside = keys;
    outside.oldSlotPositions[3] = 110;
    PasswordKeys shortKey = keys;
    shortKey.slotKey.chop(1);
    PasswordKeys noMarker = keys;
    noMarker.endMarker = 0;
    for (const PasswordKeys& bad : {repeated, outside, shortKey, noMarker})
        EXPECT_FALSE(CPasswordScrambler::SetKeys(bad));
    EXPECT_TRUE(CPasswordScrambler::SetKeys(keys));
}

class TablePasswordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.UseTableServices();
        m_Table = OpenedTable(m_Dir.filePath(QStringLiteral("p.rep")));
    }

    ServiceScope m_services;
    QTemporaryDir m_Dir;
    std::unique_ptr<CTable> m_Table;
};

TEST_F(TablePasswordTest, SlotsAreSetClearedAndLeftByEmptyText)
{
    const QString password = QStringLiteral("fmt");
    const QString empty;
    m_Table->SetPassword(0, &password);
    EXPECT_EQ(m_Table->GetPassword(0), password);
    EXPECT_TRUE(m_Table->GetPassword(1).isEmpty());

    m_Table->SetPassword(0, &empty);
    EXPECT_EQ(m_Table->GetPassword(0), password);

    m_Table->SetPassword(0, nullptr);
    EXPECT_TRUE(m_Table->GetPassword(0).isEmpty());
    EXPECT_FALSE(m_Table->File().GetPasswordSlot(0).has_value());

    m_Table->SetPassword(2, &password);
    EXPECT_TRUE(m_Table->GetPassword(2).isEmpty());
}

TEST_F(TablePasswordTest, SlotsReachTheFile)
{
    const QString password = QStringLiteral("格式口令");
    m_Table->SetPassword(1, &password);
    ASSERT_EQ(m_Table->Flush(), TableStatus::kOk);
    m_Table.reset();

    const std::unique_ptr<CTable> reopened = OpenedTable(m_Dir.filePath(QStringLiteral("p.rep")));
    EXPECT_EQ(reopened->GetPassword(1), password);
    EXPECT_TRUE(reopened->GetPassword(0).isEmpty());
}

TEST_F(TablePasswordTest, ReadOnlyPasswordIsSwappedWithSlotZeroOnlyWhenFlagged)
{
    EXPECT_EQ(m_Table->IsOperationLocked(0, 1, 1), 0);
    EXPECT_FALSE(m_Table->HasReadOnlyOperations()); // asking creates nothing

    const QString format = QStringLiteral("fmt");
    m_Table->SetPassword(0, &format);
    CReadOnlyOperations& protection = m_Table->GetReadOnlyOperations();
    protection.SetPassword(QStringLiteral("ro"));

    protection.SetFormatPassword(false);
    m_Table->SwapReadOnlyPassword();
    EXPECT_EQ(m_Table->GetPassword(0), format);
    EXPECT_EQ(protection.GetPassword(), QStringLiteral("ro"));

    protection.SetFormatPassword(true);
    m_Table->SwapReadOnlyPassword();
    EXPECT_EQ(m_Table->GetPassword(0), QStringLiteral("ro"));
    EXPECT_EQ(protection.GetPassword(), format);
    m_Table->SwapReadOnlyPassword();
    EXPECT_EQ(m_Table->GetPassword(0), format);
    EXPECT_EQ(protection.GetPassword(), QStringLiteral("ro"));

    // An empty read-only password clears the slot.
    protection.SetPassword(QString());
    m_Table->SwapReadOnlyPassword();
    EXPECT_FALSE(m_Table->File().GetPasswordSlot(0).has_value());
    EXPECT_EQ(protection.GetPassword(), format);
}

} // namespace

namespace {

TEST(PasswordScramblerTest, TheStoredFormKeepsWhatTheFieldHolds)
{
    const struct { QString typed; QString stored; } cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("口令"), QStringLiteral("口令")},
        {QStringLiteral("a😀"), QStringLiteral("a?")},
        {QString(60, QLatin1Char('a')), QString(50, QLatin1Char('a'))},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPasswordScrambler::AsStored(c.typed), c.stored) << c.typed.toStdString();
}

} // namespace

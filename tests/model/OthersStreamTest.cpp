/*
 * Checks the Others stream of a report in two stages. The first tests work on bytes alone: they
 * serialize a filled block, cut, damage or extend the result, and parse it again, which pins the
 * field offsets and what survives a short or unfamiliar stream. The fixture tests then carry a
 * block between a table and its compound storage through FromTable, Write, Read and ApplyToTable.
 * File passwords stay scrambled inside a block, so the tests scramble before storing and
 * unscramble before comparing with plain text.
 */
#include "model/OthersStream.h"

#include "model/LittleEndian.h"
#include "model/PasswordScrambler.h"
#include "model/ReadOnlyOperations.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "platform/CompoundStorage.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace {

// Mode 1 scrambles and mode 0 reverses it. The scrambler changes its argument in place, so it
// works on a copy.
QString Scrambled(const QString& password)
{
    QString text = password;
    CPasswordScrambler::ScrambleFilePassword(text, 1);
    return text;
}

// The values are chosen to differ from those of a default block, because the test of shortened
// streams tells a field that was read from one that was not by that difference.
OthersBlock FullBlock()
{
    OthersBlock block;
    block.filePassword = Scrambled(QStringLiteral("文件口令"));
    // There are fewer than 256 bytes here, so each one gets its own value and a copy shifted by
    // even one byte no longer compares equal.
    for (int i = 0; i < block.printSettings.size(); ++i)
        block.printSettings[i] = char(i);
    block.pageBreaks[0] = 1;
    LittleEndian::Put<qint16>(block.pageBreaks.data(), 2, 12);
    block.reportKind = 20041014;
    block.tableValue = 9;
    block.protection.present = true;
    block.protection.formatPassword = false;
    block.protection.password = QStringLiteral("只读");
    block.protection.lockedFlags = {1, 0, 1, 0, 0, 1, 1};
    block.protection.cellList = QStringLiteral("A1,B2:C5");
    return block;
}

// Leaves out tail and extraFlags. The tests that use those compare them directly or compare the
// serialized bytes, so a new field of the block has to be added here to be covered.
void ExpectSameBlock(const OthersBlock& read, const OthersBlock& written)
{
    EXPECT_EQ(read.filePassword, written.filePassword);
    EXPECT_EQ(read.printSettings, written.printSettings);
    EXPECT_EQ(read.pageBreaks, written.pageBreaks);
    EXPECT_EQ(read.reportKind, written.reportKind);
    EXPECT_EQ(read.tableValue, written.tableValue);
    EXPECT_EQ(read.protection.present, written.protection.present);
    EXPECT_EQ(read.protection.formatPassword, written.protection.formatPassword);
    EXPECT_EQ(read.protection.password, written.protection.password);
    EXPECT_EQ(read.protection.lockedFlags, written.protection.lockedFlags);
    EXPECT_EQ(read.protection.cellList, written.protection.cellList);
}

TEST(OthersStreamTest, EveryFieldRoundTrips)
{
    const OthersBlock block = FullBlock();
    const QByteArray bytes = COthersStream::Serialize(block);
    // After the 598 fixed bytes come the format password mark, the password length and the flag
    // count at 4 bytes each, seven flags of 4, the list length, 8 list characters of 2 bytes and 4
    // bytes of password: 662 in all.
    EXPECT_EQ(bytes.size(), 598 + 4 + 4 + 4 + 4 * 7 + 4 + 2 * 8 + 4 /* 只读 */);
    ExpectSameBlock(COthersStream::Parse(bytes, true), block);
}

TEST(OthersStreamTest, WithoutProtectionTheStreamEndsAfterItsMark)
{
    OthersBlock block = FullBlock();
    block.protection = {};
    const QByteArray bytes = COthersStream::Serialize(block);
    EXPECT_EQ(bytes.size(), 598);
    // The protection mark takes the last four fixed bytes, 594 to 597. Zero means that no
    // protection block follows.
    EXPECT_EQ(LittleEndian::Get<qint32>(bytes.constData(), 594), 0);
    ExpectSameBlock(COthersStream::Parse(bytes, true), block);
}

TEST(OthersStreamTest, FieldsAreReadOnlyWhenTheStreamHoldsThem)
{
    const QByteArray full = COthersStream::Serialize(FullBlock());
    // Each length is the end of a field or one byte short of it. At 99 bytes the password is
    // incomplete and dropped whole, at 100 it is read. At 597 the protection mark lacks one byte,
    // while at 598 the mark alone makes the protection present, although nothing of its body
    // follows.
    const struct { int length; bool password, print, breaks, kind, value, protection; } cases[] = {
        {99, false, false, false, false, false, false},
        {100, true, false, false, false, false, false},
        {288, true, true, false, false, false, false},
        {588, true, true, true, false, false, false},
        {592, true, true, true, true, false, false},
        {597, true, true, true, true, true, false},
        {598, true, true, true, true, true, true},
    };
    const OthersBlock none;
    for (const auto& c : cases)
    {
        const OthersBlock read = COthersStream::Parse(full.left(c.length), true);
        EXPECT_EQ(!read.filePassword.isEmpty(), c.password) << c.length;
        EXPECT_EQ(read.printSettings != none.printSettings, c.print) << c.length;
        EXPECT_EQ(read.pageBreaks != none.pageBreaks, c.breaks) << c.length;
        EXPECT_EQ(read.reportKind != 0, c.kind) << c.length;
        EXPECT_EQ(read.tableValue.has_value(), c.value) << c.length;
        EXPECT_EQ(read.protection.present, c.protection) << c.length;
    }
    // Without the print choices there are no copies to print.
    EXPECT_EQ(LittleEndian::Get<qint16>(none.printSettings.constData(), 160), 0);
}

// Parsing stops at the first part that does not fit and keeps the parts before it, so a damaged
// protection still counts as present and is not mistaken for a report without one.
TEST(OthersStreamTest, ACutOrDamagedProtectionBlockKeepsWhatWasRead)
{
    QByteArray bytes = COthersStream::Serialize(FullBlock());
    // Two bytes are the last character of the cell list. The list is then dropped as a whole, not
    // shortened to "A1,B2:C", which would name other cells.
    const QByteArray withoutList = bytes.left(bytes.size() - 2);
    const OthersBlock cut = COthersStream::Parse(withoutList, true);
    EXPECT_EQ(cut.protection.password, QStringLiteral("只读"));
    EXPECT_EQ(cut.protection.lockedFlags.size(), 7u);
    EXPECT_FALSE(cut.protection.cellList.has_value());

    // Offset 602 is 598 plus the four bytes of the format password mark. The largest positive
    // 32-bit length also catches a bounds check that adds the offset first and overflows. The
    // flags lie behind the password, so they cannot be found either.
    LittleEndian::Put<qint32>(bytes.data(), 602, 0x7FFFFFFF); // password length far past the end
    const OthersBlock damaged = COthersStream::Parse(bytes, true);
    EXPECT_TRUE(damaged.protection.present);
    EXPECT_TRUE(damaged.protection.password.isEmpty());
    EXPECT_TRUE(damaged.protection.lockedFlags.empty());
}

// Saving must not lose data that the parser does not understand. Comparing bytes instead of blocks
// shows that the unread part returns to the same place, with and without a protection block before
// it.
TEST(OthersStreamTest, BytesAfterTheKnownFieldsAreWrittenBackAsTheyWere)
{
    OthersBlock plain;
    QByteArray bytes = COthersStream::Serialize(plain);
    ASSERT_EQ(bytes.size(), 598);
    bytes.append("later fields");
    const OthersBlock read = COthersStream::Parse(bytes, true);
    EXPECT_EQ(read.tail, QByteArray("later fields"));
    EXPECT_EQ(COthersStream::Serialize(read), bytes);

    QByteArray protectedBytes = COthersStream::Serialize(FullBlock());
    protectedBytes.append('\x7f');
    EXPECT_EQ(COthersStream::Serialize(COthersStream::Parse(protectedBytes, true)), protectedBytes);

    // A protection mark of a kind this program does not know stays, with what follows it.
    QByteArray unknown = bytes.left(594);
    // The length is given because the literal holds zero bytes; without it the append would stop
    // after the first byte.
    unknown.append("\x05\0\0\0rest", 8);
    EXPECT_EQ(COthersStream::Serialize(COthersStream::Parse(unknown, true)), unknown);
}

// The false passed to Parse selects the older password form, scrambled as code page bytes. Parse
// has to hand it over in the form that ScrambleFilePassword reverses, so callers can treat both
// kinds of report alike.
TEST(OthersStreamTest, OlderVersionsHoldAnEightBitPassword)
{
    QByteArray scrambled = QByteArrayLiteral("\xbf\xda\xc1\xee"); // 口令 in code page 936
    CPasswordScrambler::ScrambleText(scrambled, 1);
    // The password field is 100 bytes long, and the zeros behind the copied bytes end the text.
    QByteArray bytes(100, '\0');
    std::copy(scrambled.begin(), scrambled.end(), bytes.begin());
    QString password = COthersStream::Parse(bytes, false).filePassword;
    CPasswordScrambler::ScrambleFilePassword(password, 0);
    EXPECT_EQ(password, QStringLiteral("口令"));
}

// The services must be in place before a table is opened. Members are destroyed in reverse order,
// so the table goes before its directory is removed, and the services outlast both.
class OthersTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.UseTableServices();
        m_Table = OpenedTable(m_Dir.filePath(QStringLiteral("o.rep")));
    }

    ServiceScope m_services;
    QTemporaryDir m_Dir;
    std::unique_ptr<CTable> m_Table;
};

// On disk, password slot 0 holds the read-only password, while in memory it holds the format
// password. The test follows both through a save and a reopen and expects each back in its own
// place.
TEST_F(OthersTableTest, ProtectionTravelsThroughTheStreamOfATable)
{
    const QString format = QStringLiteral("fmt");
    m_Table->SetPassword(0, &format);
    m_Table->SetFilePassword(Scrambled(QStringLiteral("open")));
    CReadOnlyOperations& protection = m_Table->GetReadOnlyOperations();
    protection.SetPassword(QStringLiteral("ro"));
    protection.GetOperation(0).SetOn(true);
    protection.GetOperation(6).SetOn(true);
    protection.GetEditableCells().SetCellList(QStringLiteral("B2"));

    // The document's save: exchange, write, exchange back.
    m_Table->SwapReadOnlyPassword();
    // The block has to be taken between the two exchanges. Slot 0 is saved as "ro" at this point,
    // so "fmt" can return only by way of the stream.
    ASSERT_TRUE(COthersStream::Write(*m_Table->Storage(), COthersStream::FromTable(*m_Table)));
    EXPECT_EQ(m_Table->GetPassword(0), QStringLiteral("ro"));
    ASSERT_EQ(m_Table->Flush(), TableStatus::kOk);
    m_Table->SwapReadOnlyPassword();
    m_Table.reset();

    const std::unique_ptr<CTable> reopened = OpenedTable(m_Dir.filePath(QStringLiteral("o.rep")));
    // Opening a table does not read the protection by itself; it appears only with ApplyToTable.
    // This has to be asked before GetReadOnlyOperations is called below.
    EXPECT_FALSE(reopened->HasReadOnlyOperations());
    OthersBlock block;
    ASSERT_TRUE(COthersStream::Read(*reopened->Storage(), true, block));
    COthersStream::ApplyToTable(block, *reopened);

    CReadOnlyOperations& read = reopened->GetReadOnlyOperations();
    EXPECT_TRUE(read.IsSettingsStored());
    EXPECT_EQ(read.GetPassword(), QStringLiteral("ro"));
    EXPECT_EQ(reopened->GetPassword(0), format);
    // Operation 0 is on, yet B2 is on the editable list and stays free, while another cell is
    // locked. Operation 6 is locked at a cell off the list, and operation 5 was not turned on.
    EXPECT_EQ(reopened->IsOperationLocked(0, 2, 2), 0);
    EXPECT_EQ(reopened->IsOperationLocked(0, 3, 2), 1);
    EXPECT_EQ(reopened->IsOperationLocked(6, 1, 1), 1);
    EXPECT_EQ(reopened->IsOperationLocked(5, 1, 1), 0);
    QString password = reopened->GetFilePassword();
    CPasswordScrambler::ScrambleFilePassword(password, 0);
    EXPECT_EQ(password, QStringLiteral("open"));
}

TEST_F(OthersTableTest, AnUnconfiguredProtectionIsWrittenAndReadAsAllowed)
{
    // Called for its effect: asking for the operations is enough to give the table a protection,
    // with nothing set in it.
    m_Table->GetReadOnlyOperations();
    OthersBlock block = COthersStream::FromTable(*m_Table);
    EXPECT_TRUE(block.protection.present);
    EXPECT_TRUE(block.protection.formatPassword);
    EXPECT_EQ(block.protection.lockedFlags, std::vector<qint32>(7, 0));
    // An optional equals a plain string only when it holds a value, so this asks for a list that
    // is present and empty, unlike the missing list of a cut stream.
    EXPECT_EQ(block.protection.cellList, QString());

    // A file that lists nine flags has seven operations; the two flags past them name nothing and are written
    // back as they were.
    block.protection.lockedFlags = {0, 0, 0, 0, 0, 0, 0, 1, 1};
    // The seven known flags and the two extra ones are kept apart in the block, but the written
    // count must again be nine, or the list behind them would be read from the wrong offset.
    const QByteArray nine = COthersStream::Serialize(block);
    const OthersBlock read = COthersStream::Parse(nine, true);
    EXPECT_EQ(read.protection.lockedFlags.size(), 7u);
    EXPECT_EQ(read.protection.extraFlags, (std::vector<qint32>{1, 1}));
    EXPECT_EQ(COthersStream::Serialize(read), nine);
    const std::unique_ptr<CTable> other = OpenedTable(m_Dir.filePath(QStringLiteral("o2.rep")));
    COthersStream::ApplyToTable(read, *other);
    EXPECT_EQ(other->GetReadOnlyOperations().EntryCount(), 7);
    EXPECT_EQ(other->IsOperationLocked(0, 1, 1), 0);
}

TEST_F(OthersTableTest, ThePasswordFieldIsWrittenAloneAndLeavesTheRest)
{
    CCompoundStorage& storage = *m_Table->Storage();
    const QByteArray field = CPasswordScrambler::FilePasswordField(Scrambled(QStringLiteral("new")));
    // The storage has no such stream yet, so this call creates it with the password field alone.
    // On the full stream further down, the same call replaces the first 100 bytes and keeps the
    // rest.
    ASSERT_TRUE(COthersStream::WritePasswordField(storage, field));
    OthersBlock created;
    ASSERT_TRUE(COthersStream::Read(storage, true, created));
    EXPECT_FALSE(created.tableValue.has_value()); // a new stream holds the field only

    ASSERT_TRUE(COthersStream::Write(storage, FullBlock()));
    ASSERT_TRUE(COthersStream::WritePasswordField(storage, field));
    OthersBlock read;
    ASSERT_TRUE(COthersStream::Read(storage, true, read));
    OthersBlock expected = FullBlock();
    expected.filePassword = Scrambled(QStringLiteral("new"));
    ExpectSameBlock(read, expected);
    // A field of any other size is refused, since a short one would leave old password bytes in
    // place.
    EXPECT_FALSE(COthersStream::WritePasswordField(storage, field.left(99)));
}

} // namespace

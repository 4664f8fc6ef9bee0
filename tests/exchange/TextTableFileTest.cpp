/*
 * Checks the text form of tables in both directions: bytes are decoded to text, text is parsed
 * into lines of values, and lines are read into a store whose field types follow from the values.
 * Writing goes the opposite way, from a store to marked UTF-16 bytes. Quoting has to agree on both
 * sides, so written text is also parsed again.
 */
#include "exchange/TableStore.h"
#include "exchange/TextTableFile.h"

#include <QBuffer>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

QByteArray Utf16(const QString& text)
{
    // The encoder writes no byte order mark by default, so the two bytes are put in front by hand.
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(encoder(text));
}

TEST(TextTableFileTest, TheEncodingComesFromTheMarkOrTheBytes)
{
    EXPECT_EQ(CTextTableFile::Decode(Utf16(QStringLiteral("A,B\r\n甲,1")), CTextTableFile::Encodings::Unicode),
              QStringLiteral("A,B\r\n甲,1"));
    EXPECT_EQ(CTextTableFile::Decode(QStringLiteral("名,值\n乙,2").toUtf8(), CTextTableFile::Encodings::Unicode),
              QStringLiteral("名,值\n乙,2"));
    const QByteArray gbk("\xC3\xFB,\xD6\xB5"); // 名,值 in code page 936, not UTF-8
    EXPECT_FALSE(CTextTableFile::Decode(gbk, CTextTableFile::Encodings::Unicode).has_value());
    // The same bytes that were refused above are accepted once the ANSI code page is allowed, so
    // it is a fallback the caller must ask for.
    EXPECT_EQ(CTextTableFile::Decode(gbk, CTextTableFile::Encodings::UnicodeOrAnsi), QStringLiteral("名,值"));
    // A UTF-16 body of an odd length is damaged.
    EXPECT_FALSE(CTextTableFile::Decode(QByteArray("\xFF\xFE\x41", 3), CTextTableFile::Encodings::UnicodeOrAnsi));
}

// The final CR LF opens no further line, so the first text gives three. The last one gives four:
// A, 1, an empty line and 2, ended in turn by LF, CR LF and CR.
TEST(TextTableFileTest, QuotedValuesHoldCommasQuotesAndLineBreaks)
{
    const QList<QStringList> lines = CTextTableFile::Parse(
        QStringLiteral("A,B,C\r\n\"x, y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\nplain \"q\",,last\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], (QStringList{QStringLiteral("x, y"), QStringLiteral("say \"hi\""), QStringLiteral("two\r\nlines")}));
    // A value that does not begin with a quote keeps its quotes.
    EXPECT_EQ(lines[2], (QStringList{QStringLiteral("plain \"q\""), QString(), QStringLiteral("last")}));
    // Lines end at CR LF, LF or CR; an empty line in the middle is a record of one empty value.
    EXPECT_EQ(CTextTableFile::Parse(QStringLiteral("A\n1\r\n\r2")).size(), 4);
}

TEST(TextTableFileTest, TheHeaderNamesTheFieldsUpToItsFirstEmptyName)
{
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    const int table = CTextTableFile::ReadInto(*store, QStringLiteral("t#txt"),
                                               CTextTableFile::Parse(QStringLiteral("A,B,,D\r\n1,x,9\r\n2\r\n")), true);
    const StoreTable& definition = store->Tables()[table];
    // The third name is empty, so only A and B become fields; D is left out although it has a
    // name, and the value 9 has no field to go to.
    ASSERT_EQ(definition.fields.size(), 2);
    EXPECT_EQ(definition.fields[0].type, CTableStore::kDouble); // every value a number
    EXPECT_EQ(definition.fields[1].type, CTableStore::kText);
    QList<QVariantList> records;
    store->ForEachRecord(table, [&](const QVariantList& record) {
        records << record;
        return true;
    });
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], (QVariantList{1.0, QStringLiteral("x")}));
    EXPECT_EQ(records[1][1].toString(), QString()); // a short line leaves the rest empty
}

TEST(TextTableFileTest, WritingQuotesWhatParsingUnquotes)
{
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    const int first = store->AddTable({QStringLiteral("Sheet1"), 0,
                                       {{QStringLiteral("A"), CTableStore::kText, 255, 32},
                                        {QStringLiteral("B"), CTableStore::kDouble, 8, 32}}});
    // A table with this attribute is left out of the file, so nothing of it appears in the
    // expected text.
    store->AddTable({QStringLiteral("Hidden"), 1, {{QStringLiteral("A"), CTableStore::kText, 255, 32}}});
    const int second = store->AddTable({QStringLiteral("Sheet2"), 0,
                                        {{QStringLiteral("A"), CTableStore::kText, 255, 32},
                                         {QStringLiteral("B"), CTableStore::kDouble, 8, 32}}});
    store->AppendRecord(first, {QStringLiteral("a,\"b\"\nc"), 0.1});
    store->AppendRecord(second, {QVariant(), 1234567.0});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(CTextTableFile::Write(*store, buffer));
    const QByteArray bytes = buffer.data();
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString text = *CTextTableFile::Decode(bytes, CTextTableFile::Encodings::Unicode);
    // The header is written once and the records of the second sheet follow those of the first.
    // The null value becomes an empty field, and 1234567.0 is written without decimals.
    EXPECT_EQ(text, QStringLiteral("A,B\r\n\"a,\"\"b\"\"\nc\",0.1\r\n,1234567\r\n"));
    const QList<QStringList> lines = CTextTableFile::Parse(text);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1][0], QStringLiteral("a,\"b\"\nc"));
}

} // namespace

namespace {

TEST(TextTableFileTest, NumbersAreWrittenInPlainDecimalForm)
{
    // General formatting with six digits would give 1.5e+07 for 15000000 and 1e-05 for 0.00001,
    // and would round 1234567.89. The rows require every digit and no exponent.
    const struct {
        double number;
        const char* text;
    } cases[] = {{1000000, "1000000"}, {15000000, "15000000"}, {-2500000, "-2500000"}, {0.1, "0.1"},
                 {-0.25, "-0.25"}, {0.00001, "0.00001"}, {0, "0"}, {1234567.89, "1234567.89"}};
    for (const auto& one : cases)
        EXPECT_EQ(CTextTableFile::FieldText(one.number), QString::fromLatin1(one.text)) << one.text;
}

} // namespace

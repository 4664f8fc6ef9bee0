/*
 * Checks the helpers for rounding, cell names, paths and code page text, and the routines that
 * fill buffers and values handed to a caller, against fixed results. Tables of cases drive the
 * rounding, cell name and copying tests and print the input when one fails. The tests share no
 * state, so their order does not matter. Cells count from zero here, lengths of code page text are
 * in bytes, and a test frees the strings it asked for.
 */
#include "audit/AuditUtilities.h"
#include "audit/CallerBuffers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(AuditUtilitiesTest, RoundsHalvesAwayFromZeroWithAtMostSevenDecimals)
{
    // The number is rounded in place and the decimals come back as an integer, so leading zeros
    // vanish: 1.01 gives 1. As a double, 1.005 lies just below the half, and a plain multiply by
    // 100 and round would give 1.00. Nine decimals are cut to seven, and -1 acts as zero decimals
    // on the value.
    const struct {
        double value;
        int decimals;
        double rounded;
        qint64 digits;
    } cases[] = {
        {2.345, 2, 2.35, 35},   {-2.345, 2, -2.35, 35}, {1.005, 2, 1.01, 1},      {2.5, 0, 3, 1},
        {-2.5, 0, -3, 1},       {0.123456789, 9, 0.1234568, 1234568},              {7.25, -1, 7, 0},
        {0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        double value = c.value;
        EXPECT_EQ(AuditUtilities::RoundToDecimals(value, c.decimals), c.digits) << c.value;
        EXPECT_NEAR(value, c.rounded, 1e-12) << c.value << " to " << c.decimals;
    }
}

TEST(AuditUtilitiesTest, ReadsItsOwnCellNames)
{
    // Letters count in base 26 from A = 1, less one at the end: "ab" is 1 * 26 + 2 - 1 = 27. A
    // name without digits is valid and gives row index 10. The last valid column is IV (9 * 26 +
    // 22 - 1 = 255) and the last row 9999.
    const struct {
        const char* text;
        bool valid;
        int column;
        int row;
    } cases[] = {
        {"A1", true, 0, 0},      {"ab", true, 27, 10},     {"iv1", true, 255, 0},  {"IV9999", true, 255, 9998},
        {"B", true, 1, 10},      {"Z12", true, 25, 11},    {"A0", false, 0, 0},    {"A10000", false, 0, 0},
        {"IW1", false, 0, 0},    {"A1B", false, 0, 0},     {"", false, 0, 0},      {"1A", false, 0, 0},
        {"单位名称", false, 0, 0}, {"A4:A6", false, 0, 0},
    };
    for (const auto& c : cases) {
        int column = -1, row = -1;
        EXPECT_EQ(AuditUtilities::ParseCellName(QString::fromUtf8(c.text), column, row), c.valid) << c.text;
        // The outputs are compared for valid names alone; what a refused name leaves in them is
        // not fixed here.
        if (c.valid) {
            EXPECT_EQ(column, c.column) << c.text;
            EXPECT_EQ(row, c.row) << c.text;
        }
    }
    EXPECT_EQ(AuditUtilities::CellName(26, 0), QStringLiteral("AA1"));
    EXPECT_EQ(AuditUtilities::CellName(0, 0), QStringLiteral("A1"));
    EXPECT_EQ(AuditUtilities::CellName(51, 4), QStringLiteral("AZ5"));
    EXPECT_EQ(AuditUtilities::CellName(255, 9998), QStringLiteral("IV9999"));
    // Column 256 would be IW, which the parser refuses too, so the answer is an empty name.
    EXPECT_EQ(AuditUtilities::CellName(256, 0), QString());
    int column = -1;
    EXPECT_TRUE(AuditUtilities::ColumnFromLetters(QStringLiteral(" i v "), column));
    EXPECT_EQ(column, 255);
}

TEST(AuditUtilitiesTest, CutsTheExtensionOfTheFileNameOnly)
{
    // The folder has a dot of its own, which must not be taken for the start of an extension. The
    // result is the length left after the cut, 17 characters, or 0 when there was nothing to cut.
    QString path = QStringLiteral("/data/v1.2/report.rep");
    EXPECT_EQ(AuditUtilities::StripExtension(path), 17);
    EXPECT_EQ(path, QStringLiteral("/data/v1.2/report"));
    path = QStringLiteral("/data/v1.2/report");
    EXPECT_EQ(AuditUtilities::StripExtension(path), 0);
    EXPECT_EQ(path, QStringLiteral("/data/v1.2/report"));
}

TEST(AuditUtilitiesTest, FreeSpaceIsSixtyFourBitsOfTheNearestFolder)
{
    QTemporaryDir folder;
    // A network path gets a fixed figure in either slash style, so no server has to exist for this
    // test.
    EXPECT_EQ(AuditUtilities::FreeDiskSpace(QStringLiteral("\\\\server\\share")), 1000000000ULL);
    EXPECT_EQ(AuditUtilities::FreeDiskSpace(QStringLiteral("//server/share")), 1000000000ULL);
    const quint64 free = AuditUtilities::FreeDiskSpace(folder.path());
    EXPECT_GT(free, 0u);
    // Neither the file nor its two parent folders exist, so the answer has to come from the
    // temporary folder above them.
    EXPECT_GT(AuditUtilities::FreeDiskSpace(QDir(folder.path()).filePath(QStringLiteral("not/yet/made.rep"))), 0u);
}

TEST(AuditUtilitiesTest, ConvertsCodePageTextBothWays)
{
    const char total[] = "\xBA\xCF\xBC\xC6"; // 合计
    EXPECT_EQ(AuditUtilities::FromCodePage(total), QStringLiteral("合计"));
    // The count is in bytes: two of them make one Chinese character.
    EXPECT_EQ(AuditUtilities::FromCodePage(total, 2), QStringLiteral("合"));
    EXPECT_EQ(AuditUtilities::FromCodePage(total, 0), QString());
    EXPECT_EQ(AuditUtilities::FromCodePage(total, -1, 0), QString());
    EXPECT_EQ(AuditUtilities::FromCodePage(nullptr), QString());
    EXPECT_EQ(AuditUtilities::ToCodePage(QStringLiteral("合计")), QByteArray(total));
}

TEST(CallerBuffersTest, CopiesWholeCharactersWithoutAZero)
{
    char buffer[8];
    const QString name = QStringLiteral("a合计");
    const struct {
        // The text takes 1 + 2 + 2 = 5 bytes. With room for 4, the last character would be split,
        // so 3 are copied.
        int size;
        int copied;
    } cases[] = {{8, 5}, {5, 5}, {4, 3}, {2, 1}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        std::memset(buffer, '.', sizeof buffer);
        // The full length is returned whatever the room, which lets a caller see that the text was
        // cut.
        EXPECT_EQ(CallerBuffers::CopyText(name, buffer, c.size), 5) << c.size;
        EXPECT_EQ(QByteArray(buffer, c.copied), QByteArray("a\xBA\xCF\xBC\xC6", c.copied)) << c.size;
        // The byte after the copy keeps its filler, which proves that no closing zero is written.
        EXPECT_EQ(buffer[c.copied], '.') << c.size;
    }
    std::memset(buffer, '.', sizeof buffer);
    EXPECT_EQ(CallerBuffers::CopyText(QString(), buffer, 8), 0);
    // A null buffer still yields the length needed.
    EXPECT_EQ(CallerBuffers::CopyText(name, nullptr, 8), 5);
    EXPECT_EQ(buffer[0], '.');
}

TEST(CallerBuffersTest, StringsCarryTheirByteLengthAndAreFreedWithTheirValue)
{
    ZaqBSTR text = CallerBuffers::NewString(QStringLiteral("合计"));
    ASSERT_NE(text, nullptr);
    // Two UTF-16 units make 4 bytes; the closing zero unit checked below is not counted.
    EXPECT_EQ(CallerBuffers::StringByteLength(text), 4u);
    EXPECT_EQ(text[0], 0x5408);
    EXPECT_EQ(text[2], 0);
    CallerBuffers::FreeString(text);

    // An empty text is still an allocated string, not null, and has to be freed like the others.
    ZaqBSTR empty = CallerBuffers::NewString(QString());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CallerBuffers::StringByteLength(empty), 0u);
    EXPECT_EQ(empty[0], 0);
    CallerBuffers::FreeString(empty);

    static_assert(sizeof(ZaqVariant) == 16);
    ZaqVariant value = CallerBuffers::StringValue(QStringLiteral("x"));
    EXPECT_EQ(value.vt, ZAQ_VT_BSTR);
    CallerBuffers::ClearValue(&value);
    EXPECT_EQ(value.vt, ZAQ_VT_EMPTY);
    EXPECT_EQ(value.value.llVal, 0);
    CallerBuffers::ClearValue(&value); // twice: harmless
    ZaqVariant number = CallerBuffers::NumberValue(1234.5);
    EXPECT_EQ(number.vt, ZAQ_VT_R8);
    EXPECT_EQ(number.value.dblVal, 1234.5);
    EXPECT_EQ(number.wReserved1 | number.wReserved2 | number.wReserved3, 0);
}

} // namespace

/*
 * Writes UTF-16 text files and reads them back line by line, with the raw bytes on disk compared
 * as well. One reader object is opened several times, so the tests also cover what a new open does
 * to the reading position.
 */
#include "model/UnicodeTextFile.h"
#include "tests/model/ServicesTestSupport.h"

class UnicodeTextFileTest : public ServicesTest
{
};

TEST_F(UnicodeTextFileTest, WritesUtf16AndReadsLinesBack)
{
    const QString path = TempPath(QStringLiteral("page.htm"));
    CUnicodeTextFile writer;
    ASSERT_TRUE(writer.Open(path, QIODevice::WriteOnly));
    // The byte order mark is written as raw bytes before any text; reading skips it, so it does
    // not show up in the first line.
    ASSERT_TRUE(writer.Write(QByteArray("\xFF\xFE")));
    ASSERT_TRUE(writer.WriteString(QStringLiteral("第一行\r\n\r\nsecond\rthird\nfourth")));
    writer.Close();
    EXPECT_EQ(ReadFile(path), QByteArray("\xFF\xFE") + CUnicodeTextFile::ToUtf16Le(QStringLiteral("第一行\r\n\r\nsecond\rthird\nfourth")));

    CUnicodeTextFile reader;
    ASSERT_TRUE(reader.Open(path, QIODevice::ReadOnly));
    EXPECT_EQ(reader.FileLength(), ReadFile(path).size());
    QStringList lines;
    QString line;
    while (reader.ReadString(line))
        lines.append(line);
    // "\r\n", a lone "\r" and a lone "\n" each end a line; the blank line is not delivered, and
    // "fourth" is, although nothing ends it.
    EXPECT_EQ(lines, QStringList({QStringLiteral("第一行"), QStringLiteral("second"), QStringLiteral("third"), QStringLiteral("fourth")}));

    // Opening again starts over.
    ASSERT_TRUE(reader.Open(path, QIODevice::ReadOnly));
    ASSERT_TRUE(reader.ReadString(line));
    EXPECT_EQ(line, QStringLiteral("第一行"));
}

TEST_F(UnicodeTextFileTest, ShortAndMissingFiles)
{
    const QString path = TempPath(QStringLiteral("short.txt"));
    // The length 5 is passed because the data holds a zero byte, at which a plain C string would
    // stop.
    WriteFile(path, QByteArray("\xFF\xFE" "a\x00" "b", 5)); // an odd last byte is no character
    CUnicodeTextFile reader;
    ASSERT_TRUE(reader.Open(path, QIODevice::ReadOnly));
    QString line;
    ASSERT_TRUE(reader.ReadString(line));
    EXPECT_EQ(line, QStringLiteral("a"));
    EXPECT_FALSE(reader.ReadString(line));

    WriteFile(path, QByteArray("\xFF\xFE"));
    ASSERT_TRUE(reader.Open(path, QIODevice::ReadOnly));
    EXPECT_FALSE(reader.ReadString(line));

    EXPECT_FALSE(reader.Open(TempPath(QStringLiteral("missing.txt")), QIODevice::ReadOnly));
    EXPECT_EQ(reader.FileName(), TempPath(QStringLiteral("missing.txt")));
    // The failed open also let go of the previous file, so nothing can be read.
    EXPECT_FALSE(reader.ReadString(line));
}

// The program's text viewer reads a file by its byte-order mark, else as code page 936.
#include "services/TextFileReader.h"

#include "model/CodePageConverter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TextFileReaderTest, TheMarkNamesTheEncodingElseCodePage936)
{
    const QString text = QStringLiteral("[zb001]\r\nName=货币资金\r\n");
    QByteArray utf16 = QByteArray("\xFF\xFE", 2);
    for (const QChar ch : text)
        utf16.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"code page 936", CCodePageConverter::WideToAnsi(text)},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-16LE with its mark", utf16},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.ini"));
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(TextFileReader::Read(path), text) << c.name;
    }
    EXPECT_EQ(TextFileReader::Read(dir.filePath(QStringLiteral("none.ini"))), std::nullopt);
}

} // namespace

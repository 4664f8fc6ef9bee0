/*
 * Converts between code page 936 bytes and QString and compares the results, mostly through a
 * table of edge cases. Both directions are static calls, so the cases share no state. What cannot
 * be converted must become a question mark without swallowing the text around it.
 */
#include "model/CodePageConverter.h"

#include <gtest/gtest.h>

namespace {
const QByteArray kZhong("\xD6\xD0"); // 中
const QByteArray kWen("\xCE\xC4");   // 文
}

TEST(CodePageConverter, AnsiToWideCases)
{
    const struct
    {
        const char* name;
        // The literal for the user-defined pair is split before its b, because b is a hex digit
        // and would otherwise be read into the escape.
        QByteArray bytes;
        qsizetype length;
        // Counts a terminator, so 3 leaves two characters; -1 sets no limit, and 1 does not cut
        // either.
        qsizetype capacity;
        QString expected;
    } cases[] = {
        {"one character up to the zero byte", kZhong + QByteArray(1, '\0') + "x", -1, -1, QStringLiteral("中")},
        {"capacity 3 of six characters", QByteArray("abcdef"), -1, 3, QStringLiteral("ab")},
        {"capacity 1 means no cut", QByteArray("abc"), -1, 1, QStringLiteral("abc")},
        {"length ends the text", kZhong + kWen + "ab", 4, -1, QStringLiteral("中文")},
        {"length 0", kZhong, 0, -1, QString()},
        {"capacity 0", kZhong, -1, 0, QString()},
        {"empty", QByteArray(), -1, -1, QString()},
        {"user-defined pair through GB18030", QByteArray("a\xAA\xA1" "b"), -1, -1, QStringLiteral("a") + QChar(0xE000) + QStringLiteral("b")},
        {"cut lead byte at the end", QByteArray("ab\xD6"), -1, -1, QStringLiteral("ab?")},
        {"cut by the length", kWen + kZhong, 3, -1, QStringLiteral("文?")},
        {"bad pair keeps what follows", QByteArray("\x81\x20xyz"), -1, -1, QStringLiteral("? xyz")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCodePageConverter::AnsiToWide(c.bytes, c.length, c.capacity), c.expected) << c.name;
}

// The emoji is a surrogate pair in UTF-16 yet gives one question mark, not two; a lone surrogate
// gives one as well.
TEST(CodePageConverter, WideToAnsiCases)
{
    EXPECT_EQ(CCodePageConverter::WideToAnsi(QStringLiteral("中文ab")), kZhong + kWen + "ab");
    EXPECT_EQ(CCodePageConverter::WideToAnsi(QString()), QByteArray());
    EXPECT_EQ(CCodePageConverter::WideToAnsi(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(CCodePageConverter::WideToAnsi(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")), QByteArray("a?b"));
    EXPECT_EQ(CCodePageConverter::AnsiToWide(CCodePageConverter::WideToAnsi(QStringLiteral("报表文件"))), QStringLiteral("报表文件"));
    EXPECT_EQ(CCodePageConverter::GetAnsiCodePage(), 936);
}

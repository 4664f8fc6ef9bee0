/*
 * Covers the string table in two ways: Parse on text given in the test, and the program-wide table
 * that LoadResString reads. LoadLanguageStringTable swaps that table for one from a file, and
 * UseBuiltInStringTable brings the built-in one back. The tests that swap it use the ServicesTest
 * fixture, whose TearDown restores the built-in table even after a failed assertion.
 */
#include "model/StringTable.h"
#include "tests/model/ServicesTestSupport.h"

#include <QFile>

namespace {
const QString kDataDir = QStringLiteral(ZAQ_TEST_DATA_DIR "/strings/");
}

TEST(StringTableParse, ReadsEntriesAndUnescapesTexts)
{
    QStringList errors;
    const CStringTable table = CStringTable::Parse(
        "# comment\n\n1\tplain\r\n2\ta\\tb\\\\c\\nd\\re\n3\t\n4\t中文：%d\n", &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Text(1), QStringLiteral("plain"));
    EXPECT_EQ(table.Text(2), QStringLiteral("a\tb\\c\nd\re"));
    // Id 3 is present with an empty text and id 5 is absent; both read as an empty string, so
    // Contains is what tells them apart.
    EXPECT_TRUE(table.Contains(3));
    EXPECT_EQ(table.Text(3), QString());
    EXPECT_EQ(table.Text(4), QStringLiteral("中文：%d"));
    EXPECT_EQ(table.Text(5), QString());
}

TEST(StringTableParse, ReportsEveryBadLineAndKeepsTheGoodOnes)
{
    QStringList errors;
    const CStringTable table = CStringTable::Parse("x\tno id\n7 no tab\n8\tbad \\q\n9\tend \\\n10\tfirst\n10\tagain\n11\tgood\n", &errors);
    EXPECT_EQ(errors.size(), 5);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("1:")));
    EXPECT_EQ(table.Text(10), QStringLiteral("first"));
    EXPECT_EQ(table.Text(11), QStringLiteral("good"));
    EXPECT_FALSE(table.Contains(8));
}

TEST(StringTableParse, PlaceholderNamesTheMissingId)
{
    const CStringTable table = CStringTable::Parse("62200\t〔缺少字符串 ID〕\n");
    // The letters ID in the stored text come back as the number asked for.
    EXPECT_EQ(table.Text(62200), QStringLiteral("〔缺少字符串 62200〕"));
}

TEST(StringTableBuiltIn, IsEmbeddedAndHasNoBadLine)
{
    LoadResString(0); // makes sure the resource is registered
    QFile file(QStringLiteral(":/zaq/strings/zh-CN.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList errors;
    CStringTable::Parse(file.readAll(), &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

class StringTableLanguage : public ServicesTest
{
};

TEST_F(StringTableLanguage, SecondLanguageReplacesTheTableWhole)
{
    const QString chineseText = LoadResString(62016);
    QString error;
    ASSERT_TRUE(LoadLanguageStringTable(kDataDir + QStringLiteral("en-US.tsv"), &error)) << error.toStdString();
    EXPECT_EQ(LoadResString(62016), QStringLiteral("Write failed, please check the disk space"));
    EXPECT_EQ(LoadResString(62100), QStringLiteral("Tab\there, backslash \\ and\nnew line"));
    EXPECT_EQ(LoadResString(62200), QStringLiteral("〔缺少字符串 62200〕"));
    EXPECT_EQ(LoadResString(63223), QString()); // no entry in this language
    UseBuiltInStringTable();
    EXPECT_EQ(LoadResString(62016), chineseText);
}

TEST_F(StringTableLanguage, DamagedOrMissingFileIsRefusedAndTheLanguageStays)
{
    // English goes in first, so that a refused load which fell back to the built-in table would
    // show up in the text read below.
    ASSERT_TRUE(LoadLanguageStringTable(kDataDir + QStringLiteral("en-US.tsv")));
    for (const QString& name : {QStringLiteral("damaged.tsv"), QStringLiteral("missing.tsv")}) {
        QString error;
        EXPECT_FALSE(LoadLanguageStringTable(kDataDir + name, &error));
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_EQ(LoadResString(62016), QStringLiteral("Write failed, please check the disk space"));
    }
}

// The index and data files of the exchange with other financial software: their bytes and a round trip.
#include "ExchangeFixture.h"

#include "exchange/FinanceExchange.h"
#include "exchange/ProfileFile.h"

#include <QFile>

namespace {

using namespace AreaProperty;

class FinanceExchangeTest : public ExchangeFixture
{
protected:
    // Insists on the little-endian byte order mark and leaves it out of the result: 10 bytes give
    // (10 - 2) / 2 = 4 code units.
    static QString ReadUtf16(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    }
};

TEST_F(FinanceExchangeTest, ANewIndexHoldsTheReportAndTheFourteenFields)
{
    const QString index = PathOf(QStringLiteral("set.ini"));
    ASSERT_TRUE(FinanceExchange::WriteExchangeIndex(index, QStringLiteral("资产表")));
    const QString text = ReadUtf16(index);
    // The whole file is compared, so the order of the keys, the line ends and the path of the data
    // file beside the index are all fixed by this text.
    QString expected = QStringLiteral("[报表]\r\n报表数=1\r\n报表1=资产表，%1/资产表.txt\r\n字段数=14\r\n").arg(m_dir.path());
    // The first two definitions have ASCII commas and the others full-width ones. The comparison
    // is exact, so this mixture is part of the format and must not be evened out.
    const QStringList definitions = {"会计年度,1,数值", "会计期间,2,数值", "行号，3，数值", "列号，4，数值",
                                     "类型，5，数值", "值，6，字符", "页号，7，数值", "行高，8，数值", "列宽，9，数值",
                                     "线型，10，数值", "对齐方式，11，数值", "字体，12，字符", "字号，13，数值",
                                     "字型，14，字符"};
    for (int i = 0; i < definitions.size(); ++i)
        expected += QStringLiteral("字段%1=%2\r\n").arg(i + 1).arg(definitions[i]);
    EXPECT_EQ(text, expected);

    // Writing to an existing index adds a report: the count goes to 2 and a second entry appears,
    // while the number of fields stays 14.
    ASSERT_TRUE(FinanceExchange::WriteExchangeIndex(index, QStringLiteral("利润表")));
    CProfileFile profile(index);
    EXPECT_EQ(profile.GetString(QStringLiteral("报表"), QStringLiteral("报表数")), QStringLiteral("2"));
    EXPECT_EQ(profile.GetString(QStringLiteral("报表"), QStringLiteral("报表2")),
              QStringLiteral("利润表，%1/利润表.txt").arg(m_dir.path()));
    EXPECT_EQ(profile.GetString(QStringLiteral("报表"), QStringLiteral("字段数")), QStringLiteral("14"));
    // In the index "=" stands between key and value, so a report name that contains one is
    // refused.
    EXPECT_FALSE(FinanceExchange::WriteExchangeIndex(index, QStringLiteral("a=b")));
}

// The old index lacks two of the fourteen standard fields, 字体 and 字号. They are added as 13 and 14,
// yet the stored count remains 12.
TEST_F(FinanceExchangeTest, MissingStandardFieldsAreAppendedAndTheCountKept)
{
    const QString index = PathOf(QStringLiteral("old.ini"));
    ASSERT_TRUE(CProfileFile::CreateUnicode(index));
    CProfileFile profile(index);
    ASSERT_TRUE(profile.WriteString(QStringLiteral("报表"), QStringLiteral("字段数"), QStringLiteral("12")));
    const QStringList names = {"会计年度", "会计期间", "行号", "列号", "类型", "值", "页号", "行高", "列宽", "线型",
                               "对齐方式", "字型"};
    // The ending ",9,x" differs from the standard definitions, which makes a rewritten entry
    // recognizable.
    for (int i = 0; i < names.size(); ++i)
        ASSERT_TRUE(profile.WriteString(QStringLiteral("报表"), QStringLiteral("字段%1").arg(i + 1), names[i] + QStringLiteral(",9,x")));
    ASSERT_TRUE(FinanceExchange::WriteExchangeIndex(index, QStringLiteral("r")));
    CProfileFile again(index);
    EXPECT_EQ(again.GetString(QStringLiteral("报表"), QStringLiteral("字段数")), QStringLiteral("12"));
    // The entry keeps its place 12 but gets the standard definition, whose own number is 14.
    EXPECT_EQ(again.GetString(QStringLiteral("报表"), QStringLiteral("字段12")), QStringLiteral("字型，14，字符"));
    EXPECT_EQ(again.GetString(QStringLiteral("报表"), QStringLiteral("字段13")), QStringLiteral("字体，12，字符"));
    EXPECT_EQ(again.GetString(QStringLiteral("报表"), QStringLiteral("字段14")), QStringLiteral("字号，13，数值"));
}

// Both kinds of comma separate, and the one further back wins: in "a,b，c" they are at positions 1
// and 3, so the name is "a,b". Text without either is refused.
TEST_F(FinanceExchangeTest, TheSeparatorIsTheLaterKindOfComma)
{
    QString name, rest;
    ASSERT_TRUE(FinanceExchange::SplitAtSeparator(QStringLiteral("行号，3，数值"), name, rest));
    EXPECT_EQ(name, QStringLiteral("行号"));
    ASSERT_TRUE(FinanceExchange::SplitAtSeparator(QStringLiteral("a,b，c"), name, rest));
    EXPECT_EQ(name, QStringLiteral("a,b"));
    EXPECT_FALSE(FinanceExchange::SplitAtSeparator(QStringLiteral("报表1"), name, rest));
    // Just the ending .txt is removed; a dot inside the name stays, and a name without the ending
    // comes back unchanged.
    EXPECT_EQ(FinanceExchange::ReportNameOfDataFile(QStringLiteral("a.b.txt")), QStringLiteral("a.b"));
    EXPECT_EQ(FinanceExchange::ReportNameOfDataFile(QStringLiteral("abcdef")), QStringLiteral("abcdef"));
}

TEST_F(FinanceExchangeTest, IndexPathsOfOtherFoldersAndOfWindows)
{
    const QString index = PathOf(QStringLiteral("set.ini"));
    ASSERT_TRUE(CProfileFile::CreateUnicode(index));
    CProfileFile profile(index);
    // The count promises 3 reports while two entries follow. The reading still succeeds and
    // returns the two.
    ASSERT_TRUE(profile.WriteString(QStringLiteral("报表"), QStringLiteral("报表数"), QStringLiteral("3")));
    ASSERT_TRUE(profile.WriteString(QStringLiteral("报表"), QStringLiteral("报表1"), QStringLiteral("甲，甲.txt")));
    // The folder of a Windows path is dropped and the file is expected beside the index, as with
    // the bare file name of the first entry.
    ASSERT_TRUE(profile.WriteString(QStringLiteral("报表"), QStringLiteral("报表2"), QStringLiteral("乙，C:\\data\\乙.txt")));
    QStringList names, paths;
    ASSERT_EQ(FinanceExchange::ReadExchangeIndex(index, names, paths), 1);
    EXPECT_EQ(names, (QStringList{"甲", "乙"}));
    EXPECT_EQ(paths, (QStringList{PathOf(QStringLiteral("甲.txt")), PathOf(QStringLiteral("乙.txt"))}));
    ASSERT_TRUE(CProfileFile::CreateUnicode(PathOf(QStringLiteral("empty.ini"))));
    EXPECT_EQ(FinanceExchange::ReadExchangeIndex(PathOf(QStringLiteral("empty.ini")), names, paths), 0);
}

TEST_F(FinanceExchangeTest, TheDataFileHasOneLinePerCellAndReadsBack)
{
    auto source = SampleReport();
    ASSERT_EQ(source->SetCellValue(CellValue::OfText(QStringLiteral("a,b")), 4, 4, 1, false), TableStatus::kOk);
    // About 1234567890123456.8, with 16 digits before the point, to test the writing of large
    // numbers.
    ASSERT_EQ(source->SetCellValue(CellValue::OfNumber(12345678901234567.0 / 10), 5, 2, 1, false), TableStatus::kOk);
    const QString data = PathOf(QStringLiteral("资产表.txt"));
    ASSERT_TRUE(FinanceExchange::ExportExchangeDataFile(data, *source, 2024));
    const QStringList lines = ReadUtf16(data).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // 3 pages of 6 rows and 4 columns give 72 lines, running through the columns, then the rows,
    // then the pages. On page 1 the cell in row r and column c is therefore at (r - 1) * 4 + (c -
    // 1).
    ASSERT_EQ(lines.size(), 3 * 6 * 4);
    // The columns follow the fourteen field definitions. The accounting period, the second, is
    // empty; 0006 ends in the thick bottom line, 30 and 110 are the height and width set by
    // SampleReport, and 001 stands for bold.
    EXPECT_EQ(lines[0], QStringLiteral("2024\t\t1\t1\t2\t资产负债表\t1\t30\t110\t0006\t2\t宋体\t14\t001"));
    // B3 of page 1: right and bottom thin, the left line is A3's right one, the top line B2's bottom one.
    EXPECT_EQ(lines[2 * 4 + 1].toStdString(), QStringLiteral("2024\t\t3\t2\t1\t1003.750000\t1\t15\t72\t1111\t3\t宋体\t12\t000").toStdString());
    // section counts from 0, so 5 is the sixth field, the value. Tabs separate the fields, which
    // is why the comma needs no quoting.
    EXPECT_EQ(lines[3 * 4 + 3].section(u'\t', 5, 5), QStringLiteral("a,b"));
    // The fraction is cut off and not rounded, which would give a last digit of 7.
    EXPECT_EQ(lines[4 * 4 + 1].section(u'\t', 5, 5), QStringLiteral("1234567890123456")); // every integer digit
    EXPECT_EQ(lines[2 * 4 + 3].section(u'\t', 13, 13), QStringLiteral("100")); // italic

    const QString index = PathOf(QStringLiteral("set.ini"));
    ASSERT_TRUE(FinanceExchange::WriteExchangeIndex(index, QStringLiteral("资产表")));
    FinanceExchange::FieldDefinitions fields;
    // Returns 0 for success, unlike the writing and importing functions, which return true. The
    // import needs these definitions to know what the columns of the data file hold.
    ASSERT_EQ(FinanceExchange::ReadFieldDefinitions(index, fields), 0);
    auto back = OpenTable(QStringLiteral("back.rep"));
    ASSERT_TRUE(FinanceExchange::ImportExchangeDataFile(data, *back, fields));
    ASSERT_EQ(back->GetPageCount(), 3u);
    EXPECT_EQ(ValueAt(*back, 3, 2, 1).number, 1003.75);
    EXPECT_EQ(ValueAt(*back, 4, 4, 1).text, QStringLiteral("a,b"));
    EXPECT_EQ(ValueAt(*back, 6, 2, 3).number, ValueAt(*source, 6, 2, 3).number);
    // Both tables go into format state, since the properties of the two are compared cell by cell
    // below.
    ASSERT_EQ(back->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(source->EnterFormatState(), TableStatus::kOk);
    for (int row = 2; row <= 6; ++row)
        for (int col = 1; col <= 4; ++col)
            for (quint32 property : {kHAlign, kFontFace, kFontStyle, kFontSize, kRightLine, kBottomLine})
                EXPECT_EQ(Get(*back, property, row, col), Get(*source, property, row, col))
                    << property << " at " << row << "," << col;
    // The row height is not among the compared properties, so it is checked separately against the
    // 30 of SampleReport.
    qint16 height = 0;
    EXPECT_EQ(back->AccessRowColSize(0, 0, 1, height), TableStatus::kOk);
    EXPECT_EQ(height, 30);
    int edge = -1;
    // The loop covers right and bottom lines; the outer edge is read by a call of its own.
    EXPECT_EQ(back->AccessEdgeLineType(0, 0, 3, edge), TableStatus::kOk);
    EXPECT_EQ(edge, 1);
}

// A missing data file is refused while the field definitions are still empty. An index without any
// fields gives an error code, where 0 would mean that they were read.
TEST_F(FinanceExchangeTest, TheImportRefusesWhatItCannotRead)
{
    auto table = OpenTable(QStringLiteral("none.rep"));
    FinanceExchange::FieldDefinitions fields;
    EXPECT_FALSE(FinanceExchange::ImportExchangeDataFile(PathOf(QStringLiteral("missing.txt")), *table, fields));
    ASSERT_TRUE(CProfileFile::CreateUnicode(PathOf(QStringLiteral("empty.ini"))));
    EXPECT_EQ(FinanceExchange::ReadFieldDefinitions(PathOf(QStringLiteral("empty.ini")), fields), 62309);
}

} // namespace

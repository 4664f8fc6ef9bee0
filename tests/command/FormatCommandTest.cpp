/*
 * Runs the format commands in batch mode and reads the outcome back from the table instead of
 * trusting the result code. A report made with new starts in format state, where these commands
 * are accepted; data and design switch between the states. Refusals are checked by their status
 * text, because some of them still return 0.
 */
#include "command/FormatCommands.h"
#include "model/AreaPropertyOp.h"
#include "tests/command/BatchTestSupport.h"

namespace {

// A range whose first and last corners are the same cell, rows and columns counted from 1.
CellRange Cell(int row, int column)
{
    CellRange cell;
    cell.first.row = cell.last.row = qint16(row);
    cell.first.col = cell.last.col = qint16(column);
    return cell;
}

int PropertyOf(CTable& table, quint32 property, int row, int column)
{
    // AreaPropertyOp uses this variable for both directions: with 0 as its second argument it
    // fills it, with 1 it stores it. The -1 shows up in a check if nothing was read.
    int value = -1;
    AreaPropertyOp(table, 0, property, value, Cell(row, column));
    return value;
}

} // namespace

class FormatCommandTest : public BatchTest
{
protected:
    CTable& NewReport()
    {
        // EXPECT rather than ASSERT, because ASSERT contains a plain return and cannot be used in
        // a function that returns a value.
        EXPECT_EQ(Batch(QStringLiteral("new")), 0);
        return *m_pInterpreter->GetCurrentTable();
    }
    int Batch(const QString& command) { return Run(command, CShlInterpreter::kModeBatch); }
};

TEST_F(FormatCommandTest, SizeTypeAndLineSizesChangeTheFormat)
{
    CTable& table = NewReport();
    EXPECT_EQ(Batch(QStringLiteral("size 12, 5")), 0);
    EXPECT_EQ(table.File().GetRowCount(), 12);
    EXPECT_EQ(table.File().GetColumnCount(), 5);
    EXPECT_EQ(Batch(QStringLiteral("size , 7")), 0); // the row count stays
    EXPECT_EQ(table.File().GetRowCount(), 12);
    EXPECT_EQ(table.File().GetColumnCount(), 7);

    EXPECT_EQ(Batch(QStringLiteral("type A1:B2, s")), 0);
    EXPECT_EQ(PropertyOf(table, AreaProperty::kDataType, 2, 2), CellValue::Text);
    EXPECT_EQ(Batch(QStringLiteral("type A1:A1, x")), -1);
    // The refused type x must leave the cell as the command before it set it, as text.
    EXPECT_EQ(PropertyOf(table, AreaProperty::kDataType, 1, 1), CellValue::Text);

    struct Case
    {
        QString command;
        int result;
        QString text; // empty: no message expected
    } cases[] = {
        {QStringLiteral("wide A1:C1, 30"), 0, {}},
        {QStringLiteral("wide A1, 641"), -1, QStringLiteral("列宽越界!")},
        {QStringLiteral("high A2, 480"), 0, {}},
        {QStringLiteral("high A2, 481"), -1, QStringLiteral("行高越界!")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Batch(c.command), c.result) << c.command.toStdString();
        if (!c.text.isEmpty()) {
            EXPECT_EQ(StatusTexts().last(), c.text) << c.command.toStdString();
        }
    }
    qint16 width = 0;
    // The first 0 reads, the 1 selects columns and the 3 is column C, the far end of A1:C1. With 0
    // in second place, as below, the index is a row.
    EXPECT_EQ(table.AccessRowColSize(0, 1, 3, width), TableStatus::kOk);
    EXPECT_EQ(width, 30);
    qint16 height = 0;
    EXPECT_EQ(table.AccessRowColSize(0, 0, 2, height), TableStatus::kOk);
    // The refused 481 came after the accepted 480 and must not have changed the height.
    EXPECT_EQ(height, 480);
}

TEST_F(FormatCommandTest, VariableAreaIsSetOnceAndCancelled)
{
    CTable& table = NewReport();
    EXPECT_EQ(Batch(QStringLiteral("varea s, A5, 3")), 0);
    int kind = 0, start = 0, count = 0;
    EXPECT_EQ(table.AccessVarArea(0, kind, start, count), TableStatus::kOk);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(count, 3);
    // A second variable area is refused by message only: the result is 0, so a batch check of the
    // result alone would not notice. Cancelling an area that is not there behaves the same way
    // below.
    EXPECT_EQ(Batch(QStringLiteral("varea , A6")), 0);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("已有可变区！"));
    EXPECT_EQ(Batch(QStringLiteral("varsize 4")), 0);
    EXPECT_EQ(table.AccessVarArea(0, kind, start, count), TableStatus::kOk);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Batch(QStringLiteral("varea u")), 0);
    EXPECT_EQ(table.AccessVarArea(0, kind, start, count), TableStatus::kOk);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(Batch(QStringLiteral("varea u")), 0);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("没有可变区！"));
}

TEST_F(FormatCommandTest, FormatCommandsNeedFormatState)
{
    NewReport();
    ASSERT_EQ(Batch(QStringLiteral("data")), 0);
    for (const QString& command : {QStringLiteral("size 5"), QStringLiteral("draw A1:B2"), QStringLiteral("type A1"),
                                   QStringLiteral("wide A1, 20"), QStringLiteral("varsize 2")}) {
        EXPECT_EQ(Batch(command), -1) << command.toStdString();
        EXPECT_EQ(StatusTexts().last(), QStringLiteral("请到格式状态使用本命令！")) << command.toStdString();
    }
    // The insert is refused for its page number, not for the state, so it gets another text than
    // the commands in the loop.
    EXPECT_EQ(Batch(QStringLiteral("insert @9")), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("表页号错！"));
}

TEST_F(FormatCommandTest, ClearEmptiesValuesInDataStateAndResetsTheFormat)
{
    CTable& table = NewReport();
    // B1 has to be a character cell before the text below can be stored in it.
    ASSERT_EQ(Batch(QStringLiteral("type B1, s")), 0);
    // 5 decimals and background 6 differ from the values a reset gives, 2 and 1, so the clear in
    // format state can be seen to work.
    int decimals = 5;
    AreaPropertyOp(table, 1, AreaProperty::kDecimals, decimals, Cell(1, 1));
    int background = 6;
    AreaPropertyOp(table, 1, AreaProperty::kBackColor, background, Cell(1, 1));
    ASSERT_EQ(Batch(QStringLiteral("data")), 0);
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(3), 1, 1, 0, false), TableStatus::kOk);
    EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("文字")), 1, 2, 0, false), TableStatus::kOk);
    EXPECT_EQ(Batch(QStringLiteral("clear A1:B1")), 0);
    CellValue number, text;
    EXPECT_EQ(table.GetCellValue(number, 1, 1, 0), TableStatus::kOk);
    EXPECT_EQ(table.GetCellValue(text, 1, 2, 0), TableStatus::kOk);
    EXPECT_TRUE(number.IsEmpty());
    // The character cell is judged by its text, while the number cell must be empty as a value.
    EXPECT_TRUE(text.text.isEmpty());

    ASSERT_EQ(Batch(QStringLiteral("design")), 0);
    EXPECT_EQ(Batch(QStringLiteral("clear A1")), 0);
    EXPECT_EQ(PropertyOf(table, AreaProperty::kDecimals, 1, 1), 2);
    EXPECT_EQ(PropertyOf(table, AreaProperty::kBackColor, 1, 1), 1);
    // In format state a clear without an area is refused.
    EXPECT_EQ(Batch(QStringLiteral("clear")), -1);
}

TEST(FormatLineWords, PositionsAndStyles)
{
    struct Case
    {
        const char* word;
        int kind;
        int number;
    } cases[] = {{"n", 0, 0}, {"b", 0, 3}, {"/", 0, 5}, {"u", 1, 0}, {"s2", 1, 6}, {"s3", 1, 7}, {"x", -1, 0}};
    // ParseLineWord returns the kind, 0 or 1 for the two groups of words and -1 for an unknown
    // one, and hands the number back by reference. For s2 that is kind 1 with number 6.
    for (const Case& c : cases) {
        int number = 0;
        EXPECT_EQ(CFormatCommands::ParseLineWord(QString::fromLatin1(c.word), number), c.kind) << c.word;
        // For an unknown word nothing is expected of the number, so it is not compared.
        if (c.kind >= 0) {
            EXPECT_EQ(number, c.number) << c.word;
        }
    }
}

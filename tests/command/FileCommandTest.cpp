/*
 * Runs the file, text exchange, switch and recalculation commands one by one in batch mode and
 * checks their return codes, messages, current table and files. The commands of a test share one
 * interpreter, so a report opened by one stays current for the next, and their order matters.
 * Refused commands return -1 here, while success is 0 or 1 depending on the command. Reports are
 * written to disk and closed by a helper before a command opens them. Field splitting is tested by
 * itself, without an interpreter.
 */
#include "command/BatchFileText.h"
#include "command/FileCommandsTempFolder.h"
#include "command/SwitchCommands.h"
#include "command/TextImport.h"
#include "tests/command/BatchTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QFileInfo>

namespace {

// A report of one page in data state whose cells A1:B2 hold 1.5, 2, "x,y" and 4.
QString MakeReport(const QString& path)
{
    // The table lives just for this function. It is closed on return, so a command can then open
    // the file as one that is not in use.
    const std::unique_ptr<CTable> table = OpenedTable(path);
    EXPECT_EQ(table->File().SetPageCount(1), TableStatus::kOk);
    // The writes below pass page 0, the current page, so page 1 has to exist and be current before
    // them.
    EXPECT_EQ(table->SetCurrentPage(1), 0);
    EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(1.5), 1, 1, 0, false), TableStatus::kOk);
    EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(2), 2, 1, 0, false), TableStatus::kOk);
    EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(4), 2, 2, 0, false), TableStatus::kOk);
    EXPECT_EQ(table->Flush(), 0);
    return path;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? CBatchFileText::Decode(file.readAll()) : QString();
}

} // namespace

TEST_F(BatchTest, NewMakesAReportInFormatStateInAPrivateFolder)
{
    EXPECT_EQ(Run(QStringLiteral("new"), CShlInterpreter::kModeBatch), 0);
    CTable* table = m_pInterpreter->GetCurrentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsInFormatState());
    const QFileInfo folder(FileCommandsTempFolder::Path());
    EXPECT_EQ(QFileInfo(table->GetPathName()).absolutePath(), folder.absoluteFilePath());
    // The mask keeps the read and write bits of the group and of others, and none of them may be
    // set. The owner's bits are not looked at.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(BatchTest, OpenFailuresStopWithTheirTexts)
{
    // Covers a missing name, a file that is not there, a wrong suffix and a number in place of a
    // name. The .xls file is not created either, yet its message is about the file type, so the
    // suffix is judged before the file is looked for.
    struct Case
    {
        QString command;
        QString text;
    } cases[] = {
        {QStringLiteral("open"), QStringLiteral("OPEN命令后面接文件名!")},
        {QStringLiteral("open \"%1\"").arg(m_dir.filePath(QStringLiteral("none"))), QStringLiteral("文件不存在!")},
        {QStringLiteral("open report \"%1\"").arg(m_dir.filePath(QStringLiteral("a.xls"))),
         QStringLiteral("请打开Tarvik报表文件!")},
        {QStringLiteral("open 12"), QStringLiteral("OPEN命令格式不对!")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.command, CShlInterpreter::kModeBatch), -1) << c.command.toStdString();
        // Status texts pile up over the cases, so the newest one is compared.
        EXPECT_EQ(StatusTexts().last(), c.text) << c.command.toStdString();
    }
}

TEST_F(BatchTest, SaveAsWritesACopyThatBecomesCurrent)
{
    const QString source = MakeReport(m_dir.filePath(QStringLiteral("source.rep")));
    ASSERT_EQ(Run(QStringLiteral("open \"%1\"").arg(source), CShlInterpreter::kModeBatch), 0);
    const QString target = m_dir.filePath(QStringLiteral("copy"));
    // The target has no suffix and the command adds .rep, as the name of the current table shows
    // below. Success is 1 here, not 0.
    EXPECT_EQ(Run(QStringLiteral("save as \"%1\"").arg(target), CShlInterpreter::kModeBatch), 1);
    ASSERT_NE(m_pInterpreter->GetCurrentTable(), nullptr);
    EXPECT_EQ(QFileInfo(m_pInterpreter->GetCurrentTable()->GetPathName()).fileName(), QStringLiteral("copy.rep"));
    CellValue value;
    // Reads A1 of page 1 from the table that is now current: the 1.5 shows that the content was
    // copied along with the name.
    EXPECT_EQ(m_pInterpreter->GetCurrentTable()->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
    EXPECT_DOUBLE_EQ(value.number, 1.5);

    EXPECT_EQ(Run(QStringLiteral("save as \"%1.doc\"").arg(target), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("文件格式不支持!"));
    // Over an existing file the question is asked, and the unattended answer keeps the file.
    const QString other = MakeReport(m_dir.filePath(QStringLiteral("other.rep")));
    // This target exists but is not open, so it gets as far as the overwrite question. The open
    // source further down is refused with a status text instead.
    EXPECT_EQ(Run(QStringLiteral("save as \"%1\"").arg(other), CShlInterpreter::kModeBatch), -1);
    EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("是否要覆盖文件")));
    // The source is still open: it is not overwritten under its table.
    EXPECT_EQ(Run(QStringLiteral("save as \"%1\"").arg(source), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("目标文件已打开不能覆盖!"));
}

TEST_F(BatchTest, CopyOntoAnOpenReportIsRefused)
{
    const QString source = MakeReport(m_dir.filePath(QStringLiteral("open.rep")));
    ASSERT_EQ(Run(QStringLiteral("open \"%1\"").arg(source), CShlInterpreter::kModeBatch), 0);
    // Copying a report onto itself is the simplest case of an open target. The target in the next
    // command does not exist, so what stops that one is its suffix.
    EXPECT_EQ(Run(QStringLiteral("copy to \"%1\"").arg(source), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("目标文件已打开不能覆盖!"));
    EXPECT_EQ(Run(QStringLiteral("copy to \"%1\"").arg(m_dir.filePath(QStringLiteral("b.txt"))),
                  CShlInterpreter::kModeBatch),
              -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("不能拷贝到非REP文件!"));
}

TEST_F(BatchTest, CloseAllWritesBackAndLeavesNoCurrentTable)
{
    const QString source = MakeReport(m_dir.filePath(QStringLiteral("kept.rep")));
    ASSERT_EQ(Run(QStringLiteral("open \"%1\"").arg(source), CShlInterpreter::kModeBatch), 0);
    // The 9 goes into the open table and no `save` follows, so it can reach the file just through
    // `close all`.
    EXPECT_EQ(m_pInterpreter->GetCurrentTable()->SetCellValue(CellValue::OfNumber(9), 1, 2, 0, false),
              TableStatus::kOk);
    EXPECT_EQ(Run(QStringLiteral("close all"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), nullptr);
    // The interpreter has let go of the report by now, so this table is read anew from the file.
    const std::unique_ptr<CTable> reopened = OpenedTable(source);
    CellValue value;
    EXPECT_EQ(reopened->GetCellValue(value, 1, 2, 1), TableStatus::kOk);
    EXPECT_DOUBLE_EQ(value.number, 9);
}

TEST_F(BatchTest, OutTextWritesColumnByColumnAndInTextReadsItBack)
{
    const QString source = MakeReport(m_dir.filePath(QStringLiteral("text.rep")));
    ASSERT_EQ(Run(QStringLiteral("open \"%1\"").arg(source), CShlInterpreter::kModeBatch), 0);
    const QString text = m_dir.filePath(QStringLiteral("out.txt"));
    EXPECT_EQ(Run(QStringLiteral("outtext \"%1\" A1:B2").arg(text), CShlInterpreter::kModeBatch), 0);
    // The area is walked down column A and then down column B: 1.5, 2, an empty B1 and 4. The
    // empty cell still takes its place between two commas, and numbers get two decimals.
    EXPECT_EQ(ReadText(text), QStringLiteral("\"A\"\r\n1.50,2.00,,4.00\r\n"));

    const QString input = WriteBatch(QStringLiteral("in.txt"), QStringLiteral("header\r\n7,8\r\n9,10,11,12,13\r\n"));
    // The first line of the input is skipped. Each further line fills one group of the area list:
    // 7 and 8 go to A1:A2, then 9 and 10 to B1:B2, and 11, 12 and 13 find no cell.
    EXPECT_EQ(Run(QStringLiteral("intext \"%1\" A1:A2;B1:B2").arg(input), CShlInterpreter::kModeBatch), 0);
    CTable* table = m_pInterpreter->GetCurrentTable();
    // Indexed by row and then column, so the first pair is A1 and B1, taken from two different
    // input lines.
    const double expected[2][2] = {{7, 9}, {8, 10}};
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 2; ++column) {
            CellValue value;
            EXPECT_EQ(table->GetCellValue(value, row, column, 0), TableStatus::kOk);
            EXPECT_DOUBLE_EQ(value.number, expected[row - 1][column - 1]) << row << "," << column;
        }
    }
    // Fields past the group's cells write nothing beyond the area.
    CellValue outside;
    // B3 is where the 11 would land if the second group ran on down its column.
    EXPECT_EQ(table->GetCellValue(outside, 3, 2, 0), TableStatus::kOk);
    EXPECT_TRUE(outside.IsEmpty());

    EXPECT_EQ(Run(QStringLiteral("outtext \"%1\"").arg(m_dir.filePath(QStringLiteral("x.csv"))),
                  CShlInterpreter::kModeBatch),
              -1);
}

TEST(TextImportFields, QuotedFieldsKeepTheirCommas)
{
    // The comma inside the quotes does not split, so there are four fields and not five. The last
    // one is a bare pair of quotes before a carriage return and still counts as quoted.
    const auto fields = CTextImport::SplitFields(QStringLiteral("\"a,b\",12.5,,\"\"\r"));
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].text, QStringLiteral("a,b"));
    EXPECT_TRUE(fields[0].quoted);
    EXPECT_EQ(fields[1].text, QStringLiteral("12.5"));
    EXPECT_FALSE(fields[1].quoted);
    EXPECT_TRUE(fields[2].text.isEmpty());
    EXPECT_TRUE(fields[3].quoted);
}

TEST_F(BatchTest, SwitchAndRecalculationCommands)
{
    // The table's recalculation, watched through the test engine.
    TableRecalculation recalculation;
    recalculation.allPages = [this](CTable& table) {
        // Goes through the engine page by page, so the engine's list gets one entry for each page
        // and its length can be compared with the page count.
        for (quint32 page = 1; page <= table.GetPageCount(); ++page)
            m_pEngine->RecalcPage(&table, int(page));
        return 0;
    };
    recalculation.onePage = [this](CTable& table, int page) { return m_pEngine->RecalcPage(&table, page); };
    auto switches = std::make_shared<CSwitchCommands>(*m_pInterpreter, recalculation);
    // Both command handlers hold the shared pointer by value, which keeps the switch object alive
    // for as long as one of them is registered.
    m_pInterpreter->RegisterCommand(QStringLiteral("recal"), [switches] { return switches->CmdRecal(); });
    m_pInterpreter->RegisterCommand(QStringLiteral("pagerecal"), [switches] { return switches->CmdPageRecal(); });

    EXPECT_EQ(Run(QStringLiteral("set switch off"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(m_pInterpreter->SwitchOff, 1);
    // Without on or off the command is refused, and the switch keeps the value set before.
    EXPECT_EQ(Run(QStringLiteral("set switch"), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(m_pInterpreter->SwitchOff, 1);

    const QString source = MakeReport(m_dir.filePath(QStringLiteral("calc.rep")));
    ASSERT_EQ(Run(QStringLiteral("open \"%1\"").arg(source), CShlInterpreter::kModeBatch), 0);
    // The report has one page, so two more make the three that the page checks below count on.
    ASSERT_EQ(Run(QStringLiteral("append 2"), CShlInterpreter::kModeBatch), 0);
    CTable* table = m_pInterpreter->GetCurrentTable();
    EXPECT_EQ(table->GetPageCount(), 3u);

    EXPECT_EQ(Run(QStringLiteral("recal"), CShlInterpreter::kModeBatch), 1);
    EXPECT_EQ(m_pEngine->recalculatedPages.size(), 3u);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("计算完毕！"));

    struct Case
    {
        QString command;
        // Without an operand page 1 is recalculated. A 9 is cut to the last of the three pages,
        // but 100000 is above the limit for page numbers and is refused instead of being cut.
        int page; // 0: refused
    } cases[] = {
        {QStringLiteral("pagerecal"), 1},
        {QStringLiteral("pagerecal 9"), 3},
        {QStringLiteral("pagerecal 100000"), 0},
    };
    for (const Case& c : cases) {
        // Entries from the full recalculation or the case before would spoil the count of one.
        m_pEngine->recalculatedPages.clear();
        Run(c.command, CShlInterpreter::kModeBatch);
        if (c.page == 0) {
            EXPECT_TRUE(m_pEngine->recalculatedPages.empty());
            EXPECT_EQ(StatusTexts().last(), QStringLiteral("参数大于ZAQ表页的最大值"));
        } else {
            ASSERT_EQ(m_pEngine->recalculatedPages.size(), 1u) << c.command.toStdString();
            // The entries pair the table with its page; the page is the second part.
            EXPECT_EQ(m_pEngine->recalculatedPages.front().second, c.page);
        }
    }
}

TEST_F(BatchTest, CopyStructureWritesTheFormatWithoutPages)
{
    const QString source = MakeReport(m_dir.filePath(QStringLiteral("form.rep")));
    ASSERT_EQ(Run(QStringLiteral("open \"%1\"").arg(source), CShlInterpreter::kModeBatch), 0);
    // Read before the copy, because afterwards the current table is the new report and the
    // comparison would be with itself.
    const int rows = m_pInterpreter->GetCurrentTable()->File().GetRowCount();
    const QString target = m_dir.filePath(QStringLiteral("empty.rep"));
    EXPECT_EQ(Run(QStringLiteral("copy structure to \"%1\"").arg(target), CShlInterpreter::kModeBatch), 0);
    CTable* copy = m_pInterpreter->GetCurrentTable();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(QFileInfo(copy->GetPathName()).fileName(), QStringLiteral("empty.rep"));
    EXPECT_EQ(copy->File().GetRowCount(), rows);
    CellValue value;
    // A1 can be read in the copy but is empty, while the source holds 1.5 there: the format came
    // over and the data did not.
    EXPECT_EQ(copy->GetCellValue(value, 1, 1, 1), TableStatus::kOk);
    EXPECT_TRUE(value.IsEmpty());

    // The first copy left the target open as the current table, so the same command now fails on
    // the open file.
    EXPECT_EQ(Run(QStringLiteral("copy structure to \"%1\"").arg(target), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("目标文件已打开不能覆盖!"));
    EXPECT_EQ(Run(QStringLiteral("copy structure \"%1\"").arg(target), CShlInterpreter::kModeBatch), -1);
    // A missing `to` is reported as an error number through the engine, while the unknown word
    // `into` below gives a status text.
    EXPECT_EQ(m_pEngine->shownErrors.back(), 67);
    EXPECT_EQ(Run(QStringLiteral("copy into \"%1\"").arg(target), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("命令格式错误，请参考手册。"));
}

/*
 * Runs the total statement as batch text over small reports and checks the page it produces, the
 * status texts and the questions asked. The first group of tests has the sums appended to the
 * report as a new page, the second sends them to another report with "total to". Conditions are
 * not worked out here: pagesHolding and recordsHolding on the engine say which pages and records
 * hold, whatever the condition's text says. RunBatch gives 0 for a finished statement, also when
 * the user answers No, and -1 for a refused one.
 */
#include "tests/command/ConsolidationTestFixture.h"
#include "tests/model/OpenedTable.h"

#include <QFile>

namespace {

class TotalCommandTest : public ConsolidationTest
{
};

TEST_F(TotalCommandTest, SumsThePagesIntoAnAppendedPage)
{
    CTable* table = MakeReport(3, 0);
    const double numbers[3] = {1.5, 2.0, 3.25};
    // Adds up to zero from values that are not zero, to tell a cancelled sum from a cell nobody
    // filled.
    const double cancelling[3] = {4.0, -1.0, -3.0};
    // Page 3 has no text, so the result has to come from page 2 and not simply from the last page.
    const QString texts[3] = {QStringLiteral("甲"), QStringLiteral("乙"), QString()};
    for (quint32 page = 1; page <= 3; ++page) {
        Put(table, 2, 2, page, numbers[page - 1]);
        Put(table, 3, 3, page, cancelling[page - 1]);
        if (!texts[page - 1].isEmpty())
            PutText(table, 1, 1, page, texts[page - 1]);
    }
    // Starts away from both the first and the last page; the command has to end on the new page 4
    // all the same.
    ASSERT_EQ(table->SetCurrentPage(2), 0);

    EXPECT_EQ(RunBatch(QStringLiteral("total")), 0);

    ASSERT_EQ(table->GetPageCount(), 4u);
    EXPECT_EQ(At(table, 2, 2, 4).number, 6.75);
    EXPECT_EQ(At(table, 1, 1, 4).text, QStringLiteral("乙")); // the last page that had a text
    EXPECT_TRUE(At(table, 3, 3, 4).IsEmpty());                // a zero result stays blank
    EXPECT_TRUE(At(table, 5, 4, 4).IsEmpty());
    EXPECT_EQ(table->GetCurrentPage(), 4u);
    // The new page is marked as not yet calculated, while the source pages keep their mark.
    EXPECT_EQ(table->IsPageCalculated(4), 0);
    EXPECT_EQ(table->IsPageCalculated(3), 1);
    EXPECT_EQ(At(table, 2, 2, 1).number, 1.5); // the sources stay as they were
    // Only the four texts from the first page's message on are compared, so anything shown before
    // them doesn't matter.
    EXPECT_EQ(StatusTexts().mid(StatusTexts().indexOf(QStringLiteral("正在汇总第1页")), 4),
              (QStringList{QStringLiteral("正在汇总第1页"), QStringLiteral("正在汇总第2页"),
                           QStringLiteral("正在汇总第3页"), QStringLiteral("汇总完毕!")}));
    // The command must leave recalculation switched on again for the statements after it.
    EXPECT_EQ(GlobalServices().GetCommandBuffer()->m_bSuppressRecalc, 0);
}

TEST_F(TotalCommandTest, PageConditionChoosesThePagesSummed)
{
    CTable* table = MakeReport(3, 0);
    for (quint32 page = 1; page <= 3; ++page)
        Put(table, 2, 2, page, double(page * 10));
    // B2 is above 0 on all three pages, so this list alone leaves page 2 out: 10 + 30 = 40 instead
    // of 60.
    m_pEngine->pagesHolding = {1, 3};

    EXPECT_EQ(RunBatch(QStringLiteral("total for B2 > 0")), 0);

    ASSERT_EQ(table->GetPageCount(), 4u);
    EXPECT_EQ(At(table, 2, 2, 4).number, 40.0);
}

TEST_F(TotalCommandTest, KeysMergeRecordsInTheOrderTheirKeysWereFirstMet)
{
    CTable* table = MakeReport(2, 6);
    PutRecords(table, 1, {{QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}});
    // The keys come in another order than on page 1. The result still follows the first meeting: x
    // with 1 + 20, y with 2 + 10, then the new z.
    PutRecords(table, 2, {{QStringLiteral("y"), 10}, {QStringLiteral("x"), 20}, {QStringLiteral("z"), 5}});
    Put(table, 11, 3, 1, 7); // a fixed cell after the variable area
    Put(table, 11, 3, 2, 8);

    EXPECT_EQ(RunBatch(QStringLiteral("total key V_A")), 0);

    ASSERT_EQ(table->GetPageCount(), 3u);
    const std::vector<std::pair<QString, double>> expected = {
        {QStringLiteral("x"), 21}, {QStringLiteral("y"), 12}, {QStringLiteral("z"), 5}};
    EXPECT_EQ(Records(table, 3), expected);
    // A cell outside the records is summed page by page, 7 + 8, and the keys have no say in it.
    EXPECT_EQ(At(table, 11, 3, 3).number, 15.0);
}

TEST_F(TotalCommandTest, RecordConditionAndSeveralKeysChooseAndSplitTheGroups)
{
    CTable* table = MakeReport(2, 6);
    PutRecords(table, 1, {{QStringLiteral("x"), 1}, {QStringLiteral("x"), 2}});
    PutRecords(table, 2, {{QStringLiteral("x"), 1}, {QStringLiteral("y"), 4}});
    m_pEngine->pagesHolding = {1, 2};
    // Pairs of a page counted from 1 and a record counted from 0, so the missing {2, 1} is the
    // second record of page 2.
    m_pEngine->recordsHolding = {{1, 0}, {1, 1}, {2, 0}}; // record 2 of page 2 is left out

    // The part before the semicolon chooses pages, the part after it records.
    EXPECT_EQ(RunBatch(QStringLiteral("total key V_A, V_B for all; V_B > 0")), 0);

    // The two rows look alike but are different groups: the first is 1 + 1 from the key (x, 1),
    // the second the single 2 from (x, 2). V_B is a key and is summed as well.
    const std::vector<std::pair<QString, double>> expected = {{QStringLiteral("x"), 2}, {QStringLiteral("x"), 2}};
    EXPECT_EQ(Records(table, 3), expected); // (x, 1) twice and (x, 2) once
}

TEST_F(TotalCommandTest, WithoutKeysRecordsAddUpByTheirNumber)
{
    CTable* table = MakeReport(2, 6);
    PutRecords(table, 1, {{QStringLiteral("a"), 1}});
    PutRecords(table, 2, {{QStringLiteral("b"), 10}, {QStringLiteral("c"), 20}});

    EXPECT_EQ(RunBatch(QStringLiteral("total")), 0);

    // Record 0 adds 1 + 10 and takes the text of the later page. Record 1 exists on page 2 only
    // and is carried over as it is.
    const std::vector<std::pair<QString, double>> expected = {{QStringLiteral("b"), 11}, {QStringLiteral("c"), 20}};
    EXPECT_EQ(Records(table, 3), expected);
}

TEST_F(TotalCommandTest, MoreGroupsThanRecordsAsksFirst)
{
    for (const auto answer : {IUiHost::Answer::No, IUiHost::Answer::Yes}) {
        SCOPED_TRACE(answer == IUiHost::Answer::Yes ? "yes" : "no");
        // Drops the report of the previous pass, so each answer meets a fresh one.
        m_tables.clear();
        CTable* table = MakeReport(1, 2);
        PutRecords(table, 1, {{QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}});
        ASSERT_EQ(table->SetCurrentPage(1), 0);
        m_pInterpreter->SwitchOff = 1; // the warning is asked whatever the switch says
        // A third key value on a second page.
        ASSERT_EQ(table->File().SetPageCount(2), 0);
        // The variable area has room for two records, and z makes a third group.
        PutRecords(table, 2, {{QStringLiteral("z"), 3}});
        m_pAnswering->answer = answer;
        m_pHost->m_messages.clear();

        EXPECT_EQ(RunBatch(QStringLiteral("total key V_A")), 0);

        EXPECT_EQ(m_pHost->m_messages.size(), 1);
        // No cancels the total without an error: the statement returned 0 and no page was added.
        if (answer == IUiHost::Answer::No) {
            EXPECT_EQ(table->GetPageCount(), 2u);
        } else {
            ASSERT_EQ(table->GetPageCount(), 3u);
            // After Yes the groups that fit are kept in order of first meeting, and z is lost.
            const std::vector<std::pair<QString, double>> expected = {{QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}};
            EXPECT_EQ(Records(table, 3), expected);
        }
    }
}

TEST_F(TotalCommandTest, RefusedKeysLeaveThePages)
{
    // V_H is well formed and fails only once it is compared with the table's columns, which shows
    // as a status text. The others are refused as an error before any summing starts.
    const struct
    {
        const char* statement;
        int capacity;
        bool thrown; // the key's form is refused while the statement is read
    } cases[] = {
        {"total key V_H", 4, false},     // a column beyond the table
        {"total key A1", 4, true},       // not a record key
        {"total key V_A:V_B", 4, true},  // two columns
        {"total key V_5", 4, true},      // a record, not a column of records
        {"total key V_A", 0, true},      // no variable area
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        m_tables.clear();
        CTable* table = MakeReport(2, c.capacity);
        // Both records are emptied for each case, so a message left by an earlier one can't
        // satisfy the checks.
        m_pEngine->shownErrors.clear();
        m_pHost->m_statusTexts.clear();

        EXPECT_EQ(RunBatch(QString::fromLatin1(c.statement)), -1);

        EXPECT_EQ(table->GetPageCount(), 2u);
        if (c.thrown) {
            EXPECT_EQ(m_pEngine->shownErrors, std::vector<int>{8});
        } else {
            EXPECT_TRUE(StatusShown(QStringLiteral("区域错误！")));
        }
    }
}

// Sums a two-page source into a report file at m_target. B2 holds 3 and 4, so a 7 there marks a
// finished total.
class TotalToCommandTest : public ConsolidationTest
{
protected:
    void SetUp() override
    {
        ConsolidationTest::SetUp();
        m_pSource = MakeReport(2, 4);
        Put(m_pSource, 2, 2, 1, 3);
        Put(m_pSource, 2, 2, 2, 4);
        PutRecords(m_pSource, 1, {{QStringLiteral("k"), 5}});
        // Page 2 is made current so that a test can see whether the command moves the source's
        // page.
        ASSERT_EQ(m_pSource->SetCurrentPage(2), 0);
        m_target = m_dir.filePath(QStringLiteral("target.rep"));
    }
    // A report of three pages at the target path, in a format of its own.
    void MakeOldTarget()
    {
        // Differs from the source in page count and row count, so either one tells afterwards
        // whether the file was overwritten.
        auto old = OpenedTable(m_target);
        ASSERT_EQ(old->File().SetPageCount(3), 0);
        ASSERT_EQ(old->Flush(), 0);
    }
    int RunTotalTo(const QString& name) { return RunBatch(QStringLiteral("total to \"%1\"").arg(name)); }
    // The target as the command left it, read from its file.
    std::unique_ptr<CTable> ReadTarget()
    {
        // The tables the command opened are flushed before they are dropped; otherwise the file
        // read next could lack their changes.
        for (auto& owned : m_pOpening->owned)
            EXPECT_EQ(owned->Flush(), 0);
        m_pOpening->owned.clear();
        auto table = OpenedTable(m_target);
        return table;
    }

    CTable* m_pSource = nullptr;
    QString m_target;
};

TEST_F(TotalToCommandTest, WritesTheSumsIntoPageOneOfANewReport)
{
    // Three repeats make 51 characters, enough for the text to be kept among the table's long
    // strings. The digit added below tells the two pages apart.
    const QString longText = QStringLiteral("一段超过三十二个字符的很长的文字，").repeated(3);
    PutText(m_pSource, 1, 1, 1, longText + QStringLiteral("1"));
    PutText(m_pSource, 1, 1, 2, longText + QStringLiteral("2"));
    ASSERT_EQ(m_pSource->SetCurrentPage(2), 0);

    EXPECT_EQ(RunTotalTo(m_target), 0);

    EXPECT_TRUE(m_pHost->m_messages.isEmpty()); // nothing to overwrite, nothing asked
    EXPECT_EQ(m_pSource->GetPageCount(), 2u);
    EXPECT_EQ(m_pSource->GetCurrentPage(), 2u);
    // The command works on another table for a while and has to hand the source back as the
    // current one.
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), m_pSource);
    EXPECT_EQ(m_pInterpreter->m_bReleasePending, 1);
    auto target = ReadTarget();
    ASSERT_EQ(target->GetPageCount(), 1u);
    EXPECT_EQ(target->File().GetRowCount(), kRows);
    EXPECT_EQ(target->File().GetVarAreaCapacity(), 4);
    EXPECT_EQ(At(target.get(), 2, 2, 1).number, 7.0);
    const std::vector<std::pair<QString, double>> expected = {{QStringLiteral("k"), 5}};
    EXPECT_EQ(Records(target.get(), 1), expected);
    EXPECT_EQ(target->IsPageCalculated(1), 0);
    CellValue text;
    // This call counts rows and columns from 0, so (0, 0) is the cell written above as (1, 1).
    ASSERT_EQ(target->ReadCellForCalc(0, 0, 1, text), 0);
    EXPECT_EQ(text.text, longText + QStringLiteral("2"));
    QStringList stored; // no long text of the source's pages came along with the format
    for (int i = 0; i < target->LongStrings().Count(); ++i) {
        // Slots may be empty, and only those with a text count as stored.
        if (!target->LongStrings().Text(i).isEmpty())
            stored << target->LongStrings().Text(i);
    }
    EXPECT_EQ(stored, QStringList{longText + QStringLiteral("2")});
}

TEST_F(TotalToCommandTest, AnExistingReportIsOverwrittenOnlyWhenAllowed)
{
    // With the switch at 1 nothing is asked and the file is overwritten, even though the prepared
    // answer is No.
    const struct
    {
        int switchOff;
        IUiHost::Answer answer;
        bool asked;
        bool overwritten;
    } cases[] = {{0, IUiHost::Answer::No, true, false},
                 {0, IUiHost::Answer::Yes, true, true},
                 {1, IUiHost::Answer::No, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchOff * 10 + int(c.answer));
        // Each case starts from a new three-page target, since the one before may have replaced
        // it.
        QFile::remove(m_target);
        MakeOldTarget();
        m_pInterpreter->SwitchOff = c.switchOff;
        m_pAnswering->answer = c.answer;
        m_pHost->m_messages.clear();

        EXPECT_EQ(RunTotalTo(m_target), 0);

        EXPECT_EQ(m_pHost->m_messages.size(), c.asked ? 1 : 0);
        auto target = ReadTarget();
        EXPECT_EQ(target->GetPageCount(), c.overwritten ? 1u : 3u);
        EXPECT_EQ(target->File().GetRowCount() == kRows, c.overwritten);
        EXPECT_EQ(m_pSource->GetPageCount(), 2u);
    }
}

TEST_F(TotalToCommandTest, TheSourcesOwnFileTakesAnAppendedPage)
{
    // Naming the source itself behaves like a plain total: the sum 3 + 4 goes to a new page 3, and
    // there is no question about overwriting.
    EXPECT_EQ(RunTotalTo(m_pSource->GetPathName()), 0);

    ASSERT_EQ(m_pSource->GetPageCount(), 3u);
    EXPECT_EQ(At(m_pSource, 2, 2, 3).number, 7.0);
    EXPECT_EQ(At(m_pSource, 2, 2, 1).number, 3.0); // page 1 is never overwritten
    EXPECT_TRUE(m_pHost->m_messages.isEmpty());
}

TEST_F(TotalToCommandTest, AFileThatIsNoReportIsRefusedAndNothingWritten)
{
    const QString sheet = m_dir.filePath(QStringLiteral("target.xls"));

    EXPECT_EQ(RunTotalTo(sheet), -1);

    EXPECT_FALSE(QFile::exists(sheet));
    EXPECT_TRUE(m_pOpening->openedPaths.contains(sheet)); // the run context gave its refusal
    EXPECT_EQ(m_pSource->GetPageCount(), 2u);
}

TEST_F(TotalToCommandTest, ARefusedKeyLeavesTheTargetAlone)
{
    MakeOldTarget();
    // No question could hold an overwrite back here, so the refused key alone has to protect the
    // target.
    m_pInterpreter->SwitchOff = 1;

    EXPECT_EQ(RunBatch(QStringLiteral("total to \"%1\" key V_H").arg(m_target)), -1);

    EXPECT_TRUE(StatusShown(QStringLiteral("区域错误！")));
    // The keys have to be checked before the target is opened, because opening comes ahead of
    // replacing its contents.
    EXPECT_TRUE(m_pOpening->openedPaths.isEmpty()); // the target was not even opened
    EXPECT_EQ(ReadTarget()->GetPageCount(), 3u);
}

} // namespace

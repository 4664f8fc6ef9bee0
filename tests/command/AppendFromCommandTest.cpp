/*
 * Runs `append from` as a batch command and checks which source pages reach the target, what
 * status is shown and what is recalculated. Each test starts with a saved source of three pages,
 * makes a target of one page and then appends. With a condition the fake engine names the pages
 * that hold, and a source of another format is refused; without one the whole source comes, by
 * force if the formats differ. Appended pages are recalculated after they are in place.
 */
#include "command/BatchFileCommandSet.h"
#include "tests/command/ConsolidationTestFixture.h"


namespace {

class AppendFromCommandTest : public ConsolidationTest
{
protected:
    void SetUp() override
    {
        ConsolidationTest::SetUp();
        InstallBatchCommandSet(*m_pInterpreter); // `append` of the page commands hands `from` over
        // The second argument sets the format: targets made with 4 match this source, those made
        // with 6 do not.
        m_pSource = MakeReport(3, 4);
        for (quint32 page = 1; page <= 3; ++page)
            Put(m_pSource, 2, 2, page, 100.0 + page);
        // The command gets the source as a file path, so its pages are written out first.
        ASSERT_EQ(m_pSource->Flush(), 0);
    }
    // The command does not name a target. The tests expect the pages in the table made here, after
    // the source, and expect it to be the current table afterwards.
    CTable* MakeTarget(int capacity)
    {
        CTable* target = MakeReport(1, capacity);
        Put(target, 2, 2, 1, 1.0);
        return target;
    }
    int Append(const QString& tail) { return RunBatch(QStringLiteral("append from ") + tail); }
    QString SourceName() const { return QStringLiteral("\"%1\"").arg(m_pSource->GetPathName()); }

    CTable* m_pSource = nullptr;
};

TEST_F(AppendFromCommandTest, PageConditionChoosesTheSourcePages)
{
    CTable* target = MakeTarget(4);
    // The engine's list decides and not the text of the condition: B2 of source page 2 holds 102,
    // which is above 0, yet the page is left out.
    m_pEngine->pagesHolding = {1, 3};

    EXPECT_EQ(Append(SourceName() + QStringLiteral(" for B2 > 0")), 0);

    ASSERT_EQ(target->GetPageCount(), 3u);
    EXPECT_EQ(At(target, 2, 2, 1).number, 1.0);
    EXPECT_EQ(At(target, 2, 2, 2).number, 101.0);
    EXPECT_EQ(At(target, 2, 2, 3).number, 103.0);
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), target);
    EXPECT_TRUE(StatusShown(QStringLiteral("追加完毕！")));
    // Just the appended pages, in order; page 1 was there before and is not calculated again.
    const std::vector<std::pair<CTable*, int>> recalculated = {{target, 2}, {target, 3}};
    EXPECT_EQ(m_pEngine->recalculatedPages, recalculated);
    EXPECT_EQ(GlobalServices().GetCommandBuffer()->m_bSuppressRecalc, 0);
}

TEST_F(AppendFromCommandTest, AFailedRecalculationOfAnAppendedPageFailsTheCommand)
{
    CTable* target = MakeTarget(4);
    m_pEngine->pagesHolding = {1, 3};
    // The failure comes when the pages are already in the target, so the command returns -1
    // without taking them back.
    m_pEngine->recalcPageResult = -1;

    EXPECT_EQ(Append(SourceName() + QStringLiteral(" for B2 > 0")), -1);

    EXPECT_EQ(target->GetPageCount(), 3u) << "the pages stay appended";
    ASSERT_EQ(m_pEngine->recalculatedPages.size(), 1u) << "the pages after the failed one are not recalculated";
    EXPECT_FALSE(StatusShown(QStringLiteral("追加完毕！")));
}

TEST_F(AppendFromCommandTest, ASourceOfAnotherFormatAppendsNothing)
{
    CTable* target = MakeTarget(6);
    m_pEngine->pagesHolding = {2};

    EXPECT_EQ(Append(SourceName() + QStringLiteral(" for B2 > 0")), -1);

    EXPECT_EQ(target->GetPageCount(), 1u);
    EXPECT_TRUE(StatusShown(QStringLiteral("追加失败！来源表和目标表格式不同。")));
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), target);
    EXPECT_EQ(GlobalServices().GetCommandBuffer()->m_bSuppressRecalc, 0);
    EXPECT_TRUE(m_pEngine->recalculatedPages.empty());
}

TEST_F(AppendFromCommandTest, WithoutAConditionEveryPageComes)
{
    CTable* target = MakeTarget(4);

    EXPECT_EQ(Append(SourceName()), 0);

    ASSERT_EQ(target->GetPageCount(), 4u);
    // The target's own page stays first, so source page 3 with 103 ends up as page 4.
    EXPECT_EQ(At(target, 2, 2, 4).number, 103.0);
}

TEST_F(AppendFromCommandTest, ASourceOfAnotherFormatIsAppendedByForce)
{
    // The same difference in format as in the refused case, but without a condition: the pages
    // come and the status says that the append was forced.
    CTable* target = MakeTarget(6);

    EXPECT_EQ(Append(SourceName()), 0);

    EXPECT_EQ(target->GetPageCount(), 4u);
    EXPECT_TRUE(StatusShown(QStringLiteral("报表格式不同，已执行强行追加！")));
}

TEST_F(AppendFromCommandTest, NamesOfTheSource)
{
    QString bare = m_pSource->GetPathName();
    bare.chop(4); // without ".rep"
    const struct
    {
        QString tail;
        int result;
        QString status; // empty when the pages are appended
    } cases[] = {
        {QString(), -1, QStringLiteral("APPEND FROM 命令后面跟文件名!")},
        {QStringLiteral("\"%1\"").arg(m_dir.filePath(QStringLiteral("missing"))), -1, QStringLiteral("文件不存在!")},
        {QStringLiteral("\"%1\"").arg(bare), 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail.toStdString());
        // A new target for each case, so the page count starts at 1 again. The old status texts
        // are cleared for the same reason: a message from an earlier case would satisfy the check.
        CTable* target = MakeTarget(4);
        m_pHost->m_statusTexts.clear();

        EXPECT_EQ(Append(c.tail), c.result);

        // An empty status marks success, with 1 + 3 = 4 pages; after an error the target keeps its
        // single page.
        EXPECT_EQ(target->GetPageCount(), c.status.isEmpty() ? 4u : 1u);
        if (!c.status.isEmpty()) {
            EXPECT_TRUE(StatusShown(c.status));
        }
    }
}

} // namespace

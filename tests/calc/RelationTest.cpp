/*
 * Tests how a statement finds the page and the records of another report it reads. Some tests run
 * a whole assignment through AssignFromB and look at the cells. The others call m_relations
 * directly: CollectFileReferences sorts the references into a StatementState, and the later calls
 * answer from its lists and its statementPage. The tests build main.rep after the reports it
 * reads, and unqualified names in a statement then mean main.rep.
 */
#include "EvalTestFixture.h"

#include "calc/ExpressionCopy.h"
#include "calc/RelationFiles.h"

namespace {

// Two reports whose pages carry a year and a month: the statement's report "main.rep" and the report "b.rep"
// whose page is chosen by the relation clauses.
class RelationTest : public EvalBench
{
protected:
    // The keyword numbers for the names 年 and 月 that the relation clauses use.
    static constexpr int kYear = 2;
    static constexpr int kMonth = 4;
    struct PageKeys { int year; int month; double a1; };

    // The evaluator's parts are members of the base class, so they exist before m_relations is
    // built on them.
    RelationTest() : m_relations(*m_binding, *m_evaluator, *m_conditions) {}

    CTable& ReportWithPages(const QString& name, std::initializer_list<PageKeys> pages)
    {
        CTable& table = NewReport(name, quint32(pages.size()));
        int row = 1;
        int column = 1;
        // The keyword cells are dealt with before the pages get their values: the year at row 1,
        // column 1, and the month beside it at column 2.
        EXPECT_EQ(table.AccessKeywordCell(1, kYear, row, column), 0);
        column = 2;
        EXPECT_EQ(table.AccessKeywordCell(1, kMonth, row, column), 0);
        quint32 page = 1;
        for (const PageKeys& keys : pages) {
            EXPECT_EQ(table.SetPageKeyword(kYear, CellValue::OfNumber(keys.year), page, false), 0);
            EXPECT_EQ(table.SetPageKeyword(kMonth, CellValue::OfNumber(keys.month), page, false), 0);
            // The number goes to row 2, column 1, which is the cell the statements call A2.
            SetNumber(2, 1, keys.a1, page);
            ++page;
        }
        // Written out, so that the file on disk holds the pages too.
        EXPECT_EQ(table.Flush(), 0);
        return table;
    }

    RelationItem Relation(const QString& master, const QString& detail)
    {
        return {Expression(master), Expression(detail)};
    }

    // let A2 = "b"->A2 over every page, with the relation clauses given.
    int AssignFromB(const std::vector<RelationItem>& relations)
    {
        AssignmentStatement statement;
        statement.assignments.push_back({Expression(QStringLiteral("A2")), Expression(QStringLiteral("\"b\"->A2")), {}});
        // Makes the one assignment run on each page of the statement's report, so that a single
        // call shows the page chosen for each of them.
        statement.pageCondition = Condition(QStringLiteral("all"));
        statement.mainRelations = relations;
        return m_assignment->ExecuteAssignment(statement);
    }

    CRelationFiles m_relations;
};

TEST_F(RelationTest, RelationClausesChooseThePageOfTheOtherReport)
{
    struct Case
    {
        const char* name;
        bool withMonth;
        double expected[3];
    };
    // With the year alone, main page 1 (2005) stops at b's page 1 and gets 10; with the month it
    // needs (2005, 2), b's page 2, and gets 20. Main page 2 gets 30 from (2004, 2) both times. For
    // 2003 there is no page in b, so main page 3 keeps its own 7.
    const Case cases[] = {
        // Main pages (2005, 2), (2004, 2), (2003, 1); b pages (2005, 1), (2005, 2), (2004, 2).
        {"year only: the first page of b with the same year", false, {10, 30, 7}},
        {"year and month: both must match", true, {20, 30, 7}},
    };
    for (const Case& c : cases) {
        // Closes the last case's tables before reports of the same names are built again.
        m_tables.clear();
        ReportWithPages(QStringLiteral("b.rep"), {{2005, 1, 10}, {2005, 2, 20}, {2004, 2, 30}});
        ReportWithPages(QStringLiteral("main.rep"), {{2005, 2, 7}, {2004, 2, 7}, {2003, 1, 7}});
        // The first name is read in the statement's report, the second in b.
        std::vector<RelationItem> relations{Relation(QStringLiteral("年"), QStringLiteral("\"b\"->年"))};
        if (c.withMonth)
            relations.push_back(Relation(QStringLiteral("月"), QStringLiteral("\"b\"->月")));
        EXPECT_EQ(AssignFromB(relations), 1) << c.name;
        for (quint32 page = 1; page <= 3; ++page)
            EXPECT_EQ(NumberAt(2, 1, page), c.expected[page - 1]) << c.name << ", page " << page;
        // Empties the run's file list, so that the next case does not start with entries of this
        // one.
        m_context->FreeFileList();
    }
}

TEST_F(RelationTest, WithoutARelationTheOtherReportIsReadOnItsFirstPage)
{
    ReportWithPages(QStringLiteral("b.rep"), {{2005, 1, 10}, {2005, 2, 20}});
    ReportWithPages(QStringLiteral("main.rep"), {{2005, 2, 7}, {2004, 2, 7}});
    EXPECT_EQ(AssignFromB({}), 1);
    EXPECT_EQ(NumberAt(2, 1, 1), 10);
    // Page 2 gets 10 too, not the 20 of b's second page: without a clause pages are paired neither
    // by number nor by year.
    EXPECT_EQ(NumberAt(2, 1, 2), 10);
}

TEST_F(RelationTest, RelatedPagesOfListedAndUnlistedReports)
{
    ReportWithPages(QStringLiteral("b.rep"), {{2005, 1, 10}, {2004, 2, 20}});
    ReportWithPages(QStringLiteral("c.rep"), {{2005, 1, 10}});
    CTable& main = ReportWithPages(QStringLiteral("main.rep"), {{2003, 1, 7}, {2004, 1, 7}});
    // The last A2 names no report and means main.rep itself, which is why just two files are
    // listed below.
    CompiledExpr source = Expression(QStringLiteral("\"b\"->A2 + \"c\"->A2 + A2"));
    const std::vector<RelationItem> relations{Relation(QStringLiteral("年"), QStringLiteral("\"b\"->年"))};
    StatementState state;
    CompiledExpr* expressions[] = {&source};
    ASSERT_EQ(m_relations.CollectFileReferences(state, expressions, relations, {}), 0);
    ASSERT_EQ(state.pageRelationFiles.size(), 2u);
    // The files stand in the order the expression names them. The clause speaks of b alone, so c
    // has no relation.
    EXPECT_TRUE(state.pageRelationFiles[0].HasRelation());
    EXPECT_FALSE(state.pageRelationFiles[1].HasRelation());

    const QString b = m_dir.filePath(QStringLiteral("b.rep"));
    const QString c = m_dir.filePath(QStringLiteral("c.rep"));
    // Page 2 of main carries 2004, as does page 2 of b; their months differ, but the clause does
    // not ask for them. c has no relation and gives page 1, and the statement's own report gives
    // the statement's page.
    state.statementPage = 2;
    EXPECT_EQ(m_relations.FindRelatedPage(state, b), 2);
    EXPECT_EQ(m_relations.FindRelatedPage(state, c), 1);
    EXPECT_EQ(m_relations.FindRelatedPage(state, main.GetPathName()), 2);
    // Page 1 carries 2003, which b does not have: -1 means that no page matches.
    state.statementPage = 1;
    EXPECT_EQ(m_relations.FindRelatedPage(state, b), -1);
    EXPECT_EQ(m_relations.PageCountOfFile(b), 2);
    // Records of a report without a record relation: its first one.
    EXPECT_TRUE(state.recordRelationFiles.empty());
    EXPECT_EQ(m_relations.FindRelatedRecord(state, 1, b), 0);

    // A report the statement does not list is opened to check it can be, and given back.
    StatementState empty;
    CTable& d = NewReport(QStringLiteral("d.rep"), 1);
    ASSERT_EQ(d.Flush(), 0);
    // The path is copied out first, because d refers to the table that pop_back destroys.
    const QString dPath = d.GetPathName();
    m_tables.pop_back();
    // d was made after main and is gone now, so main is made the current table again.
    m_interpreter->SetCurrentTable(&main);
    const int before = m_context->OpenedReports().Count();
    EXPECT_EQ(m_relations.FindRelatedPage(empty, dPath), 1);
    // The same count as before shows that the report opened for the check did not stay listed.
    EXPECT_EQ(m_context->OpenedReports().Count(), before);
    EXPECT_EQ(m_relations.FindRelatedPage(empty, m_dir.filePath(QStringLiteral("missing.rep"))), -1);
}

TEST_F(RelationTest, RelationOverTheLastRowPairsPagesByNumber)
{
    ReportWithPages(QStringLiteral("b.rep"), {{2005, 1, 10}, {2004, 2, 20}});
    // The years are set so that pairing by year would show: main page 3 (2005) would then get 10
    // from b's page 1, and main page 1 (2003) would get nothing.
    ReportWithPages(QStringLiteral("main.rep"), {{2003, 1, 7}, {2004, 1, 7}, {2005, 1, 7}});
    EXPECT_EQ(AssignFromB({Relation(QStringLiteral("A##"), QStringLiteral("\"b\"->A##"))}), 1);
    // Page p takes page p of b while b has one; the last page of b counts too.
    EXPECT_EQ(NumberAt(2, 1, 1), 10);
    EXPECT_EQ(NumberAt(2, 1, 2), 20);
    EXPECT_EQ(NumberAt(2, 1, 3), 7);
}

TEST_F(RelationTest, ReferencesAreSortedByHowTheyReadTheOtherReport)
{
    ReportWithPages(QStringLiteral("b.rep"), {{2005, 1, 10}});
    ReportWithPages(QStringLiteral("main.rep"), {{2005, 1, 7}});
    // Five ways of reading: records of b on its current page, two on page 3, a cell on the fixed
    // page 2, and a name of the statement's own report. The two on page 3 share one entry in
    // extraCursors.
    CompiledExpr source = Expression(QStringLiteral("\"b\"->V_A + \"b\"->V_B@3 + \"b\"->V_C@3 + \"b\"->A1@2 + V_A"));
    const std::vector<RelationItem> relations{Relation(QStringLiteral("V_A1"), QStringLiteral("\"b\"->V_A")),
                                              Relation(QStringLiteral("V_B1"), QStringLiteral("\"b\"->V_B1@2"))};
    StatementState state;
    CompiledExpr* expressions[] = {&source};
    // A first call with nothing to collect has to succeed and leave the state ready for the real
    // one.
    ASSERT_EQ(m_relations.CollectFileReferences(state, {}, {}, {}), 0);
    ASSERT_EQ(m_relations.CollectFileReferences(state, expressions, {}, relations), 0);
    // Whole records read on the current page: the report is on both lists; records on page 3: a cursor.
    ASSERT_EQ(state.pageRelationFiles.size(), 1u);
    ASSERT_EQ(state.recordRelationFiles.size(), 1u);
    EXPECT_EQ(state.extraCursors, (std::vector<std::pair<int, int>>{{3, -1}}));
    // Only the first clause reads the report by records: one equality, nothing joined.
    const std::vector<CodeItem>& items = state.recordRelationFiles[0].items;
    // Two operands followed by their operator; a second clause joined to it would have added more
    // items.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.back().kind, CodeKind::Operator);
    EXPECT_EQ(items.back().payload.operatorCode, OP_EQUAL);
    // The clauses were passed as record relations, so the page entry for the same report has none.
    EXPECT_FALSE(state.pageRelationFiles[0].HasRelation());

    // Besides the three lists, the call puts the main record cursor back to -1.
    CRelationFiles::FreeFileReferences(state);
    EXPECT_TRUE(state.pageRelationFiles.empty() && state.recordRelationFiles.empty() && state.extraCursors.empty());
    EXPECT_EQ(state.mainRecordCursor, -1);
}

TEST_F(RelationTest, ReferencesWithoutARelatedPageReadNothing)
{
    ReportWithPages(QStringLiteral("b.rep"), {{2004, 1, 10}});
    ReportWithPages(QStringLiteral("main.rep"), {{2003, 1, 7}});
    CompiledExpr source = Expression(QStringLiteral("\"b\"->A2"));
    const std::vector<RelationItem> relations{Relation(QStringLiteral("年"), QStringLiteral("\"b\"->年"))};
    StatementState state;
    CompiledExpr* expressions[] = {&source};
    ASSERT_EQ(m_relations.CollectFileReferences(state, expressions, relations, {}), 0);
    state.statementPage = 1;
    // Resolving writes page numbers into the area descriptors, so it works on a copy; the source
    // can then be resolved afresh for another statement page.
    CExpressionCopy copy;
    ASSERT_TRUE(copy.CopyFrom(source));
    // The years 2003 and 2004 do not match. That is no error: the call returns 0 and marks the
    // area with kNoPageFound.
    EXPECT_EQ(m_relations.ResolveFilePageSelections(state, copy.Expr()), 0);
    EXPECT_EQ(copy.Expr().items[0].payload.area->page, COperandBinding::kNoPageFound);
    // The statement's own code keeps its current-page mark.
    EXPECT_FALSE(source.items[0].payload.area->HasPage());
}

} // namespace

// Statements over two reports typed as users type them: the relation clause chooses the page of the other
// report that belongs to each page of the current one.
#include "tests/command/CalcEngineBench.h"

namespace {

class RelationStatementTest : public CalcEngineBench
{
protected:
    static constexpr int kYear = 2;

    // Reports named in statements are looked for in the current folder.
    RelationStatementTest() : m_savedDir(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~RelationStatementTest() override { QDir::setCurrent(m_savedDir); }

    // A report whose pages carry the years given (placed in A1) and the figures given in A2; made current.
    CTable& Report(const QString& name, const std::vector<std::pair<int, double>>& pages)
    {
        CTable& table = NewReport(quint32(pages.size()), name);
        int row = 1;
        int column = 1;
        EXPECT_EQ(table.AccessKeywordCell(1, kYear, row, column), 0);
        quint32 page = 1;
        for (const auto& [year, figure] : pages) {
            EXPECT_EQ(table.SetPageKeyword(kYear, CellValue::OfNumber(year), page, false), 0);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(figure), 2, 1, page, false), 0);
            ++page;
        }
        EXPECT_EQ(table.Flush(), 0);
        return table;
    }
    double A2(CTable& table, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, 2, 1, page), TableStatus::kOk);
        return value.number;
    }

private:
    QString m_savedDir;
};

TEST_F(RelationStatementTest, LetTakesTheRelatedPageOfTheOtherReport)
{
    Report(QStringLiteral("b.rep"), {{2005, 50}, {2003, 30}, {2004, 40}});
    CTable& main = Report(QStringLiteral("main.rep"), {{2003, 0}, {2004, 0}, {2005, 0}, {2006, 9}});
    ASSERT_GE(Run(QStringLiteral("let a2 = \"b\"->a2 for all relation 年 with \"b\"->年")), 0);
    const double expected[] = {30, 40, 50, 9}; // no page of b has the year 2006: the cell stays
    for (quint32 page = 1; page <= 4; ++page)
        EXPECT_EQ(A2(main, page), expected[page - 1]) << page;
}

TEST_F(RelationStatementTest, CheckComparesWithTheRelatedPage)
{
    Report(QStringLiteral("b.rep"), {{2005, 50}, {2003, 30}});
    Report(QStringLiteral("main.rep"), {{2003, 30}, {2005, 50}});
    Run(QStringLiteral("check a2 = \"b\"->a2 for all relation 年 with \"b\"->年 message \"不符\""));
    EXPECT_TRUE(m_host->messages.isEmpty()) << m_host->messages.join(u'|').toStdString();
    // Without the relation both pages are compared with page 1 of b, and page 1 fails.
    Run(QStringLiteral("check a2 = \"b\"->a2 for all message \"不符\""));
    EXPECT_EQ(m_host->messages, QStringList{QStringLiteral("不符")});
}

TEST_F(RelationStatementTest, CompilerSeesTheStatementNotTheProgressText)
{
    CTable& main = Report(QStringLiteral("main.rep"), {{2003, 0}});
    const QString statement = QStringLiteral("let a2 = 5");
    ASSERT_GE(Run(statement), 0);
    EXPECT_EQ(A2(main, 1), 5);
    // The batch run composed its progress text into the command buffer; the statement copy is unchanged.
    EXPECT_TRUE(GlobalServices().GetCommandBuffer()->CommandText().startsWith(statement + QStringLiteral("计算")));
    EXPECT_EQ(m_context->CommandText(), statement);
}

} // namespace

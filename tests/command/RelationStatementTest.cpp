// Statements over two reports typed as users type them: the relation clause chooses the page of the other
// report that belongs to each page of the current one.
#include "command/CalcStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "tests/calc/EvalTestFixture.h"

namespace {

class RelationStatementTest : public ::testing::Test
{
protected:
    static constexpr int kYear = 2;

    RelationStatementTest()
    {
        auto host = std::make_unique<RecordingHost>();
        m_host = host.get();
        GlobalServices().SetUiHost(std::move(host));
        m_context = std::make_unique<CRunContext>();
        auto interpreter = MakeShlInterpreter(*m_context);
        m_interpreter = interpreter.get();
        GlobalServices().SetInterpreter(std::move(interpreter));
        CTable::SetServices({});
        m_savedDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    ~RelationStatementTest() override
    {
        m_interpreter->Compiler().FreeAllTracked();
        m_context->FreeFileList();
        m_interpreter->SetCurrentTable(nullptr);
        m_tables.clear();
        QDir::setCurrent(m_savedDir);
        GlobalServices().SetInterpreter(std::make_unique<CBasicShlInterpreter>());
        GlobalServices().SetUiHost(std::make_unique<CHeadlessUiHost>());
    }

    // A report whose pages carry the years given (placed in A1) and the figures given in A2; made current.
    CTable& Report(const QString& name, const std::vector<std::pair<int, double>>& pages)
    {
        auto table = std::make_unique<CTable>(m_dir.filePath(name));
        CTable::ThrowPendingTableError();
        CTableFile& file = table->File();
        for (int row = 1; row <= file.GetRowCount(); ++row)
            file.SetCellType(row, 1, 1);
        file.RecomputeLayout();
        EXPECT_EQ(file.SetPageCount(quint32(pages.size())), 0);
        int row = 1;
        int column = 1;
        EXPECT_EQ(table->AccessKeywordCell(1, kYear, row, column), 0);
        quint32 page = 1;
        for (const auto& [year, figure] : pages) {
            EXPECT_EQ(table->SetPageKeyword(kYear, CellValue::OfNumber(year), page, false), 0);
            EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(figure), 2, 1, page, false), 0);
            ++page;
        }
        table->SetCurrentPage(1);
        EXPECT_EQ(table->Flush(), 0);
        m_tables.push_back(std::move(table));
        m_interpreter->SetCurrentTable(m_tables.back().get());
        return *m_tables.back();
    }
    int Run(const QString& text)
    {
        m_interpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
        GlobalServices().GetCommandBuffer()->SetCommandText(text);
        return m_interpreter->ExecuteCommandText();
    }
    double A2(CTable& table, quint32 page)
    {
        CellValue value;
        table.GetCellValue(value, 2, 1, page);
        return value.number;
    }

    QTemporaryDir m_dir;
    RecordingHost* m_host = nullptr;
    std::unique_ptr<CRunContext> m_context;
    CShlInterpreter* m_interpreter = nullptr; // owned by the services
    std::vector<std::unique_ptr<CTable>> m_tables;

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

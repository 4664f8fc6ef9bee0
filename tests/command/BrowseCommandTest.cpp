/*
 * Runs browse statements with a recording browser installed and checks which areas and titles
 * reach it, or which status text refuses the statement. The browser is installed for the command
 * class, not for one interpreter, so the fixture sets it before each test and takes it out again
 * before the recorder is destroyed. The recorder counts the calls but keeps the areas and titles
 * of the last one only.
 */
#include "command/BrowseCommand.h"
#include "tests/command/ConsolidationTestFixture.h"

namespace {

class RecordingBrowser : public IAreaBrowser
{
public:
    void ShowAreas(CTable&, const std::vector<std::optional<SheetRect>>& shown, const QStringList& shownTitles) override
    {
        ++calls;
        areas.clear();
        // Coordinates are 0-based, so A1:B2 is recorded as 0,0:1,1; a place left empty in the
        // statement becomes a dash.
        for (const auto& area : shown)
            areas.push_back(area ? QStringLiteral("%1,%2:%3,%4")
                                       .arg(area->firstRow)
                                       .arg(area->firstColumn)
                                       .arg(area->lastRow)
                                       .arg(area->lastColumn)
                                 : QStringLiteral("-"));
        titles = shownTitles;
    }
    int calls = 0;
    QStringList areas;
    QStringList titles;
};

class BrowseCommandTest : public ConsolidationTest
{
protected:
    void SetUp() override
    {
        ConsolidationTest::SetUp();
        CBrowseCommand::InstallBrowser(&m_browser);
        MakeReport(1, 0);
    }
    void TearDown() override
    {
        CBrowseCommand::InstallBrowser(nullptr);
        ConsolidationTest::TearDown();
    }
    RecordingBrowser m_browser;
};

TEST_F(BrowseCommandTest, AreasAndTitlesReachTheBrowser)
{
    // An empty place between commas keeps its position in both lists, so the third title still
    // belongs to the third area. Titles may be quoted or bare.
    const struct
    {
        const char* statement;
        QStringList areas;
        QStringList titles;
    } cases[] = {
        {"browse A1:B2", {"0,0:1,1"}, {}},
        {"browse A1:B2, C3 / \"收入\", \"支出\"", {"0,0:1,1", "2,2:2,2"}, {"收入", "支出"}},
        {"browse A1, , B2 / a,, c", {"0,0:0,0", "-", "1,1:1,1"}, {"a", "", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // A browse that was carried out returns 1, not 0.
        EXPECT_EQ(RunBatch(QString::fromUtf8(c.statement)), 1);
        EXPECT_EQ(m_browser.areas, c.areas);
        EXPECT_EQ(m_browser.titles, c.titles);
    }
}

TEST_F(BrowseCommandTest, RefusedOperands)
{
    const struct
    {
        const char* statement;
        const char* status;
    } cases[] = {
        {"browse", "Browse 命令后请跟区域参数!"},
        {"browse / a", "Browse 命令后请跟区域参数!"},
        {"browse A1; B2", "区域错误！"},
        {"browse A1 / a; b", "区域错误！"},
        {"browse F1", "区域错误！"},  // beyond the four columns
        {"browse A1:", "区域错误！"}, // an area that does not parse
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // Several cases expect the same text, so one left from an earlier case must not satisfy a
        // later one.
        m_pHost->m_statusTexts.clear();
        EXPECT_EQ(RunBatch(QString::fromUtf8(c.statement)), -1);
        EXPECT_TRUE(StatusShown(QString::fromUtf8(c.status)));
    }
    EXPECT_EQ(m_browser.calls, 0);
}

} // namespace

/*
 * Runs setfocus statements through the interpreter and checks what they leave behind: the return
 * value, the table's current page, the cursor placements recorded by the shell and the status
 * texts. In interactive mode one statement can change both page and cursor, while batch mode
 * reports success and changes neither. A report in format state refuses the form with a page but
 * still takes a plain cell.
 */
#include "tests/command/ConsolidationTestFixture.h"

namespace {

class SetFocusCommandTest : public ConsolidationTest
{
};

TEST_F(SetFocusCommandTest, MovesTheCursorAndThePage)
{
    const struct
    {
        const char* statement;
        int result;
        quint32 page;       // current page afterwards
        const char* status; // empty when the cursor moves to (row, column)
        // Zero-based: B3:C4 sends the cursor to its first cell, which is row 2, column 1.
        int row, column;
    } cases[] = {
        {"setfocus B3:C4", 0, 1, "", 2, 1},
        {"setfocus C2@3", 0, 3, "", 1, 2},
        {"setfocus A1@@", 0, 3, "", 0, 0},
        {"setfocus A1@4", -1, 1, "页号超出范围!", 0, 0},
        {"setfocus \"other\"->A1", -1, 1, "区域格式错误！", 0, 0},
        {"setfocus F1", -1, 1, "区域参数错误!", 0, 0}, // beyond the four columns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        m_tables.clear();
        CTable* table = MakeReport(3, 0);
        m_shell.cursorPlacements.clear();
        m_pHost->m_statusTexts.clear();

        EXPECT_EQ(Run(QString::fromUtf8(c.statement), CShlInterpreter::kModeInteractive), c.result);

        EXPECT_EQ(table->GetCurrentPage(), c.page);
        if (*c.status == '\0') {
            // Comparing the whole list also proves that one statement places the cursor once.
            EXPECT_EQ(m_shell.cursorPlacements, (std::vector<std::pair<int, int>>{{c.row, c.column}}));
        } else {
            EXPECT_TRUE(StatusShown(QString::fromUtf8(c.status)));
            EXPECT_TRUE(m_shell.cursorPlacements.empty());
        }
    }
}

TEST_F(SetFocusCommandTest, OnlyTheCommandWindowMovesACursor)
{
    CTable* table = MakeReport(3, 0);

    EXPECT_EQ(RunBatch(QStringLiteral("setfocus B2@2")), 0);

    EXPECT_TRUE(m_shell.cursorPlacements.empty());
    EXPECT_EQ(table->GetCurrentPage(), 1u);
}

TEST_F(SetFocusCommandTest, FormatStateTakesNoPage)
{
    CTable* table = MakeReport(3, 0);
    ASSERT_EQ(table->EnterFormatState(), 0);

    EXPECT_EQ(Run(QStringLiteral("setfocus B2@2"), CShlInterpreter::kModeInteractive), -1);
    EXPECT_TRUE(StatusShown(QStringLiteral("请到数据状态使用本命令设置页号！")));
    EXPECT_EQ(Run(QStringLiteral("setfocus B2"), CShlInterpreter::kModeInteractive), 0);
    // A single entry here means the refused B2@2 placed no cursor before B2 did.
    EXPECT_EQ(m_shell.cursorPlacements, (std::vector<std::pair<int, int>>{{1, 1}}));
}

} // namespace

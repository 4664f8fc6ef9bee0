/*
 * Checks the mode word of the interpreter and what depends on it: which bits exclude each other,
 * whether a saved mode byte can be put back, and which target a run mode requires.
 * SetInterpreterMode takes the bits to clear and then the bits to set, and a newly set run mode
 * pushes out the one before it. The remaining tests switch the fake shell's document, table and
 * window to see what the interpreter does when one of them is absent.
 */
#include "tests/command/InterpreterTestSupport.h"
#include "tests/model/OpenedTable.h"

namespace {

// One transition: the word at the start, the two arguments of SetInterpreterMode and the word
// expected afterwards.
struct ModeCase
{
    quint16 before;
    quint8 clear;
    quint8 set;
    quint16 after;
};

class InterpreterModeTest : public InterpreterTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_F(InterpreterTest, NewInterpreterStartsAtModeWord0x70WithoutTarget)
{
    EXPECT_EQ(m_pInterpreter->ModeWord(), 0x70);
    OpenReport(1);
    // No run mode: not even a current document and table make a target.
    EXPECT_FALSE(m_pInterpreter->HasRequiredTarget());
}

TEST_P(InterpreterModeTest, RunModesExcludeEachOtherInTheirOrder)
{
    const ModeCase& c = GetParam();
    // Clearing all eight bits first makes the starting word independent of the 0x70 that a new
    // interpreter has.
    m_pInterpreter->SetInterpreterMode(0xFF, quint8(c.before));
    m_pInterpreter->SetInterpreterMode(c.clear, c.set);
    EXPECT_EQ(m_pInterpreter->ModeWord(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterpreterModeTest,
    ::testing::Values(ModeCase{0x72, 0, 0x01, 0x71},  // interactive replaces batch; 0x70 stays
                      ModeCase{0x7A, 0, 0x01, 0x79},  // analysis combines with interactive
                      ModeCase{0x70, 0, 0x03, 0x70},  // 0x01 then 0x02 remove each other
                      ModeCase{0x71, 0, 0x24, 0x74},  // recalculation with 0x20 removes interactive
                      ModeCase{0x74, 0, 0x02, 0x72},  // batch removes recalculation
                      ModeCase{0x79, 0x08, 0, 0x71})); // clearing one bit leaves the others

TEST_F(InterpreterTest, RestoringWithKeptByteReturnsExactlyToIt)
{
    m_pInterpreter->SetInterpreterMode(0, 0x08);
    // The byte is 0x78 here, 0x70 plus the analysis bit.
    const quint8 kept = m_pInterpreter->TestInterpreterMode(0xFF);
    for (const quint8 bit : {quint8(0x01), quint8(0x24), quint8(0x02)}) {
        m_pInterpreter->SetInterpreterMode(0, bit);
        m_pInterpreter->SetInterpreterMode(0x08, 0);
        // The bits now set are passed as the ones to clear. Setting 0x78 alone over 0x71 would
        // leave 0x01 standing and give 0x79, since analysis and interactive may be set together.
        m_pInterpreter->SetInterpreterMode(m_pInterpreter->TestInterpreterMode(0xFF), kept);
        EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), kept);
    }
}

TEST_F(InterpreterTest, RequiredTargetFollowsRunMode)
{
    OpenReport(1);
    m_pInterpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
    m_pInterpreter->SetCurrentDocument(nullptr);
    EXPECT_TRUE(m_pInterpreter->HasRequiredTarget()); // batch needs only the table
    m_pInterpreter->SetInterpreterMode(0, CShlInterpreter::kModeInteractive);
    EXPECT_FALSE(m_pInterpreter->HasRequiredTarget()); // interactive needs the document too
    m_pInterpreter->SetCurrentDocument(m_shell.document);
    EXPECT_TRUE(m_pInterpreter->HasRequiredTarget());
}

TEST_F(InterpreterTest, WindowOperationsOnTableThatNoWindowShowsChangeNothing)
{
    CTable* table = OpenReport(1);
    // The shell now finds no document for the table. The calls still return 0, so a missing window
    // counts as nothing to do and not as an error.
    m_shell.windowOpen = false;
    EXPECT_EQ(m_pInterpreter->RefreshTableWindow(table, true), 0);
    EXPECT_EQ(m_pInterpreter->MarkTableModified(table), 0);
    EXPECT_EQ(m_pInterpreter->SwitchWindowToDataState(table), 0);
    EXPECT_TRUE(m_shell.pageTabRefreshes.empty());
    EXPECT_EQ(m_shell.modifiedMarks, 0);
}

TEST_F(InterpreterTest, DocumentTableFollowsCurrentDocument)
{
    CTable* table = OpenReport(1);
    // A table that the document does not show. Making it current separates the current table from
    // the document's table until UseDocumentTable returns to the latter.
    const std::unique_ptr<CTable> other = OpenedTable(m_dir.filePath(QStringLiteral("other.rep")));
    m_pInterpreter->SetCurrentTable(other.get());
    EXPECT_FALSE(m_pInterpreter->IsTableOfCurrentDocument());
    EXPECT_EQ(m_pInterpreter->UseDocumentTable(), table);
    m_pInterpreter->SetCurrentDocument(nullptr);
    EXPECT_EQ(m_pInterpreter->UseDocumentTable(), nullptr);
    EXPECT_FALSE(m_pInterpreter->IsTableOfCurrentDocument());
}

TEST_F(InterpreterTest, CursorIsLeftAloneWithoutDocument)
{
    m_shell.currentRow = 4;
    // A marker that differs from the shell's row 4. It survives the first call because no document
    // is current before OpenReport, so callers must initialise the variable themselves.
    int row = 99;
    m_pInterpreter->GetCurrentRow(row);
    EXPECT_EQ(row, 99);
    OpenReport(1);
    m_pInterpreter->GetCurrentRow(row);
    EXPECT_EQ(row, 4);
}

} // namespace

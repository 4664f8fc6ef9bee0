// The reset of the variable area's size and the enabling of the variable-area commands.
#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "tests/document/CalcCommandFixture.h"

TEST_F(CalcCommandTest, CancellingTheVarAreaResetStillMarksTheDocument)
{
    CZaqsDoc* document = NewReport(8, 3);
    ASSERT_NE(document, nullptr);
    CCmdUI before(CommandId::ResetVarArea);
    // The command is disabled until a variable area exists; CmdSetVarArea below creates one with a
    // repeat count of 2.
    document->OnUpdateResetVarArea(before);
    EXPECT_FALSE(before.IsEnabled());
    ASSERT_EQ(document->CmdSetVarArea(1, 3, 2), 1);
    CCmdUI after(CommandId::ResetVarArea);
    document->OnUpdateResetVarArea(after);
    EXPECT_TRUE(after.IsEnabled());

    // The flag is cleared first, so the modified state seen below can only come from the cancelled
    // command.
    document->SetModifiedFlag(false);
    m_dialogs.ScriptCancel("AskResetVarArea");
    ASSERT_TRUE(Run(*document, CommandId::ResetVarArea));
    // The dialog starts from the current count, the 2 given to CmdSetVarArea.
    EXPECT_EQ(m_dialogs.RequestOf<ResetVarAreaFields>(0).count, 2);
    EXPECT_TRUE(document->IsModified());

    m_dialogs.Script("AskResetVarArea", ResetVarAreaFields{4});
    ASSERT_TRUE(Run(*document, CommandId::ResetVarArea));
    EXPECT_EQ(document->GetVarAreaInfo().repeatCount, 4);
}

// The document shell answers the interpreter as the one-window shell of the interpreter's tests does: the table
// of a document and the document of a table, the cursor, the modified mark, the page tabs and the closing.
#include "tests/document/DocumentRoadFixture.h"

namespace {

using DocumentShellSeamTest = DocumentRoadTest;

TEST_F(DocumentShellSeamTest, TheShellAnswersForTheDocumentsItHolds)
{
    EXPECT_FALSE(m_pShell->HasDocumentWindows());
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    IShellHost& shell = *m_pShell;
    EXPECT_TRUE(shell.HasDocumentWindows());
    CTable* table = shell.TableOfDocument(document);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table, document->GetTable());
    EXPECT_EQ(shell.FindDocumentOfTable(table), document);
    EXPECT_EQ(shell.FindDocumentOfTable(nullptr), nullptr);

    shell.PlaceCursor(document, 2, 1);
    EXPECT_EQ(shell.CurrentRow(document), 2);
    EXPECT_EQ(shell.CurrentColumn(document), 1);

    const struct
    {
        const char* what;
        std::function<void()> step;
        bool modified;
    } steps[] = {
        {"page tabs refreshed without a redraw", [&] { shell.RefreshPageTabs(document, table, false); }, false},
        {"page tabs refreshed with a redraw", [&] { shell.RefreshPageTabs(document, table, true); }, true},
        {"marked modified", [&] { shell.MarkDocumentModified(document); }, true},
    };
    for (const auto& step : steps) {
        document->SetModifiedFlag(false);
        step.step();
        EXPECT_EQ(document->IsModified(), step.modified) << step.what;
    }

    shell.CloseDocumentWindow(document);
    EXPECT_FALSE(shell.HasDocumentWindows());
    EXPECT_EQ(shell.ActiveDocument(), nullptr);
}

} // namespace

#pragma once
// The editing commands of a report document run through its command table, with scripted dialogs.
#include "document/CommandRoute.h"
#include "document/DocumentEnvironment.h"
#include "tests/document/DocumentRoadFixture.h"

class EditCommandTest : public DocumentRoadTest
{
protected:
    void SetUp() override
    {
        DocumentRoadTest::SetUp();
        CDocumentEnvironment::Instance().SetDialogs(&m_dialogs);
    }
    void TearDown() override
    {
        CDocumentEnvironment::Instance().SetDialogs(nullptr);
        DocumentRoadTest::TearDown();
    }

    // A new report (format state) of `rows` x `cols`.
    CZaqsDoc* NewReport(int rows, int cols)
    {
        CZaqsDoc* document = m_pShell->NewDocument();
        EXPECT_NE(document, nullptr);
        if (document) {
            EXPECT_EQ(document->CmdSetTableSize(rows, cols), 1);
        }
        return document;
    }
    static void Select(CZaqsDoc& document, CellPos from, CellPos to)
    {
        document.SetSelection(DocSelection{from, from, to});
    }
    static bool Run(CZaqsDoc& document, int id) { return CCommandRoute({&document}).Execute(id); }

    CFakeDocDialogs m_dialogs;
};

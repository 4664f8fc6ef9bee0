#pragma once
// A report splitter (or a whole report window) over the in-memory report of a new 50 x 7 report, its panes
// made by the program's pane factory, with a recording main frame.
#include "tests/view/ViewTestSupport.h"
#include "view/ChildFrame.h"
#include "view/ReportPaneFactory.h"
#include "view/ZaqSplitterWnd.h"

// Records the strip's commands in place of a report window.
class CRecordingReportFrame : public IReportFrame
{
public:
    void OnFrameCommand(int command) override { commands << command; }
    bool ActivationFlag() const override { return activated; }
    void ClearActivationFlag() override { activated = false; }

    QList<int> commands;
    bool activated = false;
};

class ReportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.viewState = NewReportViewState();
        m_model.selection = DocSelection::AtCell(0, 0);
    }

    // A 5-page report in data state, page 1 current.
    void UseFivePagesInDataState()
    {
        m_model.dataState = true;
        m_model.pageCount = 5;
        m_model.currentPage = 1;
    }

    CFakeReportViewModel m_model;
    CFakeMainFrameHost m_mainFrame;
    CReportPaneFactory m_panes{m_model, &m_mainFrame};
};

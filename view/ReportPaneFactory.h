#pragma once
// The panes of a report window: views of its document, talking to the program's main frame.
#include "view/ZaqSplitterWnd.h"

class IMainFrameHost;

class CReportPaneFactory : public IPaneFactory
{
public:
    CReportPaneFactory(IReportViewModel& model, IMainFrameHost* mainFrame) : m_model(model), m_pMainFrame(mainFrame) {}

    CZaqsView* CreatePane(QWidget* parent) override { return new CZaqsView(m_model, m_pMainFrame, parent); }
    void DestroyPane(CZaqsView* pane) override { delete pane; }

private:
    IReportViewModel& m_model;
    IMainFrameHost* m_pMainFrame;
};

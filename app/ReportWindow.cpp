#include "app/ReportWindow.h"

#include "document/DocumentBase.h"
#include "document/IMainFrameHost.h"
#include "document/IReportViewModel.h"
#include "view/ZaqsView.h"

#include <QCloseEvent>
#include <QMdiArea>

#include <set>

// The panes of a report window: views that the document knows while they live. Once the document closes,
// the panes let go of it and are only deleted.
class CReportWindow::CDocumentPanes : public IPaneFactory
{
public:
    CDocumentPanes(CDocumentBase& document, IMainFrameHost* mainFrame)
        : m_document(document), m_model(dynamic_cast<IReportViewModel&>(document)), m_pMainFrame(mainFrame)
    {
    }

    IReportViewModel& Model() const { return m_model; }

    CZaqsView* CreatePane(QWidget* parent) override
    {
        auto* pane = new CZaqsView(m_model, m_pMainFrame, parent);
        m_panes.insert(pane);
        if (!m_bDetached)
            m_document.AddView(pane);
        return pane;
    }

    void DestroyPane(CZaqsView* pane) override
    {
        m_panes.erase(pane);
        if (!m_bDetached)
            m_document.RemoveView(pane);
        delete pane;
    }

    // The document goes: its views are removed from it now, the panes later with the window.
    void Detach()
    {
        if (m_bDetached)
            return;
        for (CZaqsView* pane : m_panes) {
            m_document.RemoveView(pane);
            pane->hide();
        }
        m_bDetached = true;
    }

private:
    CDocumentBase& m_document;
    IReportViewModel& m_model;
    IMainFrameHost* m_pMainFrame;
    std::set<CZaqsView*> m_panes;
    bool m_bDetached = false;
};

CReportWindow::CReportWindow(CDocumentBase& document, CDocTemplate& docTemplate, IMainFrameHost* mainFrame,
                             QWidget* parent)
    : CReportWindow(document, docTemplate, mainFrame, parent, std::make_unique<CDocumentPanes>(document, mainFrame))
{
}

// The pane factory is made before the child frame that uses it, then kept by the window.
CReportWindow::CReportWindow(CDocumentBase& document, CDocTemplate& docTemplate, IMainFrameHost* mainFrame,
                             QWidget* parent, std::unique_ptr<CDocumentPanes> panes)
    : CChildFrame(panes->Model(), *panes, mainFrame, parent)
    , m_document(document)
    , m_template(docTemplate)
    , m_pHost(mainFrame)
    , m_pPanes(std::move(panes))
{
    OnCreateClient();
}

CReportWindow::~CReportWindow()
{
    // The splitter destroys its panes through the factory, which must still be there.
    delete widget();
}

void CReportWindow::InitialUpdateFrame()
{
    setWindowTitle(m_document.GetTitle());
    if (CZaqsView* view = View())
        view->OnInitialUpdate();
    CChildFrame::ActivateFrame(-1);
}

void CReportWindow::ActivateFrame()
{
    setWindowTitle(m_document.GetTitle());
    CChildFrame::ActivateFrame(-1);
    if (CZaqsView* view = View())
        view->GiveFocus();
}

void CReportWindow::DestroyFrame()
{
    // The document goes right after this: the views let go of it now, the window goes when the events run.
    m_pPanes->Detach();
    m_bDestroying = true;
    hide();
    if (QMdiArea* area = mdiArea())
        area->removeSubWindow(this);
    deleteLater();
}

void CReportWindow::closeEvent(QCloseEvent* event)
{
    // The template destroys the window when the document closes; a refused close keeps both.
    event->ignore();
    if (m_bDestroying)
        return;
    if (m_pHost)
        m_pHost->CommitPendingInput();
    (void)m_template.CloseDocumentAsked(&m_document, IUiHost::Answer::No); // a document kept open keeps its window
}

#include "app/ReportWindow.h"

#include "document/DocumentBase.h"
#include "document/IReportViewModel.h"
#include "view/ZaqsView.h"

#include <QCloseEvent>
#include <QMdiArea>

CReportWindow::CReportWindow(CDocumentBase& document, CDocTemplate& docTemplate, IMainFrameHost* mainFrame,
                             QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_template(docTemplate)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto* model = dynamic_cast<IReportViewModel*>(&document)) {
        m_pView = new CZaqsView(*model, mainFrame, this);
        setWidget(m_pView);
        m_document.AddView(m_pView);
    }
}

CReportWindow::~CReportWindow()
{
    if (!m_bDestroying && m_pView)
        m_document.RemoveView(m_pView);
}

void CReportWindow::InitialUpdateFrame()
{
    setWindowTitle(m_document.GetTitle());
    if (m_pView)
        m_pView->OnInitialUpdate();
    showMaximized();
}

void CReportWindow::ActivateFrame()
{
    setWindowTitle(m_document.GetTitle());
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    if (m_pView)
        m_pView->setFocus();
}

void CReportWindow::DestroyFrame()
{
    // The document goes right after this: the view lets go of it now, the window when the events run.
    if (m_pView)
        m_document.RemoveView(m_pView);
    m_bDestroying = true;
    hide();
    if (QMdiArea* area = mdiArea())
        area->removeSubWindow(this);
    deleteLater();
    if (m_pView) {
        m_pView->hide();
        m_pView = nullptr;
    }
}

void CReportWindow::closeEvent(QCloseEvent* event)
{
    // The template destroys the window when the document closes; a refused close keeps both.
    event->ignore();
    if (!m_bDestroying)
        m_template.CloseDocumentAsked(&m_document, IUiHost::Answer::No);
}

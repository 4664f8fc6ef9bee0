#pragma once
// The window of one open report in the main window's MDI area: the report child frame (its splitter with the
// panes and the page tab strip) as the document template's frame. Every pane is a view of the document. Closing
// it takes the File Close road, so the document asks its save question first.
#include "document/DocTemplate.h"
#include "view/ChildFrame.h"

#include <memory>

class CDocumentBase;
class CZaqsView;
class IMainFrameHost;
class IReportViewModel;

class CReportWindow : public CChildFrame, public IDocumentFrame
{
    Q_OBJECT

public:
    // `document` must be a report document (an IReportViewModel).
    CReportWindow(CDocumentBase& document, CDocTemplate& docTemplate, IMainFrameHost* mainFrame,
                  QWidget* parent = nullptr);
    ~CReportWindow() override;

    CDocumentBase& Document() const { return m_document; }
    // The active pane.
    CZaqsView* View() const { return ActiveView(); }

    // IDocumentFrame
    void InitialUpdateFrame() override;
    void ActivateFrame() override;
    void DestroyFrame() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class CDocumentPanes;
    CReportWindow(CDocumentBase& document, CDocTemplate& docTemplate, IMainFrameHost* mainFrame, QWidget* parent,
                  std::unique_ptr<CDocumentPanes> panes);

    CDocumentBase& m_document;
    CDocTemplate& m_template;
    IMainFrameHost* m_pHost;
    std::unique_ptr<CDocumentPanes> m_pPanes;
    bool m_bDestroying = false;
};

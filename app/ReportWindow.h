#pragma once
// The plain window of one open report in the main window's MDI area, until the report child frame with its
// splitter and page tabs takes its place: one grid view over the document. Closing it takes the File Close
// road, so the document asks its save question first.
#include "document/DocTemplate.h"

#include <QMdiSubWindow>

class CDocumentBase;
class CZaqsView;
class IMainFrameHost;

class CReportWindow : public QMdiSubWindow, public IDocumentFrame
{
    Q_OBJECT

public:
    CReportWindow(CDocumentBase& document, CDocTemplate& docTemplate, IMainFrameHost* mainFrame,
                  QWidget* parent = nullptr);
    ~CReportWindow() override;

    CDocumentBase& Document() const { return m_document; }
    CZaqsView* View() const { return m_pView; }

    // IDocumentFrame
    void InitialUpdateFrame() override;
    void ActivateFrame() override;
    void DestroyFrame() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CDocumentBase& m_document;
    CDocTemplate& m_template;
    CZaqsView* m_pView = nullptr;
    bool m_bDestroying = false;
};

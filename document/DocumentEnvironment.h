#pragma once
// What the report documents take from the program around them: the main frame, the document dialogs and the
// few settings of the application that the document's commands read. The program sets them once at start-up;
// until then there is no main frame (every call is ignored), every dialog answers Cancel and the settings are
// those of a plain start.
#include "document/IConsClientCompanion.h"
#include "document/IDocDialogs.h"
#include "document/IMainFrameHost.h"

#include <functional>
#include <memory>

class CZaqsDoc;

struct DocumentApplicationSettings
{
    // The option "计算时提示选择账套": the recalculations renew the ERP login first.
    bool askAccountSetOnCalc = false;
    // The program runs a PDF batch: recalculations ask no questions.
    bool pdfBatchRun = false;
    // Renews the ERP login for the account functions; none: nothing to renew.
    std::function<void()> renewErpLogin;
    // The application's two requests to open the next file read-only (taken and cleared by the open).
    bool readOnlyOpenRequest = false;
    bool readOnlyOpenRequest2 = false;
    // The start-up mode in which the format toolbar is left alone.
    bool specialStartupMode = false;
    // Default row height and column width of the views, in pixels at 100 %.
    int defaultRowHeight = 15;
    int defaultColumnWidth = 72;
    // Makes the consolidated-statements companion of a document; none: documents have no companion.
    std::function<std::unique_ptr<IConsClientCompanion>(CZaqsDoc&)> makeConsClientCompanion;
    // Called with the path of every report file just saved (the server copy); none: nothing more happens.
    std::function<void(const QString& reportPath)> afterReportSaved;
};

class IChartPainter;

class CDocumentEnvironment
{
public:
    static CDocumentEnvironment& Instance();

    IMainFrameHost& MainFrame() { return m_pMainFrame ? *m_pMainFrame : m_noMainFrame; }
    void SetMainFrame(IMainFrameHost* host) { m_pMainFrame = host; }
    IDocDialogs& Dialogs() { return m_pDialogs ? *m_pDialogs : m_noDialogs; }
    void SetDialogs(IDocDialogs* dialogs) { m_pDialogs = dialogs; }
    // Draws chart pictures; none in a run without the chart subsystem (charts then show as their frames).
    IChartPainter* ChartPainter() const { return m_pChartPainter; }
    void SetChartPainter(IChartPainter* painter) { m_pChartPainter = painter; }

    DocumentApplicationSettings settings;

private:
    CNoMainFrameHost m_noMainFrame;
    CNoDocDialogs m_noDialogs;
    IMainFrameHost* m_pMainFrame = nullptr;
    IDocDialogs* m_pDialogs = nullptr;
    IChartPainter* m_pChartPainter = nullptr;
};

// Shortcuts.
inline IMainFrameHost& DocumentMainFrame()
{
    return CDocumentEnvironment::Instance().MainFrame();
}
inline IDocDialogs& DocumentDialogs()
{
    return CDocumentEnvironment::Instance().Dialogs();
}

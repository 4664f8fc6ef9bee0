#include "app/WindowedSession.h"

#include "app/FrameUiHost.h"
#include "app/QtDialogsInstall.h"
#include "app/ReportWindow.h"
#include "calc/RunContext.h"
#include "command/BatchFileCommandSet.h"
#include "command/CalcStatementEngine.h"
#include "command/ProgramCore.h"
#include "command/ShlInterpreter.h"
#include "document/DocumentEnvironment.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"

CWindowedSession::CWindowedSession()
{
    CRunContext& context = InstallCoreServices();
    if (!GlobalServices().GetInterpreter()) {
        auto interpreter = MakeShlInterpreter(context);
        CShlInterpreter& shl = *interpreter;
        InstallBatchCommandSet(shl);
        GlobalServices().SetInterpreter(std::move(interpreter));
        ConnectInterpreter(shl, context);
    }
    m_pFrame = std::make_unique<CMainFrame>();
    InstallQtDialogs(m_pFrame.get());
    GlobalServices().SetUiHost(std::make_unique<CFrameUiHost>(*m_pFrame));
    CMainFrame* frame = m_pFrame.get();
    m_pDocuments = std::make_unique<CDocTemplate>(
        QStringLiteral("Zaqs"), [] { return std::make_unique<CZaqsDoc>(); },
        [frame](CDocumentBase& document, CDocTemplate& docTemplate) -> IDocumentFrame* {
            return frame->MakeReportWindow(document, docTemplate);
        });
    m_pFrame->SetDocTemplate(m_pDocuments.get());
    CDocumentEnvironment::Instance().SetMainFrame(m_pFrame.get());
}

CWindowedSession::~CWindowedSession()
{
    // The documents go while their windows and the frame still exist.
    m_pDocuments.reset();
    m_pFrame->SetDocTemplate(nullptr);
    CDocumentEnvironment::Instance().SetMainFrame(nullptr);
    CDocumentEnvironment::Instance().SetDialogs(nullptr);
    GlobalServices().SetAppDialogs(nullptr);
    GlobalServices().SetUiHost(std::make_unique<CHeadlessUiHost>());
    m_pFrame.reset();
}

CDocumentBase* CWindowedSession::Open(const QString& path)
{
    return m_pDocuments->OpenDocumentFile(path);
}

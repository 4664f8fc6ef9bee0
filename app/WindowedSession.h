#pragma once
// The windowed start of the program, until the start-up with its login takes its place: the core services and
// the interpreter (the program's own, over the frame's documents), the main frame with the Qt dialogs behind the dialog seams and the frame's message seam, and
// the report documents' template whose windows live in the frame. A session lives as long as the program's
// window; it leaves the seams as it found them when it goes.
#include "app/MainFrame.h"
#include "document/DocTemplate.h"

#include <memory>

class CDocumentShell;
class CShlInterpreter;

class CWindowedSession
{
public:
    CWindowedSession();
    ~CWindowedSession();
    CWindowedSession(const CWindowedSession&) = delete;
    CWindowedSession& operator=(const CWindowedSession&) = delete;

    CMainFrame& Frame() { return *m_pFrame; }
    CDocTemplate& Documents() { return *m_pDocuments; }
    // Opens a report (a new one for an empty path) in a window of the frame.
    CDocumentBase* Open(const QString& path);

private:
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CDocTemplate> m_pDocuments;
    // How the interpreter reaches the documents of the frame's windows.
    std::unique_ptr<CDocumentShell> m_pShell;
};

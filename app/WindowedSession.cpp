/*
 * Builds the windowed program by hooking one main frame, its document template and the
 * interpreter's shell host into process-wide services, and unhooks them in the destructor. The
 * constructor works from the interpreter to the frame, then to the template and shell that depend
 * on it, and last to the hooks that call back into these objects. Several hooks hold plain
 * pointers to the frame, so they have to be cleared before it is destroyed. Settings are read from
 * the system profile at the start and go back to it through a callback the frame runs on closing.
 */
#include "app/ServerFilesCommand.h"
#include "app/MailTransferCommand.h"
#include "app/WindowedSession.h"

#include "app/PivotBrowserInstall.h"

#include "app/BarStateStore.h"
#include "app/ExportSettingsDlg.h"
#include "app/FrameUiHost.h"
#include "app/wiring/ProgramWiring.h"
#include "app/QtDialogsInstall.h"
#include "app/ReportWindow.h"
#include "calc/RunContext.h"
#include "charts/ChartPainter.h"
#include "command/BatchFileCommandSet.h"
#include "command/BatchFileRunner.h"
#include "command/CalcStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentShell.h"
#include "document/ReportOpenCheck.h"
#include "document/ZaqsDoc.h"
#include "model/ConfigProfile.h"
#include "exchange/XmlExchange.h"
#include "app/DocConsClient.h"
#include "model/GlobalServices.h"
#include "model/Table.h"

namespace {

// What the frame keeps in the system profile when it closes.
void WriteFrameSettings(CMainFrame& frame)
{
    // Without a system profile nothing is kept, just as the constructor then reads nothing.
    CConfigProfile* profile = GlobalServices().GetSystemProfile();
    if (!profile)
        return;
    const QString layout = QString::fromLatin1(CBarStateStore::kProfileName);
    frame.SaveBarLayout(*profile);
    frame.RecentFiles().Write(*profile);
    profile->SetProfileInt(QStringLiteral("SQF"), QStringLiteral("wnd"),
                           frame.IsControlBarVisible(CMainFrame::kCommandWindowId) ? 1 : 0);
    profile->SetProfileString(QStringLiteral("CustomMenu"), QStringLiteral("MenuFile"), frame.RememberedMenuFile());
    // Bar0 is stored as visible whatever the frame shows; Bar9 follows the file manager. Both come
    // after SaveBarLayout, so they win over anything it wrote under the same keys.
    profile->SetProfileInt(layout + QStringLiteral("-Bar0"), QStringLiteral("Visible"), 1);
    profile->SetProfileInt(layout + QStringLiteral("-Bar9"), QStringLiteral("Visible"),
                           frame.IsControlBarVisible(CMainFrame::kFileManagerId) ? 1 : 0);
}

} // namespace

CWindowedSession::CWindowedSession()
{
    // The services start with a stand-in interpreter that runs nothing: the program's own takes its place.
    ProgramSeams seams;
    // The dialogs are looked up at each prompt instead of being captured, so the prompt follows
    // whichever dialogs are installed then; with none it returns no answer.
    seams.readPrompt = [](const QString& title, bool number) -> std::optional<QString> {
        IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
        return dialogs ? dialogs->AskPromptEntry({title, number}) : std::nullopt;
    };
    if (CShlInterpreter* kept = GetShlInterpreter())
        WireAroundInterpreter(*kept, std::move(seams)); // an interpreter that exists already (a test's) is kept
    else
        WireInterpreter(std::move(seams));
    m_pFrame = std::make_unique<CMainFrame>();
    InstallQtDialogs(m_pFrame.get());
    InstallPivotBrowser(m_pFrame.get());
    CChartPainter::Install();
    GlobalServices().SetUiHost(std::make_unique<CFrameUiHost>(*m_pFrame));
    CMainFrame* frame = m_pFrame.get();
    // The first function makes the document, the second asks the frame for its window. The
    // captured frame pointer stays good because the destructor drops the template before the
    // frame.
    m_pDocuments = std::make_unique<CDocTemplate>(
        QStringLiteral("Zaqs"), [] { return std::make_unique<CZaqsDoc>(); },
        [frame](CDocumentBase& document, CDocTemplate& docTemplate) -> IDocumentFrame* {
            return frame->MakeReportWindow(document, docTemplate);
        });
    m_pFrame->SetDocTemplate(m_pDocuments.get());
    m_pShell = std::make_unique<CDocumentShell>(*m_pDocuments);
    // The pointer is used unchecked: one of the two wiring branches above must have left an
    // interpreter installed.
    GetShlInterpreter()->SetShellHost(m_pShell.get());
    InstallMailCommand(*GetShlInterpreter(), m_pFrame.get());
    if (CConfigProfile* profile = GlobalServices().GetSystemProfile()) {
        m_pFrame->RecentFiles().Read(*profile);
        m_pFrame->LoadBarLayout(*profile);
        // LoadStoredCustomMenu is given no path, so the remembered name has to reach the frame
        // first.
        m_pFrame->SetRememberedMenuFile(profile->GetProfileString(QStringLiteral("CustomMenu"), QStringLiteral("MenuFile")));
        m_pFrame->LoadStoredCustomMenu();
    }
    m_pFrame->SetSettingsWriter([](CMainFrame& closing) { WriteFrameSettings(closing); });
    CDocumentEnvironment::Instance().SetMainFrame(m_pFrame.get());
    CDocumentEnvironment::Instance().settings.makeConsClientCompanion = [](CZaqsDoc& document) {
        return std::unique_ptr<IConsClientCompanion>(std::make_unique<CDocConsClient>(document));
    };
    CDocumentEnvironment::Instance().settings.afterReportSaved = &CopySavedReportToServer;
    // The caller's settings are filled in only after the dialog is accepted; a cancelled dialog
    // returns false and leaves them as they came.
    XmlExchange::SetSettingsAsker([frame](CTable& table, XmlExchange::ExportSettings& settings) {
        CExportSettingsDlg dialog(int(table.GetPageCount()), frame);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        settings.allPages = dialog.allPages;
        settings.data = dialog.data;
        settings.format = dialog.format;
        settings.formula = dialog.formula;
        settings.pages = dialog.pages;
        return true;
    });
}

// A shell host is taken from the interpreter only if it is still this session's shell; one set by
// other code meanwhile stays.
CWindowedSession::~CWindowedSession()
{
    XmlExchange::SetSettingsAsker({});
    // The documents go while their windows and the frame still exist; the interpreter keeps no way to them.
    if (CShlInterpreter* interpreter = GetShlInterpreter(); interpreter && interpreter->Shell() == m_pShell.get())
        interpreter->SetShellHost(nullptr);
    m_pDocuments.reset();
    m_pShell.reset();
    m_pFrame->SetDocTemplate(nullptr);
    CDocumentEnvironment::Instance().SetMainFrame(nullptr);
    CDocumentEnvironment::Instance().settings.makeConsClientCompanion = {};
    CDocumentEnvironment::Instance().settings.afterReportSaved = {};
    CDocumentEnvironment::Instance().SetDialogs(nullptr);
    GlobalServices().SetAppDialogs(nullptr);
    // The frame's host refers to the frame, so a headless one takes its place before the frame
    // goes.
    GlobalServices().SetUiHost(std::make_unique<CHeadlessUiHost>());
    m_pFrame.reset();
}

CDocumentBase* CWindowedSession::Open(const QString& path)
{
    // The password comes before the template is involved: a refusal returns null and no document
    // has been made.
    return ReportFilePasswordGiven(path) ? m_pDocuments->OpenDocumentFile(path) : nullptr;
}

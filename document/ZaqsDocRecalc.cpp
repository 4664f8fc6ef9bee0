// The whole-report and current-page recalculations of the document, and the refresh after them.
#include "document/ZaqsDoc.h"

#include "calc/AccountSetLogin.h"
#include "command/ShlInterpreter.h"
#include "command/SwitchCommands.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"

namespace {

// Whether a recalculation started as a side effect may run: not while automatic calculation is off.
bool SideEffectRecalcAllowed()
{
    const CGlobalServices& services = GlobalServices();
    return !(services.m_bExplicitRecalc == 0 && services.m_bAutoCalc == 0);
}

} // namespace

void CZaqsDoc::OnRecalcTable()
{
    if (!m_pTable || m_pTable->GetPageCount() == 0)
        return;
    CShlInterpreter* interpreter = GetShlInterpreter();
    if (interpreter && interpreter->SkipNextTableRecalc) {
        interpreter->SkipNextTableRecalc = 0;
        return;
    }
    if (!SideEffectRecalcAllowed())
        return;
    const DocumentApplicationSettings& settings = CDocumentEnvironment::Instance().settings;
    if (!interpreter || interpreter->SwitchOff == 0) {
        if (AskYesNo(LoadResString(DocumentText::kAskRecalcTable), IUiHost::Answer::Yes) != IUiHost::Answer::Yes)
            return;
        if (settings.askAccountSetOnCalc && settings.renewErpLogin)
            settings.renewErpLogin();
    }
    IMainFrameHost& frame = DocumentMainFrame();
    frame.EnableActiveChildSystemCommands(false);
    const int status = TableRecalculation::OfTable().allPages(*m_pTable);
    if (status == 0) {
        ShowStatusText(LoadResString(DocumentText::kCalculating));
        RefreshAfterRecalc(true, 0);
    }
    frame.EnableActiveChildSystemCommands(true);
}

void CZaqsDoc::OnRecalcPage()
{
    if (!m_pTable || m_pTable->GetCurrentPage() == 0)
        return;
    const int page = int(m_pTable->GetCurrentPage());
    if (m_pTable->IsCurrentPageCalculated() == 0) {
        ShowMessageBox(LoadResString(DocumentText::kPageNotCalculated));
    } else {
        // The account-set login answers are asked again for this calculation (only of servers loaded).
        CAccountSetLogin& login = ProgramAccountSetLogin();
        if (login.IsLoggedIn())
            login.GetAccountSetLogin().ClearAccountSetLoginCache();
        if (TableRecalculation::OfTable().onePage(*m_pTable, page) != 0)
            return;
        RefreshAfterRecalc(false, page);
    }
    ShowStatusText(LoadResString(DocumentText::kCalculated));
}

void CZaqsDoc::RefreshAfterRecalc(bool wholeTable, int page)
{
    (void)page;
    // Through format design and back, so that the pages are written in the table's present layout.
    if (wholeTable && !m_bDataState) {
        m_bDataState = true;
        EnterFormatDesign(true);
    } else {
        EnterFormatDesign(false);
    }
    RefreshStructure();
    SwitchToDataState(false);
    SetModifiedFlag(true);
    if (wholeTable)
        ShowStatusText(LoadResString(DocumentText::kCalculated));
}

// The whole-report and current-page recalculations of the document, the page's not-calculated mark, the
// option that renews the ERP login first, and the refresh after a calculation.
#include "document/ZaqsDoc.h"

#include "calc/AccountSetLogin.h"
#include "calc/RunContext.h"
#include "command/ShlInterpreter.h"
#include "command/SwitchCommands.h"
#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/RecalcSwitches.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QScopeGuard>

namespace {

// The second pass of the GETRECORD results, in data state over every page.
constexpr int kAllPagesInDataState = 10000;

// Whether a recalculation started as a side effect may run: not while automatic calculation is off.
bool SideEffectRecalcAllowed()
{
    const CRecalcSwitches& switches = GlobalServices().RecalcSwitches();
    return switches.IsOn(RecalcSwitch::ExplicitRecalc) || switches.IsOn(RecalcSwitch::AutoCalc);
}

bool DialogSwitchOn()
{
    const CShlInterpreter* interpreter = GetShlInterpreter();
    return !interpreter || interpreter->SwitchOff == 0;
}

// The account-set login answers are asked again for this calculation (only of servers loaded).
void ForgetAccountSetLogins()
{
    CAccountSetLogin& login = ProgramAccountSetLogin();
    if (login.IsLoggedIn())
        login.GetAccountSetLogin().ClearAccountSetLoginCache();
}

void ApplyGetRecordResults(int page)
{
    if (CRunContext* context = RunContext())
        context->ApplyGetRecordResults(page);
}

} // namespace

void CZaqsDoc::InstallRecalcCommands()
{
    m_commands.Add(CommandId::RecalcTable, [this] { OnRecalcTable(); }, [this](CCmdUI& ui) { OnUpdateRecalc(ui); });
    m_commands.Add(CommandId::RecalcPage, [this] { OnRecalcPage(); }, [this](CCmdUI& ui) { OnUpdateRecalc(ui); });
    m_commands.Add(CommandId::PageNoCalc, [this] { OnPageNoCalc(); }, [this](CCmdUI& ui) { OnUpdatePageNoCalc(ui); });
    m_commands.Add(CommandId::AskAccountSetOnCalc, [this] { OnAskAccountSetOnCalc(); },
                   [this](CCmdUI& ui) { OnUpdateAskAccountSetOnCalc(ui); });
}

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
    const bool askQuestions = DialogSwitchOn();
    if (askQuestions) {
        if (AskYesNo(LoadResString(DocumentText::kAskRecalcTable), IUiHost::Answer::Yes) != IUiHost::Answer::Yes)
            return;
        if (settings.askAccountSetOnCalc && settings.renewErpLogin)
            settings.renewErpLogin();
    }
    // The report's window can be neither closed nor resized while the calculation runs, whatever way it ends.
    IMainFrameHost& frame = DocumentMainFrame();
    frame.LockDocumentFrame(*this, true);
    m_bCalculating = true;
    const auto unlock = qScopeGuard([&frame, this] {
        m_bCalculating = false;
        frame.LockDocumentFrame(*this, false);
    });
    if (TableRecalculation::OfTable().allPages(*m_pTable) != 0)
        return;
    ShowStatusText(LoadResString(DocumentText::kCalculating));
    RefreshAfterRecalc(true, 0, askQuestions);
    ShowStatusText(LoadResString(DocumentText::kCalculated));
}

void CZaqsDoc::OnRecalcPage()
{
    if (!m_pTable || m_pTable->GetCurrentPage() == 0)
        return;
    const int page = int(m_pTable->GetCurrentPage());
    if (m_pTable->IsCurrentPageCalculated() == 0) {
        ShowMessageBox(LoadResString(DocumentText::kPageNotCalculated));
    } else {
        ForgetAccountSetLogins();
        if (TableRecalculation::OfTable().onePage(*m_pTable, page) != 0)
            return;
        RefreshAfterRecalc(false, page, false);
    }
    ShowStatusText(LoadResString(DocumentText::kCalculated));
}

void CZaqsDoc::RefreshAfterRecalc(bool wholeTable, int page, bool askPassword)
{
    // Through format design and back, so that the pages are written in the table's present layout. A report
    // marked as in format state asks its format password on the way, unless no question may be asked.
    // A format design refused (a password not given) leaves the pages in the layout they were written in.
    if (wholeTable && !m_bDataState) {
        m_bDataState = true;
        (void)EnterFormatDesign(askPassword);
    } else {
        (void)EnterFormatDesign(false);
    }
    ApplyGetRecordResults(0);
    RefreshStructure();
    (void)SwitchToDataState(false); // a failed write of the pages has been shown
    ApplyGetRecordResults(wholeTable ? kAllPagesInDataState : page);
    SetModifiedFlag(true);
}

void CZaqsDoc::OnPageNoCalc()
{
    if (!m_pTable || m_pTable->GetCurrentPage() == 0)
        return;
    // The table has a current page here, so the mark is always set.
    if (m_pTable->IsCurrentPageCalculated() != 0) {
        (void)m_pTable->SetPageCalculated(0);
        m_bCurrentPageCalculated = false;
    } else {
        const std::optional<IUiHost::Answer> answer = GlobalServices().GetUiHost()->AskYesNoCancel(
            LoadResString(DocumentText::kAskCalculatePage), IUiHost::Answer::No);
        if (answer) {
            if (*answer == IUiHost::Answer::Yes)
                ForgetAccountSetLogins();
            (void)m_pTable->SetPageCalculated(1);
            m_bCurrentPageCalculated = true;
            if (*answer == IUiHost::Answer::Yes)
                TableRecalculation::OfTable().onePage(*m_pTable, int(m_pTable->GetCurrentPage()));
        }
        if (!answer) {
            SetModifiedFlag(true);
            return;
        }
    }
    UpdateAllViews(nullptr);
    NotifyServerItems();
    SetModifiedFlag(true);
}

void CZaqsDoc::OnAskAccountSetOnCalc()
{
    bool& option = CDocumentEnvironment::Instance().settings.askAccountSetOnCalc;
    option = !option;
}

void CZaqsDoc::OnUpdateRecalc(CCmdUI& ui)
{
    ui.Enable(!GlobalServices().m_fileService.m_bCockpitMode && m_pTable && m_bDataState);
}

void CZaqsDoc::OnUpdatePageNoCalc(CCmdUI& ui)
{
    ui.Enable(m_pTable && m_bDataState);
    ui.SetCheck(m_bCurrentPageCalculated ? 0 : 1);
}

void CZaqsDoc::OnUpdateAskAccountSetOnCalc(CCmdUI& ui)
{
    ui.Enable(m_pTable && m_bDataState);
    ui.SetCheck(CDocumentEnvironment::Instance().settings.askAccountSetOnCalc ? 1 : 0);
}

void CZaqsDoc::OnShowViews(bool visible)
{
    // Embedded objects keep no links to update here; the first showing of the views is all that is noted.
    (void)visible;
    m_bUpdateLinks = false;
}
